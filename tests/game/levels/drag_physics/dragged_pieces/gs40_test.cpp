/*
 * Checks the level 40 sun, which is dragged by the pointer and judged by its distance from the
 * head once it is let go. A release sets isTouchEnd, and a later frame in play consumes that flag
 * and decides the win. Some tests send real pointer input, while others place the sun and call its
 * touch handlers directly to hit exact distances. Wins are counted from the fixture's recorded
 * statuses.
 */
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/dragged_pieces/gs40.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace qv::test {
namespace {

// The template's sun starts beside the snowman's head, well inside the 300 units that still
// melt him.
const Vec2 kSun{130, -130};
const Vec2 kHead{-60, -250};

class GS40Test : public ::testing::Test {
protected:
    LevelFixture lv{40};
    GS40Move* sun = lv.component<GS40Move>("Sun");

    void SetUp() override {
        ASSERT_NE(sun, nullptr);
        // The distances below are built from these two constants, so a template that moved either
        // object stops the test here instead of giving misleading results later.
        ASSERT_EQ(sun->object().anchoredPosition(), kSun);
        ASSERT_EQ(lv.find("Head")->anchoredPosition(), kHead);
    }
    Vec2 at() const { return sun->object().anchoredPosition(); }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
    /// The sun let go at `p` (board units), judged in the next frame.
    void releaseAt(Vec2 p) {
        // Setting the position directly skips the drag, so the distance is exact. The position
        // must be set before the frame runs, because that frame does the judging.
        sun->object().setAnchoredPosition(p);
        sun->mTouchEnd();
        lv.f.frames(1);
    }
};

TEST_F(GS40Test, TheSunFollowsThePointerAtItsGrabOffsetAndWinsOnceWhenLetGoFarFromTheHead) {
    // Grabbing off centre at (170, -160) shows the offset is kept: moving the pointer by (120,
    // 420) must take the sun to about (250, 290), not to the pointer itself.
    const Vec2 grabAt = kSun + Vec2{40, -30};
    lv.press(grabAt);
    lv.f.frames(1);
    ASSERT_TRUE(sun->isTouch);
    lv.moveTo(grabAt + Vec2{120, 420});
    lv.f.frames(1);
    EXPECT_NEAR(at().x, kSun.x + 120, 1.f);
    EXPECT_NEAR(at().y, kSun.y + 420, 1.f);
    lv.f.frames(3);
    EXPECT_FALSE(lv.won()) << "held far away is not yet saved: the release decides";
    lv.release(grabAt + Vec2{120, 420});
    lv.f.frames(2);
    EXPECT_TRUE(lv.won());
    EXPECT_FALSE(sun->isTouchEnd);
    lv.f.frames(5);
    EXPECT_EQ(wins(), 1);
}

TEST(GS40Away, OnlyAReleaseFartherThan300FromTheHeadWins) {
    struct Case { Vec2 offset; bool wins; };
    // (180, 240) is exactly 300 long.
    const std::vector<Case> cases = {
        {{0, 0}, false}, {{180, 240}, false}, {{-300, 0}, false}, {{0, -299}, false},
        {{180.5f, 240.5f}, true}, {{0, 301}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        // A level of its own for each case, so a win in one cannot carry over into the next.
        LevelFixture fresh{40};
        GS40Move* s = fresh.component<GS40Move>("Sun");
        ASSERT_NE(s, nullptr);
        s->object().setAnchoredPosition(kHead + c.offset);
        s->mTouchEnd();
        fresh.f.frames(1);
        EXPECT_EQ(fresh.won(), c.wins);
        EXPECT_FALSE(s->isTouchEnd) << "every release is judged once";
        // Only the win shows him saved: the melting snowman gives way to the happy one.
        EXPECT_EQ(fresh.find("Snowman")->activeSelf(), !c.wins);
        EXPECT_EQ(fresh.find("Saved")->activeSelf(), c.wins);
    }
}

TEST_F(GS40Test, AReleaseAtExactly300DoesNotWinButTheNextOneFurtherOutDoes) {
    releaseAt(kHead + Vec2{180, 240});
    EXPECT_FALSE(lv.won());
    // The offset (180, 300) is about 350 long. The same sun wins here, so a failed release must
    // leave the level open to another try.
    releaseAt(kHead + Vec2{180, 300});
    EXPECT_TRUE(lv.won());
}

TEST_F(GS40Test, AReleaseWhileTheGameIsNotPlayingWaitsForTheFirstPlayingFrame) {
    ControlGames::inS = ControlGames::GAMES_PAUSE;
    releaseAt(kHead + Vec2{0, 500});
    lv.f.frames(2);
    // The frames run while paused must leave the flag set; if they cleared it, this release would
    // be lost when play resumes.
    EXPECT_TRUE(sun->isTouchEnd);
    EXPECT_EQ(wins(), 0);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.f.frames(1);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS40Test, APressWhileTheGameIsNotPlayingHoldsNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    sun->mTouchBegan();
    // Play is restored before the pointer moves, so the sun staying put can be put down to the
    // refused press and not to the status.
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_FALSE(sun->isTouch);
    lv.moveTo(kSun + Vec2{200, 200});
    lv.f.frames(1);
    EXPECT_EQ(at(), kSun);
}

TEST_F(GS40Test, WithoutItsReferenceTheSunSaysSoAndAReleaseNeverWins) {
    LogCapture log;
    // start() is run again because it is what reports the missing reference. The release at 900
    // would otherwise be far enough to win, yet it must be consumed without one.
    sun->mRT_W = {};
    sun->start();
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("template fault: mRT_W"), std::string::npos) << errors[0];
    releaseAt(kHead + Vec2{0, 900});
    EXPECT_FALSE(lv.won());
    EXPECT_FALSE(sun->isTouchEnd);
}

} // namespace
} // namespace qv::test
