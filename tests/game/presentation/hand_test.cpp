// The tutorial hand's two-point stroke and three-point path.
#include "presentation/game_hand_move.h"
#include "support/game_fixture.h"
#include <vector>

namespace qv {
namespace {

struct TutorialHand : ::testing::Test {
    test::GameFixture f{"hand"};
    Object* hand = nullptr;
    GameHandMove* move = nullptr;
    const Vec2 offset{0.5f, -0.25f};  // set in the template

    void SetUp() override {
        ASSERT_NE(f.world().instantiate("presentation/hand_probe", nullptr), nullptr);
        f.frames(1);
        hand = f.world().find("Canvas/Hand");
        move = hand->getComponent<GameHandMove>();
    }
    /// Frames (from now) at which the hand jumped by more than a frame's travel, and where to.
    std::vector<std::pair<int, Vec2>> jumps(int frames) {
        std::vector<std::pair<int, Vec2>> out;
        Vec2 last = hand->worldPosition();
        for (int i = 1; i <= frames; ++i) {
            f.frames(1);
            Vec2 now = hand->worldPosition();
            if (Vec2::distance(now, last) > move->mSpeed / 60 + 1e-3f) out.push_back({i, now});
            last = now;
        }
        return out;
    }
    void expectNear(Vec2 got, Vec2 want) {
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
    }
};

TEST_F(TutorialHand, StaysStillUntilGivenAPath) {
    Vec2 at = hand->worldPosition();
    f.seconds(1);
    EXPECT_EQ(hand->worldPosition(), at);
}

TEST_F(TutorialHand, ATwoPointStrokeReachesBInAboutASecondAndStartsAgainAtA) {
    Vec2 a{-1, 2}, b{2, 2};  // 3 units apart, at speed 3
    move->runMove2(a, b);
    expectNear(hand->worldPosition(), a + offset);
    auto j = jumps(130);
    ASSERT_EQ(j.size(), 2u);
    for (auto& [frame, to] : j) expectNear(to, a + offset);
    // Within 0.16 of b counts as there: 0.16 / 3 s short of a full second.
    EXPECT_NEAR(j[0].first / 60.0, 1 - 0.16 / 3, 1.5 / 60);
    EXPECT_EQ(j[1].first - j[0].first, j[0].first);

    f.frames(30);  // halfway along, moving straight toward b
    Vec2 p = hand->worldPosition();
    EXPECT_NEAR(p.y, (a + offset).y, 1e-3f);
    EXPECT_GT(p.x, (a + offset).x);
}

TEST_F(TutorialHand, AThreePointPathGoesAToBToCThenJumpsBackToA) {
    Vec2 a{0, 0}, b{3, 0}, c{3, 3};
    move->runMove3(a, b, c);
    std::vector<Vec2> targets;  // each time the target changes
    Vec2 target = move->mPosTo;
    targets.push_back(target);
    std::vector<int> jumpsToA;
    Vec2 last = hand->worldPosition();
    for (int i = 1; i <= 250; ++i) {
        f.frames(1);
        if (!(move->mPosTo == target)) targets.push_back(target = move->mPosTo);
        if (Vec2::distance(hand->worldPosition(), last) > 0.1f) {
            expectNear(hand->worldPosition(), a + offset);
            jumpsToA.push_back(i);
        }
        last = hand->worldPosition();
    }
    ASSERT_GE(targets.size(), 4u);
    expectNear(targets[0], b + offset);
    expectNear(targets[1], c + offset);
    expectNear(targets[2], b + offset);
    expectNear(targets[3], c + offset);
    // b is passed without a jump; only c sends the hand back to a, each 6 units of travel.
    ASSERT_EQ(jumpsToA.size(), 2u);
    EXPECT_NEAR(jumpsToA[0] / 60.0, 2 - 0.16 / 3, 3.0 / 60);

    // A new stroke replaces the path at once.
    move->runMove2(c, a);
    EXPECT_TRUE(move->isMove2);
    expectNear(hand->worldPosition(), c + offset);
    expectNear(move->mPosTo, a + offset);
}

TEST_F(TutorialHand, AHiddenHandWaitsWhereItIs) {
    move->runMove2({0, 0}, {3, 0});
    f.frames(20);
    Vec2 at = hand->worldPosition();
    hand->setActive(false);
    f.seconds(2);
    hand->setActive(true);
    EXPECT_EQ(hand->worldPosition(), at);
}

TEST_F(TutorialHand, ANegativeSpeedRefusesTheTemplate) {
    test::LogCapture log;
    EXPECT_EQ(f.world().instantiate("presentation/hand_backwards", nullptr), nullptr);
    EXPECT_EQ(log.count("/components/0/mSpeed: must be 0"), 1) << ::testing::PrintToString(log.lines);
}

} // namespace
} // namespace qv
