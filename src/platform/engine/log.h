#pragma once
// Developer log. Lines go to stderr and to any sink a test installs.
#include <functional>
#include <string>
#include <vector>

namespace qv::log {

enum class Level { Info, Warn, Error };

void write(Level level, const std::string& line);
inline void info(const std::string& line) { write(Level::Info, line); }
inline void warn(const std::string& line) { write(Level::Warn, line); }
inline void error(const std::string& line) { write(Level::Error, line); }

/// Replaces where lines go (nullptr restores stderr); returns the previous sink.
using Sink = std::function<void(Level, const std::string&)>;
Sink setSink(Sink sink);

/// The warnings and errors written so far, whatever the sink, so a script can say none came.
struct Tally {
    int warnings = 0;
    int errors = 0;
    /// Their lines in order, the first kMaxLines of them.
    std::vector<std::string> lines;
    static constexpr size_t kMaxLines = 1000;
};
const Tally& tally();
/// Forgets the warnings and errors written so far (between tests).
void resetTally();

/// Log a line only the first time `key` is seen in this run.
void once(Level level, const std::string& key, const std::string& line);

} // namespace qv::log
