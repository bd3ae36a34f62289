/*
 * Turns the text of a script into checked ScriptLine records, and converts points between script
 * and canvas coordinates. loadScript reads a file and hands its text to parseScript, which splits
 * each line into words and has parseLine match the first word to a command and check its
 * arguments. Words outside the built-in set, and what follows "expect", are looked up in the
 * Expectations passed in, so these must be registered before parsing. Failures are collected as
 * messages with file and line number, and parsing goes on, so one pass reports every bad line.
 */
#include "platform/app/script.h"
#include "platform/app/expectations.h"
#include "platform/engine/world.h"
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace qv {

namespace {

// Bounds that catch typos (a missing decimal point) before they turn into runs of hours.
constexpr double kMaxSeconds = 3600;
constexpr long kMaxFrames = 216000;  // an hour at 60 frames a second

// Strips '\r' too, so a line from a CRLF file is quoted cleanly in error messages. A blank string
// gives an empty one.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Refuses paths with an empty step: "/A", "A/" and "A//B" fail, "A/B" passes. Whether the object
// exists is not checked here.
bool validPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string::npos;
}

std::string knownForms(const Expectations& expectations) {
    std::string list;
    for (auto& [name, form] : expectations.forms()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

/// Parses the words of one line into `out`; returns an error message, empty when fine.
std::string parseLine(const std::vector<std::string>& w, const Expectations& expectations, ScriptLine& out) {
    // `w` must hold at least one word; parseScript skips empty lines before calling. `n` counts
    // the arguments without the command, so "drag A B" has n = 2.
    const std::string& cmd = w[0];
    size_t n = w.size() - 1;
    auto arity = [&](size_t lo, size_t hi, const char* usage) -> std::string {
        if (n < lo || n > hi) return std::string("expected '") + usage + "'";
        return {};
    };
    // Targets are appended in the order they are parsed, so for a drag the first is the start and
    // the second the end.
    auto target = [&](size_t i, std::string& err) {
        auto t = parseScriptTarget(w[i], &err);
        if (t) out.targets.push_back(*t);
        return t.has_value();
    };
    auto seconds = [&](size_t i, std::string& err) {
        auto v = parseScriptNumber(w[i]);
        if (!v || *v < 0 || *v > kMaxSeconds) {
            err = "'" + w[i] + "' is not a number of seconds from 0 to " + std::to_string(int(kMaxSeconds));
            return false;
        }
        out.seconds = *v;
        return true;
    };
    std::string err;
    if (cmd == "wait") {
        out.op = ScriptOp::Wait;
        // The result of seconds() can be dropped: a failure has already filled `err`, which is
        // what the caller looks at.
        if (err = arity(1, 1, "wait SECONDS"); err.empty()) seconds(1, err);
    } else if (cmd == "frames") {
        out.op = ScriptOp::Frames;
        if (err = arity(1, 1, "frames N"); err.empty()) {
            // Read as a double and then tested for wholeness, so "1e2" is 100 frames while "2.5"
            // is refused. The range test comes before the cast to long.
            auto v = parseScriptNumber(w[1]);
            if (!v || *v < 0 || *v > double(kMaxFrames) || std::floor(*v) != *v)
                err = "'" + w[1] + "' is not a whole number of frames from 0 to " + std::to_string(kMaxFrames);
            else out.frames = long(*v);
        }
    } else if (cmd == "tap" || cmd == "press") {
        out.op = cmd == "tap" ? ScriptOp::Tap : ScriptOp::Press;
        if (err = arity(1, 1, cmd == "tap" ? "tap TARGET" : "press TARGET"); err.empty()) target(1, err);
    } else if (cmd == "move") {
        out.op = ScriptOp::Move;
        // The chain stops at the first failure, so `err` keeps the message of the leftmost bad
        // argument.
        if (err = arity(1, 2, "move TARGET [SECONDS]"); err.empty() && target(1, err) && n == 2) seconds(2, err);
    } else if (cmd == "release") {
        out.op = ScriptOp::Release;
        err = arity(0, 0, "release");
    } else if (cmd == "drag") {
        out.op = ScriptOp::Drag;
        // The default is set before parsing; a third argument overwrites it.
        out.seconds = 0.3;
        if (err = arity(2, 3, "drag TARGET TARGET [SECONDS]"); err.empty() && target(1, err) && target(2, err) && n == 3)
            seconds(3, err);
    } else if (cmd == "key") {
        out.op = ScriptOp::Key;
        if (err = arity(1, 1, "key back"); err.empty() && w[1] != "back")
            err = "unknown key '" + w[1] + "' (known: back)";
    } else if (cmd == "screenshot") {
        out.op = ScriptOp::Screenshot;
        if (err = arity(1, 1, "screenshot FILE"); err.empty()) {
            // A pair of quotes with nothing between them counts as a word, so it passes the arity
            // check and has to be caught here.
            if (w[1].empty()) err = "the screenshot needs a file name";
            else out.file = w[1];
        }
    } else if (cmd == "expect") {
        out.op = ScriptOp::Expect;
        // Must return before w[1] is read below.
        if (n == 0) return "expect what? (" + knownForms(expectations) + ")";
        const ExpectForm* form = expectations.find(w[1]);
        if (!form) return "unknown expectation '" + w[1] + "' (known: " + knownForms(expectations) + ")";
        out.expectName = w[1];
        // Skips both "expect" and the form's name: "expect NAME a b" leaves {a, b}, and minArgs
        // and maxArgs count only these.
        out.args.assign(w.begin() + 2, w.end());
        if (int(out.args.size()) < form->minArgs || int(out.args.size()) > form->maxArgs)
            return "expected 'expect " + form->usage + "'";
        if (form->parse) err = form->parse(out.args);
    } else if (const ScriptCommand* command = expectations.findCommand(cmd)) {
        // Reached only when no built-in command matched, so a registered command can't replace one
        // of those above.
        out.op = ScriptOp::Command;
        out.expectName = cmd;
        out.args.assign(w.begin() + 1, w.end());
        if (int(n) < command->minArgs || int(n) > command->maxArgs) return "expected '" + command->usage + "'";
        if (command->parse) err = command->parse(out.args);
    } else {
        err = "unknown command '" + cmd + "'";
    }
    return err;
}

} // namespace

// Quotes may open and close anywhere in a word and are dropped: a"b c"d becomes the single word
// "ab cd". There is no escape for a quote character. A blank or comment line gives an empty list,
// an error gives nullopt.
std::optional<std::vector<std::string>> splitScriptWords(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        // Tested only where a word would start, so a '#' inside a word, as in a#b, or after an
        // opening quote is kept.
        if (c == '#') break;  // a comment runs to the end of the line
        std::string word;
        bool quoted = false;
        while (i < line.size()) {
            c = line[i];
            if (c == '"') { quoted = !quoted; ++i; continue; }
            if (!quoted && (c == ' ' || c == '\t' || c == '\r')) break;
            word += c;
            ++i;
        }
        if (quoted) {
            if (error) *error = "a quote is not closed";
            return std::nullopt;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The whole word must be consumed, so "1.5s" fails. from_chars ignores the locale, so the decimal
// separator is a dot on every machine; it also reads "inf" and "nan", which isfinite turns away.
std::optional<double> parseScriptNumber(const std::string& word) {
    if (word.empty() || word.front() == '+') return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Unlike parseScriptNumber it refuses "3.0" and "1e2", and a value too large for int fails instead
// of wrapping.
std::optional<int> parseScriptInt(const std::string& word) {
    int v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return v;
}

// Splits at the first comma; in "1,2,3" the second half is "2,3", which is not a number, so the
// point is refused.
std::optional<Vec2> parseScriptPoint(const std::string& word) {
    size_t comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    auto x = parseScriptNumber(word.substr(0, comma));
    auto y = parseScriptNumber(word.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{float(*x), float(*y)};
}

std::optional<ScriptTarget> parseScriptTarget(const std::string& word, std::string* error) {
    ScriptTarget t;
    t.text = word;
    auto fail = [&](const std::string& why) -> std::optional<ScriptTarget> {
        if (error) *error = "bad target '" + word + "': " + why;
        return std::nullopt;
    };
    // The offset is whatever follows the last '+' when that parses as a point.
    std::string base = word;
    // For "@Menu/Play+10,-5" the offset becomes (10, -5) and the base "@Menu/Play". A '+' in first
    // place starts no offset.
    if (size_t plus = word.rfind('+'); plus != std::string::npos && plus > 0) {
        if (auto off = parseScriptPoint(word.substr(plus + 1))) {
            t.offset = *off;
            base = word.substr(0, plus);
        } else if (word.front() != '@' && word.front() != '?') {
            // Only points fail here: "10,20+5" has no valid offset. After '@' the '+' stays in the
            // path, so an object named "C++" can be reached.
            return fail("the offset after '+' must be dx,dy");
        }
    }
    if (base.front() == '?') {
        auto n = parseScriptInt(base.substr(1));
        if (!n || *n < 0) return fail("expected ?N, N a whole number from 0");
        t.pick = *n;
        return t;
    }
    if (base.front() == '@') {
        t.path = base.substr(1);
        if (!validPath(t.path)) return fail("expected @Path/Of/Object");
        return t;
    }
    auto p = parseScriptPoint(base);
    if (!p) return fail("expected x,y or @path, optionally followed by +dx,dy");
    t.point = *p;
    return t;
}

// Blank and comment lines are counted but not stored, so the numbers match what an editor shows. A
// bad line is left out of `lines`; callers must look at `errors` before running the script.
ScriptParseResult parseScript(const std::string& text, const std::string& fileName, const Expectations& expectations) {
    ScriptParseResult result;
    result.script.file = fileName;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string err;
        auto words = splitScriptWords(raw, &err);
        if (words && words->empty()) continue;  // blank or comment
        ScriptLine line;
        line.number = number;
        line.text = trim(raw);
        // When splitting failed, `err` already holds its message and goes through the same report
        // below.
        if (words) err = parseLine(*words, expectations, line);
        if (!err.empty()) {
            result.errors.push_back(fileName + ":" + std::to_string(number) + ": " + err + " in '" + line.text + "'");
            continue;
        }
        result.script.lines.push_back(std::move(line));
    }
    return result;
}

// Binary mode leaves any '\r' in place, which the splitter and trim treat as blank. An unreadable
// file comes back as one error without a line number, not as an exception.
ScriptParseResult loadScript(const std::string& path, const Expectations& expectations) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParseResult r;
        r.script.file = path;
        r.errors.push_back(path + ": can't read the script");
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parseScript(ss.str(), path, expectations);
}

// Script points start at the top left with y down, canvas points at the centre with y up: script
// (0, 0) is canvas (-width/2, height/2). The two functions are inverses, so a change to one needs
// the matching change to the other.
Vec2 scriptToCanvas(Vec2 s) { return {s.x - World::kCanvasSize.x * 0.5f, World::kCanvasSize.y * 0.5f - s.y}; }
Vec2 canvasToScript(Vec2 c) { return {c.x + World::kCanvasSize.x * 0.5f, World::kCanvasSize.y * 0.5f - c.y}; }

} // namespace qv
