/*
 * Works the level 56 pump handle with a held pointer and checks the balloon stages, the pop and
 * the delayed win. A stroke is a trip to the top of the handle's travel and back to rest; inPosS
 * remembers that the top was reached and inObj holds the current stage. The helpers hold, pointerY
 * and stroke run a frame after each pointer move, so the handle sees both ends of its travel.
 * Later tests remove references or change the status to see which parts keep going.
 */
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs56.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// The template's handle rests pushed in at (-280, -290) and can be pulled up 120.
const Vec2 kRest{-280, -290};
// The rest height plus the full pull: -290 + 120.
constexpr float kTop = -170;
const char* const kStages[] = {"Balloons/Balloon0", "Balloons/Balloon1", "Balloons/Balloon2", "Balloons/Balloon3"};

class GS56Test : public ::testing::Test {
protected:
    LevelFixture lv{56};
    GS56* pump = lv.component<GS56>("Handle");
    GS56Ball* scrap = lv.component<GS56Ball>("Scrap");

    void SetUp() override {
        ASSERT_NE(pump, nullptr);
        ASSERT_NE(scrap, nullptr);
        ASSERT_EQ(pump->arrObj.size(), 4u);
    }
    Vec2 at() const { return pump->object().anchoredPosition(); }
    bool shown(const char* path) { return lv.find(path)->activeInHierarchy(); }
    /// The stage shown now, or -1 when none is.
    int stage() {
        int found = -1;
        for (int i = 0; i < 4; ++i)
            if (shown(kStages[i])) {
                EXPECT_EQ(found, -1) << "one stage at a time";
                found = i;
            }
        return found;
    }
    // Presses at the rest point, so it takes hold of the handle only when the handle is there.
    void hold() {
        lv.press(kRest);
        lv.f.frames(1);
    }
    /// Moves the held pointer to board y `y` (at the handle's column, shifted by `dx`).
    void pointerY(float y, float dx = 0) {
        lv.moveTo({kRest.x + dx, y});
        lv.f.frames(1);
    }
    // The pointer overshoots both ends by 30, to -140 and then -320, so the handle is clamped at
    // -170 and -290 and surely reaches each end. It needs the handle to be held already.
    void stroke() {
        pointerY(kTop + 30);
        pointerY(kRest.y - 30);
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS56Test, EachFullStrokeShowsTheNextStageAndTheFourthPopsTheBalloonAndWinsASecondLater) {
    hold();
    EXPECT_EQ(lv.count("sounds/button"), 1);
    // Stage 0 is showing at the start, so three strokes lead to stage 3, with one pump sound
    // apiece.
    for (int i = 1; i < 4; ++i) {
        stroke();
        EXPECT_EQ(stage(), i);
        EXPECT_EQ(lv.count("levels/gs56/pump"), i);
    }
    EXPECT_FALSE(shown("Scrap"));
    stroke();
    EXPECT_EQ(stage(), -1) << "the last stage goes with the pop";
    EXPECT_EQ(lv.count("levels/gs56/pop"), 1);
    // Still 3 after four strokes: the last one plays the pop in place of the pump sound.
    EXPECT_EQ(lv.count("levels/gs56/pump"), 3);
    EXPECT_FALSE(pump->isTouch) << "the last stroke lets go of the handle";
    EXPECT_EQ(at(), kRest);
    ASSERT_TRUE(shown("Scrap"));
    Body* body = scrap->object().getComponent<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->velocity().y, 3.f) << "tossed up";
    EXPECT_EQ(body->gravityScale(), 1.f);
    EXPECT_NE(lv.world().find("Canvas/Board/Pop"), nullptr) << "the pop effect is copied under the board";
    // The two waits bracket the delay: no win at about 0.9 seconds, a win by about 1.1.
    lv.f.seconds(0.9f);
    EXPECT_FALSE(lv.won());
    lv.f.seconds(0.2f);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(wins(), 1);
}

TEST_F(GS56Test, TheHandleStaysInItsColumnBetweenRestAndRestPlus120WhateverThePointerDoes) {
    struct Case { float pointerY, dx, handleY; };
    const std::vector<Case> cases = {
        {-250, 0, -250}, {-100, 300, kTop}, {600, -200, kTop}, {-200, 0, -200},
        {-291, 0, kRest.y}, {-700, 400, kRest.y}, {kTop, 0, kTop},
    };
    hold();
    for (const Case& c : cases) {
        pointerY(c.pointerY, c.dx);
        EXPECT_NEAR(at().y, c.handleY, 0.5f) << "pointer y " << c.pointerY;
        EXPECT_EQ(at().x, kRest.x);
    }
}

TEST_F(GS56Test, AStrokeCountsOnlyFromTheTopBackToTheBottomAndGoingUpTwiceCountsOnce) {
    hold();
    // Reaches -190, 20 below the top, so inPosS stays 0 and the return to the bottom counts for
    // nothing.
    pointerY(kTop - 20);  // short of the top
    pointerY(kRest.y - 30);
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(pump->inPosS, 0);
    pointerY(kTop + 30);
    // Dropping to -220 does not reach the bottom, so the stroke stays open and the second climb
    // adds nothing to it.
    pointerY(-220);
    pointerY(kTop + 30);
    EXPECT_EQ(pump->inPosS, 1);
    pointerY(kRest.y - 30);
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(pump->inPosS, 0);
    pointerY(kRest.y - 60);  // still at the bottom: nothing more
    EXPECT_EQ(stage(), 1);
}

TEST_F(GS56Test, APressInTheSecondBeforeTheWinIsIgnored) {
    hold();
    for (int i = 0; i < 4; ++i) stroke();
    lv.release({kRest.x, kRest.y - 30});
    lv.f.frames(1);
    // The count is taken after the strokes, so an unchanged value shows that the ignored press
    // makes no click either.
    const int clicks = lv.count("sounds/button");
    hold();
    EXPECT_FALSE(pump->isTouch);
    EXPECT_EQ(lv.count("sounds/button"), clicks);
    pointerY(kTop + 30);
    EXPECT_EQ(at(), kRest);
}

TEST_F(GS56Test, APressOutOfPlayIsRefusedButAHeldHandleFollowsWhateverTheStatus) {
    ControlGames::inS = ControlGames::GAMES_PAUSE;
    pump->mTouchBegan();
    EXPECT_FALSE(pump->isTouch);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    hold();
    ControlGames::inS = ControlGames::GAMES_PAUSE;
    // The handle was taken during play, so this stroke made in pause still moves on to stage 1.
    stroke();
    EXPECT_EQ(stage(), 1);
    ControlGames::inS = ControlGames::GAMES_PLAY;
}

TEST_F(GS56Test, WithNoStageObjectsTheHandleSaysSoAndTakesNoPress) {
    LogCapture log;
    pump->arrObj.clear();
    pump->start();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("template fault: arrObj"), std::string::npos) << log.errors()[0];
    hold();
    EXPECT_FALSE(pump->isTouch);
    pointerY(kTop + 30);
    EXPECT_EQ(at(), kRest);
}

TEST_F(GS56Test, AStageThatIsGoneIsReportedAndTheStrokesGoOnToTheEnd) {
    LogCapture log;
    // The slot is emptied but the list keeps its length of 4, so four strokes are still needed for
    // the pop.
    pump->arrObj[1] = {};
    hold();
    stroke();  // hides stage 0, cannot show stage 1
    EXPECT_EQ(log.errors().size(), 1u);
    // The index moves on even though stage 1 could not be shown; otherwise the next stroke would
    // be stuck on the missing entry.
    EXPECT_EQ(pump->inObj, 1);
    stroke();  // cannot hide stage 1, shows stage 2
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(stage(), 2);
    stroke();
    stroke();
    EXPECT_EQ(lv.count("levels/gs56/pop"), 1);
    lv.f.seconds(1.1f);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS56Test, WithoutABallTheLastStrokeStillWins) {
    LogCapture log;
    pump->mBall = {};
    pump->start();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("mBall"), std::string::npos) << log.errors()[0];
    hold();
    // The missing ball is reported once at start, but unlike an empty stage list it does not stop
    // the handle from being held, so the pop and the delayed win still follow.
    for (int i = 0; i < 4; ++i) stroke();
    EXPECT_EQ(lv.count("levels/gs56/pop"), 1);
    lv.f.seconds(1.1f);
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
