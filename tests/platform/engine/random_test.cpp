/*
 * Pins down the seeded number source: whole-number ranges leave out the top, real ranges stay
 * within both ends, equal seeds repeat the same run, and a stream's seed depends only on a seed
 * and a stream number. The seeds here are fixed, so the draws are the same each time the tests
 * run.
 */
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
    // An empty range gives back its bound instead of failing.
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

TEST(Random, AStreamIsFixedByTheSeedAndItsNumberAloneAndNeighboursDiffer) {
    Random run(5);
    for (int i = 0; i < 100; ++i) run.range(0, 10);
    EXPECT_EQ(run.seedValue(), 5u) << "draws do not move the seed a stream is made from";
    EXPECT_EQ(Random::streamSeed(5, 3), Random::streamSeed(run.seedValue(), 3));
    // Neighbouring seeds and stream numbers are exactly what a run and its levels use.
    std::set<std::uint64_t> seeds;
    for (std::uint64_t seed : {0u, 1u, 2u})
        for (std::uint64_t stream : {0u, 1u, 2u, 62u}) seeds.insert(Random::streamSeed(seed, stream));
    EXPECT_EQ(seeds.size(), 12u);
    Random a(Random::streamSeed(1, 3)), b(Random::streamSeed(1, 4));
    int same = 0;
    for (int i = 0; i < 50; ++i) same += a.range(0, 1000) == b.range(0, 1000);
    // Unrelated draws from 1000 values agree about once in 1000, so 50 pairs give some 0.05
    // matches; fewer than 5 leaves wide room.
    EXPECT_LT(same, 5) << "two levels of one run draw unrelated numbers";
}
