#include "game/levels/level_fixture.h"
#include "levels/logic/digit_equations/gs47.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

class GS47Pyramid : public ::testing::Test {
protected:
    LevelFixture lv{47};
    GS47* level = lv.component<GS47>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void tapCell(int i, int times = 1) {
        for (int k = 0; k < times; ++k) lv.tap("Cell" + std::to_string(i));
    }
    std::string shown(int i) { return lv.component<Text>("Cell" + std::to_string(i) + "/Text")->text; }
    std::vector<int> open() const {
        std::vector<int> cells;
        for (int i = 0; i < 10; ++i)
            if (level->arrIsActive[i]) cells.push_back(i);
        return cells;
    }
};

TEST_F(GS47Pyramid, TheOpenStonesHaveOneFillingAndEachOfItsNumbersIsADigit) {
    // Every way of filling the open stones with digits, tried: exactly one holds, and its
    // numbers are all a tap-counted cell can show.
    const std::vector<int> cells = open();
    ASSERT_EQ(cells.size(), 5u);
    for (int i : cells) EXPECT_LT(level->arrValue[i], 0) << "open stone " << i << " starts as ?";
    int found = 0;
    std::vector<int> c = level->arrValue;
    for (int n = 0; n < 100000; ++n) {
        int rest = n;
        for (int i : cells) {
            c[i] = rest % 10;
            rest /= 10;
        }
        if (GS47::pyramidHolds(c)) {
            ++found;
            EXPECT_EQ(c, (std::vector<int>{2, 5, 3, 4, 7, 8, 7, 15, 15, 30}));
        }
    }
    EXPECT_EQ(found, 1);
}

TEST_F(GS47Pyramid, AQuestionMarkNeverCountsAsANumber) {
    // Sums that come out right only if "?" were -1.
    EXPECT_FALSE(GS47::pyramidHolds({-1, 1, 0, 0, 0, 1, 0, 1, 1, 2}));
    EXPECT_TRUE(GS47::pyramidHolds({0, 1, 0, 0, 1, 1, 0, 2, 1, 3}));
    // On the board: everything right but one stone still open.
    level->arrValue = {2, 5, 3, 4, 7, 8, -1, 15, 15, 30};
    tapCell(4, 10);  // a full turn of a filled stone
    EXPECT_EQ(shown(4), "7");
    EXPECT_FALSE(lv.won()) << "a ? still showing";
}

TEST_F(GS47Pyramid, AnOpenStoneBecomesZeroOnItsFirstTapAndNeverShowsQuestionMarkAgain) {
    EXPECT_EQ(shown(1), "?");
    tapCell(1);
    EXPECT_EQ(shown(1), "0");
    tapCell(1, 10);
    EXPECT_EQ(shown(1), "0");
    // Any negative mark becomes 0, not one more than itself.
    level->arrValue[2] = -5;
    tapCell(2);
    EXPECT_EQ(level->arrValue[2], 0);
    EXPECT_EQ(shown(2), "0");
}

TEST_F(GS47Pyramid, AGivenStoneKeepsItsNumberAndIsSilent) {
    level->btnGames(9);
    level->btnGames(7);
    EXPECT_EQ(shown(9), "30");
    EXPECT_EQ(level->arrValue[9], 30);
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
}

TEST_F(GS47Pyramid, TheLastStoneFilledWinsWithTheWinSoundAlone) {
    const std::vector<std::pair<int, int>> plan = {{1, 5}, {2, 3}, {4, 7}, {5, 8}, {6, 7}};
    for (auto [cell, value] : plan) tapCell(cell, value + 1);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 6 + 4 + 8 + 9 + 7);
    EXPECT_EQ(lv.sounds.back(), "sounds/win");
}

} // namespace
} // namespace qv::test
