// Level 1 on its real template: the basket follows the held pointer sideways only, the
// tutorial leads from the slide to the press, and the ball's landing decides the level.
#include "game/levels/level_fixture.h"
#include "levels/guided/gs1.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

struct GS1Level : ::testing::Test {
    LevelFixture lv{1};
    GS1* level = lv.component<GS1>();
    Object* basket = lv.find("Track/Basket");
    Object* ball = lv.find("Ball");
    Object* handMove = lv.find("HandMove");

    Object* blocker() { return lv.find("Blocker"); }
    bool receptive(Object* o) { return o->getComponent<Image>()->pointerReceptive; }
    Vec2 basketBoard() { return lv.boardPointOf(*basket); }
    /// The board point at the basket's height under the ball.
    Vec2 underBall() { return {lv.boardPointOf(*ball).x, basketBoard().y}; }
    void toStep0() {
        lv.f.seconds(0.6f);
        ASSERT_EQ(level->mStep, 0);
    }
    /// Holds the basket at its centre and slides the pointer to `to` in even frames.
    void holdAndSlide(Vec2 to, int frames = 20) {
        Vec2 from = basketBoard();
        lv.press(from);
        lv.f.frames(1);
        for (int i = 1; i <= frames; ++i) {
            lv.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            lv.f.frames(1);
        }
    }
    /// Step 0 to step 1 as a player does it: the basket under the ball, then let go.
    void toStep1() {
        toStep0();
        holdAndSlide(underBall());
        lv.release(underBall());
        lv.f.frames(2);
        ASSERT_EQ(level->mStep, 1);
    }
};

TEST_F(GS1Level, NothingCanBeTouchedBeforeTheTutorialBegins) {
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mStep, -1);
    EXPECT_TRUE(handMove->activeSelf()) << "the moving hand is there from the start";
    EXPECT_FALSE(lv.find("HandTap")->activeSelf());
    EXPECT_FALSE(receptive(basket));
    Vec2 rest = basket->anchoredPosition();
    lv.drag(basketBoard(), underBall());
    EXPECT_EQ(basket->anchoredPosition(), rest);
    lv.tap("Blocker");
    EXPECT_NE(blocker(), nullptr);
    EXPECT_EQ(lv.count("sounds/button"), 0);
}

TEST_F(GS1Level, TheMovingHandSlidesFromTheBasketToUnderTheBall) {
    toStep0();
    auto* hand = handMove->getComponent<GameHandMove>();
    EXPECT_TRUE(receptive(basket));
    EXPECT_TRUE(hand->isUpdate);
    Vec2 basketWorld = basket->worldPosition();
    EXPECT_EQ(hand->mP0 - hand->mPosOffset, basketWorld);
    EXPECT_EQ(hand->mP1 - hand->mPosOffset, (Vec2{ball->worldPosition().x, basketWorld.y}));
    // The picture's fingertip is 10 left of and 86 above its centre: that is where the path lies.
    EXPECT_EQ(hand->mPosOffset, (Vec2{0.10f, -0.86f}));
}

TEST_F(GS1Level, TheBasketFollowsThePointersXOnlyAndWithoutOffset) {
    toStep0();
    Vec2 rest = basket->anchoredPosition();
    Vec2 at = basketBoard();
    lv.press(at + Vec2{25, 40});
    lv.f.frames(1);
    lv.moveTo(at + Vec2{25, 200});
    lv.f.frames(1);
    EXPECT_NEAR(basket->anchoredPosition().x, rest.x + 25, 0.01f) << "x jumps to the pointer's x";
    EXPECT_EQ(basket->anchoredPosition().y, rest.y) << "its height never changes";
    lv.moveTo({rest.x - 300, -100});
    lv.f.frames(1);
    EXPECT_NEAR(basket->anchoredPosition().x, rest.x - 300, 0.01f);
    EXPECT_EQ(basket->anchoredPosition().y, rest.y);
    lv.release({rest.x - 300, -100});
    lv.f.frames(1);
    lv.moveTo({rest.x, -100});
    lv.f.frames(1);
    EXPECT_NEAR(basket->anchoredPosition().x, rest.x - 300, 0.01f) << "once let go it stays";
}

TEST_F(GS1Level, MovingTheBasketAwayHidesTheMovingHandForGood) {
    toStep0();
    Vec2 start = basketBoard();
    holdAndSlide(start + Vec2{20, 0}, 4);
    lv.f.frames(1);
    EXPECT_TRUE(handMove->activeSelf()) << "0.2 world units is not more than 0.3";
    lv.moveTo(start + Vec2{40, 0});
    lv.f.frames(2);
    EXPECT_FALSE(handMove->activeSelf()) << "0.4 world units";
    lv.moveTo(start);
    lv.f.frames(2);
    lv.release(start);
    lv.f.frames(2);
    EXPECT_NEAR(basketBoard().x, start.x, 0.01f);
    EXPECT_FALSE(handMove->activeSelf()) << "moved back, the hand stays hidden";
    EXPECT_EQ(level->mStep, 0);
}

TEST_F(GS1Level, UnderTheBallTheBasketSnapsThereAndThePlankLightsUp) {
    toStep0();
    Vec2 goal = underBall();
    holdAndSlide(goal - Vec2{60, 0});
    EXPECT_EQ(level->mStep, 0) << "0.6 from the goal is not yet there";
    EXPECT_FALSE(receptive(blocker()));
    lv.moveTo(goal - Vec2{45, 0});
    lv.f.frames(2);  // the basket moves, then the level sees it there
    EXPECT_EQ(level->mStep, 1) << "within 0.5 of the goal";
    lv.release(goal - Vec2{45, 0});
    lv.f.frames(2);
    EXPECT_FLOAT_EQ(basket->worldPosition().x, ball->worldPosition().x) << "exactly under the ball";
    EXPECT_FLOAT_EQ(basketBoard().y, goal.y);
    EXPECT_FALSE(receptive(basket));
    EXPECT_TRUE(receptive(blocker()));
    EXPECT_FALSE(handMove->activeSelf());
    EXPECT_TRUE(lv.find("HandTap")->activeSelf());
}

TEST_F(GS1Level, UntilThePlankGoesTheBasketIsPutBackWhenItStrays) {
    toStep0();
    // A hold carried into step 1 no longer moves the basket: it is held at the goal on every
    // frame, not only once the finger lets go.
    holdAndSlide(underBall());
    ASSERT_EQ(level->mStep, 1);
    Vec2 goal = basket->worldPosition();
    Vec2 away = basketBoard() + Vec2{-260, 0};
    for (int i = 1; i <= 3; ++i) {
        lv.moveTo(basketBoard() + Vec2{-260.0f * i / 3, 0});
        lv.f.frames(1);
        EXPECT_EQ(basket->worldPosition(), goal) << "frame " << i << " of the hold";
    }
    lv.release(away);
    lv.f.frames(2);
    EXPECT_EQ(basket->worldPosition(), goal);

    // Nudged by less than 0.3 it stays; by more it is put back.
    basket->setAnchoredPosition(basket->anchoredPosition() + Vec2{25, 0});
    lv.f.frames(1);
    EXPECT_NEAR(basket->worldPosition().x, goal.x + 0.25f, 1e-4f);
    basket->setAnchoredPosition(basket->anchoredPosition() + Vec2{10, 0});
    lv.f.frames(1);
    EXPECT_EQ(basket->worldPosition(), goal);

    // Not pressable any more: a drag on it does nothing.
    lv.drag(basketBoard(), basketBoard() + Vec2{-300, 0});
    EXPECT_EQ(basket->worldPosition(), goal);
}

TEST_F(GS1Level, ThePlankGoesOnAPressAndTheBallFallsIntoTheBasket) {
    toStep1();
    lv.tap("Blocker");
    EXPECT_EQ(blocker(), nullptr);
    EXPECT_EQ(lv.count("sounds/button"), 1);
    lv.f.frames(1);
    EXPECT_EQ(level->mStep, 2);
    EXPECT_EQ(lv.find("HandTap"), nullptr) << "the still hand goes with the plank";
    // From now on the basket is no longer pulled back.
    Vec2 goal = basket->worldPosition();
    basket->setAnchoredPosition(basket->anchoredPosition() + Vec2{40, 0});
    lv.f.frames(1);
    EXPECT_NEAR(basket->worldPosition().x, goal.x + 0.4f, 1e-4f);
    EXPECT_FALSE(lv.won());
    lv.f.seconds(1.5f);
    EXPECT_TRUE(lv.won()) << "the ball lands on the basket's floor";
    EXPECT_NEAR(ball->worldPosition().x, goal.x, 0.45f) << "inside the basket";
}

TEST(GS1Plank, APressJustAboveOrBelowTheThinPlankTakesIt) {
    // The plank is 50 units tall; a finger aimed at it lands a little off.
    for (float dy : {-45.0f, 45.0f}) {
        LevelFixture fresh{1};
        fresh.f.seconds(0.6f);
        Object* b = fresh.find("Track/Basket");
        const Vec2 from = fresh.boardPointOf(*b);
        const Vec2 to{fresh.boardPointOf(*fresh.find("Ball")).x, from.y};
        fresh.drag(from, to);
        ASSERT_EQ(fresh.component<GS1>()->mStep, 1) << dy;
        const Vec2 at = fresh.boardPointOf(*fresh.find("Blocker")) + Vec2{0, dy};
        fresh.press(at);
        fresh.f.frames(1);
        fresh.release(at);
        fresh.f.frames(2);
        EXPECT_EQ(fresh.find("Blocker"), nullptr) << dy;
        EXPECT_EQ(fresh.count("sounds/button"), 1) << dy;
    }
    // The ball still rests on the plank's top, not on its press area.
    LevelFixture still{1};
    still.f.seconds(1.0f);
    const float top = still.find("Blocker")->worldPosition().y + 0.25f;
    EXPECT_NEAR(still.find("Ball")->worldPosition().y, top + 0.55f, 0.05f);
}

TEST_F(GS1Level, MissingTheBasketLosesAndTheLevelStartsAfresh) {
    toStep1();
    lv.tap("Blocker");
    lv.f.frames(1);
    // Only code can pull the basket aside now; the ball lands on the floor instead.
    basket->setAnchoredPosition(basket->anchoredPosition() - Vec2{500, 0});
    lv.f.seconds(1.5f);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_LOSE);
    EXPECT_FALSE(lv.won());
    lv.f.seconds(1.1f);
    ASSERT_EQ(lv.world().sceneName(), "Games");
    for (int i = 0; i < 10 && ControlGames::inS != ControlGames::GAMES_PLAY; ++i) lv.f.frames(1);
    ASSERT_NE(lv.find("Blocker"), nullptr) << "a fresh copy of the template";
    EXPECT_EQ(lv.component<GS1>()->mStep, -1);
    EXPECT_EQ(lv.find("Track/Basket")->anchoredPosition(), (Vec2{-250, 0}));
}

} // namespace
} // namespace qv::test
