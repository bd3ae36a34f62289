// Level 6 on its real template: the ball bounces on the spot, a press throws it right, it
// comes back left off the wall and bounces again where its run ends; its first contact with
// any body while playing wins, and the only body on its way is the puppy.
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/moving_bodies/gs6.h"
#include "platform/physics/body.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace qv::test {
namespace {

struct GS6Level : ::testing::Test {
    LevelFixture lv{6};
    Object* ball = lv.find("Ball");
    GS6* gs = lv.component<GS6>("Ball");
    Body* body = ball->getComponent<Body>();

    float x() const { return ball->anchoredPosition().x; }
    float y() const { return ball->anchoredPosition().y; }
    /// Runs frames until `done` holds, at most `limit` seconds; says whether it did.
    bool until(const std::function<bool()>& done, float limit = 6) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            lv.f.frames(1);
        }
        return done();
    }
    void throwBall() { lv.tap("BtnThrow"); }
    /// Waits for the ball to rise through `height` and throws it there.
    void throwRisingAt(float height) {
        ASSERT_TRUE(until([&] { return gs->inM == 1; }));
        ASSERT_TRUE(until([&] { return gs->inM == 0 && y() >= height; }));
        throwBall();
    }
};

TEST_F(GS6Level, TheBallBouncesBetweenItsTurningPointsAndTurnsOneFrameLate) {
    ASSERT_NE(gs, nullptr);
    EXPECT_EQ(gs->inM, 0);
    lv.f.frames(2);
    EXPECT_EQ(body->velocity(), gs->mVUp);
    ASSERT_TRUE(until([&] { return gs->inM == 1; }));
    // The frame that turned set nothing: the ball still rises, past yMax.
    EXPECT_EQ(body->velocity(), gs->mVUp);
    EXPECT_GT(y(), static_cast<float>(gs->yMax));
    lv.f.frames(1);
    EXPECT_EQ(body->velocity(), gs->mVDown);
    ASSERT_TRUE(until([&] { return gs->inM == 0; }));
    EXPECT_LT(y(), static_cast<float>(gs->yMin));
    EXPECT_NEAR(x(), 150, 0.5f) << "it bounces on the spot";
    EXPECT_FALSE(lv.won());
}

TEST_F(GS6Level, AThrowRunsRightToTheWallAndBackLeftAtOneHeightThenBouncesThere) {
    throwRisingAt(-300);
    float height = y();
    EXPECT_EQ(gs->inM, 2);
    EXPECT_EQ(lv.count("sounds/button"), 1);
    throwBall();  // a press during the run changes nothing but the sound
    EXPECT_EQ(gs->inM, 2);
    EXPECT_EQ(lv.count("sounds/button"), 2);
    ASSERT_TRUE(until([&] { return gs->inM == 3; }));
    EXPECT_GT(x(), static_cast<float>(gs->xMax));
    EXPECT_LT(x() + 50, 430) << "it turns at the wall's face";
    ASSERT_TRUE(until([&] { return gs->inM == 0; }));
    // Snapped to xMin, y unchanged: the height of the throw, under the puppy.
    EXPECT_NEAR(x(), static_cast<float>(gs->xMin), 0.5f);
    EXPECT_NEAR(y(), height, 1);
    EXPECT_FALSE(lv.won()) << "thrown low, it passes under the puppy";
    // Bouncing at its new place, it never touches the puppy.
    lv.f.seconds(4);
    EXPECT_FALSE(lv.won());
    EXPECT_NEAR(x(), static_cast<float>(gs->xMin), 20) << "it bounces where its run ended";
}

TEST_F(GS6Level, ThrownAsHighAsThePuppyItBouncesBackIntoItsMouth) {
    throwRisingAt(100);
    ASSERT_TRUE(until([&] { return lv.won(); }));
    EXPECT_EQ(gs->inM, 3) << "won on the way back";
    EXPECT_GT(x(), static_cast<float>(gs->xMin));
    // The motion does not look at the status: it runs on after the win.
    float at = x();
    lv.f.frames(5);
    EXPECT_LT(x(), at);
    int sounds = lv.count("sounds/button");
    lv.tap("BtnThrow");
    EXPECT_EQ(lv.count("sounds/button"), sounds) << "the gate: nothing after the win";
}

TEST(GS6Contact, AContactWinsWhateverTheOtherBodysTag) {
    for (const char* tag : {"", "lose", "win"}) {
        SCOPED_TRACE(std::string("tag '") + tag + "'");
        LevelFixture again{6};
        again.find("Puppy")->tag = tag;
        GS6* level = again.component<GS6>("Ball");
        Object* b = again.find("Ball");
        int limit = 600;
        while (!(level->inM == 0 && b->anchoredPosition().y >= 100) && --limit > 0) again.f.frames(1);
        while (!(level->inM == 0 && b->anchoredPosition().y >= 100 && b->anchoredPosition().y < 150) && --limit > 0)
            again.f.frames(1);
        again.tap("BtnThrow");
        again.f.seconds(2.5f);
        EXPECT_TRUE(again.won());
    }
}

TEST_F(GS6Level, BeforePlayBeginsNeitherAPressNorAContactCounts) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    throwBall();
    EXPECT_NE(gs->inM, 2);
    EXPECT_EQ(lv.count("sounds/button"), 0);
    // Carried into the puppy by hand, it touches it without a win.
    ball->setAnchoredPosition(lv.find("Puppy")->anchoredPosition() + Vec2{53, 35});
    lv.f.frames(3);
    EXPECT_FALSE(lv.won());
    EXPECT_NE(ControlGames::inS, ControlGames::GAMES_WIN);
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

TEST_F(GS6Level, TheOnlyOtherBodyOnTheBoardIsThePuppy) {
    // Any contact wins, so nothing but the goal may carry a body.
    std::vector<std::string> bodies;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (o.getComponent<Body>()) bodies.push_back(o.name);
        for (auto& c : o.children()) walk(*c);
    };
    walk(*lv.root());
    EXPECT_EQ(bodies, (std::vector<std::string>{"Puppy", "Ball"}));
}

} // namespace
} // namespace qv::test
