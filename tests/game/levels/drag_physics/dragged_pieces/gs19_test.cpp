#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs19.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace qv::test {
namespace {

// Board points of the template: the apple resting on the branch above the hedgehog, and a
// point past the branch's end over the hill.
const Vec2 kOnBranch{-200, -101};
const Vec2 kPastTheEnd{200, -40};

class GS19Test : public ::testing::Test {
protected:
    LevelFixture lv{19};
    GS19Move* apple = lv.component<GS19Move>("Apple");
    Body* body = lv.component<Body>("Apple");

    void SetUp() override {
        ASSERT_NE(apple, nullptr);
        ASSERT_NE(body, nullptr);
    }
    Vec2 at() const { return apple->object().anchoredPosition(); }
    /// Presses the apple at its centre and glides the held pointer to `to`, a frame a step.
    void hold(Vec2 to, int steps = 20) {
        Vec2 from = at();
        lv.press(from);
        lv.f.frames(1);
        for (int i = 1; i <= steps; ++i) {
            lv.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            lv.f.frames(1);
        }
    }
    void letGo() {
        lv.release(at());
        lv.f.frames(1);
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS19Test, APressBeforeTheAppleEverLayStillKeepsItsFloorAtItsStartNotAtBoardZero) {
    // The first frame of play: the body may still be settling on the branch.
    EXPECT_NEAR(apple->yMin, kOnBranch.y, 2);
    hold(at() + Vec2{0, -400});
    EXPECT_NEAR(at().y, kOnBranch.y, 2) << "pulled down, the apple stays on the branch";
    EXPECT_NEAR(at().x, kOnBranch.x, 2);
}

TEST_F(GS19Test, WhileHeldTheBodyIsStaticAndFollowsAtItsGrabOffsetAboveTheFloor) {
    lv.f.seconds(0.5f);
    lv.press(at() + Vec2{30, 20});
    lv.f.frames(1);
    EXPECT_TRUE(apple->isTouch);
    EXPECT_EQ(body->bodyType(), BodyType::Static);
    Vec2 start = at();
    lv.moveTo(start + Vec2{30, 20} + Vec2{150, 200});
    lv.f.frames(2);
    EXPECT_NEAR(at().x, start.x + 150, 0.5f);
    EXPECT_NEAR(at().y, start.y + 200, 0.5f);
    lv.f.seconds(0.5f);
    EXPECT_NEAR(at().y, start.y + 200, 0.5f) << "held, physics leaves it where the pointer puts it";
    // Down and sideways at once: x follows, y stops at the floor.
    lv.moveTo(start + Vec2{30, 20} + Vec2{-100, -300});
    lv.f.frames(2);
    EXPECT_NEAR(at().x, start.x - 100, 0.5f);
    EXPECT_NEAR(at().y, apple->yMin, 0.5f);
}

TEST_F(GS19Test, LetGoTheAppleFallsUnderPhysicsFromWhereItWasLeft) {
    hold(kOnBranch + Vec2{0, 300});
    letGo();
    EXPECT_FALSE(apple->isTouch);
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    lv.f.seconds(1.5f);
    EXPECT_NEAR(at().y, kOnBranch.y, 3) << "back on the branch";
    EXPECT_FALSE(lv.won());
}

// The press takes the floor from the apple's speed before the body turns static: a static
// body reads 0 whatever it did, and a body lying on the branch reads exactly 0 only once
// Box2D lets it sleep.
struct FloorCase {
    Vec2 velocity;  // world units per second, set just before the press
    bool takesFloor;
};

TEST_F(GS19Test, APressTakesTheNewFloorOnlyWhenTheAppleIsAtRestOrNearly) {
    const FloorCase cases[] = {
        {{0, 0}, true},
        {{0.03f, -0.02f}, true},   // the jitter of a body just landed, not yet asleep
        {{0, -0.5f}, false},       // falling
        {{2, 0}, false},           // rolling
    };
    lv.f.seconds(0.5f);
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "velocity " << c.velocity.x << "," << c.velocity.y);
        apple->yMin = -900;  // a floor the press must either replace or keep
        body->setVelocity(c.velocity);
        lv.press(at());
        lv.f.frames(1);
        ASSERT_TRUE(apple->isTouch);
        EXPECT_EQ(apple->yMin, c.takesFloor ? at().y : -900.f);
        lv.release(at());
        lv.f.frames(1);
        body->setVelocity({0, 0});
        lv.f.seconds(0.3f);
    }
}

TEST_F(GS19Test, GrabbedWhileFallingTheAppleIsHeldNoLowerThanItsLastRestOnTheBranch) {
    hold(kOnBranch + Vec2{0, 500});
    letGo();
    lv.f.seconds(0.15f);
    ASSERT_LT(body->velocity().y, -0.5f) << "still falling";
    hold(at() + Vec2{0, -900}, 5);
    EXPECT_NEAR(at().y, kOnBranch.y, 3) << "the floor of the last press at rest";
}

TEST_F(GS19Test, CarriedPastTheBranchEndAndLetGoTheAppleRollsToTheHedgehogAndWinsOnce) {
    hold(kPastTheEnd);
    letGo();
    lv.f.seconds(5);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(wins(), 1) << "rolling on against the hedgehog wins nothing more";
}

TEST_F(GS19Test, TheHedgehogReachedOutsidePlayDecidesNothing) {
    hold(kPastTheEnd);
    letGo();
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    lv.f.seconds(5);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.f.seconds(1);
    EXPECT_FALSE(lv.won()) << "the contact came and went while the level was not played";
    EXPECT_TRUE(apple->object().getComponent<ContactToWin>()->isActive);
}

TEST_F(GS19Test, APressOutsidePlayMovesNothingAndItsReleaseLeavesTheBodyAlone) {
    lv.f.seconds(0.5f);
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    Vec2 start = at();
    hold(start + Vec2{0, 300});
    EXPECT_FALSE(apple->isTouch);
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    EXPECT_NEAR(at().y, start.y, 1);
    letGo();
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

TEST_F(GS19Test, AHeldAppleStillFollowsOnceTheGameIsNoLongerPlaying) {
    hold(kOnBranch + Vec2{0, 100});
    ControlGames::inS = ControlGames::GAMES_WIN;
    Vec2 start = at();
    lv.moveTo(start + Vec2{120, 0});
    lv.f.frames(2);
    EXPECT_NEAR(at().x, start.x + 120, 0.5f);
    letGo();
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic) << "a hold always ends";
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

} // namespace
} // namespace qv::test
