/*
 * Plays level 18 by pumping the bellows and following the level's index as it counts down from the
 * last fuse piece to 0, then to -1 once the blast has won. Each press burns the piece at the index
 * and carries the flame and smoke to the next lower one. Other tests press outside play, or rerun
 * start-up on a list cut to one piece or to none.
 */
#include "game/levels/level_fixture.h"
#include "levels/drag_physics/tap_sequences/gs18.h"
#include "support/test_support.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";
const std::string kBoom = "levels/gs18/boom";

class GS18Test : public ::testing::Test {
protected:
    LevelFixture lv{18};
    GS18* level = lv.component<GS18>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->arrGO.size(), 10u);
        lv.sounds.clear();
    }
    bool burnt(int i) { return lv.find("Burnt/Burnt" + std::to_string(i))->activeSelf(); }
    // World positions are compared because the flame hangs under the board and the pieces under
    // their own parent, so their local positions do not share an origin.
    Vec2 worldAt(int i) { return lv.find("Burnt/Burnt" + std::to_string(i))->worldPosition(); }
    void pump() { lv.tap("Bellows"); }
};

TEST_F(GS18Test, TheFlameStartsAtTheFarEndWithNothingBurnt) {
    EXPECT_EQ(level->inS, 9);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(burnt(i)) << i;
    ASSERT_NE(level->mFire.get(), nullptr);
    ASSERT_NE(level->mSmoke.get(), nullptr);
    EXPECT_LT(Vec2::distance(level->mFire->worldPosition(), worldAt(9)), 0.01f);
    EXPECT_EQ(level->mFire->parent(), &lv.boardObject()) << "the copies go under the board";
}

TEST_F(GS18Test, EachPuffBurnsOnePieceAndMovesTheFlameOn) {
    // On puff n piece 10 - n burns and the flame moves to 9 - n: the first burns 9 and moves to 8,
    // the ninth burns 1 and moves to 0. The tenth has no piece to move on to, so it is checked
    // separately below.
    for (int n = 1; n <= 9; ++n) {
        pump();
        EXPECT_EQ(level->inS, 9 - n);
        EXPECT_TRUE(burnt(10 - n));
        EXPECT_FALSE(burnt(9 - n)) << "the flame's own piece is not burnt yet";
        EXPECT_LT(Vec2::distance(level->mFire->worldPosition(), worldAt(9 - n)), 0.01f);
        EXPECT_LT(Vec2::distance(level->mSmoke->worldPosition(), worldAt(9 - n)), 0.01f);
        EXPECT_EQ(lv.count(kButton), n);
        EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    }
    EXPECT_TRUE(lv.find("Blast")->activeSelf());
    pump();
    EXPECT_TRUE(lv.won());
    EXPECT_TRUE(burnt(0));
    EXPECT_EQ(level->inS, -1);
    EXPECT_FALSE(lv.find("Blast")->activeSelf()) << "the bomb and its rock are gone";
    EXPECT_FALSE(level->mFire->activeSelf());
    EXPECT_FALSE(level->mSmoke->activeSelf());
    EXPECT_NE(lv.world().find("Canvas/Board/Boom"), nullptr);
    EXPECT_EQ(lv.count(kBoom), 1);
    EXPECT_EQ(lv.count(kButton), 9) << "the last puff plays the boom, not the button";
}

TEST_F(GS18Test, PressesOutsidePlayAndAfterTheBlastDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    level->btnGames(0);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(level->inS, 9);
    EXPECT_TRUE(lv.sounds.empty());
    // The argument stays 0 for all ten presses, yet the whole fuse burns: the level's index picks
    // the piece, not the caller.
    for (int n = 0; n < 10; ++n) level->btnGames(0);
    ASSERT_EQ(level->inS, -1);
    // With play restored the status no longer holds the press back, so the index of -1 has to, and
    // without logging an error.
    ControlGames::inS = ControlGames::GAMES_PLAY;  // as if the status were still open
    LogCapture log;
    level->btnGames(0);
    EXPECT_EQ(level->inS, -1);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(GS18Test, WithASinglePieceTheFirstPuffWins) {
    level->arrGO.resize(1);
    // Start-up takes the index from the list's current length, so one piece gives 0 and the first
    // puff is already the last.
    level->start();
    EXPECT_EQ(level->inS, 0);
    pump();
    EXPECT_TRUE(lv.won());
}

TEST_F(GS18Test, AnEmptyFuseIsRefusedWithOneFaultAndNoPressReadsIt) {
    // "The last index" of an empty list would be -1.
    LogCapture log;
    level->arrGO.clear();
    level->start();
    EXPECT_EQ(log.count("template fault: arrGO has 0 entries"), 1);
    EXPECT_EQ(level->inS, -1);
    pump();
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_PLAY);
    // Still the single error from start-up: the press added none.
    EXPECT_EQ(log.errors().size(), 1u);
}

} // namespace
} // namespace qv::test
