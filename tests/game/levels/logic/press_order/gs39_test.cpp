#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs39.h"
#include <gtest/gtest.h>
#include <string>

namespace qv::test {
namespace {

// Level 39: the stones XI, IV, IX, VI pressed from the smallest number up: IV, VI, IX, XI.
TEST(GS39Stones, EachRightPressLightsTheNextLampAndAWrongOnePutsThemAllOut) {
    LevelFixture lv{39};
    GS39* level = lv.component<GS39>();
    ASSERT_NE(level, nullptr);
    auto litLamps = [&] {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += lv.component<Image>("Light" + std::to_string(i))->sprite == level->mSOn;
        return n;
    };
    auto lampLit = [&](int i) { return lv.component<Image>("Light" + std::to_string(i))->sprite == level->mSOn; };
    EXPECT_EQ(litLamps(), 0);
    lv.tap("Stone1");  // IV
    lv.tap("Stone3");  // VI
    EXPECT_TRUE(lampLit(0));
    EXPECT_TRUE(lampLit(1));
    EXPECT_EQ(litLamps(), 2) << "lit in list order, one per right press";
    lv.tap("Stone0");  // XI before IX
    EXPECT_EQ(litLamps(), 0);
    EXPECT_EQ(level->inL, 0);
}

TEST(GS39Stones, TheAlphabeticalOrderOfTheSignsIsNotTheAnswer) {
    LevelFixture lv{39};
    for (const char* stone : {"Stone1", "Stone2", "Stone3", "Stone0"}) lv.tap(stone);  // IV, IX, VI, XI
    EXPECT_FALSE(lv.won());
}

} // namespace
} // namespace qv::test
