// Level 62 on its real template: the car crosses the road again and again, out of sight past
// both edges; a press on the sun sets it (a 240-unit drop that speeds up and stays) and asks
// the car to stop, which it does by braking from its next return on the left, and that wins.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/moving_bodies/gs62.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/rect_mask.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

constexpr const char* kEngine = "levels/gs62/engine";

struct GS62Level : ::testing::Test {
    LevelFixture lv{62};
    Object* car = lv.find("Road/Car");
    Object* sun = lv.find("Sun");
    GS62Car* gs = lv.component<GS62Car>("Road/Car");
    GS62Fall* fall = lv.component<GS62Fall>("Sun");

    float x() const { return car->anchoredPosition().x; }
    /// Runs until the car has just come back on the left; says whether it did within a lap.
    bool toWrap() {
        float was = x();
        for (int i = 0; i < 200; ++i) {
            lv.f.frames(1);
            if (x() < was) return true;
            was = x();
        }
        return false;
    }
};

TEST_F(GS62Level, TheCarDrivesRoundAndRoundAndIsOnlySeenOnTheBoard) {
    ASSERT_NE(gs, nullptr);
    float from = x();
    lv.f.frames(30);
    EXPECT_NEAR(x() - from, 250, 10) << "500 board units a second";
    ASSERT_TRUE(toWrap());
    EXPECT_NEAR(x(), -GS62Car::kWrapX, 10);
    EXPECT_FALSE(lv.won());
    // Past 700 either way the car lies beyond the board's edge; the road it drives on clips
    // what lies outside it, and the road lies within the board.
    Object* road = car->parent();
    ASSERT_NE(RectMask::of(*road), nullptr);
    Box roadBox = boxIn(*road, *lv.root());
    Box board = localBox(*lv.root());
    EXPECT_GE(roadBox.min.x, board.min.x - 0.5f);
    EXPECT_LE(roadBox.max.x, board.max.x + 0.5f);
    EXPECT_GT(GS62Car::kWrapX - car->size().x / 2, board.max.x) << "it wraps out of sight";
}

TEST_F(GS62Level, TheEngineSoundsOnTheFirstFrameAndEveryEighteenSeconds) {
    EXPECT_EQ(lv.count(kEngine), 1);
    lv.f.seconds(17.9f);
    EXPECT_EQ(lv.count(kEngine), 1);
    lv.f.seconds(0.2f);
    EXPECT_EQ(lv.count(kEngine), 2);
}

TEST_F(GS62Level, TheSunDropsTwoHundredFortyWithGravityAndStays) {
    float top = sun->anchoredPosition().y;
    EXPECT_EQ(fall->yMin, top - 240);
    lv.tap("Sun");
    EXPECT_EQ(lv.count("sounds/button"), 1);
    EXPECT_TRUE(gs->isStopCar);
    EXPECT_TRUE(fall->isFall);
    lv.f.seconds(0.5f);
    // Half a second of 600 a second squared: about 75 units down.
    EXPECT_NEAR(top - sun->anchoredPosition().y, 75, 8);
    lv.f.seconds(0.6f);
    EXPECT_EQ(sun->anchoredPosition().y, top - 240);
    EXPECT_FALSE(fall->isFall);
    // A second request leaves it where it landed.
    fall->callFall();
    lv.f.seconds(0.5f);
    EXPECT_EQ(sun->anchoredPosition().y, top - 240);
}

TEST_F(GS62Level, AfterThePressTheCarRunsOnAtFullSpeedUntilItComesBackThenBrakesToAStopAndWins) {
    ASSERT_TRUE(toWrap());
    lv.f.frames(1);
    lv.tap("Sun");
    int sounds = lv.count(kEngine);
    // A whole lap still to go: full speed all the way.
    lv.f.seconds(2.5f);
    EXPECT_EQ(gs->mSpeedCar, 500);
    EXPECT_EQ(gs->mSpeedSub, 0);
    EXPECT_FALSE(lv.won());
    ASSERT_TRUE(toWrap());
    EXPECT_FALSE(gs->isStopCar);
    EXPECT_EQ(gs->mSpeedSub, 200);
    lv.f.seconds(1);
    EXPECT_NEAR(gs->mSpeedCar, 300, 5);
    EXPECT_FALSE(lv.won());
    lv.f.seconds(1.6f);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(gs->mSpeedCar, 0);
    EXPECT_NEAR(x(), -75, 12) << "in front of the house";
    EXPECT_EQ(std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"), 1) << "the win is reported once";
    EXPECT_EQ(lv.count(kEngine), sounds) << "silent from the press";
}

TEST_F(GS62Level, APressWhileBrakingOnlyStopsTheEngineSoundAgain) {
    lv.tap("Sun");
    ASSERT_TRUE(toWrap());
    ASSERT_EQ(gs->mSpeedSub, 200);
    lv.f.frames(10);
    float speed = gs->mSpeedCar;
    lv.tap("Sun");
    EXPECT_TRUE(gs->isStopCar);
    EXPECT_EQ(lv.count("sounds/button"), 2);
    lv.f.frames(1);
    EXPECT_LT(gs->mSpeedCar, speed) << "it brakes on as before";
    EXPECT_EQ(gs->mSpeedSub, 200);
    lv.f.seconds(2.5f);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS62Level, BeforePlayThePressDoesNothingButTheFallGoesOnWhateverTheStatus) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    float at = x();
    lv.tap("Sun");
    EXPECT_FALSE(gs->isStopCar);
    EXPECT_FALSE(fall->isFall);
    EXPECT_EQ(lv.count("sounds/button"), 0);
    lv.f.frames(10);
    EXPECT_EQ(x(), at) << "the car waits for play";
    fall->callFall();
    lv.f.seconds(1.2f);
    EXPECT_EQ(sun->anchoredPosition().y, fall->yMin);
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

} // namespace
} // namespace qv::test
