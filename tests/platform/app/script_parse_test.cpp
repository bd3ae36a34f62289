/*
 * Checks how script text is turned into lines and how bad text is refused. Most tests hand a
 * string to parseScript with a table of known forms, then compare the parsed fields or look for a
 * piece of the error message; targets, whole numbers and the conversion between script and canvas
 * points are also tested by direct calls. Scripts are only parsed here, not played. Tests that
 * need more forms add them to their own table before parsing.
 */
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Builds a new table on every call and returns it by value, so a test that adds forms to its own
// leaves the other tests' tables as they were.
Expectations platformForms() {
    Expectations e;
    addPlatformExpectations(e);
    return e;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A failed parse
// therefore carries on, and the blank ScriptLine avoids indexing an empty list.
ScriptLine parseOne(const std::string& text) {
    auto r = parseScript(text, "t.script", platformForms());
    EXPECT_TRUE(r.ok()) << text << ": " << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_EQ(r.script.lines.size(), 1u) << text;
    return r.script.lines.empty() ? ScriptLine{} : r.script.lines[0];
}

} // namespace

// Fields a command has no use for must stay zero. A drag with no time gets 0.3 seconds while a
// move with no time gets 0, and an expect line has no targets even when it names objects, since
// its words go to args.
TEST(ScriptParse, GoodLines) {
    struct Case {
        const char* text;
        ScriptOp op;
        double seconds;
        long frames;
        size_t targets;
    } cases[] = {
        {"wait 1.5", ScriptOp::Wait, 1.5, 0, 0},
        {"wait 0", ScriptOp::Wait, 0, 0, 0},
        {"frames 12", ScriptOp::Frames, 0, 12, 0},
        {"tap 540,960", ScriptOp::Tap, 0, 0, 1},
        {"press @Canvas/Box", ScriptOp::Press, 0, 0, 1},
        {"move 10,20", ScriptOp::Move, 0, 0, 1},
        {"move @Canvas/Box+0,-100 0.5", ScriptOp::Move, 0.5, 0, 1},
        {"release", ScriptOp::Release, 0, 0, 0},
        {"drag @A 100,100", ScriptOp::Drag, 0.3, 0, 2},
        {"drag @A @B 1", ScriptOp::Drag, 1, 0, 2},
        {"  key back   # trailing comment", ScriptOp::Key, 0, 0, 0},
        {"expect scene Sandbox", ScriptOp::Expect, 0, 0, 0},
        {"expect near @Canvas/Box 540,960 25", ScriptOp::Expect, 0, 0, 0},
        {"expect text @Canvas/Label \"Played 2\"", ScriptOp::Expect, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ScriptLine line = parseOne(c.text);
        EXPECT_EQ(line.op, c.op) << c.text;
        EXPECT_DOUBLE_EQ(line.seconds, c.seconds) << c.text;
        EXPECT_EQ(line.frames, c.frames) << c.text;
        EXPECT_EQ(line.targets.size(), c.targets) << c.text;
    }
    EXPECT_EQ(parseOne("screenshot \"/tmp/a b.png\"").file, "/tmp/a b.png");
    // The quote may open after the '@': it is dropped, the '@' stays, and the space no longer
    // splits the word.
    ScriptLine text = parseOne("expect text @\"Canvas/My Label\" \"Played 2\"");
    EXPECT_EQ(text.expectName, "text");
    EXPECT_EQ(text.args, (std::vector<std::string>{"@Canvas/My Label", "Played 2"}));
}

// A point and its offset are kept apart, not summed: "10,20+5,-6" gives point 10,20 and offset
// 5,-6. For an object the path is filled in and the point stays at zero.
TEST(ScriptParse, Targets) {
    struct Case {
        const char* word;
        const char* path;
        Vec2 point, offset;
    } cases[] = {
        {"540,960", "", {540, 960}, {}},
        {"-20.5,3e2", "", {-20.5f, 300}, {}},
        {"10,20+5,-6", "", {10, 20}, {5, -6}},
        {"@Canvas/Panel/Button", "Canvas/Panel/Button", {}, {}},
        {"@Canvas/Box+0,-40", "Canvas/Box", {}, {0, -40}},
        {"@Plus+Name", "Plus+Name", {}, {}},  // a '+' not followed by dx,dy belongs to the name
    };
    for (const Case& c : cases) {
        std::string err;
        auto t = parseScriptTarget(c.word, &err);
        ASSERT_TRUE(t) << c.word << ": " << err;
        EXPECT_EQ(t->path, c.path) << c.word;
        EXPECT_EQ(t->point, c.point) << c.word;
        EXPECT_EQ(t->offset, c.offset) << c.word;
        EXPECT_FALSE(t->isPick()) << c.word;
    }
    // The number after '?' may be anything from 0 to 2147483647; one more is among the bad words
    // below.
    const std::pair<const char*, long> picks[] = {{"?0", 0}, {"?17", 17}, {"?2147483647", 2147483647}};
    for (auto [word, n] : picks) {
        std::string err;
        auto t = parseScriptTarget(word, &err);
        ASSERT_TRUE(t) << word << ": " << err;
        EXPECT_EQ(t->pick, n) << word;
        EXPECT_FALSE(t->isObject()) << word;
    }
    // The first '+' starts the offset and the minus belongs to its x, giving -20,5. The caller may
    // pass null when it doesn't want the message.
    auto offPick = parseScriptTarget("?3+-20,5", nullptr);
    ASSERT_TRUE(offPick);
    EXPECT_EQ(offPick->pick, 3);
    EXPECT_EQ(offPick->offset, (Vec2{-20, 5}));
    // An object path may not have an empty part at its start, middle or end. A '+' with a single
    // number after it is refused for points and picks, though after an object's name it would be
    // read as part of the name.
    for (const char* bad : {"540", "a,b", "1,2,3", "@", "@/Canvas", "@Canvas//Box", "@Canvas/", "1,2+3", "inf,0", ",5",
                            "?", "?-1", "?1.5", "?+1", "?x", "?2147483648", "?1+2"}) {
        std::string err;
        EXPECT_FALSE(parseScriptTarget(bad, &err)) << bad;
        EXPECT_NE(err.find("bad target"), std::string::npos) << bad << ": " << err;
    }
}

// Each bad line must give exactly one error and parsing must go on to the next, so that errors[i]
// belongs to cases[i].
TEST(ScriptParse, BadLinesAreAllReportedWithTheirLineNumbers) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "expected 'wait SECONDS'"},
        {"wait 1 2", "expected 'wait SECONDS'"},
        {"wait 1.5s", "is not a number of seconds"},
        {"wait -1", "is not a number of seconds"},
        {"wait 5000", "is not a number of seconds"},
        {"wait nan", "is not a number of seconds"},
        {"frames 2.5", "whole number of frames"},
        {"frames -1", "whole number of frames"},
        {"tap", "expected 'tap TARGET'"},
        {"tap @A @B", "expected 'tap TARGET'"},
        {"tap here", "bad target 'here'"},
        {"move @A fast", "is not a number of seconds"},
        {"release now", "expected 'release'"},
        {"drag @A", "expected 'drag TARGET TARGET [SECONDS]'"},
        {"drag @A 1,2 -3", "is not a number of seconds"},
        {"key escape", "unknown key 'escape'"},
        {"screenshot", "expected 'screenshot FILE'"},
        {"screenshot \"\"", "needs a file name"},
        {"expect", "expect what?"},
        {"expect coins 40", "unknown expectation 'coins'"},
        {"expect scene", "expected 'expect scene NAME'"},
        {"expect active Canvas/Box", "expected @Path/Of/Object"},
        {"expect near @A 1,2 0", "tolerance above 0"},
        {"expect near @A here", "expected a script point"},
        {"tap \"@A", "a quote is not closed"},
    };
    std::string text = "# header comment\n\n";
    // Windows line ends must not stick to the last word: with a '\r' kept, "tap here" would not
    // report 'here' with its closing quote right after it.
    for (const Case& c : cases) text += std::string(c.text) + "\r\n";
    auto r = parseScript(text, "bad.script", platformForms());
    ASSERT_EQ(r.errors.size(), std::size(cases));
    EXPECT_TRUE(r.script.lines.empty());
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string prefix = "bad.script:" + std::to_string(i + 3) + ": ";
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the file name and line number.
        EXPECT_EQ(r.errors[i].rfind(prefix, 0), 0u) << r.errors[i];
        EXPECT_NE(r.errors[i].find(cases[i].message), std::string::npos) << r.errors[i];
    }
}

TEST(ScriptParse, FormsAddedLaterAreParsedWithTheirOwnRules) {
    Expectations e = platformForms();
    // The check returns an empty string to accept, or the message to report. It reads a[0] without
    // testing the size, so a missing word must be refused before the check is called.
    e.add("coins", {"coins N", 1, 1,
                    [](const std::vector<std::string>& a) {
                        return parseScriptNumber(a[0]) ? std::string() : "expected a number of coins";
                    },
                    [](ScriptHost&, const std::vector<std::string>&) { return std::string(); }});
    auto good = parseScript("expect coins 40\n", "t", e);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.script.lines[0].args, std::vector<std::string>{"40"});
    // The first line fails on its word count and shows the usage with "expect " put before it; the
    // second has the right count and fails in the form's own check.
    auto bad = parseScript("expect coins\nexpect coins many\n", "t", e);
    ASSERT_EQ(bad.errors.size(), 2u);
    EXPECT_NE(bad.errors[0].find("t:1: expected 'expect coins N'"), std::string::npos) << bad.errors[0];
    EXPECT_NE(bad.errors[1].find("t:2: expected a number of coins"), std::string::npos) << bad.errors[1];
}

// Added commands share ScriptOp::Command, so the name in expectName is what tells them apart.
// Their usage text is shown without "expect ".
TEST(ScriptParse, CommandsAddedLaterAreParsedWithTheirOwnRules) {
    Expectations e = platformForms();
    e.addCommand("level", {"level N", 1, 1,
                           [](const std::vector<std::string>& a) {
                               return parseScriptNumber(a[0]) ? std::string() : "expected a level number";
                           },
                           [](ScriptHost&, const std::vector<std::string>&) { return std::string(); }});
    auto good = parseScript("level 12\n", "t", e);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.script.lines[0].op, ScriptOp::Command);
    EXPECT_EQ(good.script.lines[0].expectName, "level");
    EXPECT_EQ(good.script.lines[0].args, std::vector<std::string>{"12"});
    // "levels" shows that a command must match as a whole word, not just begin with a known name.
    auto bad = parseScript("level\nlevel twelve\nlevels 3\n", "t", e);
    ASSERT_EQ(bad.errors.size(), 3u);
    EXPECT_NE(bad.errors[0].find("t:1: expected 'level N'"), std::string::npos) << bad.errors[0];
    EXPECT_NE(bad.errors[1].find("t:2: expected a level number"), std::string::npos) << bad.errors[1];
    EXPECT_NE(bad.errors[2].find("t:3: unknown command 'levels'"), std::string::npos) << bad.errors[2];
}

// A file that can't be read is reported in the result like a bad line, so callers have one place
// to look.
TEST(ScriptParse, MissingFileIsOneError) {
    auto r = loadScript("/nonexistent/dir/x.script", platformForms());
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("can't read the script"), std::string::npos);
}

// Script points start at the top left with y going down; canvas points start at the centre with y
// going up. So x loses 540 and y becomes 960 - y: 12,34 maps to -528,926 and back.
TEST(ScriptParse, ScriptPointsMapToCanvasSpace) {
    EXPECT_EQ(scriptToCanvas({0, 0}), (Vec2{-540, 960}));
    EXPECT_EQ(scriptToCanvas({540, 960}), (Vec2{0, 0}));
    EXPECT_EQ(scriptToCanvas({1080, 1920}), (Vec2{540, -960}));
    EXPECT_EQ(canvasToScript(scriptToCanvas({12, 34})), (Vec2{12, 34}));
}

// Stored values are ints, so an expectation about one takes exactly the range of int.
TEST(ScriptParse, PrefExpectationsTakeEveryIntAndNothingElse) {
    Expectations e = platformForms();
    addRuntimeExpectations(e);
    // Both ends of the range are included, as an overflow or a lost sign would show there first.
    for (const char* good : {"-2147483648", "2147483647", "0", "-45"}) {
        auto r = parseScript(std::string("expect pref coin ") + good + "\n", "t", e);
        EXPECT_TRUE(r.ok()) << good << ": " << (r.errors.empty() ? "" : r.errors[0]);
        EXPECT_EQ(parseScriptInt(good), std::stoi(good)) << good;
    }
    // std::stoi would accept several of these, reading "1.5" as 1 and skipping the space in " 1",
    // so the whole word has to be checked.
    for (const char* bad : {"2147483648", "-2147483649", "1.5", "1e3", "+1", "0x10", "", " 1"}) {
        // The quotes keep the empty word and the leading space, so that the form itself has to
        // refuse them.
        auto r = parseScript(std::string("expect pref coin \"") + bad + "\"\n", "t", e);
        ASSERT_EQ(r.errors.size(), 1u) << bad;
        EXPECT_NE(r.errors[0].find("expected a whole number from -2147483648 to 2147483647"), std::string::npos)
            << r.errors[0];
        EXPECT_FALSE(parseScriptInt(bad)) << bad;
    }
}
