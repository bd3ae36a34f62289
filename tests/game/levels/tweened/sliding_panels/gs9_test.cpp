/*
 * Checks a curtain that slides 140 units left when pressed and wins when it arrives. A direct call
 * to btnWin wins at once, while a slide already under way carries on. The two routes can therefore
 * both reach the win in one round, so the tests count the reported statuses as well as the win
 * sounds to prove it happens once.
 */
#include "game/levels/level_fixture.h"
#include "levels/tweened/sliding_panels/gs9.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

const std::string kWin = "sounds/win";

class GS9Test : public ::testing::Test {
protected:
    LevelFixture lv{9};
    GS9* curtain = lv.component<GS9>("Curtain");
    Vec2 start;

    void SetUp() override {
        ASSERT_NE(curtain, nullptr);
        start = curtain->object().anchoredPosition();
        lv.sounds.clear();
    }
    Vec2 at() const { return curtain->object().anchoredPosition(); }
    // Counts reports, which won() cannot do: it tells that the level was won, not how often.
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS9Test, APressSlidesTheCurtain140LeftAndTheEndOfTheSlideWins) {
    lv.tap("Curtain");
    lv.f.seconds(0.2f);
    EXPECT_FALSE(lv.won()) << "the slide takes 140 / 400 = 0.35 s";
    EXPECT_LT(at().x, start.x);
    EXPECT_GT(at().x, start.x - 140);
    lv.f.seconds(0.2f);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(at(), start + Vec2(-140, 0));
    EXPECT_EQ(lv.sounds, std::vector<std::string>{kWin}) << "the press itself plays nothing";
}

TEST_F(GS9Test, TheCurtainSlidesOnceAndTheWinIsReportedOnce) {
    lv.tap("Curtain");
    lv.f.seconds(0.1f);
    lv.tap("Curtain");  // mid-slide
    // Long enough for the rest of the first slide and for a further 0.35 s one, had the second
    // press started it.
    lv.f.seconds(0.5f);
    ASSERT_TRUE(lv.won());
    EXPECT_EQ(at(), start + Vec2(-140, 0)) << "a second press does not slide it further";
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(lv.count(kWin), 1);
}

TEST_F(GS9Test, APressBoundToBtnWinWinsAtOnceAndTheSlideEndingLaterAddsNoSecondWin) {
    lv.tap("Curtain");
    lv.f.frames(3);
    // Called about three frames into the slide, well before its end could win.
    curtain->btnWin();
    EXPECT_TRUE(lv.won());
    lv.f.seconds(0.5f);
    EXPECT_EQ(at(), start + Vec2(-140, 0)) << "the slide goes on to its end";
    EXPECT_EQ(wins(), 1) << "a win reported twice asks twice for the level-complete screen";
    EXPECT_EQ(lv.count(kWin), 1);
}

TEST_F(GS9Test, PressesBeforePlayDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.tap("Curtain");
    // Both routes to the win are tried while play has not begun, and neither may leave anything
    // pending for when it does.
    curtain->btnWin();
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.f.seconds(0.5f);
    EXPECT_EQ(at(), start);
    EXPECT_FALSE(lv.won());
    EXPECT_TRUE(curtain->isActive) << "the press still waits for the player";
}

} // namespace
} // namespace qv::test
