#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs20.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 20: the lamps T, S, A, R lit in the order that spells STAR.
class GS20Lamps : public ::testing::Test {
protected:
    LevelFixture lv{20};
    GS20* level = lv.component<GS20>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        lv.sounds.clear();
    }
    void press(int i) { lv.tap("Lamp" + std::to_string(i)); }
    std::vector<bool> lit() {
        std::vector<bool> on;
        for (int i = 0; i < 4; ++i) on.push_back(lv.component<Image>("Lamp" + std::to_string(i))->sprite == level->mSOn);
        return on;
    }
};

TEST_F(GS20Lamps, EveryLampStartsDarkAndARightPressLightsThePressedLamp) {
    EXPECT_EQ(lit(), std::vector<bool>(4, false));
    press(1);  // S
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(level->inL, 1);
}

TEST_F(GS20Lamps, AWrongLampShowsLitForAMomentWhilePressesWaitThenAllGoDark) {
    press(1);  // S
    press(2);  // A: wrong, T comes second
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, true, false})) << "the mistake is shown";
    EXPECT_TRUE(level->isReload.pending());
    lv.sounds.clear();
    press(0);  // T, while the reset waits
    press(1);
    EXPECT_TRUE(lv.sounds.empty()) << "presses during the pause are ignored, silently";
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, true, false}));

    lv.f.seconds(0.45f);
    EXPECT_EQ(lit(), std::vector<bool>(4, false));
    EXPECT_FALSE(level->isReload.pending());
    EXPECT_EQ(level->inL, 0);
    press(1);
    EXPECT_EQ(level->inL, 1) << "presses count again once the lamps are dark";
}

TEST_F(GS20Lamps, TheTrapWordsDoNotWin) {
    // RATS and ARTS use the same lamps in other orders.
    for (const std::vector<int>& word : {std::vector<int>{3, 2, 0, 1}, std::vector<int>{2, 3, 0, 1}}) {
        for (int i : word) press(i);
        lv.f.seconds(0.5f);
        EXPECT_FALSE(lv.won());
    }
}

} // namespace
} // namespace qv::test
