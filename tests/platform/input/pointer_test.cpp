#include "platform/input/pointer.h"
#include <gtest/gtest.h>

using namespace qv;

TEST(Pointer, EdgesLastOneFrameAndTheHoldLastsUntilRelease) {
    Pointer p;
    p.moveTo({5, 6});
    EXPECT_FALSE(p.held() || p.pressedThisFrame() || p.releasedThisFrame());

    p.press({10, 20});
    EXPECT_TRUE(p.held() && p.pressedThisFrame());
    EXPECT_EQ(p.position(), (Vec2{10, 20}));
    p.endFrame();
    EXPECT_TRUE(p.held());
    EXPECT_FALSE(p.pressedThisFrame());

    p.press({30, 40});  // a second press while held (another button, a repeat) is no new edge
    EXPECT_FALSE(p.pressedThisFrame());
    EXPECT_EQ(p.position(), (Vec2{30, 40}));

    p.release({50, 60});
    EXPECT_TRUE(p.releasedThisFrame());
    EXPECT_FALSE(p.held());
    p.endFrame();
    p.release({70, 80});  // nothing held: no edge, but the position follows
    EXPECT_FALSE(p.releasedThisFrame());
    EXPECT_EQ(p.position(), (Vec2{70, 80}));

    p.press({1, 1});
    p.release({2, 2});  // a tap inside one frame shows both edges
    EXPECT_TRUE(p.pressedThisFrame() && p.releasedThisFrame());
    EXPECT_FALSE(p.held());
}

TEST(Pointer, WheelAddsUpWithinAFrameAndClearsAfterIt) {
    Pointer p;
    p.scroll(1);
    p.scroll(-3);
    EXPECT_FLOAT_EQ(p.wheel(), -2);
    p.endFrame();
    EXPECT_FLOAT_EQ(p.wheel(), 0);
}
