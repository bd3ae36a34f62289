/*
 * Taps through levels 50 and 51, boards of lights that are won when every cell is on, and checks
 * their scrambles, flips, gates and refusals. A tap in level 50 flips the whole row and column of
 * the cell, while in level 51 it flips the neighbours and leaves the cell itself alone. boardOf
 * takes snapshots in tag order to compare before and after, and oddCrosses works out the winning
 * taps of level 50 from the board alone. GS51 is also handled as a GS50, so both levels share
 * these helpers and the refusal test.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/toggle_grids/gs50.h"
#include "levels/logic/toggle_grids/gs51.h"
#include "platform/engine/log.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace qv::test {
namespace {

std::vector<bool> boardOf(const GS50& level) {
    std::vector<bool> on;
    for (int tag = 0; tag < level.grid().cells(); ++tag) on.push_back(level.isOn(level.grid().cellOf(tag)));
    return on;
}

/// The cells the hint of level 50 says to tap: those whose row and column together (the cell
/// once) hold an odd number of off cells. On a board of even sides that is exactly the set of
/// presses that made the board.
std::vector<int> oddCrosses(const GS50& level) {
    // Parity finds the presses. On 4 x 4, a press on c flips 7 cells of c's cross, a press
    // elsewhere in its row or column flips 4 of them, and any other press flips 2. Only a press on
    // c itself makes the count of off cells odd.
    const Grid g = level.grid();
    std::vector<int> taps;
    for (int tag = 0; tag < g.cells(); ++tag) {
        const Cell c = g.cellOf(tag);
        int off = 0;
        for (int x = 0; x < g.columns; ++x) off += !level.isOn({x, c.y});
        // The row loop has already counted the cell itself. Counting it again would make its own
        // press flip 8 instead of 7 and lose the odd parity.
        for (int y = 0; y < g.rows; ++y) off += y != c.y && !level.isOn({c.x, y});
        if (off % 2 == 1) taps.push_back(tag);
    }
    return taps;
}

class CrossLights : public ::testing::TestWithParam<int> {
protected:
    LevelFixture lv{50, GetParam()};
    GS50* level = lv.component<GS50>();
    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void tapCell(int tag) { lv.tap("Cell" + std::to_string(tag)); }
};

TEST_P(CrossLights, TheScrambleIsFourCrossesAndTheHintsRuleFindsThemForAnySeed) {
    const std::vector<int> taps = oddCrosses(*level);
    // A cell scrambled twice would cancel itself out and leave fewer than four odd crosses.
    ASSERT_EQ(taps.size(), 4u) << "four distinct scramble cells";
    EXPECT_FALSE(level->allOn());
    for (std::size_t k = 0; k < taps.size(); ++k) {
        EXPECT_FALSE(lv.won()) << "after " << k << " taps";
        tapCell(taps[k]);
    }
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 3) << "the winning tap plays the win sound alone";
}

TEST_P(CrossLights, ATapFlipsItsRowAndColumnOnceEachAndTwoTapsUndoIt) {
    const std::vector<bool> before = boardOf(*level);
    const Cell pressed = {1, 2};
    tapCell(level->grid().tagOf(pressed));
    const std::vector<bool> after = boardOf(*level);
    for (int tag = 0; tag < 16; ++tag) {
        const Cell c = level->grid().cellOf(tag);
        // For column 1 and row 2 this holds for seven cells, the shared one counted once.
        const bool crossed = c.x == pressed.x || c.y == pressed.y;
        EXPECT_EQ(after[tag] != before[tag], crossed) << "cell " << c.x << "," << c.y;
        EXPECT_EQ(lv.component<Image>("Cell" + std::to_string(tag))->sprite == level->mS_On, after[tag]);
    }
    // A winning tap ends play, so the second tap is made only while the level is still open.
    if (!lv.won()) {
        tapCell(level->grid().tagOf(pressed));
        EXPECT_EQ(boardOf(*level), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrossLights, ::testing::Values(1, 2, 7, 42));

TEST(CrossLights, TheSameSeedScramblesTheSameWayAndOtherSeedsDiffer) {
    std::set<std::vector<bool>> boards;
    std::vector<bool> first;
    // Seed 1 comes twice: the first run keeps its board in first, the second draws 25 numbers
    // beforehand and must still match it.
    for (int seed : {1, 1, 2, 3, 4}) {
        LevelFixture lv{50, seed, seed == 1 && !first.empty() ? 25 : 0};  // adverts drawing first change nothing
        const std::vector<bool> board = boardOf(*lv.component<GS50>());
        if (seed == 1 && !first.empty()) {
            EXPECT_EQ(board, first);
        }
        if (first.empty()) first = board;
        boards.insert(board);
    }
    // The four seeds can give four boards; three leaves room for two seeds that happen to scramble
    // alike.
    EXPECT_GE(boards.size(), 3u);
}

std::vector<std::string> errorsWhile(const std::function<void()>& run) {
    std::vector<std::string> errors;
    // The sink writes into the local list by reference, so the old sink must be back before this
    // returns. Lines below an error are dropped while run() is going.
    auto old = log::setSink([&](log::Level level, const std::string& line) {
        if (level == log::Level::Error) errors.push_back(line);
    });
    run();
    log::setSink(old);
    return errors;
}

TEST(CrossLights, ATagOffTheBoardIsATemplateFaultAndChangesNothing) {
    LevelFixture lv{50};
    GS50* level = lv.component<GS50>();
    const std::vector<bool> before = boardOf(*level);
    lv.sounds.clear();
    const auto errors = errorsWhile([&] {
        // The 4 x 4 board has tags 0 to 15, so 16 is the first one past it.
        level->btnGames(16);
        level->btnGames(-1);
    });
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(boardOf(*level), before);
    EXPECT_TRUE(lv.sounds.empty());
}

// Level 51: the windows beside a tapped one flip, the tapped one does not.
class NightWindows : public ::testing::Test {
protected:
    LevelFixture lv{51};
    GS51* level = lv.component<GS51>();
    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void tapCell(Cell c) { lv.tap("Window" + std::to_string(level->grid().tagOf(c))); }
};

TEST_F(NightWindows, TheFixedScrambleLeavesFiveWindowsDarkAndItsFourLitWindowsWin) {
    std::vector<bool> expected(16, true);
    // A window is dark when an odd number of the taps (1, 1), (2, 2), (1, 3) and (3, 3) lie beside
    // it. With tag = 4 * row + column, window 9 is beside three of them and goes dark, while
    // window 6 is beside two and stays lit.
    for (int dark : {1, 4, 9, 12, 14}) expected[dark] = false;
    EXPECT_EQ(boardOf(*level), expected);
    for (Cell c : GS51::kScramble) EXPECT_TRUE(level->isOn(c)) << "the windows to tap are lit ones";
    // Tapped in another order than the scramble's.
    for (Cell c : {Cell{1, 3}, Cell{3, 3}, Cell{1, 1}}) tapCell(c);
    EXPECT_FALSE(lv.won());
    tapCell({2, 2});
    EXPECT_TRUE(lv.won());
}

TEST_F(NightWindows, ATapNextToTheBorderFlipsOnlyTheWindowsOnTheBoard) {
    const std::vector<bool> before = boardOf(*level);
    tapCell({0, 0});
    const std::vector<bool> after = boardOf(*level);
    std::vector<int> flipped;
    for (int tag = 0; tag < 16; ++tag)
        if (after[tag] != before[tag]) flipped.push_back(tag);
    // Tag 1 is column 1 of the top row and tag 4 is column 0 of the next. The neighbours left and
    // above are off the board and must not wrap round to other windows.
    EXPECT_EQ(flipped, (std::vector<int>{1, 4})) << "right and below; the tapped window keeps its light";
    tapCell({0, 0});
    EXPECT_EQ(boardOf(*level), before);
}

TEST_F(NightWindows, PressesBeforePlayAndAfterTheWinChangeNothing) {
    const std::vector<bool> before = boardOf(*level);
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    tapCell({1, 1});
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(boardOf(*level), before);
    EXPECT_TRUE(lv.sounds.empty());
    for (Cell c : GS51::kScramble) tapCell(c);
    ASSERT_TRUE(lv.won());
    // Had this press counted, windows 1 and 4 would go dark and allOn() would fail.
    tapCell({0, 0});
    EXPECT_TRUE(level->allOn());
}

TEST(ToggleBoards, BoardsTheScrambleCannotUseAreRefusedAndTakeNoPresses) {
    // Level 50 draws four distinct cells, level 51 presses up to column and row 3.
    struct Case { int level, columns, rows; };
    // 1 x 3 and 2 x 1 hold three and two cells, too few for four distinct draws. Three columns end
    // at index 2, so column 3 is missing, and likewise row 3 with three rows.
    for (Case c : {Case{50, 1, 3}, Case{50, 2, 1}, Case{51, 3, 4}, Case{51, 4, 3}}) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.columns) + " x " + std::to_string(c.rows));
        LevelFixture lv{c.level};
        GS50* level = lv.component<GS50>();
        ASSERT_NE(level, nullptr);
        level->inX = c.columns;
        level->inY = c.rows;
        const auto errors = errorsWhile([&] { level->start(); });
        EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        lv.sounds.clear();
        // Tag 0 exists on each of these boards, so the silence comes from the refusal and not from
        // a bad tag.
        level->btnGames(0);
        EXPECT_TRUE(lv.sounds.empty());
        EXPECT_FALSE(lv.won());
    }
}

} // namespace
} // namespace qv::test
