/*
 * Copies JSON templates into a world and checks both outcomes: an accepted one gives an object
 * with its fields, references and event handlers in place, while a refused one gives nullptr, a
 * log line and nothing left behind. Broken and edge-case templates are written to a temporary
 * folder that goes ahead of the test content, with a new world for each. The scene tests at the
 * end swap whole scenes and read the shared events() list to see in which order old and new
 * objects are called.
 */
#include "test_components.h"
#include <gtest/gtest.h>

using namespace qv;
using qv::test::events;
using qv::test::Recorder;
using qv::test::TestWorld;

TEST(Templates, GoodTemplateSetsFieldsResolvesReferencesAndBindsHandlers) {
    TestWorld t;
    Object& parent = t.world.createObject("parent");
    Object* made = t.world.instantiate("Prefabs/Good", &parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Good");
    EXPECT_EQ(made->tag, "level");
    EXPECT_EQ(made->anchoredPosition(), (Vec2{10, -20}));
    auto* r = made->getComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    Object* ball = made->find("Board/Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(r->speed, 2.5f);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->point, (Vec2{3, 4}));
    // An alpha of 128 out of 255 is about 0.502, which no float holds exactly, hence the
    // tolerance.
    EXPECT_NEAR(r->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(r->values, (std::vector<int>{1, 2, 3}));
    // Paths in the template become handles into the new copy: buddy is the ball, peer is the
    // Recorder on the ball, and the third piece is the root itself.
    EXPECT_EQ(r->buddy.get(), ball);
    EXPECT_EQ(r->peer.get(), ball->getComponent<Recorder>());
    ASSERT_EQ(r->pieces.size(), 3u);
    EXPECT_EQ(r->pieces[2].get(), made);
    EXPECT_EQ(r->picture.path, "pics/dot");
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(ball->size(), (Vec2{50, 50}));
    // The inactive ball has not woken; the root has, but not started yet.
    EXPECT_EQ(events(), (std::vector<std::string>{"root:awake", "root:enable"}));

    Object* board = made->find("Board");
    ASSERT_EQ(board->events.click.size(), 2u);
    // Both bindings sit on Board but call the root's Recorder, and they run in order: pick with 7
    // first, then ping, which is therefore the last entry.
    PointerEvents::fire(board->events.click);
    EXPECT_EQ(events().back(), "root:ping");
    EXPECT_EQ(events()[events().size() - 2], "root:pick7");
}

TEST(Templates, CopiesAreIndependentAndKeepLocalPlacementOrTakeAWorldPosition) {
    TestWorld t;
    Object& parent = t.world.createObject("parent");
    parent.setAnchoredPosition({300, 0});
    Object* a = t.world.instantiate("Prefabs/Good", &parent);
    Object* b = t.world.instantiate("Prefabs/Good", &parent);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->anchoredPosition(), b->anchoredPosition());
    // Each copy's reference leads to its own ball. One target for both would mean that moving or
    // destroying one copy's ball affects the other copy.
    EXPECT_NE(a->getComponent<Recorder>()->buddy.get(), b->getComponent<Recorder>()->buddy.get());
    // No parent is given, so the copy becomes a root; the point sets its world position and its
    // rotation is 0.
    Object* c = t.world.instantiateAt("Prefabs/Good", {1.5f, -2});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_NEAR(c->worldPosition().x, 1.5f, 1e-4);
    EXPECT_NEAR(c->worldPosition().y, -2, 1e-4);
    EXPECT_EQ(c->rotation(), 0);
}

// One refusal. Both place and phrase are looked up as parts of the single log line, so they may
// leave text out but must match its wording exactly.
struct BrokenCase {
    const char* json;
    const char* place;    // where the message must point
    const char* phrase;   // what it must say
};

class BrokenTemplates : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTemplates, AreRefusedWithOneMessageNamingFileAndPlace) {
    const BrokenCase& c = GetParam();
    qv::test::TempDir dir("qv-broken-");
    dir.write("Prefabs/Broken.json", c.json);

    TestWorld t;
    t.world.content().prependFolder(dir.path.string());
    qv::test::LogCapture log;
    auto& logged = log.lines;
    // The parent makes leftovers visible: a copy given up halfway would still show among its
    // children.
    Object& parent = t.world.createObject("parent");
    Object* made = t.world.instantiate("Prefabs/Broken", &parent);

    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(parent.children().empty());
    EXPECT_TRUE(events().empty()) << "a refused template must run nothing";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Broken.json"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(c.place), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(c.phrase), std::string::npos) << logged[0];
}

// GoogleTest numbers these cases from 0 in table order, so a case put in the middle renumbers
// those after it. The first has no place inside the file because it never parses: the text ends
// after 13 characters, hence column 14. Indexes in a place count from 0, so
// /children/0/children/0/colour is in the first child of the first child. The range cases lie past
// int or float: 3000000000 is above 2147483647 and would wrap to -1294967296, and 1e300 is above
// the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Table, BrokenTemplates, ::testing::Values(
    BrokenCase{R"({"name": "x",)", "Broken.json", "not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 14"},
    BrokenCase{R"({"components": [{"type": "Nope"}]})", "/components/0", "unknown component 'Nope'"},
    BrokenCase{R"({"components": [{"label": "x"}]})", "/components/0", "needs a \"type\""},
    BrokenCase{R"({"components": [{"type": "Recorder", "sped": 1}]})", "/components/0/sped", "unknown field 'sped'"},
    BrokenCase{R"({"components": [{"type": "Recorder", "speed": "fast"}]})", "/components/0/speed", "expected a number"},
    BrokenCase{R"({"components": [{"type": "Recorder", "count": 1.5}]})", "/components/0/count", "whole number"},
    BrokenCase{R"({"components": [{"type": "Recorder", "values": [1, "two"]}]})", "/components/0/values/1", "whole number"},
    BrokenCase{R"({"components": [{"type": "Recorder", "tint": "#12345"}]})", "/components/0/tint", "colour"},
    BrokenCase{R"({"components": [{"type": "Recorder", "picture": "pics/none"}]})", "/components/0/picture", "unknown sprite 'pics/none'"},
    BrokenCase{R"({"components": [{"type": "Recorder", "buddy": "Missing/Child"}]})", "/components/0/buddy", "'Missing/Child' does not resolve"},
    BrokenCase{R"({"components": [{"type": "Recorder", "peer": "Plain"}], "children": [{"name": "Plain"}]})", "/components/0/peer", "no component of the expected type"},
    BrokenCase{R"({"children": [{"name": "A", "children": [{"colour": 1}]}]})", "/children/0/children/0/colour", "unknown object field"},
    BrokenCase{R"({"rect": {"pos": [1]}})", "/rect/pos", "expected [x, y]"},
    BrokenCase{R"({"rect": {"width": 3}})", "/rect/width", "unknown rectangle field"},
    BrokenCase{R"({"components": [{"type": "Recorder"}], "events": {"click": [{"component": "Recorder", "handler": "pong"}]}})", "/events/click/0/handler", "unknown handler 'pong'"},
    BrokenCase{R"({"components": [{"type": "Recorder"}], "events": {"click": [{"component": "Recorder", "handler": "pick"}]}})", "/events/click/0", "needs an integer \"arg\""},
    BrokenCase{R"({"components": [{"type": "Recorder"}], "events": {"click": [{"component": "Recorder", "handler": "ping", "arg": 1}]}})", "/events/click/0/arg", "takes no argument"},
    BrokenCase{R"({"events": {"click": [{"component": "Recorder", "handler": "ping"}]}})", "/events/click/0", "has no Recorder"},
    BrokenCase{R"({"events": {"hover": []}})", "/events/hover", "unknown event"},
    // Wrong JSON types and numbers out of range, where a careless read throws or wraps.
    BrokenCase{R"({"components": [{"type": "Recorder"}], "events": {"click": [{"target": null, "component": "Recorder", "handler": "ping"}]}})", "/events/click/0/target", "expected a path"},
    BrokenCase{R"({"components": [{"type": "Recorder"}], "events": {"click": [{"target": 3, "component": "Recorder", "handler": "ping"}]}})", "/events/click/0/target", "expected a path"},
    BrokenCase{R"({"components": [{"type": "Recorder"}], "events": {"click": [{"component": "Recorder", "handler": "pick", "arg": 3000000000}]}})", "/events/click/0/arg", "from -2147483648 to 2147483647"},
    BrokenCase{R"({"components": [{"type": "Recorder", "count": 1e30}]})", "/components/0/count", "from -2147483648 to 2147483647"},
    BrokenCase{R"({"components": [{"type": "Recorder", "count": 3000000000}]})", "/components/0/count", "from -2147483648 to 2147483647"},
    BrokenCase{R"({"components": [{"type": "Recorder", "count": -2147483649}]})", "/components/0/count", "from -2147483648 to 2147483647"},
    BrokenCase{R"({"components": [{"type": "Recorder", "count": 2.5e9}]})", "/components/0/count", "from -2147483648 to 2147483647"},
    BrokenCase{R"({"components": [{"type": "Recorder", "values": [1, 18446744073709551615]}]})", "/components/0/values/1", "from -2147483648"},
    BrokenCase{R"({"components": [{"type": "Recorder", "speed": 1e300}]})", "/components/0/speed", "finite number"},
    BrokenCase{R"({"rect": {"pos": [0, -1e300]}})", "/rect/pos", "finite numbers"},
    BrokenCase{R"({"name": null})", "/name", "expected a string"}));

// The edges of int are whole numbers like any other; only what lies past them is refused.
TEST(Templates, IntegerFieldsTakeTheWholeRangeOfInt) {
    // The outer values are the lowest and highest int. JSON reads the forms with .0 as
    // floating-point numbers, yet their value is whole, so they must be accepted too.
    for (const char* value : {"-2147483648", "2147483647", "-2147483648.0", "2147483647.0", "0"}) {
        qv::test::TempDir dir("qv-int-");
        dir.write("Prefabs/Edge.json", std::string(R"({"components": [{"type": "Recorder", "count": )") + value + "}]}");
        TestWorld t;
        t.world.content().prependFolder(dir.path.string());
        Object* made = t.world.instantiate("Prefabs/Edge", nullptr);
        ASSERT_NE(made, nullptr) << value;
        // stoll stops at the dot, so "2147483647.0" reads as 2147483647, and count is widened to
        // long long for the comparison.
        EXPECT_EQ(made->getComponent<qv::test::Recorder>()->count, std::stoll(value)) << value;
    }
}

// Building, drawing and destroying walk the tree recursively: a file nested deeper than any
// picture needs is refused before any of them can run out of stack.
TEST(Templates, NestingBeyondTheLimitIsRefusedWithAMessage) {
    for (int depth : {64, 65, 20000}) {
        std::string text;
        // The depth counts objects with the root included: depth - 1 wrappers around one {} make
        // depth levels. So 64 means 63 wrappers and is the deepest tree accepted, while 65 is one
        // level too many.
        for (int i = 1; i < depth; ++i) text += R"({"children": [)";
        text += "{}";
        for (int i = 1; i < depth; ++i) text += "]}";
        qv::test::TempDir dir("qv-deep-");
        dir.write("Prefabs/Deep.json", text);
        TestWorld t;
        t.world.content().prependFolder(dir.path.string());
        qv::test::LogCapture log;
        Object* made = t.world.instantiate("Prefabs/Deep", nullptr);
        if (depth <= 64) {
            EXPECT_NE(made, nullptr) << depth;
            EXPECT_TRUE(log.lines.empty()) << depth;
        } else {
            EXPECT_EQ(made, nullptr) << depth;
            ASSERT_EQ(log.lines.size(), 1u) << depth;
            EXPECT_NE(log.lines[0].find("nested deeper than 64 levels"), std::string::npos) << depth;
        }
    }
}

TEST(Templates, MissingTemplateAndPathsOutsideContentDoNotResolve) {
    TestWorld t;
    qv::test::LogCapture log;
    auto& logged = log.lines;
    EXPECT_EQ(t.world.instantiate("Prefabs/Absent", nullptr), nullptr);
    // A path that climbs out with .. and an absolute one end like a missing file, with nullptr and
    // one log line each, which makes three lines in all.
    EXPECT_EQ(t.world.instantiate("../engine/Prefabs/Good", nullptr), nullptr);
    EXPECT_EQ(t.world.instantiate("/etc/passwd", nullptr), nullptr);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("Prefabs/Absent.json: not found"), std::string::npos);
}

TEST(Scenes, LoadReplacesTheSceneAndKeepsMarkedRoots) {
    TestWorld t;
    ASSERT_TRUE(t.world.loadScene("First"));
    Object& kept = t.world.createObject("kept");
    kept.keepAcrossScenes = true;
    auto& keptRec = kept.addComponent<Recorder>();
    keptRec.label = "kept";
    Handle<Object> firstRoot(t.world.find("FirstRoot"));
    ASSERT_TRUE(firstRoot);
    t.frames(1);
    events().clear();
    // This only asks for the scene: the current one stays until the frame has run its updates,
    // whereas loadScene above has the scene in place when it returns.
    t.world.requestScene("Second");
    t.frames(1);  // loads at the end of the frame
    EXPECT_EQ(t.world.sceneName(), "Second");
    EXPECT_FALSE(firstRoot);
    EXPECT_NE(t.world.find("SecondRoot"), nullptr);
    EXPECT_NE(t.world.find("kept"), nullptr);
    // The new scene starts in the frame that loads it, before that frame is drawn.
    EXPECT_EQ(events(), (std::vector<std::string>{"first:update", "kept:update", "first:disable", "first:destroy",
                                                  "second:awake", "second:enable", "second:start"}));
    events().clear();
    t.frames(1);
    // From here on both update as usual, the kept object first, and start is not repeated.
    EXPECT_EQ(events(), (std::vector<std::string>{"kept:update", "second:update"}));
}

TEST(Scenes, ASceneThatDoesNotLoadKeepsTheCurrentOne) {
    TestWorld t;
    ASSERT_TRUE(t.world.loadScene("First"));
    qv::test::LogCapture quiet;
    // A failed load must leave the old scene standing, so the scene's name and its root object are
    // both checked after the refusal.
    EXPECT_FALSE(t.world.loadScene("Nowhere"));
    EXPECT_EQ(t.world.sceneName(), "First");
    EXPECT_NE(t.world.find("FirstRoot"), nullptr);
}
