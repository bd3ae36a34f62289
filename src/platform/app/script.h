#pragma once
// Scripts: text files of pointer gestures, waits and checks that drive a run (the
// language is described in docs/scripts.md). The whole file is parsed before anything
// runs, so a typo fails the run at once instead of half-way through.
#include "platform/engine/math.h"
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Expectations;

/// Where a gesture lands. Script points are reference pixels with the origin at the
/// top-left corner of the 1080 x 1920 canvas and y pointing down.
struct ScriptTarget {
    std::string path;  ///< object path ("Canvas/Panel/Button") for "@path"; empty for a point
    Vec2 point;        ///< the script point, when `path` is empty
    Vec2 offset;       ///< "+dx,dy" added to the point or the object's centre (script axes)
    std::string text;  ///< as written, for messages
    /// For "?N": the Nth of the objects a press can reach when the line runs, counted round
    /// (reachableObjects); -1 for the other forms.
    long pick = -1;
    bool isObject() const { return !path.empty(); }
    bool isPick() const { return pick >= 0; }
};

enum class ScriptOp { Wait, Frames, Tap, Press, Move, Release, Drag, Key, Screenshot, Expect, Command };

struct ScriptLine {
    int number = 0;            ///< 1-based line in the file
    std::string text;          ///< the line as written, trimmed
    ScriptOp op = ScriptOp::Wait;
    double seconds = 0;        ///< wait, move, drag
    long frames = 0;           ///< frames
    std::vector<ScriptTarget> targets;  ///< tap, press, move: one; drag: two
    std::string file;          ///< screenshot
    std::string expectName;    ///< expect: the form ("scene", "active", ...); command: its name
    std::vector<std::string> args;  ///< expect: the words after the form; command: after the name
};

struct Script {
    std::string file;  ///< name used in messages
    std::vector<ScriptLine> lines;
};

struct ScriptParseResult {
    Script script;
    /// One "file:line: message" per bad line; empty when the script is good.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

/// Parses a whole script. Every bad line is reported (not only the first); `expect`
/// lines are checked against the forms in `expectations`.
ScriptParseResult parseScript(const std::string& text, const std::string& fileName, const Expectations& expectations);

/// Reads and parses a script file; a file that can't be read gives one error.
ScriptParseResult loadScript(const std::string& path, const Expectations& expectations);

/// Splits a line into words at blanks; "double quotes" keep blanks inside one word.
/// Nothing, with `error` set, for an unclosed quote.
std::optional<std::vector<std::string>> splitScriptWords(const std::string& line, std::string* error);

/// Parses `x,y`, `@path` or `?N`, any of them with `+dx,dy`. Nothing, with `error` set, when malformed.
std::optional<ScriptTarget> parseScriptTarget(const std::string& word, std::string* error);

/// A finite decimal number, whole word; nothing for anything else.
std::optional<double> parseScriptNumber(const std::string& word);

/// A whole number that an int holds, whole word: "-2147483648" is one, "1.0", "+1" and
/// "2147483648" are not.
std::optional<int> parseScriptInt(const std::string& word);

/// `x,y` as two finite numbers.
std::optional<Vec2> parseScriptPoint(const std::string& word);

/// Script point (top-left origin, y down) to canvas space (centre origin, y up), and back.
Vec2 scriptToCanvas(Vec2 script);
Vec2 canvasToScript(Vec2 canvas);

} // namespace qv
