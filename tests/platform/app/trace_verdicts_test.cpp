/*
 * Checks the script lines that judge a run by its trace or by its logged warnings and errors.
 * TraceHost emits a small fixed history in its constructor, and verdict() parses one line against
 * the registered forms and runs the matching check at once. One string carries parse errors and
 * failed checks alike, and an empty one means that the line holds. The first test sorts many lines
 * into those three outcomes, the next pins the exact wording of failures, and the last covers the
 * log tally. That tally belongs to no host, so the last test resets it itself.
 */
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/app/trace_verdicts.h"
#include "support/test_support.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

/// A bare world whose trace keeps its history, with a short run's events in it.
struct TraceHost : ScriptHost {
    World w;
    Pointer p;
    Viewport v;
    // Used twice for a line: the parser reads the text with these forms, and the check is then
    // looked up here by the parsed name. The constructor therefore fills it before any verdict can
    // be asked for.
    Expectations forms;

    explicit TraceHost(bool keepHistory = true) {
        addPlatformExpectations(forms);
        addTraceExpectations(forms);
        // History is switched on before the first emit, so that scene_loaded is kept as well.
        if (keepHistory) w.trace().keepHistory();
        Trace& t = w.trace();
        t.emit("scene_loaded", {{"name", "Maps"}});
        // Each step moves the trace on by one frame: PLAY and coins carry frame 1, WIN and the
        // events after it frame 2. Conditions on frame in the tests depend on this order.
        w.step(1 / 60.f);
        t.emit("game_status", {{"status", "PLAY"}});
        t.emit("coins", {{"change", 10}, {"balance", 10}});
        w.step(1 / 60.f);
        t.emit("game_status", {{"status", "WIN"}});
        t.emit("sound_played", {{"clip", "sounds/win"}, {"source", "Board"}});
        t.emit("url_opened", {{"url", "https://example.org/app?id=1"}, {"launched", false}});
        t.emit("pointer_down", {{"x", 750.0}, {"y", 530.5}});
    }
    World& world() override { return w; }
    Pointer& pointer() override { return p; }
    const Viewport& viewport() override { return v; }
    void pressBack() override {}
    bool screenshot(const std::string&, std::string*) override { return true; }

    /// Parses one line and checks it now: the parse error, or what the check found (empty: it holds).
    std::string verdict(const std::string& text, bool* parsed = nullptr) {
        auto r = parseScript(text, "t.script", forms);
        // Both kinds of bad outcome come back as text, so a caller that must tell them apart
        // passes this flag.
        if (parsed) *parsed = r.ok();
        // Returning here keeps lines.at(0) from being reached for text that did not parse.
        if (!r.ok()) return r.errors[0];
        const ScriptLine& line = r.script.lines.at(0);
        return forms.find(line.expectName)->check(*this, line.args);
    }
};

} // namespace

// An event line needs just one matching event, so status!=WIN holds through the PLAY event
// although a WIN follows. A count must be exact: with two game_status events, both 1 and 3 fail.
TEST(TraceVerdicts, LinesThatHoldFailOrDoNotParse) {
    enum Outcome { Holds, Fails, Malformed };
    // Fails marks a line that parses but that the history contradicts; Malformed marks one the
    // parser refuses. So balance=ten parses and then matches nothing, while frame<soon does not
    // parse.
    struct Case {
        const char* line;
        Outcome want;
    } cases[] = {
        {"expect event game_status status=WIN", Holds},
        {"expect event game_status", Holds},
        // Fields are compared parsed: any order, any spelling of the same number.
        {"expect event coins balance=10 change=10", Holds},
        {"expect event coins change=10.0", Holds},
        {"expect event pointer_down x=750 y=530.5", Holds},
        {"expect event url_opened launched=false", Holds},
        {"expect event url_opened \"url=https://example.org/app?id=1\"", Holds},
        {"expect event game_status status=WIN frame=2", Holds},
        {"expect event game_status status!=WIN", Holds},
        {"expect event sound_played clip~win", Holds},
        {"expect event coins balance>=10 balance<11", Holds},
        {"expect event coins balance>9 balance<=10", Holds},
        {"expect count 2 game_status", Holds},
        {"expect count 1 game_status status=WIN", Holds},
        {"expect count 0 scene_refused", Holds},
        {"expect no event scene_refused", Holds},
        {"expect no event game_status status=LOSE", Holds},
        {"expect no event sound_played clip=sounds/win frame<2", Holds},

        {"expect event game_status status=LOSE", Fails},
        {"expect event game_status status=win", Fails},
        {"expect event scene_loaded name=Map", Fails},  // '=' is the whole value, '~' a part
        {"expect event coins balance=10 change=5", Fails},
        {"expect event game_status status=WIN frame=1", Fails},  // every condition on one event
        {"expect event coins reason=bonus", Fails},
        {"expect event url_opened launched=0", Fails},
        {"expect event coins balance=ten", Fails},
        {"expect event coins balance>10", Fails},
        {"expect event sound_played source~win", Fails},
        {"expect event screenshot", Fails},
        {"expect count 1 game_status", Fails},
        {"expect count 3 game_status", Fails},
        {"expect no event game_status", Fails},
        {"expect no event coins change=10", Fails},
        {"expect no event coins reason!=nothing", Fails},  // a missing field differs from every value

        {"expect event", Malformed},
        {"expect event status=WIN", Malformed},
        {"expect event game_status status", Malformed},
        {"expect event game_status =WIN", Malformed},
        {"expect event game_status frame<soon", Malformed},
        {"expect event game_status clip~", Malformed},
        {"expect event game_status status==WIN", Malformed},
        {"expect count two game_status", Malformed},
        {"expect count -1 game_status", Malformed},
        {"expect count 1.5 game_status", Malformed},
        {"expect count 2", Malformed},
        {"expect no", Malformed},
        {"expect no errors now", Malformed},
        {"expect no event", Malformed},
        {"expect no events game_status", Malformed},
        {"expect logged \"\"", Malformed},
    };
    TraceHost h;
    for (const Case& c : cases) {
        bool parsed = false;
        std::string found = h.verdict(c.line, &parsed);
        // The parse flag is tested first, because a malformed line also returns text and would
        // otherwise count as Fails.
        Outcome got = !parsed ? Malformed : found.empty() ? Holds : Fails;
        EXPECT_EQ(got, c.want) << c.line << ": " << found;
    }
}

// The texts are compared whole, so a change in wording, key order or rounding shows up here.
// Events print with their keys in alphabetical order and time to three decimals: 1/60 s reads
// 0.017 and 2/60 s reads 0.033.
TEST(TraceVerdicts, FailuresSayWhatHappenedInstead) {
    TraceHost h;
    EXPECT_EQ(h.verdict("expect event scene_refused"), "there was no 'scene_refused' event");
    EXPECT_EQ(h.verdict("expect event game_status status=LOSE"),
              "none matches; 2 'game_status' events, the last: "
              "{\"event\":\"game_status\",\"frame\":1,\"status\":\"PLAY\",\"time\":0.017}; "
              "{\"event\":\"game_status\",\"frame\":2,\"status\":\"WIN\",\"time\":0.033}");
    EXPECT_EQ(h.verdict("expect count 1 game_status"), "2 events matched (frames 1, 2)");
    EXPECT_EQ(h.verdict("expect no event coins"),
              "1 event matched, the first: {\"balance\":10,\"change\":10,\"event\":\"coins\",\"frame\":1,\"time\":0.017}");
    EXPECT_EQ(h.verdict("expect event coins reason"),
              "t.script:1: bad condition 'reason': expected =, !=, <, <=, >, >= or ~ after 'reason' in 'expect event coins reason'");

    TraceHost forgetful(false);
    // The coins event was emitted but not kept. Its absence can't be judged, so the line fails
    // with a reason instead of holding by default.
    EXPECT_EQ(forgetful.verdict("expect no event coins"), "this run keeps no trace history");
}

TEST(TraceVerdicts, NoErrorsCountsWarningsAndErrorsWhateverTheSink) {
    // Clears what earlier tests in the same process may have logged, which would break the "no
    // errors" check below.
    log::resetTally();
    TraceHost h;
    test::LogCapture captured;
    log::info("a note is not a fault");
    EXPECT_EQ(h.verdict("expect no errors"), "");
    EXPECT_EQ(h.verdict("expect logged note"), "no warning or error was logged");
    log::warn("the picture 'h/GH9' is missing");
    log::error("level 3 can't be shown");
    // The count names errors before warnings, but the quoted text is the one logged first, here
    // the warning.
    EXPECT_EQ(h.verdict("expect no errors"),
              "1 error and 1 warning were logged, the first: 'the picture 'h/GH9' is missing'");
    EXPECT_EQ(h.verdict("expect logged \"can't be shown\""), "");
    EXPECT_EQ(h.verdict("expect logged GH9"), "");
    EXPECT_EQ(h.verdict("expect logged GH10"), "no warning or error contains it; the last: 'level 3 can't be shown'");
    // The capture holds the info line too, three in all, while the tally counted two.
    EXPECT_EQ(captured.lines.size(), 3u);
    log::resetTally();
    EXPECT_EQ(h.verdict("expect no errors"), "");
}
