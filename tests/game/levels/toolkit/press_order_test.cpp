/*
 * Checks how presses are judged against a code given as a list. judgePress gives a verdict for a
 * count and a press, and countPress also moves the caller's count on after a right one.
 */
#include "levels/toolkit/press_order.h"
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PressOrder, APressIsJudgedByTheEntryAtTheCountAndNeverReadsPastTheEnd) {
    const std::vector<int> answer = {2, 0, 1};
    struct Case { int sofar, pressed; OrderPress verdict; };
    // With the code 2, 0, 1, a count of 1 is judged by entry 1, so pressing 0 is right. Counts of
    // 3 and 7 lie past the last entry and give Complete, while a negative count gives Wrong.
    for (Case c : {Case{0, 2, OrderPress::Right}, Case{0, 0, OrderPress::Wrong}, Case{1, 0, OrderPress::Right},
                   Case{2, 1, OrderPress::Right}, Case{2, 2, OrderPress::Wrong}, Case{3, 1, OrderPress::Complete},
                   Case{7, 2, OrderPress::Complete}, Case{-1, 2, OrderPress::Wrong}}) {
        EXPECT_EQ(judgePress(answer, c.sofar, c.pressed), c.verdict) << c.sofar << ", " << c.pressed;
    }
    EXPECT_EQ(judgePress({}, 0, 0), OrderPress::Complete) << "an empty code has nothing to judge by";
}

TEST(PressOrder, OnlyARightPressMovesTheCountOn) {
    const std::vector<int> answer = {1, 1, 0};
    int sofar = 0;
    EXPECT_EQ(countPress(answer, sofar, 1), OrderPress::Right);
    EXPECT_EQ(countPress(answer, sofar, 0), OrderPress::Wrong);
    EXPECT_EQ(sofar, 1) << "the level decides what a wrong press undoes";
    EXPECT_EQ(countPress(answer, sofar, 1), OrderPress::Right);
    EXPECT_EQ(countPress(answer, sofar, 0), OrderPress::Right);
    EXPECT_EQ(countPress(answer, sofar, 0), OrderPress::Complete);
    EXPECT_EQ(sofar, 3);
}

} // namespace
} // namespace qv
