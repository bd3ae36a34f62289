// The touch effect: when copies appear under the finger, and that they go by themselves.
#include "presentation/control_touch.h"
#include "support/game_fixture.h"
#include <algorithm>
#include <vector>

namespace qv {
namespace {

struct TouchEffect : ::testing::Test {
    test::GameFixture f{"touch"};
    std::vector<Handle<Object>> known;  // every copy seen so far

    void SetUp() override {
        ASSERT_NE(f.world().instantiate("presentation/touch_probe", nullptr), nullptr);
        f.frames(1);
        ASSERT_NE(ControlTouch::mTouch.get(), nullptr);
    }
    std::vector<Object*> marks() {
        std::vector<Object*> out;
        for (auto& r : f.world().roots())
            if (r->name == "TouchMark" && !r->destroyed()) out.push_back(r.get());
        return out;
    }
    /// Runs a frame and returns the copies it made.
    std::vector<Object*> frame() {
        f.frames(1);
        std::vector<Object*> fresh;
        for (Object* m : marks())
            if (std::none_of(known.begin(), known.end(), [m](const Handle<Object>& h) { return h.get() == m; })) {
                fresh.push_back(m);
                known.emplace_back(m);
            }
        return fresh;
    }
    Vec2 screenAt(Vec2 world) { return f.rt().viewport().worldToScreen(world); }
};

TEST_F(TouchEffect, HoldingOneSecondSpawnsFourEffectsUnderTheFingerThatRemoveThemselves) {
    f.seconds(0.6f);  // the start-up throttle has run out
    std::vector<int> spawned;
    Vec2 finger{1.5f, -2};
    f.rt().pointer().press(screenAt(finger));
    for (int i = 0; i < 60; ++i) {
        finger.x -= 0.02f;  // the finger drags, and the copies follow it
        f.rt().pointer().moveTo(screenAt(finger));
        for (Object* m : frame()) {
            spawned.push_back(i);
            EXPECT_LT(Vec2::distance(m->worldPosition(), finger), 1e-3f) << "frame " << i;
            EXPECT_EQ(m->rotation(), 0);
        }
    }
    ASSERT_EQ(spawned.size(), 4u);
    EXPECT_EQ(spawned[0], 0) << "the first at once";
    // Then one each further 0.3 s: 18 frames, or 19 when rounding leaves the timer at 0.
    for (size_t i = 1; i < spawned.size(); ++i) {
        EXPECT_GE(spawned[i] - spawned[i - 1], 18);
        EXPECT_LE(spawned[i] - spawned[i - 1], 19);
    }
    EXPECT_LE(marks().size(), 2u) << "each copy lasts 0.45 s";
    f.rt().pointer().release(screenAt(finger));
    f.world().setTimeScale(0);  // the copies wait on the game clock
    f.seconds(1);
    EXPECT_FALSE(marks().empty());
    f.world().setTimeScale(1);
    f.seconds(0.5f);
    EXPECT_TRUE(marks().empty());
}

TEST_F(TouchEffect, PressAndReleaseSpawnOnlyOnceTheThrottleHasRunOut) {
    Vec2 at{0, 0};
    f.rt().pointer().press(screenAt(at));  // within the first 0.5 s: nothing
    EXPECT_TRUE(frame().empty());
    f.rt().pointer().release(screenAt(at));
    EXPECT_TRUE(frame().empty());
    f.seconds(0.5f);
    EXPECT_EQ(frame().size(), 0u) << "no pointer held: the timer only runs down";
    f.rt().pointer().press(screenAt(at));
    EXPECT_EQ(frame().size(), 1u);
    f.rt().pointer().release(screenAt(at));  // 1/60 s later: too soon
    EXPECT_TRUE(frame().empty());
    f.seconds(0.4f);
    f.rt().pointer().press(screenAt(at));
    f.rt().pointer().release(screenAt(at));  // a tap within one frame still shows
    EXPECT_EQ(frame().size(), 1u);
}

TEST_F(TouchEffect, OneOwnerLivesAcrossScenes) {
    ControlTouch* first = ControlTouch::mTouch.get();
    ASSERT_TRUE(f.world().loadScene("Sandbox"));
    Handle<Object> copy(f.world().instantiate("presentation/touch_probe", nullptr));
    ASSERT_TRUE(copy);
    f.frames(1);
    EXPECT_FALSE(copy) << "the copy removed its whole object";
    EXPECT_EQ(ControlTouch::mTouch.get(), first);
    f.seconds(0.6f);
    f.rt().pointer().press(screenAt({0, 0}));
    EXPECT_EQ(frame().size(), 1u) << "one effect, not one per copy";
}

TEST_F(TouchEffect, TheShippedRippleIsAcceptedAndRemovesItself) {
    Object* r = f.world().instantiateAt("Prefabs/TouchEffect", {0.5f, 0.5f});
    ASSERT_NE(r, nullptr) << "the touch effect template is refused (see the log)";
    Handle<Object> h(r);
    f.frames(2);
    float early = r->localScale().x;
    f.seconds(0.2f);
    EXPECT_GT(r->localScale().x, early) << "the ring grows";
    f.seconds(0.3f);
    EXPECT_FALSE(h) << "and is gone after its time";
}

// The press that opens a dialog stops the game clock in the same frame: the ripple under it,
// and those of the presses inside the dialog, still appear and play out on real time.
TEST_F(TouchEffect, RipplesAppearAndPlayOutWhileTheClockIsStopped) {
    f.world().setTimeScale(0);
    f.seconds(0.6f);
    f.rt().pointer().press(screenAt({0, 0}));
    EXPECT_EQ(frame().size(), 1u) << "the throttle ran out on real time";
    f.rt().pointer().release(screenAt({0, 0}));
    Handle<Object> ripple(f.world().instantiateAt("Prefabs/TouchEffect", {0.5f, 0.5f}));
    ASSERT_TRUE(ripple);
    f.frames(2);
    float early = ripple->localScale().x;
    f.seconds(0.2f);
    ASSERT_TRUE(ripple);
    EXPECT_GT(ripple->localScale().x, early);
    f.seconds(0.4f);
    EXPECT_FALSE(ripple) << "gone after its time, the clock still stopped";
}

} // namespace
} // namespace qv
