#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs24.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

// Board points of the template: the sun with the moon right in front of it, a point on the
// glow that shows round the moon's edge, and a place aside for the moon.
const Vec2 kSun{150, 250};
const Vec2 kGlow{150 + 176, 250};
const Vec2 kAside{-270, -90};
const char* const kButton = "sounds/button";

class GS24Test : public ::testing::Test {
protected:
    LevelFixture lv{24};
    GS24Move* moon = lv.component<GS24Move>("Moon");

    void SetUp() override {
        ASSERT_NE(moon, nullptr);
        ASSERT_EQ(at(), kSun);
    }
    Vec2 at() const { return moon->object().anchoredPosition(); }
    /// A press and release at a board point, a frame each.
    void tapAt(Vec2 p) {
        lv.press(p);
        lv.f.frames(1);
        lv.release(p);
        lv.f.frames(1);
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS24Test, WhileTheMoonStandsInFrontNeitherItNorTheGlowRoundItFindsTheSun) {
    tapAt(kSun);
    tapAt(kGlow);
    lv.f.frames(2);
    EXPECT_FALSE(lv.won());
    EXPECT_EQ(lv.count(kButton), 1) << "the press on the moon sounds; the glow takes no press";
}

TEST_F(GS24Test, TheMoonDragsAsideAtItsGrabOffsetAndThenTheSunWinsOnceWithoutAClick) {
    lv.drag(kSun + Vec2{40, -30}, kAside + Vec2{40, -30});
    EXPECT_EQ(at(), kAside);
    EXPECT_FALSE(moon->isTouch);
    EXPECT_EQ(lv.count(kButton), 1) << "its press plays the button sound";
    tapAt(kSun);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count(kButton), 1) << "the winning press plays no button sound";
    ControlGames::inS = ControlGames::GAMES_PLAY;
    tapAt(kSun);
    EXPECT_EQ(wins(), 1);
}

TEST_F(GS24Test, APressOutsidePlayTakesNothingButAHeldMoonFollowsWhateverTheStatus) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.drag(kSun, kAside);
    EXPECT_EQ(at(), kSun);
    EXPECT_EQ(lv.count(kButton), 0) << "no sound before the gate";
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.press(kSun);
    lv.f.frames(1);
    ControlGames::inS = ControlGames::GAMES_WIN;
    lv.moveTo(kAside);
    lv.f.frames(2);
    EXPECT_EQ(at(), kAside);
    lv.release(kAside);
    lv.f.frames(1);
    EXPECT_FALSE(moon->isTouch) << "a hold always ends";
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

} // namespace
} // namespace qv::test
