/*
 * Plays level 54 through simulated taps and checks its nine tiles, which turn in quarter turns
 * until the picture is upright. Each test reads inD, the number of quarter turns, beside the
 * object's rotation in degrees. Simulated time has to pass after a tap, because a tile in mid turn
 * takes no press. Set-up empties the recorded sounds, so the counts cover the test's own taps.
 */
#include "game/levels/level_fixture.h"
#include "levels/timed/turning/gs54.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";

class GS54Test : public ::testing::Test {
protected:
    LevelFixture lv{54};
    GS54* level = lv.component<GS54>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        // A fatal failure in SetUp keeps the test body from running, so tile() is not used on a
        // list of another size.
        ASSERT_EQ(level->arrItem.size(), 9u);
        lv.sounds.clear();
    }
    GS54Item* tile(int i) { return level->arrItem[static_cast<std::size_t>(i)].get(); }
    void tap(int i) { lv.tap(tile(i)->object()); }
    /// Turns tile i back to upright, waiting out each quarter turn.
    void solve(int i) {
        // A start of 1 needs three taps and a start of 3 needs one. The wait outlasts the
        // quarter-second turn, so the next tap is not ignored.
        for (int k = 0; k < 4 && tile(i)->inD != 0; ++k) {
            tap(i);
            lv.f.seconds(0.3f);
        }
        ASSERT_EQ(tile(i)->inD, 0);
    }
};

TEST_F(GS54Test, EveryTileStartsTurnedByOneToThreeQuarterTurns) {
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(tile(i)->inD, 1);
        EXPECT_LE(tile(i)->inD, 3);
        EXPECT_EQ(tile(i)->object().rotation(), 90.0f * tile(i)->inD);
    }
}

TEST_F(GS54Test, APressTurnsATileAQuarterInAQuarterSecondAndPressesMeanwhileAreIgnored) {
    const int start = tile(4)->inD;
    const float angle = tile(4)->object().rotation();
    tap(4);
    EXPECT_EQ(lv.count(kButton), 1);
    lv.f.frames(6);
    EXPECT_GT(tile(4)->object().rotation(), angle);
    EXPECT_LT(tile(4)->object().rotation(), angle + 90);
    tap(4);
    EXPECT_EQ(lv.count(kButton), 1) << "a turning tile takes no press and plays nothing";
    lv.f.seconds(0.25f);
    EXPECT_FALSE(tile(4)->isUpdateR);
    EXPECT_EQ(tile(4)->inD, (start + 1) % 4);
    // From a start of 3 the sum would be 270 + 90 = 360, but 0 is expected; from 1 the tile goes
    // from 90 to 180.
    EXPECT_EQ(tile(4)->object().rotation(), start + 1 == 4 ? 0.0f : angle + 90) << "the fourth quarter comes back to 0";
}

TEST_F(GS54Test, TilesTurnWhateverTheGameStatus) {
    const int start = tile(0)->inD;
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    tap(0);
    lv.f.seconds(0.3f);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(tile(0)->inD, (start + 1) % 4);
}

TEST_F(GS54Test, ThePictureIsWonAtTheNextOnceASecondCheckAfterTheLastTileComesUpright) {
    for (int i = 0; i < 8; ++i) solve(i);
    // The last tile's last quarter turn: while it runs its inD is 4, not solved.
    while (tile(8)->inD != 3) {
        tap(8);
        lv.f.seconds(0.3f);
    }
    level->mTimeUpdate = 0.1f;  // the check falls inside the last quarter turn
    tap(8);
    EXPECT_EQ(tile(8)->inD, 4);
    lv.f.seconds(0.15f);
    EXPECT_FALSE(lv.won()) << "a tile still turning is not upright";
    lv.f.seconds(0.15f);
    EXPECT_EQ(tile(8)->inD, 0);
    EXPECT_FALSE(lv.won()) << "the win waits for the next check";
    lv.f.seconds(1.0f);
    EXPECT_TRUE(lv.won());
    // Tile 3 was solved above, so before is 0 and before + 1 needs no wrap at 4.
    const int before = tile(3)->inD;
    tap(3);
    lv.f.seconds(0.3f);
    EXPECT_EQ(tile(3)->inD, before + 1) << "tiles still turn after the win";
}

} // namespace
} // namespace qv::test
