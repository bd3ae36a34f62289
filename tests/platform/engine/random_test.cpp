#include "platform/engine/random.h"
#include <gtest/gtest.h>
#include <set>

using qv::Random;

TEST(Random, IntegersExcludeTheTopAndRealsIncludeBothBounds) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = r.range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(2.f, 2.f), 2.f);
}

TEST(Random, TheSameSeedRepeatsTheSameRun) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
