/*
 * Plays a shelf of candles that each burn for their own number of seconds, where the level is won
 * once all are alight together. Taps light GS33Item switches, the fixture's clock burns them down,
 * and GS33 looks over arrItem for the win. The tests cover the order of lighting, the number
 * shown, a stopped clock, the play status and refused templates. Both start() methods are called
 * again after a field is changed, since that is where bad values are reported.
 */
#include "game/levels/errors_while.h"
#include "game/levels/level_fixture.h"
#include "levels/logic/timed_switches/gs33.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace qv::test {
namespace {

class Candles : public ::testing::Test {
protected:
    LevelFixture lv{33};
    // Taken from lv, so lv must be declared first.
    GS33* level = lv.component<GS33>();
    void SetUp() override {
        ASSERT_NE(level, nullptr);
        // The stopped clock test lights candles 0 and 1, so fewer than two would index past the
        // list.
        ASSERT_GE(level->arrItem.size(), 2u);
        lv.sounds.clear();
    }
    GS33Item& item(std::size_t i) { return *level->arrItem[i]; }
    // Finds the number object even while it is hidden, which the tests rely on to check
    // activeSelf().
    Object* count(std::size_t i) { return lv.find("Candle" + std::to_string(i) + "/Count"); }
    std::string shown(std::size_t i) { return count(i)->getComponent<Text>()->text; }
    void light(std::size_t i) { lv.tap("Candle" + std::to_string(i)); }
    /// The candles, longest time first.
    std::vector<std::size_t> longestFirst() const {
        std::vector<std::size_t> order(level->arrItem.size());
        std::iota(order.begin(), order.end(), 0);
        // Candles with equal times keep their shelf order, so the order is the same on each run.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return level->arrItem[a]->inTime > level->arrItem[b]->inTime; });
        return order;
    }
};

TEST_F(Candles, APlayerTakingTwoSecondsATapWinsByLightingTheLongestFirst) {
    // Two seconds between taps is slow for a player; the times still leave room for it.
    const std::vector<std::size_t> order = longestFirst();
    for (std::size_t k = 0; k < order.size(); ++k) {
        // The wait comes before each candle but the first, so candle k has burned about 2 * (n - 1
        // - k) seconds when the last is lit. With five candles the first would need more than 8
        // seconds.
        if (k > 0) lv.f.seconds(2.0f);
        ASSERT_FALSE(lv.won()) << "before candle " << k;
        light(order[k]);
    }
    lv.f.frames(1);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 0) << "the candles play no sound of their own";
}

TEST_F(Candles, LightingThemAlongTheShelfEvenBriskly) {
    // Left to right, and right to left, at half a second a tap: the quickest candle in the
    // middle goes out before the last is lit. Then every candle burns down and goes out.
    for (bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        // Each direction gets its own level, so no candle is still burning from the pass before.
        LevelFixture fresh{33};
        GS33* l = fresh.component<GS33>();
        const std::size_t n = l->arrItem.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0) fresh.f.seconds(0.5f);
            fresh.tap("Candle" + std::to_string(leftToRight ? k : n - 1 - k));
            EXPECT_FALSE(fresh.won()) << k;
        }
        // No accepted time exceeds kLongest, so one second more is enough for the last candle lit
        // to go out too.
        fresh.f.seconds(static_cast<float>(GS33Item::kLongest) + 1);
        EXPECT_FALSE(fresh.won());
        for (std::size_t i = 0; i < n; ++i) EXPECT_FALSE(l->arrItem[i]->isActive) << i;
    }
}

TEST_F(Candles, ACandleCountsDownItsSecondsAndGoesOutAfterThemAndAPressWhileLitDoesNothing) {
    // The candle of 4 seconds.
    std::size_t four = 0;
    while (four < level->arrItem.size() && item(four).inTime != 4) ++four;
    // The search stops at the list's size when no candle has 4 seconds, and this keeps item(four)
    // from reading past the end.
    ASSERT_LT(four, level->arrItem.size()) << "the template has a 4 second candle";
    EXPECT_FALSE(count(four)->activeSelf()) << "hidden before it is lit";
    EXPECT_EQ(lv.component<Image>("Candle" + std::to_string(four))->sprite, item(four).mSOff);
    light(four);
    EXPECT_TRUE(item(four).isActive);
    EXPECT_TRUE(count(four)->activeSelf());
    EXPECT_EQ(shown(four), "4");
    EXPECT_EQ(lv.component<Image>("Candle" + std::to_string(four))->sprite, item(four).mSOn);
    lv.f.seconds(1.2f);
    // The number is the time left rounded up: after 1.2 s, 2.8 s remain and it shows 3.
    EXPECT_EQ(shown(four), "3");
    light(four);  // lit already: the countdown is not started again
    // A restarted countdown would show 4 again.
    EXPECT_EQ(shown(four), "3");
    lv.f.seconds(1.0f);
    EXPECT_EQ(shown(four), "2");
    lv.f.seconds(1.0f);
    EXPECT_EQ(shown(four), "1");
    EXPECT_TRUE(item(four).isActive);
    lv.f.seconds(0.8f);  // just past 4 s since the press
    EXPECT_FALSE(item(four).isActive);
    EXPECT_FALSE(count(four)->activeSelf());
    EXPECT_EQ(lv.component<Image>("Candle" + std::to_string(four))->sprite, item(four).mSOff);
    EXPECT_FALSE(lv.won());
}

TEST_F(Candles, AStoppedClockFreezesEveryCountdownAndItsNumber) {
    light(0);
    light(1);
    // Stopped right after the second candle is lit, while its countdown has hardly begun.
    lv.world().setTimeScale(0);
    const std::string first = shown(0), second = shown(1);
    lv.f.seconds(30);
    EXPECT_TRUE(item(0).isActive);
    EXPECT_TRUE(item(1).isActive);
    EXPECT_EQ(shown(0), first);
    EXPECT_EQ(shown(1), second) << "a countdown standing still on a whole second shows that second";
    lv.world().setTimeScale(1);
    // Once the clock runs again the candle needs at most its full time, and the 0.2 s carries it
    // past the end.
    lv.f.seconds(static_cast<float>(item(1).inTime) + 0.2f);
    EXPECT_FALSE(item(1).isActive);
}

TEST_F(Candles, PressesBeforePlayLightNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    light(0);
    // Put back before the checks, because the status is static and outlives this level.
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_FALSE(item(0).isActive);
    EXPECT_FALSE(count(0)->activeSelf());
}

TEST(CandlesTemplate, AnEmptyListIsRefusedAndNeverWins) {
    LevelFixture lv{33};
    GS33* level = lv.component<GS33>();
    ASSERT_NE(level, nullptr);
    level->arrItem.clear();
    EXPECT_EQ(errorsWhile([&] { level->start(); }).size(), 1u);
    lv.f.frames(3);
    // A plain test for "no switch is off" would hold on an empty list, so allOn() has to treat it
    // separately.
    EXPECT_FALSE(level->allOn());
    EXPECT_FALSE(lv.won()) << "no switch at all is not every switch on";
}

TEST(CandlesTemplate, ASwitchWithoutATimeItCanBeOnForIsRefusedAndStaysOff) {
    // Zero, a negative time and one second past the longest allowed: a fault on either side of the
    // range.
    for (int time : {0, -3, GS33Item::kLongest + 1}) {
        SCOPED_TRACE(time);
        LevelFixture lv{33};
        GS33Item* item = lv.component<GS33Item>("Candle0");
        ASSERT_NE(item, nullptr);
        item->inTime = time;
        EXPECT_EQ(errorsWhile([&] { item->start(); }).size(), 1u);
        // The refusal has to last beyond start(): a later press must not light the candle either.
        lv.tap("Candle0");
        EXPECT_FALSE(item->isActive);
        EXPECT_FALSE(item->usable());
    }
}

} // namespace
} // namespace qv::test
