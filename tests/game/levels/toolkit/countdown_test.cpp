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

} // namespace
} // namespace qv::test
