/*
 * Tests a two-wheel lock beside a calendar page that suggests wrong codes. Taps turn the wheels,
 * and the tests compare ObjPass::arrValue, the digits shown, the flip sounds and the win.
 */
#include "game/levels/level_fixture.h"
#include "levels/toolkit/obj_pass.h"
#include "platform/ui/text.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Turns each wheel on from where it stands, so the digits come out as given only on a fresh level
// with both wheels at 0. Wheel0 is finished before Wheel1: 21 is reached through 10 and 20 and
// never passes 12.
void setWheels(LevelFixture& lv, const std::vector<int>& digits) {
    for (std::size_t w = 0; w < digits.size(); ++w)
        for (int k = 0; k < digits[w]; ++k) lv.tap("Box/Wheel" + std::to_string(w));
}

TEST(GS22, OnlyTwelveOpensTheCounterNotFebruaryAloneNorTheDaysOnThePage) {
    struct Case {
        std::vector<int> code;
        bool wins;
    };
    // 01: only February; 28: the days on the page; 12: every month has a 28th day.
    const std::vector<Case> cases = {{{0, 1}, false}, {{2, 8}, false}, {{2, 1}, false}, {{1, 2}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.code));
        // A new level for each code puts the wheels back to 0 and clears an earlier win.
        LevelFixture lv{22};
        setWheels(lv, c.code);
        EXPECT_EQ(lv.won(), c.wins);
        EXPECT_EQ(lv.component<Text>("Box/Wheel0/Digit")->text, std::to_string(c.code[0]));
        EXPECT_EQ(lv.component<Text>("Box/Wheel1/Digit")->text, std::to_string(c.code[1]));
    }
}

TEST(GS22, TheWheelsStartAtZeroAndEachTurnFlipsWithTheLevelsOwnClip) {
    LevelFixture lv{22};
    ObjPass* pass = lv.component<ObjPass>("Box");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->arrValue, (std::vector<int>{0, 0}));
    EXPECT_EQ(lv.component<Text>("Box/Wheel0/Digit")->text, "0");
    lv.tap("Box/Wheel1");
    lv.tap("Box/Wheel1");
    EXPECT_EQ(lv.count("levels/gs22/flip"), 2);
    // Only the tapped wheel moves, one digit a tap.
    EXPECT_EQ(pass->arrValue, (std::vector<int>{0, 2}));
}

TEST(GS22, TheCalendarShowsFebruaryWithItsTwentyEightDaysAndNoMore) {
    // The page is the fair lure: it shows exactly one month and exactly 28 days.
    LevelFixture lv{22};
    EXPECT_EQ(lv.component<Text>("Calendar/Month")->text, "FEBRUARY");
    EXPECT_EQ(lv.component<Text>("Calendar/Day28")->text, "28");
    EXPECT_EQ(lv.find("Calendar/Day29"), nullptr);
    // The page is a picture: pressing it changes nothing.
    lv.tap("Calendar");
    EXPECT_EQ(lv.component<ObjPass>("Box")->arrValue, (std::vector<int>{0, 0}));
    EXPECT_EQ(lv.count("levels/gs22/flip"), 0);
}

TEST(GS22, AfterTheWinFurtherTurnsChangeNothing) {
    LevelFixture lv{22};
    setWheels(lv, {1, 2});
    ASSERT_TRUE(lv.won());
    // A turn that still counted would show 3 here.
    lv.tap("Box/Wheel1");
    EXPECT_EQ(lv.component<Text>("Box/Wheel1/Digit")->text, "2");
    int wins = 0;
    // The whole status history is counted, so a second win report would show even though won()
    // looks the same.
    for (const auto& s : lv.statuses) wins += s == "WIN";
    EXPECT_EQ(wins, 1);
}

} // namespace
} // namespace qv::test
