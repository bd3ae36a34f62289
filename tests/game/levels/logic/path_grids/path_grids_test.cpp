/*
 * Plays levels 34 and 60 on their real templates: path puzzles in which a full path presses each
 * cell once and a press decides which cells may come next. The moves are read from the template
 * and given to fullPath, and the path it finds is then tapped on the live level. Cells are
 * numbered by tag, row by row and four to a row, so tag 9 is (1, 2). Other cases tap short fixed
 * paths to check marks, sounds and the restart after a dead end, or spoil the template, call
 * start() again and expect one error and no board.
 */
#include "game/levels/errors_while.h"
#include "game/levels/level_fixture.h"
#include "levels/logic/path_grids/gs34.h"
#include "levels/logic/path_grids/gs60.h"
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace qv::test {
namespace {

/// A path through every cell of `g`, from `start`, where `next(cell, visited)` lists the
/// cells the rules allow after `cell`; empty when there is none. Depth-first, so it searches
/// the template's own rules and not a path written down beside them.
std::vector<int> fullPath(const Grid& g, int start, const std::function<std::vector<int>(int, const std::vector<bool>&)>& next) {
    std::vector<int> path{start};
    std::vector<bool> visited(static_cast<std::size_t>(g.cells()), false);
    // The start counts as visited from the outset, so no path can come back to it; path and
    // visited change together from here on.
    visited[static_cast<std::size_t>(start)] = true;
    // A std::function and not auto, because the lambda calls itself by name. It holds path,
    // visited and itself by reference, which is fine as it is not used after this call returns.
    std::function<bool()> grow = [&]() {
        if (static_cast<int>(path.size()) == g.cells()) return true;
        // The list is made from visited as it stands at this depth. Deeper calls change visited
        // but undo their marks before they return false, so the remaining entries are still open
        // when their turn comes.
        for (int n : next(path.back(), visited)) {
            visited[static_cast<std::size_t>(n)] = true;
            path.push_back(n);
            // Success returns before the undo below, which leaves the whole path in place for the
            // caller.
            if (grow()) return true;
            path.pop_back();
            visited[static_cast<std::size_t>(n)] = false;
        }
        return false;
    };
    // A failed search has cut path back to the start alone, so an empty vector is returned to tell
    // failure from a path of one cell.
    return grow() ? path : std::vector<int>{};
}

// ---- Level 34: the mole's lawn -------------------------------------------------------

class MoleLawn : public ::testing::Test {
protected:
    LevelFixture lv{34};
    // Must stay declared after lv: members are initialized in order of declaration, and this one
    // is looked up in the running level.
    GS34* level = lv.component<GS34>();
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the bodies use level without
        // testing it again.
        ASSERT_NE(level, nullptr);
        // Drops what was heard while the level came up, so the counts below hold only the sounds
        // of the test's own taps.
        lv.sounds.clear();
    }
    void tapCell(int tag) { lv.tap("Cell" + std::to_string(tag)); }
    int state(int tag) const { return level->stateOf(level->grid().cellOf(tag)); }
    std::vector<int> states() const {
        std::vector<int> all;
        // Filled in tag order, so an index into the result is a tag and the whole board compares
        // with one expected vector.
        for (int tag = 0; tag < level->grid().cells(); ++tag) all.push_back(state(tag));
        return all;
    }
    /// The template's moves from a cell, to the cells not yet visited.
    std::vector<int> movesFrom(int tag, const std::vector<bool>& visited) const {
        std::vector<int> to;
        for (Vec2 m : level->arrNeibor) {
            const Cell n = level->grid().cellOf(tag) + Cell{static_cast<int>(m.x), static_cast<int>(m.y)};
            // The inside test has to come first: a cell off the lawn has no tag of its own to look
            // up in visited.
            if (level->grid().inside(n) && !visited[static_cast<std::size_t>(level->grid().tagOf(n))]) to.push_back(level->grid().tagOf(n));
        }
        return to;
    }
    /// Down one row is not a move here: rows 0, 1, 2 ... in turn leave the mole stuck.
    const std::vector<int> kStuck = {0, 1, 2, 3, 11, 7, 6, 5, 4, 12, 13, 14, 15};
};

TEST_F(MoleLawn, TheTemplatesMovesAdmitATourFromTheCornerAndPlayingItWins) {
    // The level starts with tag 0 as its only candidate, so the search starts there too.
    const std::vector<int> tour = fullPath(level->grid(), 0, [&](int t, const std::vector<bool>& v) { return movesFrom(t, v); });
    ASSERT_EQ(static_cast<int>(tour.size()), level->grid().cells()) << "no tour of the lawn from (0, 0)";
    for (std::size_t k = 0; k < tour.size(); ++k) {
        ASSERT_FALSE(lv.won()) << "won early, before cell " << k;
        // Ties the search to the game: each cell that movesFrom allowed must also be one the level
        // itself offers at that step.
        ASSERT_EQ(state(tour[k]), GS34::CELL_CANDIDATE) << "step " << k;
        tapCell(tour[k]);
    }
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), level->grid().cells()) << "every accepted press plays the button sound";
    // The winning press still drew the board: the last cell shows the mole.
    EXPECT_EQ(lv.component<Image>("Cell" + std::to_string(tour.back()))->sprite, level->arrSpri[3]);
    // The first cell was left behind by the second press, so it has the visited look, arrSpri[4],
    // while arrSpri[3] marks only where the mole stands.
    EXPECT_EQ(lv.component<Image>("Cell" + std::to_string(tour.front()))->sprite, level->arrSpri[4]);
}

TEST_F(MoleLawn, OnlyTheCornerStartsAndOtherPressesOnlyPlayTheSound) {
    std::vector<int> expected(16, GS34::CELL_EMPTY);
    expected[0] = GS34::CELL_CANDIDATE;
    EXPECT_EQ(states(), expected);
    // None of these is a candidate before the first press, yet each is heard: on this level the
    // button sound does not depend on the press being accepted.
    for (int tag : {1, 4, 5, 15}) tapCell(tag);
    EXPECT_EQ(states(), expected);
    EXPECT_EQ(lv.count("sounds/button"), 4);
    // Empty squares keep the checkerboard: even and odd squares differ.
    EXPECT_EQ(lv.component<Image>("Cell1")->sprite, level->arrSpri[1]);
    // The look follows column plus row, not the tag: tag 5 is odd, but (1, 1) adds up to 2 and
    // takes the even picture.
    EXPECT_EQ(lv.component<Image>("Cell5")->sprite, level->arrSpri[0]);
    EXPECT_EQ(lv.component<Image>("Cell0")->sprite, level->arrSpri[2]);
}

TEST_F(MoleLawn, CandidatesNotTakenAreEmptyAgainAndMovesOntoTheEdgeOrThePathAddNothing) {
    tapCell(0);
    // From the corner: right, and two rows down; left and up lie off the lawn.
    EXPECT_EQ(state(0), GS34::CELL_CURRENT);
    EXPECT_EQ(state(1), GS34::CELL_CANDIDATE);
    EXPECT_EQ(state(8), GS34::CELL_CANDIDATE);
    // Moving to (1, 0) makes a new set of candidates: (2, 0) to the right, tag 2, and (1, 2) two
    // rows down, tag 9. Tag 8 belonged to the corner's set and must be cleared.
    tapCell(1);
    EXPECT_EQ(state(0), GS34::CELL_VISITED);
    EXPECT_EQ(state(8), GS34::CELL_EMPTY) << "the move not taken";
    EXPECT_EQ(state(2), GS34::CELL_CANDIDATE);
    EXPECT_EQ(state(9), GS34::CELL_CANDIDATE);
    tapCell(9);  // (1, 2): left (0, 2) comes back as a candidate; up (1, 1) too.
    EXPECT_EQ(state(8), GS34::CELL_CANDIDATE);
    EXPECT_EQ(state(5), GS34::CELL_CANDIDATE);
    tapCell(5);  // (1, 1): up leads back onto the visited (1, 0), down two to the empty (1, 3).
    EXPECT_EQ(state(1), GS34::CELL_VISITED) << "a visited cell never becomes a candidate";
    EXPECT_EQ(state(9), GS34::CELL_VISITED);
    EXPECT_EQ(state(13), GS34::CELL_CANDIDATE);
}

TEST_F(MoleLawn, AStuckLawnWaitsASecondAndAWaitEndingExactlyOnZeroResetsIt) {
    // The path goes right along row 0, two down from 3 to 11, up to 7, left along row 1 to 4, two
    // down to 12 and right to 15. There left (14) and up (11) are visited and the other moves
    // leave the lawn, so it is stuck with 8, 9 and 10 never reached.
    for (int tag : kStuck) tapCell(tag);
    ASSERT_FALSE(lv.won());
    for (int tag = 0; tag < 16; ++tag) EXPECT_NE(state(tag), GS34::CELL_CANDIDATE) << tag;
    ASSERT_TRUE(level->timeResetGames.running);
    lv.sounds.clear();
    tapCell(8);  // an empty square: only the sound while the reset is pending
    EXPECT_EQ(state(8), GS34::CELL_EMPTY);
    EXPECT_EQ(lv.count("sounds/button"), 1);
    // Run the rest down in halves of what is left, so the last step lands exactly on 0.
    level->timeResetGames.left = 1.0f;
    // 1.0 and 0.5 are exact in binary, so two steps leave exactly 0 with no rounding remainder. A
    // countdown that ended only below 0 would still be running after the second step.
    level->update(0.5f);
    EXPECT_EQ(state(15), GS34::CELL_CURRENT) << "half a second in, the stuck path still shows";
    level->update(0.5f);
    std::vector<int> fresh(16, GS34::CELL_EMPTY);
    fresh[0] = GS34::CELL_CANDIDATE;
    EXPECT_EQ(states(), fresh);
    EXPECT_FALSE(level->timeResetGames.running);
    EXPECT_EQ(lv.component<Image>("Cell15")->sprite, level->arrSpri[0]) << "drawn again, as an even square";
}

TEST_F(MoleLawn, TheResetComesAboutOneSecondOfPlayAfterTheStuckPress) {
    for (int tag : kStuck) tapCell(tag);
    // 0.9 and then 1.1 seconds in all bracket the one-second wait, which leaves room for the
    // length of a frame on either side.
    lv.f.seconds(0.9f);
    EXPECT_EQ(state(15), GS34::CELL_CURRENT);
    lv.f.seconds(0.2f);
    EXPECT_EQ(state(0), GS34::CELL_CANDIDATE);
    EXPECT_EQ(state(15), GS34::CELL_EMPTY);
    tapCell(0);
    EXPECT_EQ(state(0), GS34::CELL_CURRENT) << "the lawn plays again";
}

TEST(MoleLawnTemplate, ATemplateItCannotDrawIsRefusedOnceAndPressesChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(GS34&)> spoil;
    };
    // Each case breaks one thing only. Four looks leave indices 0 to 3, so the visited look at
    // index 4 is gone; half a cell would be cut to 0 by a cast to int and become a move that stays
    // where it is.
    const std::vector<Case> cases = {
        {"four looks", [](GS34& l) { l.arrSpri.resize(4); }},
        {"a cell image short", [](GS34& l) { l.arrImg.pop_back(); }},
        {"a move of half a cell", [](GS34& l) { l.arrNeibor[0] = {0.5f, 0}; }},
        {"no columns", [](GS34& l) { l.numW = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFixture lv{34};
        GS34* level = lv.component<GS34>();
        ASSERT_NE(level, nullptr);
        c.spoil(*level);
        EXPECT_EQ(errorsWhile([&] { level->start(); }).size(), 1u);
        level->btnGames(0);
        // The corner was a candidate when the level first came up, so -1 shows that the refused
        // start left no earlier board to play on.
        EXPECT_EQ(level->stateOf({0, 0}), -1);
        EXPECT_FALSE(lv.won());
    }
}

// ---- Level 60: the stepping stones --------------------------------------------------

class SteppingStones : public ::testing::Test {
protected:
    LevelFixture lv{60};
    GS60* level = lv.component<GS60>();
    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void tapStone(int tag) { lv.tap("Stone" + std::to_string(tag)); }
    int state(int tag) const { return level->stateOf(level->grid().cellOf(tag)); }
    Object* marker(int tag) { return lv.find("Stone" + std::to_string(tag) + "/Arrow"); }
    /// The unvisited cells on a cell's ray, by the template's directions.
    std::vector<int> rayFrom(int tag, const std::vector<bool>& visited) const {
        std::vector<int> to;
        // Two lookups: arrIDir gives the stone's index into arrDir, and that entry is the step in
        // columns and rows.
        const Vec2 d = level->arrDir[static_cast<std::size_t>(level->arrIDir[static_cast<std::size_t>(tag)])];
        const Cell step{static_cast<int>(d.x), static_cast<int>(d.y)};
        // Visited stones are skipped but do not end the ray; only the edge does. The loop relies
        // on a step other than (0, 0), since otherwise q would stay inside forever.
        for (Cell q = level->grid().cellOf(tag) + step; level->grid().inside(q); q = q + step)
            if (!visited[static_cast<std::size_t>(level->grid().tagOf(q))]) to.push_back(level->grid().tagOf(q));
        return to;
    }
    std::vector<int> pathFrom(int start) const {
        return fullPath(level->grid(), start, [&](int t, const std::vector<bool>& v) { return rayFrom(t, v); });
    }
};

TEST_F(SteppingStones, OneStartHasAFullPathItIsTheStoneNoArrowPointsAtAndPlayingItWins) {
    std::vector<int> starts;
    // All sixteen stones are tried because, unlike the lawn, any stone may be pressed first.
    for (int tag = 0; tag < 16; ++tag)
        if (!pathFrom(tag).empty()) starts.push_back(tag);
    std::set<int> pointedAt;
    // Nothing is marked visited here, so each ray is taken whole. A stone on no ray can't be
    // entered from another one, so a full path can only begin with it.
    for (int tag = 0; tag < 16; ++tag)
        for (int q : rayFrom(tag, std::vector<bool>(16, false))) pointedAt.insert(q);
    std::vector<int> unpointed;
    for (int tag = 0; tag < 16; ++tag)
        if (!pointedAt.count(tag)) unpointed.push_back(tag);
    ASSERT_EQ(starts.size(), 1u) << "exactly one stone starts a full path";
    EXPECT_EQ(unpointed, starts) << "the hint's rule finds it";
    const std::vector<int> path = pathFrom(starts[0]);
    for (std::size_t k = 0; k < path.size(); ++k) {
        ASSERT_FALSE(lv.won()) << "won before stone " << k;
        ASSERT_EQ(state(path[k]), level->inSel) << "step " << k;
        tapStone(path[k]);
        // inIC counts the accepted presses, so it is one more than the index of the stone just
        // pressed.
        EXPECT_EQ(level->inIC, static_cast<int>(k) + 1);
        EXPECT_FALSE(marker(path[k])->activeSelf());
        EXPECT_EQ(lv.component<Image>("Stone" + std::to_string(path[k]))->sprite, level->mS_On);
    }
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 0) << "the stones play no sound of their own";
}

TEST_F(SteppingStones, ARayPassesOverPressedStonesToTheOnesBeyond) {
    // (2, 3) points up-right to (3, 2), which points down to (3, 3), which points up past (3, 2).
    for (int tag : {14, 11, 15}) tapStone(tag);
    // Tag 11 lies on the ray of 15 between it and 7, and must stay pressed instead of becoming
    // selectable again.
    EXPECT_EQ(state(11), GS60::CELL_PRESSED);
    EXPECT_EQ(state(7), level->inSel);
    EXPECT_EQ(state(3), level->inSel);
    const std::set<int> touched = {3, 7, 11, 14, 15};
    for (int tag = 0; tag < 16; ++tag) {
        // The first press ends the free choice of a start: stones off the current ray go back to
        // inNormal.
        if (!touched.count(tag)) {
            EXPECT_EQ(state(tag), level->inNormal) << tag;
        }
    }
}

TEST_F(SteppingStones, AStoneThatIsNotSelectableDoesNothingAndPlaysNothing) {
    tapStone(14);
    lv.sounds.clear();
    // Stone 14 points only at 11, so stone 0 is not selectable now, though it was before the first
    // press.
    tapStone(0);
    EXPECT_EQ(state(0), level->inNormal);
    EXPECT_EQ(level->inIC, 1);
    EXPECT_TRUE(marker(0)->activeSelf());
    EXPECT_TRUE(lv.sounds.empty());
}

TEST_F(SteppingStones, StuckEarlyTheStonesStartAgainASecondLater) {
    // (3, 0) points left, (0, 0) right: its ray holds (1, 0), (2, 0) and the pressed (3, 0);
    // (2, 0) points right, at the pressed (3, 0) only.
    for (int tag : {3, 0, 2}) tapStone(tag);
    // Three of sixteen stones are pressed, so this dead end is not a win and must lead to the
    // restart.
    EXPECT_EQ(level->inIC, 3);
    for (int tag = 0; tag < 16; ++tag) EXPECT_NE(state(tag), level->inSel) << tag;
    lv.f.seconds(0.9f);
    EXPECT_FALSE(marker(2)->activeSelf());
    lv.f.seconds(0.2f);
    EXPECT_EQ(level->inIC, 0);
    // The restart undoes all that a press changed: the count, the state, the arrow and the
    // picture. Every stone may be the first again.
    for (int tag = 0; tag < 16; ++tag) {
        EXPECT_EQ(state(tag), level->inSel) << tag;
        EXPECT_TRUE(marker(tag)->activeSelf()) << tag;
        EXPECT_EQ(lv.component<Image>("Stone" + std::to_string(tag))->sprite, level->mS_Off);
    }
    EXPECT_FALSE(lv.won());
}

TEST(SteppingStonesTemplate, AStandingStillDirectionOrAStoneWithoutItsArrowIsRefused) {
    struct Case {
        const char* what;
        std::function<void(GS60&, LevelFixture&)> spoil;
    };
    // Each case spoils one entry. Index 8 lies past the end of arrDir, and the Pond image stands
    // in for a stone's image but has no Arrow child to hide.
    const std::vector<Case> cases = {
        {"a direction (0, 0)", [](GS60& l, LevelFixture&) { l.arrDir[2] = {0, 0}; }},
        {"a direction of a cell and a half", [](GS60& l, LevelFixture&) { l.arrDir[0] = {1.5f, 0}; }},
        {"a direction index past the list", [](GS60& l, LevelFixture&) { l.arrIDir[5] = 8; }},
        {"a stone image without a marker", [](GS60& l, LevelFixture& lv) { l.arrImg[5] = lv.component<Image>("Pond"); }},
        {"fifteen stones", [](GS60& l, LevelFixture&) { l.arrImg.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFixture lv{60};
        GS60* level = lv.component<GS60>();
        ASSERT_NE(level, nullptr);
        c.spoil(*level, lv);
        EXPECT_EQ(errorsWhile([&] { level->start(); }).size(), 1u);
        // A press on a stone whose direction stands still would never leave its ray.
        level->btnGames(8);
        // Stone 5 is the one whose direction index or image two of the cases spoil, so its press
        // would reach the bad entry if the level had not been refused.
        level->btnGames(5);
        EXPECT_EQ(level->inIC, 0);
        // (0, 2) is tag 8, the first stone pressed above; -1 means the refused level holds no
        // state for it at all.
        EXPECT_EQ(level->stateOf({0, 2}), -1);
    }
}

} // namespace
} // namespace qv::test
