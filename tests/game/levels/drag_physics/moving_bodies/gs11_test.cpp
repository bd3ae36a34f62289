// Level 11 on its real template: the crate is pushed right only while it is held down and
// slides on under physics alone when let go; the door handle behind it is the winning
// control, out of reach until the crate has been pushed away.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/moving_bodies/gs11.h"
#include "platform/physics/body.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

struct GS11Level : ::testing::Test {
    LevelFixture lv{11};
    Object* crate = lv.find("Crate");
    GS11* gs = lv.component<GS11>("Crate");
    Body* body = crate->getComponent<Body>();

    float x() const { return crate->anchoredPosition().x; }
    /// Holds the crate down for `seconds`, then lets go.
    void hold(float seconds) {
        Vec2 at = lv.boardPointOf(*crate);
        lv.press(at);
        lv.f.frames(1);
        lv.f.seconds(seconds);
        lv.release(at);
        lv.f.frames(1);
    }
    /// A tap on the handle's place: the crate takes it while it stands in front.
    void tapHandle() { lv.tap("Handle"); }
};

TEST_F(GS11Level, TheCrateRestsOnTheFloorAndHidesTheHandle) {
    ASSERT_NE(gs, nullptr);
    Vec2 at = crate->anchoredPosition();
    lv.f.seconds(1);
    EXPECT_NEAR(crate->anchoredPosition().x, at.x, 0.5f);
    EXPECT_NEAR(crate->anchoredPosition().y, at.y, 2) << "it stands on the floor";
    tapHandle();
    EXPECT_FALSE(lv.won()) << "the press lands on the crate";
    EXPECT_FALSE(gs->isTouch) << "and its release ends the push";
}

TEST_F(GS11Level, HeldItIsPushedRightAtTheSpeedLetGoFrictionStopsIt) {
    float from = x();
    Vec2 at = lv.boardPointOf(*crate);
    lv.press(at);
    lv.f.frames(2);
    EXPECT_TRUE(gs->isTouch);
    EXPECT_NEAR(body->velocity().x, 3, 0.05f);
    lv.f.seconds(0.5f);
    EXPECT_NEAR(x() - from, 150, 15) << "300 board units a second";
    lv.release(at);
    lv.f.frames(1);
    EXPECT_FALSE(gs->isTouch);
    float letGo = x();
    lv.f.seconds(1);
    EXPECT_GT(x(), letGo + 5) << "it slides on after the release";
    float stopped = x();
    lv.f.seconds(0.5f);
    EXPECT_NEAR(x(), stopped, 0.5f) << "and friction stops it";
}

TEST_F(GS11Level, ATapOnlyNudgesTheCrateAndTheHandleStaysHidden) {
    float from = x();
    lv.tap("Crate");
    lv.f.seconds(1);
    EXPECT_GT(x(), from);
    EXPECT_LT(x() - from, 80);
    tapHandle();
    EXPECT_FALSE(lv.won());
}

TEST_F(GS11Level, PushedAwayTheCrateStopsAtTheWallAndTheHandleOpensTheDoor) {
    hold(2.5f);
    lv.f.seconds(1);
    float right = x() + crate->size().x / 2;
    EXPECT_NEAR(right, 520, 3) << "the wall on the board's edge stops it";
    tapHandle();
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 0) << "no button sound of its own";
}

TEST_F(GS11Level, OnceTheLevelIsOverNeitherThePushNorItsControlsAct) {
    // Held while the status turns to a win: the push stops at once.
    Vec2 at = lv.boardPointOf(*crate);
    lv.press(at);
    lv.f.frames(2);
    ASSERT_TRUE(gs->isTouch);
    ControlGames::inS = ControlGames::GAMES_WIN;
    lv.f.frames(1);
    body->setVelocity({0, 0});
    lv.f.frames(2);
    EXPECT_NEAR(body->velocity().x, 0, 1e-3f) << "held or not, nothing pushes after the win";
    lv.release(at);
    lv.f.frames(1);
    EXPECT_TRUE(gs->isTouch) << "the release is gated too";
    gs->isTouch = false;
    gs->btnDown();
    EXPECT_FALSE(gs->isTouch);
    gs->btnWin();
    EXPECT_EQ(std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"), 0) << "no report from the handle";
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

} // namespace
} // namespace qv::test
