/*
 * Counts warnings and errors first, then sends the line to the installed sink or, without one, to
 * stderr, so the tally is the same whichever takes it.
 */
#include "platform/engine/log.h"
#include <cstdio>
#include <set>

namespace qv::log {
namespace {
Sink& sink() { static Sink s; return s; }
std::set<std::string>& seen() { static std::set<std::string> s; return s; }
Tally& counted() { static Tally t; return t; }
}

void write(Level level, const std::string& line) {
    if (level != Level::Info) {
        Tally& t = counted();
        ++(level == Level::Error ? t.errors : t.warnings);
        if (t.lines.size() < Tally::kMaxLines) t.lines.push_back(line);
    }
    if (sink()) { sink()(level, line); return; }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warn ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

Sink setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

const Tally& tally() { return counted(); }
void resetTally() { counted() = Tally{}; }

void once(Level level, const std::string& key, const std::string& line) {
    // insert reports true only for a new key. A repeated key is dropped before write, so it isn't
    // counted either, and resetTally does not clear the keys.
    if (seen().insert(key).second) write(level, line);
}

} // namespace qv::log
