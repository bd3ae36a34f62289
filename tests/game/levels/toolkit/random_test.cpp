// The random helpers of the levels: each ends after a bounded number of draws, and a seed
// repeats every one of them.
#include "levels/toolkit/level_random.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>

namespace qv {
namespace {

using test::LogCapture;

/// A bare world with a seeded generator and no board: the helpers draw from the world's.
struct Draws : ::testing::Test {
    World world;
    // GoogleTest builds a fresh fixture for each test, so every test here starts from seed 11 and
    // its draws do not depend on which tests ran before.
    Random random{11};
    void SetUp() override { world.provide<Random>(&random); }
    // Sorts its own copy, taken by value, and compares it with 0 to n - 1, so a repeated, missing
    // or extra entry fails: {2, 0, 1} passes for n = 3 and {0, 0, 2} does not. For n = 0 only the
    // empty list passes.
    static bool isOrderOf(std::vector<int> order, int n) {
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<std::size_t>(n));
        std::iota(all.begin(), all.end(), 0);
        return order == all;
    }
};

TEST_F(Draws, AShuffleGivesEveryOrderAndKeepsTheEntries) {
    std::map<std::vector<int>, int> seen;
    // 600 draws over six orders average 100 each, so the floor of 50 below leaves wide room for
    // chance and still catches a clearly lopsided shuffle.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> order = shuffledOrder(world, 3);
        ASSERT_TRUE(isOrderOf(order, 3));
        ++seen[order];
    }
    EXPECT_EQ(seen.size(), 6u) << "every order of three";
    for (const auto& [order, times] : seen) EXPECT_GT(times, 50) << "each about a sixth of the time";
    // "red" stands twice so that the multiset below notices a lost or doubled duplicate, which a
    // plain set would hide.
    std::vector<std::string> words = {"red", "red", "blue", "green"};
    shuffle(world, words);
    std::multiset<std::string> kept(words.begin(), words.end());
    EXPECT_EQ(kept, (std::multiset<std::string>{"blue", "green", "red", "red"}));
    EXPECT_TRUE(shuffledOrder(world, 0).empty());
}

TEST_F(Draws, AShuffleWithNothingInPlaceMovesEveryEntryEvenOfTwo) {
    // Two is the tightest size, where {1, 0} is the one order with nothing in place; three has
    // just {1, 2, 0} and {2, 0, 1}.
    for (int n : {2, 3, 4, 9}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<int> order = orderNoneInPlace(world, n);
            ASSERT_TRUE(isOrderOf(order, n)) << n;
            for (int i = 0; i < n; ++i) ASSERT_NE(order[i], i) << "entry " << i << " of " << n << " stayed";
        }
    }
    // The letters differ, so comparing a slot with its old letter is enough to show that the entry
    // moved.
    std::vector<char> tiles = {'a', 'b', 'c'};
    shuffleNoneInPlace(world, tiles);
    EXPECT_TRUE(tiles[0] != 'a' && tiles[1] != 'b' && tiles[2] != 'c');
    // One tile can go nowhere else: said, and the list is left, with no endless redraw.
    LogCapture log;
    std::vector<char> one = {'a'};
    shuffleNoneInPlace(world, one);
    EXPECT_EQ(one, std::vector<char>{'a'});
    EXPECT_EQ(log.count("needs at least 2 entries, not 1"), 1);
}

TEST_F(Draws, DistinctDrawsAreDifferentInRangeAndAskingTooManyGivesAll) {
    for (int round = 0; round < 200; ++round) {
        // The count comes first and the size of the range second: four different numbers out of 0
        // to 5.
        std::vector<int> cells = distinctDraws(world, 4, 6);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 4u);
        for (int c : cells) ASSERT_TRUE(c >= 0 && c < 6) << c;
    }
    EXPECT_TRUE(isOrderOf(distinctDraws(world, 5, 5), 5));
    EXPECT_TRUE(distinctDraws(world, 0, 5).empty());
    LogCapture log;
    EXPECT_TRUE(isOrderOf(distinctDraws(world, 4, 3), 3)) << "a board of three cells has three to give";
    EXPECT_EQ(log.count("asked for 4 different draws from 3 numbers"), 1);
}

TEST_F(Draws, DrawingFartherStopsAtTheFirstFarPointOrAfterItsTriesWithTheFarthest) {
    std::vector<Vec2> points = {{10, 0}, {0, 50}, {300, 0}, {0, 400}};
    std::size_t next = 0;
    // Deals the points in a fixed cycle and counts the draws in next. Both are captured by
    // reference, so the second half can swap the points and reset the count under the same lambda.
    auto draw = [&] { return points[next++ % points.size()]; };
    // The first two points are 10 and 50 away and the third is 300, so it ends the search; {0,
    // 400} is farther still but is not drawn.
    EXPECT_EQ(drawFartherThan({0, 0}, 100, draw), (Vec2{300, 0}));
    EXPECT_EQ(next, 3u) << "no draw after the first that is far enough";

    // A box too small for the rule: every point is within 100, the loop still ends.
    next = 0;
    points = {{10, 0}, {0, 60}, {-30, 0}};
    LogCapture log;
    // Eight tries go twice round the three points and take two more. Their distances are 10, 60
    // and 30, so {0, 60} is the best seen although the last argument, not the distance, ends the
    // loop.
    EXPECT_EQ(drawFartherThan({0, 0}, 100, draw, 8), (Vec2{0, 60}));
    EXPECT_EQ(next, 8u);
    EXPECT_EQ(log.count("no point drawn in 8 tries lies farther than 100"), 1);
}

TEST_F(Draws, WithoutAGeneratorEveryHelperEndsOnItsLowerBoundAndSaysWhy) {
    // Takes back the generator that SetUp provided; the world itself stays usable.
    world.provide<Random>(nullptr);
    LogCapture log;
    EXPECT_EQ(randomInt(world, 3, 9), 3);
    EXPECT_EQ(randomReal(world, 5, 6), 5);
    EXPECT_EQ(log.count("randomInt: this world has no random generator"), 1);
    EXPECT_EQ(log.count("randomReal: this world has no random generator"), 1);
    EXPECT_TRUE(isOrderOf(shuffledOrder(world, 4), 4)) << "still an order, so a level can go on";
}

TEST_F(Draws, OneSeedRepeatsEveryHelper) {
    // Reseeds, then chains the helpers on one generator. Each starts where the one before left
    // off, so a helper that used a varying number of draws would also shift the results after it.
    auto run = [this](std::uint64_t seed) {
        random.seed(seed);
        std::vector<int> all = shuffledOrder(world, 8);
        for (int v : orderNoneInPlace(world, 6)) all.push_back(v);
        for (int v : distinctDraws(world, 3, 10)) all.push_back(v);
        all.push_back(randomInt(world, 0, 1000));
        return all;
    };
    // Each call seeds again on entry, so the second run(3) owes nothing to the state the first one
    // left behind.
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

} // namespace
} // namespace qv
