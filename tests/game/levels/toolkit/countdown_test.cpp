/*
 * Checks two timers that differ at zero: Countdown runs once and ends on reaching zero or passing
 * it, while countDown works on the caller's float, fires only below zero and then sets it to the
 * restart value.
 */
#include "levels/toolkit/countdown.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(Countdown, ItEndsOnceWhenItReachesZeroExactlyOrGoesBelow) {
    for (float last : {0.25f, 0.5f}) {  // lands exactly on 0, or passes it
        Countdown c;
        c.start(0.75f);
        EXPECT_FALSE(c.tick(0.5f));
        EXPECT_TRUE(c.running);
        EXPECT_TRUE(c.tick(last)) << last;
        EXPECT_FALSE(c.running);
        EXPECT_FALSE(c.tick(0.5f)) << "ended once";
    }
}

TEST(Countdown, ItShowsTheSecondsBegunAndNothingRunsFromZero) {
    struct Case { float left; int shown; };
    Countdown c;
    // The display rounds up, so 2.4 seconds left shows 3 and exactly 2.0 shows 2.
    for (Case k : {Case{3.0f, 3}, Case{2.4f, 3}, Case{2.0f, 2}, Case{1.01f, 2}, Case{0.3f, 1}}) {
        c.left = k.left;
        EXPECT_EQ(c.shown(), k.shown) << k.left;
    }
    c.start(0);
    EXPECT_FALSE(c.running);
    EXPECT_FALSE(c.tick(1));
    c.start(-2);
    EXPECT_FALSE(c.running);
}

TEST(CountDown, ARepeatingTimerFiresWhenItGoesBelowZeroAndStartsAgainFromItsRestart) {
    struct Case {
        float timer, dt;
        bool fires;
        float after;
    };
    // 0.5 less 0.5 lands on 0 and does not fire yet; the next 0.01 does. The overshoot is dropped:
    // 0.2 less 100 fires once and restarts at the full 3.
    for (Case k : {Case{1, 0.5f, false, 0.5f}, Case{0.5f, 0.5f, false, 0}, Case{0, 0.01f, true, 3},
                   Case{0.2f, 0.5f, true, 3}, Case{0.2f, 100, true, 3}, Case{1, 0, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << k.timer << " less " << k.dt);
        float timer = k.timer;
        EXPECT_EQ(countDown(timer, k.dt, 3), k.fires);
        EXPECT_FLOAT_EQ(timer, k.after);
    }
}

TEST(CountDown, StoppedClockNeverFiresIt) {
    float timer = 0.1f;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(countDown(timer, 0, 18));
    EXPECT_FLOAT_EQ(timer, 0.1f);
}

} // namespace
} // namespace qv::test
