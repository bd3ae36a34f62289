#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs43.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 43: the padlock's word OPEN typed on a phone keypad, 6 7 3 6.
class GS43Lock : public ::testing::Test {
protected:
    LevelFixture lv{43};
    GS43* lock = lv.component<GS43>();

    void SetUp() override {
        ASSERT_NE(lock, nullptr);
        lv.sounds.clear();
    }
    void type(const std::vector<int>& keys) {
        for (int k : keys) lv.tap("Key" + std::to_string(k));
    }
    int lights() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += lv.find("Light" + std::to_string(i))->activeSelf();
        return n;
    }
};

TEST_F(GS43Lock, AWrongCodeShowsOnlyAfterItsLastPressAndHoldsItsLightsForASecond) {
    EXPECT_EQ(lights(), 0);
    type({1, 5, 1});  // the letters' places in the alphabet: 15, 16 ... do not fit
    EXPECT_EQ(lights(), 3) << "every press is entered, right or wrong";
    EXPECT_EQ(lv.count("sounds/button"), 3);
    type({6});
    EXPECT_EQ(lights(), 4);
    EXPECT_FALSE(lv.won());
    EXPECT_EQ(lv.count("sounds/button"), 4) << "the wrong verdict plays the button sound";

    lv.f.seconds(0.8f);
    lv.sounds.clear();
    type({6, 7});
    EXPECT_TRUE(lv.sounds.empty()) << "a complete code takes no presses until it starts over";
    EXPECT_EQ(lights(), 4);
    EXPECT_EQ(lock->arrValue, (std::vector<int>{1, 5, 1, 6}));

    lv.f.seconds(0.3f);
    EXPECT_EQ(lights(), 0);
    EXPECT_EQ(lock->inL, 0);
    type({6, 7, 3, 6});
    EXPECT_TRUE(lv.won());
}

TEST_F(GS43Lock, TheKeysWithoutLettersAndTheOtherLettersOfOPENsKeysDoNotOpenIt) {
    // 6 is M N O and 7 P Q R S: O P E N is one press per letter, never the letter's place on its key.
    for (const std::vector<int>& code : {std::vector<int>{6, 6, 6, 7}, std::vector<int>{6, 7, 3, 3}}) {
        type(code);
        lv.f.seconds(1.1f);
        EXPECT_FALSE(lv.won());
    }
}

} // namespace
} // namespace qv::test
