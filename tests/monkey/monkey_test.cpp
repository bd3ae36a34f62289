// The monkey's checker must see every kind of fault it is there for, and its generator must
// write scripts the program accepts, the same ones for the same seed.
#include "monkey.h"
#include <gtest/gtest.h>
#include <regex>
#include <set>

using nlohmann::json;
using namespace monkey;

namespace {

/// A run that went well: a level loaded, won once (first win: +10), the end saved.
RunResult goodRun() {
    // Must agree with kBefore and kBuilt, since each test spoils one thing and expects only that
    // to be found. The coins go 100 + 10 = 110, + 40 = 150, - 45 = 105, - 100 = 5. The +10 shares
    // frame 90 with level 3's win and the +40 frame 200 with the advert's reward. The clock is
    // back at 1 before the next scene loads.
    RunResult r;
    r.exited = true;
    r.exitCode = 0;
    r.output = "AAAA AnalyticsAdsFull 1\n";  // info lines carry no prefix and are not faults
    r.trace = {
        {{"event", "run_started"}, {"frame", 0}},
        {{"event", "scene_loaded"}, {"frame", 0}, {"name", "Start"}},
        {{"event", "script_line"}, {"frame", 0}, {"line", 1}, {"command", "wait 1"}},
        {{"event", "time_scale"}, {"frame", 20}, {"scale", 0.0}},
        {{"event", "time_scale"}, {"frame", 30}, {"scale", 1.0}},
        {{"event", "scene_loaded"}, {"frame", 61}, {"name", "Games"}},
        {{"event", "game_status"}, {"frame", 61}, {"status", "BEGIN"}},
        {{"event", "game_status"}, {"frame", 64}, {"status", "PLAY"}},
        {{"event", "game_status"}, {"frame", 90}, {"status", "WIN"}},
        {{"event", "level_status"}, {"frame", 90}, {"level", 3}, {"status", 2}},
        {{"event", "coins"}, {"frame", 90}, {"change", 10}, {"balance", 110}},
        {{"event", "level_status"}, {"frame", 90}, {"level", 4}, {"status", 1}},
        {{"event", "ad_report"}, {"frame", 200}, {"kind", "rewarded"}, {"report", "reward"}},
        {{"event", "coins"}, {"frame", 200}, {"change", 40}, {"balance", 150}},
        {{"event", "coins"}, {"frame", 300}, {"change", -45}, {"balance", 105}},
        {{"event", "coins"}, {"frame", 400}, {"change", -100}, {"balance", 5}},
        {{"event", "scene_loaded"}, {"frame", 401}, {"name", "Ends"}},
        {{"event", "level_broken"}, {"frame", 402}, {"level", 6}, {"error", "not made yet"}},
        {{"event", "run_ended"}, {"frame", 500}, {"exit", 0}},
    };
    // Matches the last state in the trace: 5 coins, level 3 won and level 4 open. hint3 is new
    // against kBefore; a flag may appear, but not vanish.
    r.endSave = json{{"coin", 5}, {"lv3", 2}, {"lv4", 1}, {"hint3", 1}};
    return r;
}

// Gives the 100 coins that goodRun's balances count from, and level 3 as open but not won, so that
// its win there is a first win.
const json kBefore = {{"coin", 100}, {"lv3", 1}};
// Level 6 is left out on purpose: goodRun reports it as broken, which is only allowed for a level
// that is not made yet.
const std::vector<int> kBuilt = {1, 2, 3, 4, 5};

Verdict checked(const RunResult& r) { return check(r, kBefore, kBuilt); }

/// The kinds of the faults found, in order, without their details.
std::vector<std::string> kinds(const Verdict& v) {
    // Cuts each fault at its first colon; a fault without one is kept whole, because substr then
    // gets npos as its length.
    std::vector<std::string> out;
    for (auto& f : v.faults) out.push_back(f.substr(0, f.find(':')));
    return out;
}

// `nth` counts from 0 and only among events of this kind, as the decrement is reached only when
// the kind matches: ("coins", 2) is the -45 in goodRun.
void setEvent(RunResult& r, const std::string& kind, int nth, const char* field, json value) {
    for (auto& e : r.trace)
        if (e["event"] == kind && nth-- == 0) {
            e[field] = std::move(value);
            return;
        }
    // FAIL returns from this helper only, which is why the helper is void; the test that called it
    // goes on with an unchanged run and is reported as failed anyway.
    FAIL() << "no " << kind;
}

// The place in the list matters more than the frame: the checker ties a fault to the script line
// that came before it in the trace. Goes before the first event of that kind and returns at once,
// because the insertion invalidates the iterator.
void insertBefore(RunResult& r, const std::string& kind, json event) {
    for (auto it = r.trace.begin(); it != r.trace.end(); ++it)
        if ((*it)["event"] == kind) {
            r.trace.insert(it, std::move(event));
            return;
        }
    FAIL() << "no " << kind;
}

} // namespace

TEST(MonkeyCheck, AGoodRunHasNoFault) {
    Verdict v = checked(goodRun());
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list here.
    EXPECT_TRUE(v.ok()) << v.faults.front();
    EXPECT_EQ(v.ending, Ending::Finished);
    EXPECT_EQ(v.lastLine, 1);
}

// Spoils one good run in one way per row and checks the kind of the first fault. Later faults are
// not looked at, since one change often breaks more than one rule; a row therefore also pins the
// order in which the checker reports. The local Case hides monkey::Case inside this test.
TEST(MonkeyCheck, EachBrokenRuleIsFoundAndNamed) {
    struct Case {
        const char* what;
        void (*spoil)(RunResult&);
        const char* kind;  // the first fault's kind
    } cases[] = {
        {"killed by a signal", [](RunResult& r) { r.exited = false; r.signal = 11; }, "crash"},
        {"killed for taking too long", [](RunResult& r) { r.exited = false; r.timedOut = true; }, "hang"},
        {"an AddressSanitizer report", [](RunResult& r) { r.output += "==1==ERROR: AddressSanitizer: heap-use-after-free\n"; }, "sanitizer"},
        {"an UBSan report", [](RunResult& r) { r.output += "src/x.cpp:3:7: runtime error: signed integer overflow\n"; }, "sanitizer"},
        {"a leak", [](RunResult& r) { r.output += "==1==ERROR: LeakSanitizer: detected memory leaks\n"; }, "sanitizer"},
        {"an error logged", [](RunResult& r) { r.output += "error: template Prefabs/GS3 refused\n"; }, "log"},
        {"a warning logged", [](RunResult& r) { r.output += "warning: no such clip\n"; }, "log"},
        {"an odd exit code", [](RunResult& r) { r.exitCode = 3; setEvent(r, "run_ended", 0, "exit", 3); }, "exit"},
        {"the trace disagrees on the exit", [](RunResult& r) { setEvent(r, "run_ended", 0, "exit", 1); }, "exit"},
        {"a script line refused", [](RunResult& r) {
             // The exit code is changed in the result and in the trace alike. If they differed,
             // the run would show the disagreement that the row above tests, and not the refused
             // line.
             r.exitCode = 1;
             setEvent(r, "run_ended", 0, "exit", 1);
             r.output += "error: run.script:1: no object at 'Canvas/Nope'\n";
         }, "script"},
        {"a quit message without a quit", [](RunResult& r) {
             // The message alone is not enough: the trace has no "quit" event here. With one, the
             // same message is accepted, as the test of early endings below shows.
             r.exitCode = 1;
             setEvent(r, "run_ended", 0, "exit", 1);
             r.output += "error: run.script:1: the game quit before the script ended\n";
         }, "script"},
        {"a guard refusal on a line that is not a way back", [](RunResult& r) {
             r.exitCode = 1;
             setEvent(r, "run_ended", 0, "exit", 1);
             r.output += "error: run.script:1: a scene was loaded less than 0.8 s ago (add a wait)\n";
         }, "script"},
        {"a change the game never makes", [](RunResult& r) {
             // The balance is changed along with the amount, 110 + 20 = 130, so this step adds up
             // and only the amount itself is wrong.
             setEvent(r, "coins", 1, "change", 20);
             setEvent(r, "coins", 1, "balance", 130);
         }, "coins"},
        {"a balance that does not add up", [](RunResult& r) { setEvent(r, "coins", 2, "balance", 106); }, "balance"},
        {"a balance below 0", [](RunResult& r) {
             // -95 also fails to match 105 - 100 = 5, but the balance below 0 has to be reported
             // first.
             setEvent(r, "coins", 3, "balance", -95);
             r.endSave = json{{"coin", 0}, {"lv3", 2}, {"lv4", 1}};
         }, "coins"},
        {"an overdraft cut to 0", [](RunResult& r) {
             setEvent(r, "coins", 2, "change", -100);  // 150 - 100 leaves 50, and the next -100 is cut
             setEvent(r, "coins", 2, "balance", 50);
             setEvent(r, "coins", 3, "balance", 0);
             (*r.endSave)["coin"] = 0;
         }, "balance"},
        {"a first win without its bonus", [](RunResult& r) {
             // The bonus is still paid, only one frame after the win in frame 90. So the checker
             // expects the +10 in the frame of the win, not just somewhere later.
             for (auto& e : r.trace)
                 if (e["event"] == "coins" && e["change"] == 10) e["frame"] = 91;
         }, "balance"},
        {"coins for a video that gave no reward", [](RunResult& r) { setEvent(r, "ad_report", 0, "report", "closed"); }, "balance"},
        {"a level's status going back", [](RunResult& r) {
             // goodRun has already raised level 3 to status 2, so the 1 in frame 450 takes a win
             // back.
             insertBefore(r, "run_ended", {{"event", "level_status"}, {"frame", 450}, {"level", 3}, {"status", 1}});
         }, "status"},
        {"a won level played on", [](RunResult& r) {
             // Lands between WIN and the level's new status in frame 90, so play goes on after the
             // win without a new scene.
             insertBefore(r, "level_status", {{"event", "game_status"}, {"frame", 90}, {"status", "PLAY"}});
         }, "status"},
        {"a scene loaded with the clock stopped", [](RunResult& r) { setEvent(r, "time_scale", 1, "scale", 0.5); }, "timescale"},
        {"a scene that fails", [](RunResult& r) {
             // A failed scene is a fault whatever its name; the rest of the run is left as it was.
             insertBefore(r, "run_ended", {{"event", "scene_failed"}, {"frame", 410}, {"name", "Hint"}, {"error", "bad"}});
         }, "scene"},
        {"a built level broken", [](RunResult& r) { setEvent(r, "level_broken", 0, "level", 3); }, "level"},
        {"a built level without its hint", [](RunResult& r) {
             // Level 2 is in kBuilt, so its hint has to exist.
             insertBefore(r, "run_ended", {{"event", "hint_missing"}, {"frame", 410}, {"level", 2}, {"error", "no picture"}});
         }, "level"},
        {"no end in the trace", [](RunResult& r) { r.trace.pop_back(); }, "trace"},
        {"a torn trace", [](RunResult& r) { r.traceReadable = false; }, "trace"},
        {"a save with other coins", [](RunResult& r) { (*r.endSave)["coin"] = 15; }, "save"},
        {"a save with a level locked again", [](RunResult& r) { (*r.endSave)["lv3"] = 0; }, "save"},
        {"a save that is gone", [](RunResult& r) { r.endSave.reset(); r.endSaveMissing = true; }, "save"},
    };
    for (const Case& c : cases) {
        // A new good run for each row, so that one row's damage does not reach the next.
        RunResult r = goodRun();
        c.spoil(r);
        Verdict v = checked(r);
        // Stops the test here when no fault was found, because front() below must not be called on
        // an empty list.
        ASSERT_FALSE(v.ok()) << c.what;
        EXPECT_EQ(kinds(v).front(), c.kind) << c.what << ": " << v.faults.front();
    }
}

TEST(MonkeyCheck, AFaultNamesTheScriptLineThatWasRunning) {
    RunResult r = goodRun();
    // The balance should be 150 - 45 = 105; the fault therefore arises in frame 300.
    setEvent(r, "coins", 2, "balance", 106);
    insertBefore(r, "scene_loaded", {{"event", "script_line"}, {"frame", 0}, {"line", 4}, {"command", "tap ?1"}});
    insertBefore(r, "run_ended", {{"event", "script_line"}, {"frame", 450}, {"line", 9}, {"command", "wait 1"}});
    Verdict v = checked(r);
    ASSERT_FALSE(v.ok());
    EXPECT_NE(v.faults.front().find("frame 300 (script line 1)"), std::string::npos) << v.faults.front();
    EXPECT_EQ(v.lastLine, 9);
}

TEST(MonkeyCheck, OnlyALevelNotMadeYetMayLogThatItCantBeShown) {
    RunResult r = goodRun();
    // Level 6 is not in kBuilt, so this error line is expected. Level 3 below is, and the same
    // words become a fault; the list with a single "log" shows that the line about level 6 is
    // still let through.
    r.output += "error: level 6 can't be shown: Prefabs/GS6.json: not found in the content folders\n";
    EXPECT_TRUE(checked(r).ok()) << checked(r).faults.front();
    r.output += "error: level 3 can't be shown: Prefabs/GS3.json: bad field\n";
    EXPECT_EQ(kinds(checked(r)), (std::vector<std::string>{"log"}));
}

TEST(MonkeyCheck, ACutDownScriptKeepsTheFaultsWordsButNotItsNumbers) {
    RunResult a = goodRun(), b = goodRun(), c = goodRun();
    // `a` and `b` differ only in process number and address, which change from run to run. `c`
    // shares both numbers with `a` but has another kind of error, so only the words can tell them
    // apart.
    a.output += "==11==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n";
    b.output += "==93==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020000000f0\n";
    c.output += "==11==ERROR: AddressSanitizer: stack-overflow on address 0x602000000010\n";
    EXPECT_EQ(checked(a).signature(), checked(b).signature());
    EXPECT_NE(checked(a).signature(), checked(c).signature());
    RunResult d = goodRun(), e = goodRun();
    (*d.endSave)["coin"] = 15;
    (*e.endSave)["coin"] = 25;
    // For a save fault the kind alone is the signature. 15 and 25 coins, where the trace ends at
    // 5, must count as the same fault, or shrink would refuse a shorter script because its sum is
    // a different one.
    EXPECT_EQ(checked(d).signature(), "save");
    EXPECT_EQ(checked(d).signature(), checked(e).signature());
}

TEST(MonkeyCheck, AHintOrSkipFlagTakenBackIsASaveFault) {
    RunResult r = goodRun();
    r.endSave = json{{"coin", 5}, {"lv3", 2}, {"lv4", 1}};
    // Calls check directly because this run needs another start: hint3 and skip2 were set and both
    // are missing at the end. Coins and levels still fit, so exactly two faults are expected, one
    // per flag.
    Verdict v = check(r, {{"coin", 100}, {"lv3", 1}, {"hint3", 1}, {"skip2", 1}}, kBuilt);
    EXPECT_EQ(kinds(v), (std::vector<std::string>{"save", "save"}));
}

TEST(MonkeyCheck, AQuitOrAGuardedWayBackEndsARunEarlyWithoutAFault) {
    RunResult quit = goodRun();
    // Exit code 1 is not a fault in itself when the run ended in one of the two accepted ways.
    quit.exitCode = 1;
    setEvent(quit, "run_ended", 0, "exit", 1);
    insertBefore(quit, "run_ended", {{"event", "script_line"}, {"frame", 450}, {"line", 7}, {"command", "key back"}});
    insertBefore(quit, "run_ended", {{"event", "quit"}, {"frame", 451}});
    quit.output += "error: run.script:7: the game quit before the script ended\n";
    Verdict v = checked(quit);
    EXPECT_TRUE(v.ok()) << v.faults.front();
    EXPECT_EQ(v.ending, Ending::Quit);
    EXPECT_EQ(v.lastLine, 7);

    RunResult guarded = goodRun();
    guarded.exitCode = 1;
    setEvent(guarded, "run_ended", 0, "exit", 1);
    // The refused line is "level 3", a way back into the level. Waits in a script are random, so
    // such a line can come too soon after a scene load; the run then just ends early.
    insertBefore(guarded, "run_ended", {{"event", "script_line"}, {"frame", 450}, {"line", 9}, {"command", "level 3"}});
    guarded.output += "error: run.script:9: a scene was loaded less than 0.8 s ago (add a wait)\n";
    v = checked(guarded);
    EXPECT_TRUE(v.ok()) << v.faults.front();
    EXPECT_EQ(v.ending, Ending::Guarded);
}

// Null stands for no save: the checker then counts from 0 coins and takes level 1 as open.
TEST(MonkeyCheck, AFreshInstallStartsWithNoCoinsAndOnlyTheFirstLevelOpen) {
    RunResult r;
    r.exited = true;
    r.exitCode = 0;
    r.trace = {{{"event", "level_status"}, {"frame", 5}, {"level", 1}, {"status", 0}},
               {{"event", "run_ended"}, {"frame", 9}, {"exit", 0}}};
    // An empty object is a save that exists but holds nothing, which fits a run that earned
    // nothing; it is not the same as a missing file.
    r.endSave = json::object();
    EXPECT_EQ(kinds(check(r, json(), kBuilt)), (std::vector<std::string>{"status"}));  // level 1 is open without a save
    r.trace.front() = {{"event", "coins"}, {"frame", 5}, {"change", -45}, {"balance", 0}};
    // The save agrees with the trace's balance of 0, so the only thing left to find is the sum.
    r.endSave = json{{"coin", 0}};
    EXPECT_EQ(kinds(check(r, json(), kBuilt)), (std::vector<std::string>{"balance"}));  // 0 - 45 is not 0
}

TEST(MonkeyGenerator, TheSameCaseWritesTheSameScriptsAndAnotherSeedOthers) {
    Case c;
    c.start = Start::Level;
    c.level = 13;
    c.seed = 7;
    // Both generators take the same calls in the same order, since the random stream runs on from
    // one segment to the next. That is also why the second segment of `a` differs from its first,
    // and why a single segment can't be written again without those before it.
    Generator a(c), b(c);
    auto a1 = a.next(300), a2 = a.next(300);
    EXPECT_EQ(a1.lines, b.next(300).lines);
    EXPECT_EQ(a2.lines, b.next(300).lines);
    EXPECT_NE(a1.lines, a2.lines);
    c.seed = 8;
    EXPECT_NE(Generator(c).next(300).lines, a1.lines);
}

// Reads the scripts back with a small parser of its own, which tracks whether the pointer is held,
// as the program would refuse lines that don't fit that state. The seed is the default one, so the
// result is the same each time.
TEST(MonkeyGenerator, ScriptsAreWellFormedAndEveryKindOfInputComes) {
    // Accepts "?3", "?3+10,-5" and "-40,900": a numbered target, the same with an offset, or a
    // point. Negative numbers are needed for the bands beside the canvas.
    static const std::regex target(R"((\?\d+(\+-?\d+,-?\d+)?|-?\d+,-?\d+))");
    static const std::regex seconds(R"(\d+(\.\d+)?)");
    for (Start start : {Start::Fresh, Start::Open, Start::Level}) {
        Case c;
        c.start = start;
        c.level = 20;
        c.width = 960, c.height = 540;  // bands beside the canvas
        Generator g(c);
        std::set<std::string> seen;
        for (int seg = 0; seg < 3; ++seg) {
            auto s = g.next(1000);
            ASSERT_EQ(s.lines.size(), s.counted.size());
            long counted = 0;
            // Starts as false for each segment, not once per generator: every segment is played by
            // a new run of the program, which begins with nothing held.
            bool held = false;
            if (start == Start::Level) {
                ASSERT_EQ(s.preamble, 3u);
                EXPECT_EQ(s.lines[1], "level 20");
            } else {
                EXPECT_EQ(s.preamble, 0u);
            }
            for (size_t i = 0; i < s.lines.size(); ++i) {
                const std::string& line = s.lines[i];
                counted += s.counted[i];
                std::vector<std::string> w;
                for (size_t p = 0; p < line.size();) {
                    size_t q = line.find(' ', p);
                    // For the last word `q` is npos, and substr then takes the rest of the line.
                    w.push_back(line.substr(p, q == std::string::npos ? q : q - p));
                    p = q == std::string::npos ? line.size() : q + 1;
                }
                const std::string& cmd = w[0];
                seen.insert(cmd);
                auto isTarget = [&](size_t k) { return k < w.size() && std::regex_match(w[k], target); };
                auto isSeconds = [&](size_t k) { return k < w.size() && std::regex_match(w[k], seconds); };
                if (cmd == "tap" || cmd == "press") {
                    EXPECT_FALSE(held) << line << " with the pointer held";
                    EXPECT_TRUE(w.size() == 2 && isTarget(1)) << line;
                    // A tap lets go by itself, so only a press leaves the pointer held.
                    held = cmd == "press";
                } else if (cmd == "drag") {
                    EXPECT_FALSE(held) << line << " with the pointer held";
                    EXPECT_TRUE(w.size() == 4 && isTarget(1) && isTarget(2) && isSeconds(3)) << line;
                } else if (cmd == "release") {
                    EXPECT_TRUE(held) << "a release with nothing held";
                    held = false;
                } else if (cmd == "move") {
                    // A move is allowed with and without a held pointer, and its duration may be
                    // left out.
                    EXPECT_TRUE((w.size() == 2 || (w.size() == 3 && isSeconds(2))) && isTarget(1)) << line;
                } else if (cmd == "wait") {
                    EXPECT_TRUE(w.size() == 2 && isSeconds(1)) << line;
                } else if (cmd == "key") {
                    EXPECT_EQ(line, "key back");
                } else if (cmd == "level") {
                    // "level" lines come from the preamble and from re-entries later in the
                    // segment. Neither counts as an event, and other starts must not contain them,
                    // since they would jump to a level the case is not about.
                    EXPECT_EQ(start, Start::Level) << line;
                    EXPECT_FALSE(s.counted[i]) << "a way back into the level is not a random event";
                    EXPECT_FALSE(held) << "back into the level with the pointer held";
                } else {
                    ADD_FAILURE() << "unknown line " << line;
                }
            }
            // A double tap may end a segment one event past what was asked.
            EXPECT_GE(counted, 1000);
            EXPECT_LE(counted, 1001);
        }
        for (const char* kind : {"tap", "press", "move", "release", "drag", "key", "wait"})
            EXPECT_TRUE(seen.count(kind)) << "no " << kind;
    }
}

TEST(MonkeyGenerator, PointsStayInTheWindowAndMostlyOnTheCanvas) {
    Case c;
    c.width = 960, c.height = 540;  // the canvas is 303.75 wide there: bands of 328 each side
    Generator g(c);
    long points = 0, onBands = 0;
    static const std::regex point(R"((?:^| )(-?\d+),(-?\d+)(?= |$))");
    // The Segment returned by next lives until the loop ends, as the range binds directly to its
    // member. The pattern only looks ahead at the space after a point and does not consume it;
    // otherwise the second point of a drag would be missed.
    for (const std::string& line : g.next(3000).lines)
        for (std::sregex_iterator it(line.begin(), line.end(), point), end; it != end; ++it) {
            // The canvas is 1080 x 1920, so at 540 high one pixel is 1920 / 540 = 3.56 units. The
            // window is 960 * 3.56 = 3413 units wide, which leaves (3413 - 1080) / 2 = 1167 on
            // each side.
            long x = std::stol((*it)[1]), y = std::stol((*it)[2]);
            // The window spans canvas x from -1166 to 2246 at this size.
            EXPECT_TRUE(x >= -1167 && x <= 2247 && y >= 0 && y <= 1920) << line;
            ++points;
            onBands += x < 0 || x >= 1080;
        }
    // Makes sure that there are enough points for the share below to mean something. Some have to
    // hit the bands, but fewer than a quarter, or most input would miss the game.
    ASSERT_GT(points, 500);
    EXPECT_GT(onBands, 0);
    EXPECT_LT(onBands, points / 4);
}

TEST(MonkeyRepair, ACutScriptIsMadePlayableAgain) {
    // Each pair is a script and its repaired form. A drag ends with the pointer free, so the
    // release after it in the third row goes. In the fourth, the added release ends the first
    // press, the next one ends the second, and the last has nothing to release. The last row must
    // stay as it is: shrink relies on the way into a level keeping its length.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"release", "tap 1,1"}, {"tap 1,1"}},
        {{"press 1,1", "tap 2,2"}, {"press 1,1", "release", "tap 2,2"}},
        {{"press 1,1", "move 3,3", "drag 1,1 2,2 0.1", "release"}, {"press 1,1", "move 3,3", "release", "drag 1,1 2,2 0.1"}},
        {{"press 1,1", "press 2,2", "release", "release"}, {"press 1,1", "release", "press 2,2", "release"}},
        {{"wait 1", "level 3", "wait 1", "move 5,5"}, {"wait 1", "level 3", "wait 1", "move 5,5"}},
    };
    for (auto& [in, want] : cases) EXPECT_EQ(repairScript(in), want);
}

TEST(MonkeyCases, LevelsAreReadFromTheList) {
    std::string err;
    auto levels = readLevels(QV_LEVELS, &err);
    // These two stop the test before front() is called on a list that could not be read.
    ASSERT_TRUE(err.empty()) << err;
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().level, 1);
    EXPECT_TRUE(levels.front().built);
    // A file that can't be read gives an empty list and a message, which builtLevels turns into an
    // exit.
    EXPECT_TRUE(readLevels("/no/such/levels.json", &err).empty());
    EXPECT_NE(err.find("not a levels list"), std::string::npos);
}

TEST(MonkeyCases, ACaseNamesItselfAndTheFlagsThatReplayIt) {
    Case c;
    c.start = Start::Level;
    c.level = 13;
    c.seed = 7;
    c.width = 960, c.height = 540;
    c.adFill = 0.5;
    c.events = 5000;
    c.pace = 0.35;
    EXPECT_EQ(c.name(), "level13-seed7-960x540-fill0.5");
    EXPECT_EQ(c.flags(), "--start level --level 13 --seed 7 --size 960x540 --ad-fill 0.5 --events 5000 --pace 0.35");
    // The default of -1 appears in neither text above. 0 is a real delay, so it must appear in
    // both, or the replayed case would use the settings' delay instead.
    c.adDelay = 0;
    EXPECT_EQ(c.name(), "level13-seed7-960x540-fill0.5-delay0");
    EXPECT_NE(c.flags().find(" --ad-delay 0 "), std::string::npos) << c.flags();
    // `level` is still 13 but means nothing for this start, so it must not be written. The search
    // is for "--level" with its dashes.
    c.start = Start::Open;
    EXPECT_EQ(c.flags().find("--level"), std::string::npos) << c.flags();
}

TEST(MonkeyCases, StartSaves) {
    Case fresh, open, level;
    open.start = Start::Open;
    level.start = Start::Level;
    level.level = 9;
    EXPECT_TRUE(startSave(fresh).is_null());
    Progress o = Progress::of(startSave(open));
    // 62 is also the highest number that --level accepts.
    for (int n = 1; n <= 62; ++n) EXPECT_EQ(o.statusOf(n), 1) << n;
    EXPECT_GE(o.coins, 100);
    Progress l = Progress::of(startSave(level));
    EXPECT_EQ(l.statusOf(9), 1);
    // Only the level being played is opened; the one after it must still be locked, so that a win
    // has something to unlock.
    EXPECT_EQ(l.statusOf(10), 0);
    EXPECT_GE(l.coins, 100);
}
