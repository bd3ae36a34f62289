/*
 * Exercises a 4 by 4 sliding puzzle: its scrambled start, which presses slide a tile, when the
 * board counts as won, and which setups are refused. Tests press cells by name through the
 * fixture, or hand a tag straight to btnID. Some first write a known board into arrValue with
 * gapAt; the others keep the board made by the start-up walk and judge it with solvable() or play
 * the walk backwards.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/sliding_tiles/gs52.h"
#include "support/test_support.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";

// Cells are numbered along x first, so (1, 2) is 1 + 4 * 2 = "Cell9".
std::string cellPath(Cell c) { return "Cell" + std::to_string(c.x + 4 * c.y); }

class GS52Test : public ::testing::Test {
protected:
    LevelFixture lv{52};
    // Initialised from lv, so it must stay declared after it.
    GS52* level = lv.component<GS52>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    int at(Cell c) const { return level->arrValue[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]; }
    std::vector<std::vector<int>> board() const { return level->arrValue; }
    /// Sets a board in which the empty cell (value 0) is at `gap`, every other cell solved
    /// but for the swap the gap makes with its home.
    void gapAt(Cell gap) {
        // The solved order: value t lies at x = t % 4, y = t / 4, and arrValue is indexed x first.
        // Value 9 belongs at (1, 2).
        for (int t = 0; t < 16; ++t) level->arrValue[static_cast<std::size_t>(t % 4)][static_cast<std::size_t>(t / 4)] = t;
        // One swap is not always a position that slides can reach: with the gap at (1, 1) the
        // board is one swap from solved but the gap is two steps from home. Such a board suits
        // single presses, not playing to a win.
        std::swap(level->arrValue[0][0], level->arrValue[static_cast<std::size_t>(gap.x)][static_cast<std::size_t>(gap.y)]);
    }
    /// Undoes the start-up walk by pressing its cells in reverse order.
    void undoWalk(GS52& g, LevelFixture& f) {
        const std::vector<Cell> walk = g.walk();
        // The gap already stands on the walk's last cell, so pressing starts at the one before it:
        // a walk A, B, C is undone by B, then A. The walk must not be empty, or size() - 1 wraps
        // round, and the board must be as the walk left it.
        for (std::size_t i = walk.size() - 1; i-- > 0;) f.tap(cellPath(walk[i]));
    }
};

/// Whether a board with the empty value `empty` can be solved: the permutation's parity must
/// match the empty cell's distance from its home.
bool solvable(const std::vector<std::vector<int>>& v, int empty) {
    // Each slide swaps the gap with one tile and moves it one step, so both parities flip
    // together. With 1 at (0, 0) and the gap 0 at (1, 0), one swap and distance 1 are both odd:
    // solvable.
    std::vector<int> flat;
    for (int t = 0; t < 16; ++t) flat.push_back(v[static_cast<std::size_t>(t % 4)][static_cast<std::size_t>(t / 4)]);
    int swaps = 0;
    for (int i = 0; i < 16; ++i)
        while (flat[static_cast<std::size_t>(i)] != i) {
            // Each swap puts one value on its own index, so the loop ends only if the board holds
            // 0 to 15 once each. A duplicate would swap with its equal for ever.
            std::swap(flat[static_cast<std::size_t>(i)], flat[static_cast<std::size_t>(flat[static_cast<std::size_t>(i)])]);
            ++swaps;
        }
    int gap = 0;
    for (int t = 0; t < 16; ++t)
        if (v[static_cast<std::size_t>(t % 4)][static_cast<std::size_t>(t / 4)] == empty) gap = t;
    const int distance = std::abs(gap % 4 - empty % 4) + std::abs(gap / 4 - empty / 4);
    return swaps % 2 == distance % 2;
}

TEST_F(GS52Test, TheScrambleIsAPermutationNotSolvedWithTheGapInTheFarCorner) {
    EXPECT_FALSE(level->solved());
    EXPECT_EQ(level->emptyCell(), (Cell{3, 3}));
    std::set<int> values;
    for (const auto& column : board()) values.insert(column.begin(), column.end());
    // Sixteen different values in sixteen cells leave no room for a duplicate.
    EXPECT_EQ(values.size(), 16u);
    EXPECT_TRUE(solvable(board(), 0));
    EXPECT_EQ(lv.component<Image>("Cell15")->color.a, 0.0f) << "the empty cell shows nothing";
    EXPECT_EQ(lv.component<Image>("Cell0")->color.a, 1.0f);
}

TEST_F(GS52Test, PressesThatMoveNothingStillClick) {
    gapAt({1, 1});
    const auto before = board();
    for (Cell c : {Cell{3, 3}, Cell{1, 1}, Cell{0, 0}, Cell{2, 2}}) lv.tap(cellPath(c));  // far, the gap, two diagonals
    EXPECT_EQ(board(), before);
    EXPECT_EQ(lv.count(kButton), 4);
}

TEST_F(GS52Test, ATileBesideTheGapSlidesIntoIt) {
    gapAt({1, 1});
    // gapAt left this cell solved, so the tile is 9 and Cell5 must show tile9 after the slide.
    const int tile = at({1, 2});
    lv.tap(cellPath({1, 2}));
    EXPECT_EQ(at({1, 1}), tile);
    EXPECT_EQ(at({1, 2}), 0);
    EXPECT_EQ(level->emptyCell(), (Cell{1, 2}));
    EXPECT_EQ(lv.component<Image>("Cell9")->color.a, 0.0f);
    EXPECT_EQ(lv.component<Image>("Cell5")->sprite.path, "levels/gs52/tile" + std::to_string(tile));
}

TEST_F(GS52Test, ThePressThatCompletesTheOrderWinsAndLaterPressesDoNothing) {
    gapAt({1, 0});
    lv.tap(cellPath({0, 1}));  // not beside the gap
    EXPECT_FALSE(lv.won());
    lv.tap(cellPath({0, 0}));  // slides tile 1 home, the gap home to (0, 0)
    EXPECT_TRUE(lv.won());
    EXPECT_TRUE(level->isWin);
    EXPECT_EQ(level->emptyCell(), (Cell{0, 0}));
    const std::size_t sounds = lv.sounds.size();
    // Play is switched back on so that the status cannot be what stops the next press. Cell 1 lies
    // beside the gap at (0, 0), so without the level's own guard it would slide.
    ControlGames::inS = ControlGames::GAMES_PLAY;
    level->btnID(1);
    EXPECT_EQ(lv.sounds.size(), sounds);
    EXPECT_TRUE(level->solved());
}

TEST_F(GS52Test, UndoingTheWalkSolvesTheBoard) {
    // Seven cells are six steps plus the starting cell. Stopping here also keeps undoWalk from an
    // empty walk.
    ASSERT_GE(level->walk().size(), 7u) << "at least the six steps from corner to corner";
    EXPECT_EQ(level->walk().front(), (Cell{0, 0}));
    undoWalk(*level, lv);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS52Test, ATagOffTheBoardIsATemplateFaultAndPlaysNothing) {
    const auto before = board();
    LogCapture log;
    level->btnID(16);
    level->btnID(-1);
    EXPECT_EQ(log.count("template fault: no cell with tag"), 2);
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(lv.sounds.empty());
}

TEST(GS52Walk, AnyEmptyValueStartsWhereItsCellIsAndEndsUnsolved) {
    // With the empty value 15 the walk once began at (0, 0), where nothing was empty, and its
    // end test held after one step: the board started solved and the first press won.
    struct Case { int empty; Cell end; };
    // Each end is the corner farthest from the empty value's home: 3 lives at (3, 0) and ends at
    // (0, 3), 15 lives at (3, 3) and ends at (0, 0).
    for (Case c : {Case{0, {3, 3}}, Case{15, {0, 0}}, Case{5, {3, 3}}, Case{3, {0, 3}}}) {
        SCOPED_TRACE(c.empty);
        LevelFixture lv{52, 7};
        GS52* g = lv.component<GS52>();
        ASSERT_NE(g, nullptr);
        g->mItemNull = c.empty;
        // The walk made on loading used the old empty value, so start() has to run again.
        g->start();
        EXPECT_FALSE(g->solved());
        EXPECT_EQ(g->emptyCell(), c.end);
        EXPECT_EQ(g->walk().front(), (Cell{c.empty % 4, c.empty / 4}));
        EXPECT_TRUE(solvable(g->arrValue, c.empty));
        // Picks a cell beside the gap so that the press really slides a tile: (1, 0) for a gap at
        // (0, 0), (3, 2) for one at (3, 3).
        lv.tap(cellPath(c.end == Cell{0, 0} ? Cell{1, 0} : Cell{c.end.x, c.end.y == 0 ? 1 : c.end.y - 1}));
        EXPECT_FALSE(lv.won()) << "the first press does not win";
    }
}

TEST(GS52Walk, ManySeedsGiveSolvableUnsolvedBoards) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        LevelFixture lv{52, seed};
        GS52* g = lv.component<GS52>();
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->solved());
        EXPECT_TRUE(solvable(g->arrValue, 0));
        // The 7 leaves room for the starting cell and up to six steps to the far corner.
        EXPECT_LE(g->walk().size(), static_cast<std::size_t>(GS52::kWalkSteps) + 7);
    }
}

TEST_F(GS52Test, AnEmptyValueOffTheBoardOrShortListsRefuseTheBoard) {
    struct Case { int empty; std::size_t images, sprites; const char* fault; };
    for (Case c : {Case{16, 16, 16, "mItemNull"}, Case{-1, 16, 16, "mItemNull"}, Case{0, 15, 16, "arrObj has 15"},
                   Case{0, 16, 3, "arrS has 3"}}) {
        SCOPED_TRACE(c.fault);
        LevelFixture fresh{52};
        GS52* g = fresh.component<GS52>();
        ASSERT_NE(g, nullptr);
        g->mItemNull = c.empty;
        g->arrObj.resize(c.images);
        g->arrS.resize(c.sprites);
        LogCapture log;
        g->start();
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(c.fault), std::string::npos) << log.errors()[0];
        fresh.sounds.clear();
        // On a working board even a press that moves nothing clicks, so silence shows that the
        // press was turned down.
        g->btnID(14);
        EXPECT_TRUE(fresh.sounds.empty()) << "presses do nothing";
        EXPECT_FALSE(fresh.won());
    }
}

} // namespace
} // namespace qv::test
