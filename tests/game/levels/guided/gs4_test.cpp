#include "game/levels/level_fixture.h"
#include "levels/guided/gs4.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>
#include <string>

namespace qv::test {
namespace {

// Level 4: the left cloud slides within (-360, -160], the right one within (40, 360], both at
// y 300; they meet closer than 360.
struct GS4Level : ::testing::Test {
    LevelFixture lv{4};
    GS4* level = lv.component<GS4>();
    Object* cloud0 = lv.find("Sky/Cloud0");
    Object* cloud1 = lv.find("Sky/Cloud1");
    GS4Cloud* drag0 = lv.component<GS4Cloud>("Sky/Cloud0");
    GS4Cloud* drag1 = lv.component<GS4Cloud>("Sky/Cloud1");
    Image* img0 = lv.component<Image>("Sky/Cloud0");
    Image* img1 = lv.component<Image>("Sky/Cloud1");
    Object* hand = lv.find("Hand");

    void toStep0() {
        lv.f.seconds(1.25f);
        ASSERT_EQ(level->mStep, 0);
    }
    /// Presses a cloud at its centre (held), a frame.
    void grab(Object* cloud) {
        lv.press(lv.boardPointOf(*cloud));
        lv.f.frames(1);
    }
    /// Moves the held pointer so that the held cloud's target x is `x`, a frame. The clouds'
    /// parent has the board's frame, so anchored positions are board points.
    void targetX(GS4Cloud* cloud, float x) {
        lv.moveTo(Vec2{x, 300} + cloud->mOfferPos);
        lv.f.frames(1);
    }
    void letGo() {
        lv.release(lv.boardPointOf(*cloud0));
        lv.f.frames(1);
    }
    /// The hand strokes from the cloud's world position `dx` world units sideways.
    static void expectStroke(const GameHandMove* move, const Object* cloud, float dx) {
        Vec2 from = cloud->worldPosition() + move->mPosOffset;
        EXPECT_NEAR(move->mP0.x, from.x, 1e-4f);
        EXPECT_NEAR(move->mP0.y, from.y, 1e-4f);
        EXPECT_NEAR(move->mP1.x - move->mP0.x, dx, 1e-4f);
        EXPECT_NEAR(move->mP1.y - move->mP0.y, 0, 1e-4f);
    }
    Object* rain() { return lv.world().find("Canvas/Board/Rain"); }
    /// Brings the clouds together through the tutorial: the left one to -180, then the right
    /// one, still held, to 150.
    void meet() {
        toStep0();
        grab(cloud0);
        targetX(drag0, -180);
        letGo();
        lv.f.frames(1);
        ASSERT_EQ(level->mStep, 1);
        grab(cloud1);
        targetX(drag1, 150);
        lv.f.frames(1);
        ASSERT_FALSE(level->isActive) << "the clouds did not meet";
    }
};

TEST_F(GS4Level, TheStepsSwitchWhichCloudTakesAPress) {
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mStep, -1);
    EXPECT_FALSE(img0->pointerReceptive);
    EXPECT_FALSE(img1->pointerReceptive);
    EXPECT_FALSE(hand->activeSelf());

    toStep0();
    EXPECT_TRUE(img0->pointerReceptive);
    EXPECT_FALSE(img1->pointerReceptive);
    auto* move = hand->getComponent<GameHandMove>();
    EXPECT_TRUE(hand->activeSelf());
    expectStroke(move, cloud0, 2);
    grab(cloud1);
    EXPECT_FALSE(drag1->isTouch) << "the right cloud waits for its step";
    letGo();

    // 70 board units is 0.7 world units: not yet; 90 is.
    grab(cloud0);
    targetX(drag0, -210);
    lv.f.frames(1);
    EXPECT_EQ(level->mStep, 0);
    targetX(drag0, -190);
    lv.f.frames(1);
    ASSERT_EQ(level->mStep, 1);
    EXPECT_FALSE(img0->pointerReceptive);
    EXPECT_TRUE(img1->pointerReceptive);
    expectStroke(move, cloud1, -2);
    targetX(drag0, -200);
    EXPECT_NEAR(cloud0->anchoredPosition().x, -200, 0.5f) << "a hold in progress goes on";
    letGo();

    // The right cloud moves 90 without meeting the left one (at -200, 390 away), and is let go.
    grab(cloud1);
    targetX(drag1, 190);
    lv.f.frames(1);
    letGo();
    ASSERT_EQ(level->mStep, 2);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(level->isActive);

    // The tutorial is over, and the clouds, moved part of the way and 390 apart, still take
    // presses: the attempt can always be finished.
    EXPECT_TRUE(img0->pointerReceptive);
    EXPECT_TRUE(img1->pointerReceptive);
    grab(cloud0);
    EXPECT_TRUE(drag0->isTouch);
    targetX(drag0, -170);
    letGo();
    EXPECT_TRUE(level->isActive);
    grab(cloud1);
    EXPECT_TRUE(drag1->isTouch);
    targetX(drag1, 150);
    lv.f.frames(1);
    EXPECT_FALSE(level->isActive) << "the clouds met";
    letGo();
    lv.f.seconds(3);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS4Level, ACloudStaysInsideItsRangeWithoutBeingClampedToIt) {
    toStep0();
    grab(cloud0);
    struct Case { float target, expected; };
    for (Case c : {Case{-250, -250}, Case{-100, -250}, Case{-160, -160}, Case{-159, -160}, Case{-300, -300},
                   Case{-360, -300}, Case{-500, -300}, Case{-359, -359}, Case{-240, -240}}) {
        targetX(drag0, c.target);
        EXPECT_NEAR(cloud0->anchoredPosition().x, c.expected, 0.01f) << "target " << c.target;
        EXPECT_EQ(cloud0->anchoredPosition().y, 300) << "target " << c.target;
    }
    letGo();
}

TEST_F(GS4Level, TheCloudsMeetOnceWhileHeldThenStopFadeAndWinTwoSecondsLater) {
    meet();
    EXPECT_EQ(lv.count("levels/gs4/rain"), 1);
    ASSERT_NE(rain(), nullptr);
    EXPECT_EQ(rain()->parent(), &lv.boardObject())
        << "the rain is an effect on the board, so the in-level bar and the hint dialog draw over it";
    EXPECT_EQ(lv.world().find("Rain"), nullptr) << "not a root of the scene";
    EXPECT_NEAR(rain()->worldPosition().x, 0, 1e-4);
    EXPECT_NEAR(rain()->worldPosition().y, 0, 1e-4);
    EXPECT_TRUE(drag0->isFinish);
    EXPECT_TRUE(drag1->isFinish);

    // Still held, the right cloud no longer follows, and the meeting is not seen again.
    float x1 = cloud1->anchoredPosition().x;
    targetX(drag1, 100);
    targetX(drag1, 300);
    EXPECT_EQ(cloud1->anchoredPosition().x, x1);
    letGo();
    grab(cloud0);
    EXPECT_FALSE(drag0->isTouch);
    letGo();
    int rains = 0;
    for (const auto& piece : lv.boardObject().children()) rains += piece->name == "Rain";
    EXPECT_EQ(rains, 1);
    EXPECT_EQ(lv.count("levels/gs4/rain"), 1);

    lv.f.seconds(1.5f);
    EXPECT_GT(img0->color.a, 0.05f);
    EXPECT_LT(img0->color.a, 0.95f);
    EXPECT_FALSE(lv.won());
    EXPECT_TRUE(lv.find("Dry")->activeSelf());
    EXPECT_FALSE(lv.find("Wet")->activeSelf());
    lv.f.seconds(0.6f);
    EXPECT_TRUE(lv.won()) << "the win is reported 2 s after the clouds met";
    EXPECT_FALSE(lv.find("Dry")->activeSelf());
    EXPECT_TRUE(lv.find("Wet")->activeSelf());
    EXPECT_EQ(lv.count("sounds/win"), 1);
    EXPECT_LT(img1->color.a, 0.2f);
}

TEST_F(GS4Level, AFinishedCloudFadesToTransparentWhiteOverThreeSecondsAndNoLongerMoves) {
    toStep0();
    grab(cloud0);
    targetX(drag0, -300);
    drag0->callFinish();
    lv.f.frames(1);
    targetX(drag0, -200);
    EXPECT_NEAR(cloud0->anchoredPosition().x, -300, 0.01f) << "a finished cloud does not follow";
    letGo();
    lv.f.seconds(2.9f);
    EXPECT_GT(img0->color.a, 0.0f);
    drag0->callFinish();  // once only: a second call does not start the fade over
    lv.f.seconds(0.15f);
    EXPECT_EQ(img0->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(img1->color, (Color{1, 1, 1, 1})) << "only the finished cloud fades";
    EXPECT_FALSE(lv.won()) << "the fade alone does not win";
}

TEST_F(GS4Level, AStoppedClockHoldsTheFadeAndTheWin) {
    meet();
    letGo();
    lv.f.seconds(1);
    float alpha = img0->color.a;
    lv.world().setTimeScale(0);
    lv.f.seconds(3);
    EXPECT_EQ(img0->color.a, alpha);
    EXPECT_FALSE(lv.won());
    lv.world().setTimeScale(1);
    lv.f.seconds(1.1f);
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
