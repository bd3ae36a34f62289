#pragma once
// Developer log. Lines go to stderr and to any sink a test installs.
#include <functional>
#include <string>

namespace qv::log {

enum class Level { Info, Warn, Error };

void write(Level level, const std::string& line);
inline void info(const std::string& line) { write(Level::Info, line); }
inline void warn(const std::string& line) { write(Level::Warn, line); }
inline void error(const std::string& line) { write(Level::Error, line); }

/// Replaces where lines go (nullptr restores stderr); returns the previous sink.
using Sink = std::function<void(Level, const std::string&)>;
Sink setSink(Sink sink);

/// Log a line only the first time `key` is seen in this run.
void once(Level level, const std::string& key, const std::string& line);

} // namespace qv::log
