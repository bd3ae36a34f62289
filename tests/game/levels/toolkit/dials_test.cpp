/*
 * Checks the two functions the dials rest on: nextFace steps a value on and wraps it at the face
 * count, and showsAnswer compares the dials with an answer list.
 */
#include "levels/toolkit/dials.h"
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Dials, TurnOnAndWrapAfterTheLastFace) {
    struct Case { int value, faces, next; };
    // Four faces are numbered 0 to 3, so 3 wraps to 0, and a dial with one face stays on 0.
    for (Case c : {Case{0, 4, 1}, Case{2, 4, 3}, Case{3, 4, 0}, Case{9, 10, 0}, Case{0, 1, 0}}) {
        EXPECT_EQ(nextFace(c.value, c.faces), c.next) << c.value << " of " << c.faces;
    }
    int value = 7;
    for (int i = 0; i < 10; ++i) value = nextFace(value, 10);
    EXPECT_EQ(value, 7) << "ten turns of a ten-face wheel come back to the start";
}

TEST(Dials, SolvedOnlyWhenEveryDialShowsItsAnswer) {
    EXPECT_TRUE(showsAnswer({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(showsAnswer({1, 2}, {1, 2, 9})) << "answer entries past the dials are not compared";
    EXPECT_FALSE(showsAnswer({1, 2, 3}, {1, 2, 4}));
    EXPECT_FALSE(showsAnswer({0, 2, 3}, {1, 2, 3}));
    EXPECT_FALSE(showsAnswer({1, 2, 3}, {1, 2})) << "a short answer never matches";
}

} // namespace
} // namespace qv
