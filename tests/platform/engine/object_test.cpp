/*
 * Steps a small world frame by frame and checks the order of life-cycle calls, when handles go
 * empty, tree paths, delayed calls, scaled time and rectangle layout. Each test builds its own
 * TestWorld, changes objects directly and lets time pass with frames(), which takes a count and an
 * optional frame length. Recorder components add "label:event" strings to the shared events()
 * list, which the tests compare, clearing it where earlier entries would get in the way. Adding a
 * component to an active object logs awake and enable at once; start and update need a frame.
 */
#include "test_components.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace qv;
using qv::test::events;
using qv::test::Recorder;
using qv::test::TestWorld;

using Events = std::vector<std::string>;

TEST(ObjectLifecycle, EntryPointsRunInOrderAndStartWaitsForTheCallerToReturn) {
    TestWorld t;
    Object& o = t.world.createObject("o");
    auto& r = o.addComponent<Recorder>();
    EXPECT_EQ(events(), (Events{"r:awake", "r:enable"}));  // start is deferred
    t.frames(1);
    EXPECT_EQ(events(), (Events{"r:awake", "r:enable", "r:start", "r:update"}));
    events().clear();
    // The frame in between passes while the object is hidden, so it adds no update and count stays
    // 1. Showing it again logs only enable, without a second awake or start. Destroying an enabled
    // component disables it first.
    o.setActive(false);
    t.frames(1);
    o.setActive(true);
    t.world.destroy(o);
    EXPECT_EQ(events(), (Events{"r:disable", "r:enable", "r:disable", "r:destroy"}));
    EXPECT_EQ(r.count, 1);
}

TEST(ObjectLifecycle, InactiveObjectWakesOnlyWhenFirstShown) {
    TestWorld t;
    Object& parent = t.world.createObject("p");
    parent.setActive(false);
    Object& child = t.world.createObject("c", &parent);
    child.addComponent<Recorder>();
    t.frames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    t.frames(1);
    EXPECT_EQ(events(), (Events{"r:awake", "r:enable", "r:start", "r:update"}));
}

TEST(ObjectLifecycle, DisabledComponentDoesNotUpdateButWakes) {
    TestWorld t;
    Object& o = t.world.createObject("o");
    auto& r = o.addComponent<Recorder>();
    r.setEnabled(false);
    t.frames(3);
    EXPECT_EQ(r.count, 0);
    r.setEnabled(true);
    t.frames(1);
    EXPECT_EQ(r.count, 1);
}

TEST(Handles, ReadEmptyTheMomentTheTargetIsDestroyedAndAfterItsMemoryGoes) {
    TestWorld t;
    Object& o = t.world.createObject("o");
    Object& child = t.world.createObject("child", &o);
    auto& r = child.addComponent<Recorder>();
    Handle<Object> ho(&o), hc(&child);
    Handle<Recorder> hr(&r);
    ASSERT_TRUE(ho && hc && hr);
    // Destroying the parent takes the child and its component along, and all three handles are
    // empty before a frame runs. The plain references must not be used once the frame below has
    // ended.
    t.world.destroy(o);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    t.frames(1);  // memory is released at the end of this frame
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_TRUE(t.world.roots().empty());
}

TEST(Handles, DestroyedObjectRunsNoEntryPointNorDelayedCall) {
    TestWorld t;
    Object& o = t.world.createObject("o");
    auto& r = o.addComponent<Recorder>();
    t.frames(1);
    bool ran = false;
    r.after(0.1f, [&] { ran = true; });
    // The call is due after 0.1 s and the 20 frames last 0.33 s, so a surviving call would show.
    // The list is cleared after destroy, which keeps the regular disable and destroy out of the
    // check.
    t.world.destroy(o);
    events().clear();
    t.frames(20);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(events().empty());
}

TEST(Handles, ObjectDestroyedByAnEarlierComponentInTheSameFrameDoesNotUpdate) {
    TestWorld t;
    struct Killer : Component {
        Handle<Object> victim;
        void update(float) override { if (victim) world().destroy(*victim); }
    };
    Object& a = t.world.createObject("a");
    Object& b = t.world.createObject("b");
    a.addComponent<Killer>().victim = Handle<Object>(&b);
    // The label is set after addComponent has already logged awake and enable under the old label;
    // only what follows is logged as victim.
    b.addComponent<Recorder>().label = "victim";
    t.frames(2);
    EXPECT_EQ(std::count(events().begin(), events().end(), "victim:update"), 0);
    EXPECT_EQ(std::count(events().begin(), events().end(), "victim:destroy"), 1);
}

TEST(Tree, SiblingOrderFindAndPaths) {
    TestWorld t;
    Object& root = t.world.createObject("root");
    Object& a = t.world.createObject("a", &root);
    Object& b = t.world.createObject("b", &root);
    Object& c = t.world.createObject("c", &b);
    EXPECT_EQ(root.find("b/c"), &c);
    EXPECT_EQ(c.find("../.."), &root);
    EXPECT_EQ(root.find("nope"), nullptr);
    EXPECT_EQ(t.world.find("root/b/c"), &c);
    EXPECT_EQ(c.pathFrom(&root), "b/c");
    a.setAsLastSibling();
    EXPECT_EQ(a.siblingIndex(), 1);
    EXPECT_EQ(b.siblingIndex(), 0);
    c.setParent(&a);
    EXPECT_EQ(root.find("a/c"), &c);
    EXPECT_TRUE(b.children().empty());
}

TEST(Clock, DelayedCallsRunOnGameTimeAndWaitWhileTheClockIsStopped) {
    TestWorld t;
    Object& o = t.world.createObject("o");
    auto& r = o.addComponent<Recorder>();
    std::vector<int> order;
    r.after(0.5f, [&] { order.push_back(2); });
    r.after(0.25f, [&] { order.push_back(1); });
    t.frames(20);  // 0.33 s
    EXPECT_EQ(order, (std::vector<int>{1}));
    t.world.setTimeScale(0);
    t.frames(600);  // ten seconds of real time, none of game time
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(t.world.clock().dt(), 0.f);
    t.world.setTimeScale(1);
    // 20 + 11 running frames make 31/60, about 0.517 s of game time, just past the 0.5 s call; the
    // 600 stopped frames add nothing.
    t.frames(11);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Clock, TimeScaleScalesTheFrameTimeAndIsTracedWhenItChanges) {
    TestWorld t;
    std::vector<nlohmann::json> seen;
    t.world.trace().listener = [&](const nlohmann::json& j) { seen.push_back(j); };
    t.world.setTimeScale(0.5f);
    // The same value again is no change, so the listener hears one event. Two frames of 0.1 s at
    // half speed give 0.1 s.
    t.world.setTimeScale(0.5f);
    t.frames(2, 0.1f);
    EXPECT_NEAR(t.world.clock().time(), 0.1, 1e-6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["event"], "time_scale");
    EXPECT_EQ(seen[0]["scale"], 0.5);
}

// A hold (an advert over the game) stops the clock without touching the scale, so that a
// scale set meanwhile, by a dialog or a scene load, is what the clock runs at after it.
TEST(Clock, AHoldStopsTheClockAndLeavesTheScaleToWhoeverSetIt) {
    TestWorld t;
    t.world.holdClock(true);
    t.world.setTimeScale(0);
    t.world.setTimeScale(1);
    t.frames(6, 0.1f);
    EXPECT_EQ(t.world.clock().time(), 0.0);
    // The rate is the speed the clock runs at, 0 under a hold, while timeScale keeps the last
    // value set, here 1.
    EXPECT_EQ(t.world.clock().rate(), 0.f);
    EXPECT_EQ(t.world.clock().timeScale(), 1.f);
    t.world.setTimeScale(0);
    t.world.holdClock(false);
    t.frames(2, 0.1f);
    EXPECT_EQ(t.world.clock().time(), 0.0) << "the dialog's stop outlasts the hold";
    t.world.setTimeScale(1);
    t.frames(2, 0.1f);
    EXPECT_NEAR(t.world.clock().time(), 0.2, 1e-6);
}

TEST(Clock, DelayedCallByNameUsesTheRegisteredHandler) {
    TestWorld t;
    Object& o = t.world.createObject("o");
    o.addComponent<Recorder>().invoke("ping", 0.1f);
    t.frames(10);
    EXPECT_NE(std::find(events().begin(), events().end(), "r:ping"), events().end());
    qv::test::LogCapture log;
    auto& logged = log.lines;
    // No frame runs before the check, so the unknown name has to be reported by invoke itself, not
    // when the delay ends.
    o.getComponent<Recorder>()->invoke("noSuchMethod", 0.1f);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("noSuchMethod"), std::string::npos);
}

TEST(Rect, LayoutFollowsAnchorsAndPivot) {
    TestWorld t;
    Object& panel = t.world.createObject("panel");  // 400 x 200 at the canvas centre
    panel.setSizeDelta({400, 200});
    Object& corner = t.world.createObject("corner", &panel);
    // Anchors at the panel's top right and a pivot at the corner's own top right put its origin at
    // half the panel's size, (200, 100). Local points count from the pivot, so (-50, -20) is its
    // lower left, (150, 80).
    corner.setAnchors({1, 1}, {1, 1});  // top-right corner of the panel
    corner.setPivot({1, 1});
    corner.setSizeDelta({50, 20});
    EXPECT_EQ(corner.canvasPoint(), (Vec2{200, 100}));
    EXPECT_EQ(corner.canvasPoint({-50, -20}), (Vec2{150, 80}));
    Object& fill = t.world.createObject("fill", &panel);
    fill.setAnchors({0, 0}, {1, 1});
    // With anchors spread over the whole panel, the size delta is added to the panel's size: 400 -
    // 20 = 380 and 200 - 20 = 180.
    fill.setSizeDelta({-20, -20});
    EXPECT_EQ(fill.size(), (Vec2{380, 180}));
    panel.setRotation(90);
    panel.setLocalScale({2, 2});
    // A quarter turn takes (x, y) to (-y, x), so (200, 100) becomes (-100, 200) and then (-200,
    // 400). localPoint must undo both steps.
    Vec2 p = corner.canvasPoint();  // (200, 100) rotated a quarter turn, doubled
    EXPECT_NEAR(p.x, -200, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    Vec2 back = corner.localPoint(p);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST(Rect, WorldPositionIsCanvasOverAHundred) {
    TestWorld t;
    Object& panel = t.world.createObject("panel");
    panel.setAnchoredPosition({100, 0});
    panel.setRotation(30);
    Object& dot = t.world.createObject("dot", &panel);
    dot.setWorldPosition({-2, 3});
    Vec2 w = dot.worldPosition();
    EXPECT_NEAR(w.x, -2, 1e-4);
    EXPECT_NEAR(w.y, 3, 1e-4);
}

TEST(Rect, AWorldRotationIsShownOnScreenWhateverTheAncestorsTurnAndKeepsThePlace) {
    TestWorld t;
    Object& arm = t.world.createObject("arm");
    arm.setRotation(45);
    Object& hand = t.world.createObject("hand", &arm);
    hand.setAnchoredPosition({100, 0});
    hand.setRotation(30);
    Object& finger = t.world.createObject("finger", &hand);
    finger.setAnchoredPosition({50, 0});
    Vec2 before = finger.worldPosition();
    // Arm and hand add up to 45 + 30 = 75 degrees, so the local turn becomes -65. The finger turns
    // about its own pivot, which is why its position stays.
    finger.setWorldRotation(10);
    EXPECT_NEAR(finger.rotation(), 10 - 75, 1e-3) << "its own turn takes the 75 degrees above it off";
    EXPECT_NEAR(finger.worldRotation(), 10, 1e-3);
    EXPECT_NEAR(finger.worldPosition().x, before.x, 1e-4);
    EXPECT_NEAR(finger.worldPosition().y, before.y, 1e-4);
    finger.setWorldRotation(0);
    EXPECT_NEAR(finger.worldRotation(), 0, 1e-3) << "upright on screen, as a copy with no rotation stands";
}
