/*
 * Checks how a grid turns tags into cells and back, and how it lists the cells next to one. Tags
 * count along a row first, and a cell off the board is refused rather than wrapped.
 */
#include "levels/toolkit/grid.h"
#include <gtest/gtest.h>

namespace qv {
namespace {

// A board of 3 columns and 2 rows: tags 0 1 2 on row 0, 3 4 5 on row 1.
const Grid kBoard{3, 2};

TEST(Grid, ATagAndItsCellTurnIntoEachOther) {
    struct Case { int tag; Cell cell; };
    // With three columns, tag 5 is column 2 of row 1, since 1 * 3 + 2 = 5.
    for (Case c : {Case{0, {0, 0}}, Case{2, {2, 0}}, Case{3, {0, 1}}, Case{5, {2, 1}}}) {
        EXPECT_EQ(kBoard.cellOf(c.tag), c.cell) << c.tag;
        EXPECT_EQ(kBoard.tagOf(c.cell), c.tag) << c.tag;
        EXPECT_TRUE(kBoard.inside(c.cell)) << c.tag;
    }
    for (int tag : {-1, 6, 100}) EXPECT_FALSE(kBoard.inside(kBoard.cellOf(tag))) << "tag " << tag << " is off the board";
    // Column 3 of row 0 would work out as tag 3, which belongs to cell (0, 1), so the column needs
    // a check of its own.
    EXPECT_FALSE(kBoard.inside({3, 0})) << "one column too far does not wrap onto the next row";
    EXPECT_FALSE(kBoard.inside({0, -1}));
    EXPECT_EQ(kBoard.cells(), 6);
    EXPECT_FALSE((Grid{0, 4}.inside(Grid{0, 4}.cellOf(0)))) << "a board of no columns has no cells";
}

TEST(Grid, NeighboursComeInTheOrderOfTheDirectionsAndStayOnTheBoard) {
    using Cells = std::vector<Cell>;
    EXPECT_EQ(kBoard.neighbours({1, 0}), (Cells{{0, 0}, {2, 0}, {1, 1}})) << "left, right, up; none below row 0";
    EXPECT_EQ(kBoard.neighbours({0, 1}), (Cells{{1, 1}, {0, 0}}));
    EXPECT_EQ(kBoard.neighbours({2, 1}, {{1, 0}, {0, 1}}), Cells{}) << "the far corner has nothing right or up";
    EXPECT_EQ(kBoard.neighbours({0, 0}, {{1, 1}, {2, 1}, {3, 1}}), (Cells{{1, 1}, {2, 1}})) << "any offsets, a pattern";
}

} // namespace
} // namespace qv
