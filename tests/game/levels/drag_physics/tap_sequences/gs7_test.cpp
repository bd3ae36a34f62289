#include "game/levels/level_fixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// The template's shelf: the biggest doll holds three more, the last one solid; the middle
// and small dolls hold nothing.
const char* const kNest[] = {"Shelf/Big", "Shelf/Big2", "Shelf/Big3"};

class GS7Test : public ::testing::Test {
protected:
    LevelFixture lv{7};

    Vec2 centreOf(const char* path) { return lv.boardPointOf(*lv.find(path)); }
    /// A press and release at a board point, a frame each.
    void tapAt(Vec2 p) {
        lv.press(p);
        lv.f.frames(1);
        lv.release(p);
        lv.f.frames(1);
    }
    long wins() const { return std::count(lv.statuses.begin(), lv.statuses.end(), "WIN"); }
};

TEST_F(GS7Test, EveryTapOnTheSmallestDollsSpotOpensTheDollAroundItUntilItIsBareAndThenWins) {
    ASSERT_NE(lv.find("Shelf/Tiny"), nullptr);
    const Vec2 tiny = centreOf("Shelf/Tiny");
    for (const char* doll : kNest) {
        ASSERT_NE(lv.find(doll), nullptr) << doll;
        const int clicks = lv.count("sounds/button");
        tapAt(tiny);
        EXPECT_EQ(lv.find(doll), nullptr) << doll << " opens first: it covers the smaller ones";
        EXPECT_EQ(lv.count("sounds/button"), clicks + 1);
        EXPECT_FALSE(lv.won());
    }
    tapAt(tiny);
    EXPECT_TRUE(lv.won());
    EXPECT_NE(lv.find("Shelf/Tiny"), nullptr) << "the solid doll does not open";
    tapAt(tiny);
    EXPECT_EQ(wins(), 1);
}

TEST_F(GS7Test, TheEmptyDollsOpenOnNothingAndLeaveTheWayToTheSmallestOpen) {
    for (const char* decoy : {"Shelf/Small", "Shelf/Medium"}) {
        tapAt(centreOf(decoy));
        EXPECT_EQ(lv.find(decoy), nullptr) << decoy;
        EXPECT_FALSE(lv.won());
    }
    // The spots where they stood hold only their empty halves, which take no press.
    tapAt({370, -300});
    tapAt({110, -300});
    EXPECT_FALSE(lv.won());
    for (const char* doll : kNest) lv.tap(doll);
    lv.tap("Shelf/Tiny");
    EXPECT_TRUE(lv.won());
}

TEST_F(GS7Test, DollsOpenAlsoWhileTheGameIsNotPlayingButTheSmallestWinsOnlyInPlay) {
    ControlGames::inS = ControlGames::GAMES_PAUSE;
    for (const char* doll : kNest) lv.tap(doll);
    for (const char* doll : kNest) EXPECT_EQ(lv.find(doll), nullptr) << doll;
    lv.tap("Shelf/Tiny");
    EXPECT_EQ(wins(), 0);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.tap("Shelf/Tiny");
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
