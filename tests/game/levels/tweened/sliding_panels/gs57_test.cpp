/*
 * Checks a level where the first press on a bee sends it round a list of waypoints, and later
 * presses drain a gauge. One counter, inL, tracks the stage: 0 before the start, then the number
 * of the current leg, then the marks for a finished tour and a win. Presses during the tour click
 * but pour nothing; after it the ninth pour wins.
 */
#include "game/levels/level_fixture.h"
#include "levels/tweened/sliding_panels/gs57.h"
#include <gtest/gtest.h>
#include <cmath>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";
const std::string kWin = "sounds/win";

class GS57Test : public ::testing::Test {
protected:
    LevelFixture lv{57};
    GS57* level = lv.component<GS57>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_GE(level->arrPosTo.size(), 2u);
        lv.sounds.clear();
    }
    Vec2 bee() { return lv.find("Bee")->anchoredPosition(); }
    float gauge() { return lv.component<Image>("Empty")->fillAmount; }
};

TEST_F(GS57Test, TheFirstPressToursTheWaypointsInOrderAndPressesMeanwhileOnlyClick) {
    const std::size_t legs = level->arrPosTo.size();
    lv.tap("Bee");
    for (std::size_t i = 0; i < legs; ++i) {
        // The leg ends in the frame the next one begins (or the tour ends).
        const int next = level->inL;
        // Steps one frame at a time to catch the change of leg as it happens. The cap of 120
        // frames makes a stuck bee fail instead of hanging the test.
        for (int frame = 0; frame < 120 && level->inL == next; ++frame) lv.f.frames(1);
        // A leg may end just short of its waypoint, hence the margin; the last one must be met
        // exactly, as checked after the loop.
        EXPECT_LT(Vec2::distance(bee(), level->arrPosTo[i]), 1.0f) << "waypoint " << i;
        if (i + 1 == legs) break;
        EXPECT_EQ(level->inL, static_cast<int>(i) + 2) << "on to the waypoint after " << i;
        lv.tap("Bee");
    }
    EXPECT_EQ(level->inL, GS57::kTourOver) << "the last leg's end ends the tour";
    EXPECT_EQ(bee(), level->arrPosTo.back());
    EXPECT_EQ(level->inFill, 10) << "presses during the tour pour nothing";
    EXPECT_EQ(gauge(), 1.0f);
    // One press started the tour and one followed each waypoint but the last, which adds up to the
    // number of legs.
    EXPECT_EQ(lv.count(kButton), static_cast<int>(legs)) << "but each one clicks";
}

TEST_F(GS57Test, AfterTheTourEachPressLowersTheGaugeATenthAndTheNinthWinsAtOneTenth) {
    level->arrPosTo.clear();  // a tour with no legs: over at the first press
    lv.tap("Bee");
    EXPECT_EQ(level->inL, GS57::kTourOver);
    for (int press = 1; press <= 9; ++press) {
        // Asserted before each press, so a win that came earlier than the ninth would stop the
        // test.
        ASSERT_FALSE(lv.won()) << "press " << press;
        lv.tap("Bee");
        EXPECT_NEAR(gauge(), (10 - press) * 0.1f, 1e-5f) << "press " << press;
    }
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(level->inL, GS57::kWon);
    lv.tap("Bee");
    EXPECT_NEAR(gauge(), 0.1f, 1e-5f) << "the gauge never shows 0";
    EXPECT_EQ(lv.count(kWin), 1);
    EXPECT_EQ(lv.count(kButton), 10) << "the tour's press and the nine pours; none after the win";
}

TEST_F(GS57Test, PressesBeforePlayNeitherClickNorStartTheTour) {
    const Vec2 start = bee();
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.tap("Bee");
    ControlGames::inS = ControlGames::GAMES_PLAY;
    // Gives a press that was merely held back time to show itself as movement.
    lv.f.seconds(1);
    EXPECT_EQ(bee(), start);
    EXPECT_EQ(level->inL, 0);
    EXPECT_TRUE(lv.sounds.empty());
}

} // namespace
} // namespace qv::test
