/*
 * Tests a nine-cell digit puzzle in two ways: first its static rule, tried against every choice of
 * shape numbers, then the built level, played by taps. The board tests share a fixture that
 * empties the sound log first, so sound counts cover only a test's own taps. Cells count up from
 * 0, so a cell's answer digit is also the number of taps it needs.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/digit_equations/gs46.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

const std::vector<int> kAnswer = {5, 5, 5, 2, 2, 5, 2, 1, 5};

TEST(GS46Equations, OnlyCircleFiveSquareTwoHexagonOneMakesEveryLineTrue) {
    int solutions = 0;
    for (int circle = 0; circle < 10; ++circle)
        for (int square = 0; square < 10; ++square)
            for (int hexagon = 0; hexagon < 10; ++hexagon) {
                // Cells of one shape share a loop variable, so 1000 candidates are enough: cells
                // 0, 1, 2, 5 and 8 are circles, 3, 4 and 6 squares, 7 the hexagon.
                const std::vector<int> c = {circle, circle, circle, square, square, circle, square, hexagon, circle};
                if (GS46::equationsHold(c)) {
                    ++solutions;
                    EXPECT_EQ(c, kAnswer);
                }
            }
    EXPECT_EQ(solutions, 1);
    // One cell off its shape's number breaks the shared value even where the sums would allow it.
    for (std::size_t i = 0; i < kAnswer.size(); ++i) {
        std::vector<int> c = kAnswer;
        c[i] = (c[i] + 1) % 10;
        EXPECT_FALSE(GS46::equationsHold(c)) << "cell " << i;
    }
}

class GS46Level : public ::testing::Test {
protected:
    LevelFixture lv{46};
    GS46* level = lv.component<GS46>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void tapCell(int i, int times = 1) {
        for (int k = 0; k < times; ++k) lv.tap("Cell" + std::to_string(i));
    }
    std::string shown(int i) { return lv.component<Text>("Cell" + std::to_string(i) + "/Text")->text; }
};

TEST_F(GS46Level, ACellCountsUpFromItsStartAndPastNineBackToZero) {
    EXPECT_EQ(shown(4), "0") << "start values are shown";
    tapCell(4, 9);
    EXPECT_EQ(shown(4), "9");
    tapCell(4);
    EXPECT_EQ(shown(4), "0");
    EXPECT_EQ(level->arrValue[4], 0);
    EXPECT_EQ(lv.count("sounds/button"), 10);
}

TEST_F(GS46Level, ThePressThatCompletesTheAnswerWinsSilentlyAndLaterPressesDoNothing) {
    for (int i = 0; i < 8; ++i) tapCell(i, kAnswer[i]);
    // Cell 8 stops at 4, one tap short of its 5, so the single tap further down is the one that
    // completes the answer.
    tapCell(8, kAnswer[8] - 1);
    EXPECT_FALSE(lv.won());
    const int presses = lv.count("sounds/button");
    tapCell(8);
    EXPECT_TRUE(lv.won());
    EXPECT_TRUE(level->isWin);
    EXPECT_EQ(lv.count("sounds/button"), presses) << "the winning press plays the win sound alone";
    tapCell(0);
    EXPECT_EQ(level->arrValue, kAnswer);
}

TEST_F(GS46Level, CellsThatAlreadyHoldTheAnswerDoNotWinUntilAPress) {
    level->arrValue = kAnswer;
    lv.f.frames(10);
    EXPECT_FALSE(lv.won());
    // The hexagon goes from 1 up to 9, then 0, then 1, so only the tenth tap meets the full
    // answer.
    tapCell(7, 10);  // a full turn of the hexagon brings the answer back
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
