#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs13.h"
#include "platform/ui/image.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace qv::test {
namespace {

// Board points of the template's corridor: the mouse's home in the first cell, the way round
// the outside of the hedges, ending on the frame it enters the goal, and the goal's centre
// where the cheese stands.
const Vec2 kHome{-200, -420};
const std::vector<Vec2> kWayRound{{110, -420}, {400, -420}, {400, 320}, {310, 310}};
const Vec2 kGoal{240, 310};

class GS13Test : public ::testing::Test {
protected:
    LevelFixture lv{13};
    GS13* mouse = lv.component<GS13>("Mouse");
    Image* cover = lv.component<Image>("Cover");

    void SetUp() override {
        ASSERT_NE(mouse, nullptr);
        ASSERT_NE(cover, nullptr);
        ASSERT_EQ(mouse->mPosB, kHome);
    }
    Vec2 at() const { return mouse->object().anchoredPosition(); }
    /// Glides the held pointer to `to` in steps of at most 10 board units, a frame each.
    void glide(Vec2 from, Vec2 to) {
        const int steps = std::max(1, static_cast<int>((to - from).length() / 10));
        for (int i = 1; i <= steps; ++i) {
            lv.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            lv.f.frames(1);
        }
    }
    /// Presses the mouse and leads it through `points`, still held at the end.
    void lead(const std::vector<Vec2>& points) {
        lv.press(kHome);
        lv.f.frames(1);
        Vec2 from = kHome;
        for (Vec2 p : points) { glide(from, p); from = p; }
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS13Test, TheWayRoundTheHedgesReachesTheGoalAndTheCoverRunsAwayForASecondBeforeTheWin) {
    lead(kWayRound);
    EXPECT_EQ(at(), kGoal) << "the goal places the mouse on its cell";
    EXPECT_FALSE(mouse->isActive);
    EXPECT_FALSE(mouse->isTouch) << "the goal ends the drag";
    lv.f.seconds(0.5f);
    EXPECT_FALSE(lv.won());
    EXPECT_NEAR(cover->fillAmount, 0.5f, 0.05f);
    lv.f.seconds(0.6f);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(wins(), 1);
    EXPECT_GT(cover->fillAmount, 0.f) << "the cover keeps its last fill";
}

TEST_F(GS13Test, WhileHeldTheMouseSitsOnThePointerNotAtAGrabOffset) {
    lv.press(kHome + Vec2{30, 20});
    lv.f.frames(1);
    glide(kHome + Vec2{30, 20}, {100, -400});
    EXPECT_EQ(at(), Vec2(100, -400));
}

TEST_F(GS13Test, CrossingAHedgeSendsTheMouseHomeEvenNearTheEndAndItWaitsForANewPress) {
    // Up the lane inside and along the top, then straight on through the hedge at the cheese.
    lead({{-190, -300}, {-190, 310}, {40, 310}, kGoal});
    EXPECT_EQ(at(), kHome);
    EXPECT_FALSE(mouse->isTouch);
    EXPECT_TRUE(mouse->isActive);
    glide(kGoal, {400, 310});  // still held, back in a cell: the mouse stays home
    EXPECT_EQ(at(), kHome);
    lv.release({400, 310});
    lv.f.frames(1);
    lead(kWayRound);
    EXPECT_FALSE(mouse->isActive) << "a new press leads it again";
}

TEST_F(GS13Test, TheFirstCellInListOrderHoldsAPointOnASharedEdge) {
    struct Case { Vec2 p; const char* cell; };
    const std::vector<Case> cases = {
        {kHome, "Start"}, {{-190, -240}, "Start"}, {{-190, 0}, "LeftLane"},
        {{320, 310}, "RightTop"}, {{319, 310}, "Goal"}, {{110, 0}, nullptr}, {{0, 700}, nullptr},
    };
    for (const Case& c : cases) {
        int expected = -1;
        for (std::size_t i = 0; c.cell && i < mouse->arrRT.size(); ++i)
            if (mouse->arrRT[i].get()->name == c.cell) expected = static_cast<int>(i);
        EXPECT_EQ(mouse->returnValueRT(c.p), expected) << c.p.x << "," << c.p.y;
    }
}

TEST_F(GS13Test, APressAfterTheGoalMovesNothing) {
    lead(kWayRound);
    lv.release(kGoal);
    lv.f.frames(1);
    lv.press(kGoal);
    lv.f.frames(1);
    glide(kGoal, {400, 320});
    EXPECT_EQ(at(), kGoal);
}

TEST_F(GS13Test, PressesBeforePlayDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    mouse->mTouchBegan();
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.f.frames(1);
    EXPECT_FALSE(mouse->isTouch);
}

TEST_F(GS13Test, AHomeOutsideTheFirstCellIsRefusedWithOneFault) {
    // Otherwise the first frame of every drag would find the pointer out of the corridor
    // and send the mouse straight home.
    LogCapture log;
    mouse->object().setAnchoredPosition({0, 0});  // inside the hedge block
    mouse->start();
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("template fault: the piece's home"), std::string::npos) << errors[0];
    mouse->mTouchBegan();
    EXPECT_FALSE(mouse->isTouch);
}

TEST_F(GS13Test, WithNoCellsTheMouseTakesNoPress) {
    LogCapture log;
    mouse->arrRT.clear();
    mouse->start();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(mouse->returnValueRT(kHome), -1);
    mouse->mTouchBegan();
    lv.f.frames(1);
    EXPECT_EQ(at(), kHome);
    EXPECT_FALSE(mouse->isTouch);
}

} // namespace
} // namespace qv::test
