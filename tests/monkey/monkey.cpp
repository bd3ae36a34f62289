/*
 * Writes random input scripts for the game from a seeded case, and judges each run by its trace,
 * output, exit code and save. startSave gives the save a case begins with, and Generator::next
 * writes one segment of script lines after another from a single random sequence. check then
 * replays the recorded events against the game's rules, starting from that same save, and collects
 * faults in a Verdict. A verdict's signature names the failure without its changing numbers, and
 * repairScript makes a script playable again after lines were taken out.
 */
#include "monkey.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using nlohmann::json;

namespace monkey {

namespace {

// The highest level that the open save unlocks and that check compares between the start and end
// saves.
constexpr int kLevels = 62;
constexpr int kOpenSaveCoins = 600;
constexpr int kLevelSaveCoins = 300;
// The canvas of scripts, in reference pixels.
constexpr double kCanvasW = 1080, kCanvasH = 1920;
// The game's coin amounts: a first win, a hint, a skip, a rewarded video for coins.
const std::set<long> kCoinChanges = {10, -45, -100, 40};
constexpr long kCoinMax = 999999999;

const char* startName(Start s) {
    switch (s) {
    case Start::Fresh: return "fresh";
    case Start::Open: return "open";
    case Start::Level: return "level";
    }
    return "?";
}

// Two decimals with trailing zeros cut: 0.50 gives "0.5" and 2.00 gives "2". The point stops the
// loop, so 100.00 becomes "100" and not "1".
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A missing or non-numeric field gives `absent`. Callers pass -1 where a missing value has to show
// up as a fault instead of passing as 0.
long number(const json& j, const char* field, long absent = 0) {
    auto it = j.find(field);
    return it != j.end() && it->is_number() ? it->get<long>() : absent;
}

std::string text(const json& j, const char* field) {
    auto it = j.find(field);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// --- Cases ---------------------------------------------------------------------------------

std::string Case::name() const {
    // The level appears only for a level start and the delay only when it is not negative, for
    // example "level5-seed7-1080x1920-fill0.5". Events and pace are not part of the name.
    std::string n = start == Start::Level ? "level" + std::to_string(level) : startName(start);
    return n + "-seed" + std::to_string(seed) + "-" + std::to_string(width) + "x" + std::to_string(height) + "-fill" +
           fmt(adFill) + (adDelay >= 0 ? "-delay" + fmt(adDelay) : "");
}

// The case as command-line options. A negative delay means that none was chosen, so the option is
// left out.
std::string Case::flags() const {
    std::string f = std::string("--start ") + startName(start);
    if (start == Start::Level) f += " --level " + std::to_string(level);
    f += " --seed " + std::to_string(seed) + " --size " + std::to_string(width) + "x" + std::to_string(height) +
         " --ad-fill " + fmt(adFill) + (adDelay >= 0 ? " --ad-delay " + fmt(adDelay) : "") + " --events " + std::to_string(events) + " --pace " + fmt(pace);
    return f;
}

std::vector<LevelInfo> readLevels(const std::string& levelsJson, std::string* error) {
    std::ifstream in(levelsJson);
    // With exceptions off, a missing or broken file gives a discarded value. That is not an
    // object, so the check below reports it.
    json j = json::parse(in, nullptr, false);
    std::vector<LevelInfo> out;
    if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
        if (error) *error = levelsJson + ": not a levels list";
        return out;
    }
    for (const json& row : j["levels"]) {
        // A row without a whole-number level is skipped without an error; a row without "built"
        // counts as not built.
        if (!row.is_object() || !row.contains("level") || !row["level"].is_number_integer()) continue;
        out.push_back({row["level"].get<int>(), row.value("built", false)});
    }
    return out;
}

// A fresh start gives null instead of an empty object, and Progress::of reads that as no progress.
// A level start opens just the chosen level.
json startSave(const Case& c) {
    json save = json::object();
    switch (c.start) {
    case Start::Fresh: return json();
    case Start::Open:
        for (int n = 1; n <= kLevels; ++n) save["lv" + std::to_string(n)] = 1;
        save["coin"] = kOpenSaveCoins;
        break;
    case Start::Level:
        save["lv" + std::to_string(c.level)] = 1;
        save["coin"] = kLevelSaveCoins;
        break;
    }
    return save;
}

// --- The generator ---------------------------------------------------------------------------

Generator::Generator(const Case& c) : c_(c), rng_(c.seed * 0x2545F4914F6CDD1Dull + uint64_t(c.level)) {}

// The two vectors run in parallel, one flag for each line, so lines should be added only through
// here. False marks the lines that steer the script, such as the way into a level.
void Generator::add(Segment& s, std::string line, bool counted) {
    s.lines.push_back(std::move(line));
    s.counted.push_back(counted);
}

std::string Generator::seconds(double lo, double hi) { return fmt(std::max(0.0, rng_.between(lo, hi) * c_.pace)); }

// Either "?" with a number, optionally with an offset, or a point in canvas pixels. The plus sign
// is always written before an offset, so a negative one reads "?1234+-20,35".
std::string Generator::target() {
    if (rng_.chance(0.45)) {
        std::string t = "?" + std::to_string(rng_.range(0, 9999));
        // Now and then beside the object's centre: its edges, or just off it.
        if (rng_.chance(0.3)) t += "+" + std::to_string(rng_.range(-60, 60)) + "," + std::to_string(rng_.range(-60, 60));
        return t;
    }
    // Anywhere the window shows: mostly on the canvas, sometimes on the bands beside it.
    double scale = std::min(c_.width / kCanvasW, c_.height / kCanvasH);
    double spanX = c_.width / scale, spanY = c_.height / scale;
    double x0 = 0, x1 = kCanvasW, y0 = 0, y1 = kCanvasH;
    // Widens the range to the whole window. For 1080x2400 the scale is 1 and spanY is 2400, so y
    // runs from -240 to 2160 while x stays within the canvas.
    if (rng_.chance(0.15)) {
        x0 = (kCanvasW - spanX) / 2, x1 = (kCanvasW + spanX) / 2;
        y0 = (kCanvasH - spanY) / 2, y1 = (kCanvasH + spanY) / 2;
    }
    return std::to_string(long(rng_.between(x0, x1 - 1))) + "," + std::to_string(long(rng_.between(y0, y1 - 1)));
}

// Adds one gesture, which is one line or, for a double tap, two. held_ chooses between two sets of
// gestures and must match what the script has pressed so far.
void Generator::gesture(Segment& s) {
    double r = rng_.unit();
    // While a press is held there is no tap, press or drag, since these would begin a second
    // press. Half of the draws move, 35% release, 5% press back and 10% wait.
    if (held_) {
        if (r < 0.5) {
            std::string t = target();
            add(s, rng_.chance(0.5) ? "move " + t : "move " + t + " " + seconds(0.02, 0.4), true);
        } else if (r < 0.85) {
            add(s, "release", true);
            held_ = false;
        } else if (r < 0.9) {
            add(s, "key back", true);
        } else {
            add(s, "wait " + seconds(0.02, 0.8), true);  // a long press
        }
        return;
    }
    // Back is rarer in a level start because it can lead away from the level, and on the map it
    // ends the game and with it the script.
    const double back = c_.start == Start::Level ? 0.015 : 0.04;
    // Each branch takes its share off r, and the first to fall below zero wins, so the order and
    // the subtractions belong together. With r = 0.37 the remainders are 0.07, 0.02 and -0.07,
    // which is a press. Waits get what is left: 29%, or 31.5% in a level start.
    if ((r -= 0.30) < 0) {
        add(s, "tap " + target(), true);
    } else if ((r -= 0.05) < 0) {
        // Drawn once and used twice, so that both taps name the same target.
        std::string t = target();  // a double tap
        add(s, "tap " + t, true);
        add(s, "tap " + t, true);
    } else if ((r -= 0.09) < 0) {
        add(s, "press " + target(), true);
        held_ = true;
    } else if ((r -= 0.07) < 0) {
        add(s, "move " + target(), true);
    } else if ((r -= 0.16) < 0) {
        std::string a = target(), b = target();
        add(s, "drag " + a + " " + b + " " + seconds(0.03, 0.6), true);
    } else if ((r -= back) < 0) {
        add(s, "key back", true);
    } else {
        // 70% short waits, 25% middle and 5% long, all scaled by the case's pace.
        double w = rng_.unit();
        // Mostly between quick inputs; now and then long enough for adverts, videos and timers.
        add(s, "wait " + (w < 0.7 ? seconds(0.02, 0.4) : w < 0.95 ? seconds(0.4, 2) : seconds(2, 7)), true);
    }
}

// Adds gestures until at least `events` lines are made; a double tap at the end can give one more.
// The random sequence carries on from call to call, so a segment can be made again only by
// repeating the earlier calls with the same counts.
Generator::Segment Generator::next(long events) {
    Segment s;
    held_ = false;  // every segment is a new start of the program
    if (c_.start == Start::Level) {
        // Past the start-up scene and its scene guard, then into the level.
        add(s, "wait 1", false);
        add(s, "level " + std::to_string(c_.level), false);
        // A level command is refused within 0.8 s of a scene load, so one second is enough to get
        // past the guard.
        add(s, "wait 1", false);
        untilReentry_ = rng_.range(25, 80);
    }
    s.preamble = s.lines.size();
    long made = 0;
    while (made < events) {
        // Counts gestures, not lines: a draw of 25 gives 25 gestures before the first re-entry.
        // Other kinds of start never touch the counter.
        if (c_.start == Start::Level && untilReentry_-- <= 0) {
            // Back into the level, wherever the input led: long enough a wait for any scene
            // change under way and its guard to be over.
            if (held_) add(s, "release", false);
            held_ = false;
            add(s, "wait 2", false);
            add(s, "level " + std::to_string(c_.level), false);
            add(s, "wait 1", false);
            untilReentry_ = rng_.range(25, 80);
        }
        // Taken after the re-entry lines, so those do not use up the segment's events.
        size_t before = s.lines.size();
        gesture(s);
        made += long(s.lines.size() - before);
    }
    return s;
}

// --- Saves -------------------------------------------------------------------------------------

Progress Progress::of(const json& prefs) {
    Progress p;
    // The null save of a fresh start ends here, with no stored statuses; statusOf still reports
    // level 1 as open.
    if (!prefs.is_object()) return p;
    for (auto& item : prefs.items()) {
        const std::string& key = item.key();
        if (!item.value().is_number_integer()) continue;
        int v = item.value().get<int>();
        // Gives the level number when the rest of the key is digits only, otherwise 0: "lv12"
        // gives 12, while "lv" and "lv1x" give 0. As 0 means no match, a key for level 0 is
        // ignored too.
        auto levelOf = [&](const char* prefix) -> int {
            size_t n = std::string(prefix).size();
            if (key.size() <= n || key.compare(0, n, prefix) != 0) return 0;
            for (size_t i = n; i < key.size(); ++i)
                if (!std::isdigit((unsigned char)key[i])) return 0;
            return std::atoi(key.c_str() + n);
        };
        // Coins are held to the range from 0 to kCoinMax, so a stored -5 counts as 0.
        if (key == "coin") p.coins = int(std::clamp<long>(v, 0, kCoinMax));
        else if (int l = levelOf("lv")) p.status[l] = v;
        else if (int l = levelOf("hint")) p.hint[l] = v;
        else if (int l = levelOf("skip")) p.skip[l] = v;
    }
    return p;
}

// A level without an entry is at 0, except level 1, which is open from the beginning.
int Progress::statusOf(int level) const {
    auto it = status.find(level);
    return it != status.end() ? it->second : level == 1 ? 1 : 0;
}

// --- The checker ---------------------------------------------------------------------------------

std::string Verdict::signature() const {
    // Only the first fault counts, so the order in which check adds faults decides what a run is
    // known by. Most kinds stand for themselves, such as "balance".
    if (faults.empty()) return {};
    const std::string& f = faults.front();
    std::string kind = f.substr(0, f.find(':'));
    // For these the words matter too (which signal, which report, which line), but not the
    // numbers in them: addresses, frames and levels move as a script is cut down.
    if (kind != "crash" && kind != "sanitizer" && kind != "log") return kind;
    // The hexadecimal form comes first so that 0x7ffe turns into a single "#" and not "#x#ffe".
    // "log: error: level 12 broke" becomes "log: error: level # broke".
    static const std::regex numbers("0x[0-9a-fA-F]+|[0-9]+");
    return kind + ":" + std::regex_replace(f.substr(kind.size() + 1), numbers, "#");
}

// The same message about a level in builtLevels gives false, and check then reports it as a fault.
bool expectedLogLine(const std::string& line, const std::vector<int>& builtLevels) {
    // A level that is not made yet has no templates: the board says so, and so does the log.
    static const std::regex notMade(R"(^error: level (\d+) can't be shown: )");
    std::smatch m;
    if (std::regex_search(line, m, notMade))
        return std::find(builtLevels.begin(), builtLevels.end(), std::stoi(m[1])) == builtLevels.end();
    return false;
}

// Walks the trace twice: first for the commands and the quit, which the output lines need, then
// for the game's rules. Faults of the program's end are added before those of the rules and the
// save, so a crash gives the signature even when the balance is wrong as well.
Verdict check(const RunResult& run, const json& before, const std::vector<int>& builtLevels) {
    Verdict v;
    auto fault = [&](const std::string& kind, const std::string& what) { v.faults.push_back(kind + ": " + what); };
    const std::set<int> built(builtLevels.begin(), builtLevels.end());

    // The trace first: the script lines that ran tell a benign end from a fault.
    std::map<int, std::string> commands;  // script line -> command
    bool quit = false;
    for (const json& e : run.trace) {
        std::string kind = text(e, "event");
        if (kind == "script_line") {
            v.lastLine = int(number(e, "line"));
            commands[v.lastLine] = text(e, "command");
        } else if (kind == "quit") {
            quit = true;
        }
    }
    if (!run.traceReadable) fault("trace", "a line of the trace is not JSON");

    // The program's own end: signals, time-outs, sanitizers, the exit code.
    if (run.timedOut) fault("hang", "the run did not end in time (killed) after script line " + std::to_string(v.lastLine));
    else if (!run.exited) fault("crash", "killed by signal " + std::to_string(run.signal) + " after script line " + std::to_string(v.lastLine));
    // Group 1 is the script line and group 2 the reason: "error: a.txt:12: why" gives 12 and
    // "why".
    static const std::regex scriptError(R"(^error: [^:]+:(\d+): (.*)$)");
    bool benignEnd = false;
    for (const std::string& line : splitLines(run.output)) {
        if (line.find("AddressSanitizer") != std::string::npos || line.find("LeakSanitizer") != std::string::npos ||
            line.find("runtime error:") != std::string::npos || line.find("UndefinedBehaviorSanitizer") != std::string::npos) {
            fault("sanitizer", line);
            // Each output line gives at most one fault, so a sanitizer line is not tested again as
            // a script or log error.
            continue;
        }
        std::smatch m;
        if (std::regex_match(line, m, scriptError)) {
            int at = std::stoi(m[1]);
            std::string why = m[2];
            // The script ends early, as a player's session would: the back key on the map
            // (or a quit button) closed the game, or a way back into the level came while a
            // scene change was still settling. The rest of the segment is not played.
            if (why == "the game quit before the script ended" && quit) { v.ending = Ending::Quit; benignEnd = true; continue; }
            // If the trace never recorded this line, the command is empty, the prefix test fails
            // and the message counts as a script fault.
            if (startsWith(why, "a scene was loaded less than 0.8 s ago") && startsWith(commands[at], "level ")) {
                v.ending = Ending::Guarded;
                benignEnd = true;
                continue;
            }
            fault("script", line);
            continue;
        }
        if ((startsWith(line, "error: ") || startsWith(line, "warning: ")) && !expectedLogLine(line, builtLevels)) fault("log", line);
    }
    // Exit code 1 passes only together with one of the two benign ends found above.
    if (run.exited && !(run.exitCode == 0 || (run.exitCode == 1 && benignEnd)))
        fault("exit", "exit code " + std::to_string(run.exitCode));

    // The game's rules, event by event.
    Progress start = Progress::of(before);
    // Every coins event has to continue from this number, and the end save must hold the last one.
    long balance = start.coins;
    std::map<int, int> status;  // levels whose status changed in this run
    // A status set during the run hides the one from the start save.
    auto statusOf = [&](int level) { return status.count(level) ? status[level] : start.statusOf(level); };
    double scale = 1;
    bool won = false;  // the scene on screen has reported a win
    bool ended = false;
    // Per frame: first wins and bonuses, rewards and payments for them, paired at the frame's end.
    long frame = -1;
    int firstWins = 0, bonuses = 0, rewards = 0, adCoins = 0;
    // Compares totals at the frame's end, so a win and its 10 coins may come in either order
    // within one frame. One win without a bonus is a fault, and so is a bonus without a win. For
    // videos only too many payments count: a reward without coins passes.
    auto closeFrame = [&] {
        if (firstWins != bonuses)
            fault("balance", "frame " + std::to_string(frame) + ": " + std::to_string(firstWins) + " first wins but " +
                                 std::to_string(bonuses) + " bonuses of 10");
        if (adCoins > rewards)
            fault("balance", "frame " + std::to_string(frame) + ": 40 coins paid " + std::to_string(adCoins) +
                                 " times for " + std::to_string(rewards) + " rewarded videos");
        firstWins = bonuses = rewards = adCoins = 0;
    };
    int line = 0;  // the script line running
    for (const json& e : run.trace) {
        std::string kind = text(e, "event");
        long f = number(e, "frame");
        if (f != frame) {
            // Called before `frame` changes, so that a fault names the frame it belongs to.
            closeFrame();
            frame = f;
        }
        if (kind == "script_line") line = int(number(e, "line"));
        std::string at = "frame " + std::to_string(f) + " (script line " + std::to_string(line) + ")";
        if (kind == "coins") {
            long change = number(e, "change"), now = number(e, "balance", -1);
            if (!kCoinChanges.count(change)) fault("coins", at + ": a change of " + std::to_string(change));
            if (now < 0) fault("coins", at + ": a balance of " + std::to_string(now));
            // From 600, a change of -45 has to give 555.
            if (balance + change != now)
                fault("balance", at + ": " + std::to_string(balance) + " " + (change < 0 ? "" : "+") + std::to_string(change) +
                                     " gave " + std::to_string(now));
            // Goes on from the game's own number, so one wrong step is reported once and not again
            // at every later change.
            balance = now;
            if (change == 10) ++bonuses;
            if (change == 40) ++adCoins;
        } else if (kind == "level_status") {
            int level = int(number(e, "level")), s = int(number(e, "status", -1));
            if (s < 0 || s > 2) fault("status", at + ": level " + std::to_string(level) + " set to " + std::to_string(s));
            else if (s < statusOf(level))
                fault("status", at + ": level " + std::to_string(level) + " went back from " + std::to_string(statusOf(level)) +
                                    " to " + std::to_string(s));
            else if (s == 2 && statusOf(level) < 2) ++firstWins;
            // Keeps the highest status seen, so later events are still measured against it after a
            // step back. Setting 2 on a level already at 2 is no first win and calls for no bonus.
            status[level] = std::max(s, statusOf(level));
        } else if (kind == "ad_report") {
            if (text(e, "kind") == "rewarded" && text(e, "report") == "reward") ++rewards;
        } else if (kind == "time_scale") {
            scale = e.value("scale", 1.0);
        } else if (kind == "scene_loaded") {
            // The last scale set must be back at 1 when a scene loads; the small tolerance allows
            // for rounding.
            if (std::fabs(scale - 1) > 1e-6)
                fault("timescale", at + ": scene " + text(e, "name") + " loaded at time scale " + fmt(scale));
            // A win holds only for its own scene. Without this reset, the first status of the next
            // scene would look like a step back from WIN.
            won = false;
        } else if (kind == "game_status") {
            std::string s = text(e, "status");
            if (won && s != "WIN") fault("status", at + ": the game status went from WIN back to " + s);
            if (s == "WIN") won = true;
        } else if (kind == "scene_failed") {
            fault("scene", at + ": " + text(e, "name") + " failed: " + text(e, "error"));
        } else if (kind == "level_broken" || kind == "hint_missing" || kind == "hint_unavailable") {
            int level = int(number(e, "level"));
            // A level that is not made yet explains itself on the board: that is its design.
            if (built.count(level)) fault("level", at + ": " + kind + " for built level " + std::to_string(level) + ": " + text(e, "error"));
        } else if (kind == "run_ended") {
            ended = true;
            if (run.exited && number(e, "exit", -1) != run.exitCode)
                fault("exit", "the trace ends with exit " + std::to_string(number(e, "exit", -1)) + ", the program with " +
                                  std::to_string(run.exitCode));
        }
    }
    // No later event closes the last frame, so its totals are compared here.
    closeFrame();
    // Asked only of a run that exited by itself; a killed one has already been reported and may
    // not have got that far.
    if (run.exited && !ended) fault("trace", "no run_ended event");

    // What the run saved: the same balance, no status or flag undone.
    if (run.exited && (run.exitCode == 0 || benignEnd)) {
        if (!run.endSave) {
            fault("save", run.endSaveMissing ? "no prefs.json after the run" : "prefs.json is not a JSON object after the run");
        } else {
            Progress end = Progress::of(*run.endSave);
            if (end.coins != balance)
                fault("save", "the save holds " + std::to_string(end.coins) + " coins, the trace " + std::to_string(balance));
            for (int n = 1; n <= kLevels; ++n) {
                if (end.statusOf(n) < start.statusOf(n))
                    fault("save", "level " + std::to_string(n) + " went back from " + std::to_string(start.statusOf(n)) + " to " +
                                      std::to_string(end.statusOf(n)));
                // A missing flag counts as 0, so a hint or skip may be added during the run but
                // not lost.
                auto flag = [&](const std::map<int, int>& m) { return m.count(n) ? m.at(n) : 0; };
                if (flag(end.hint) < flag(start.hint)) fault("save", "the hint of level " + std::to_string(n) + " was taken back");
                if (flag(end.skip) < flag(start.skip)) fault("save", "the skip of level " + std::to_string(n) + " was taken back");
            }
        }
    }
    return v;
}

// Restores the pairing of press and release. If the release between "press A" and "tap B" was cut,
// one is put in before the tap; a release with nothing held is dropped. A press still held at the
// end stays as it is.
std::vector<std::string> repairScript(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    bool held = false;
    for (const std::string& line : lines) {
        std::string cmd = line.substr(0, line.find(' '));
        if (cmd == "release") {
            if (!held) continue;
            held = false;
        } else if (cmd == "tap" || cmd == "press" || cmd == "drag") {
            if (held) out.push_back("release");
            // Only press leaves the pointer down; tap and drag end with it up.
            held = cmd == "press";
        }
        out.push_back(line);
    }
    return out;
}

} // namespace monkey
