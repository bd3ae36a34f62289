#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs48.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 48: the keys 1 to 4 pressed in the alphabetical order of their names: FOUR, ONE,
// THREE, TWO; each right press puts the next word card into the list.
TEST(GS48Words, TheCardsAreHiddenAtStartAndShownOnePerRightPressUntilAWrongOneHidesThemSilently) {
    LevelFixture lv{48};
    auto shown = [&] {
        std::vector<bool> s;
        for (int i = 0; i < 4; ++i) s.push_back(lv.find("Word" + std::to_string(i))->activeSelf());
        return s;
    };
    EXPECT_EQ(shown(), std::vector<bool>(4, false));
    lv.tap("Key3");  // 4: FOUR
    lv.tap("Key0");  // 1: ONE
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    lv.sounds.clear();
    lv.tap("Key1");  // 2: TWO before THREE
    EXPECT_EQ(shown(), std::vector<bool>(4, false));
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
}

TEST(GS48Words, CountingOrderIsNotTheAnswer) {
    LevelFixture lv{48};
    for (const char* key : {"Key0", "Key1", "Key2", "Key3"}) lv.tap(key);
    EXPECT_FALSE(lv.won());
}

} // namespace
} // namespace qv::test
