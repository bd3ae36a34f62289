#include "game/levels/level_fixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";
const std::string kWin = "sounds/win";

// The levels won by pressing their buttons in one order, on their real templates: how each
// answers a right press, a wrong one and the winning one.
struct OrderLevel {
    int level;
    const char* button;       // the buttons' names, without their index
    std::vector<int> answer;  // the presses that win, in order
    bool soundOnRight;        // the button sound on a right press that does not win
    bool soundOnWrong;        // the button sound on a wrong press
    bool soundOnWin;          // the button sound on the winning press, before the win sound
    float resetAfter;         // seconds from a wrong press to the reset (0: at once)
};

std::ostream& operator<<(std::ostream& os, const OrderLevel& l) { return os << "level " << l.level; }

const std::vector<OrderLevel> kLevels = {
    {20, "Lamp", {1, 0, 2, 3}, true, true, false, 0.4f},
    {39, "Stone", {1, 3, 2, 0}, true, true, true, 0},
    // Level 43 judges the code only once it is complete; until then every press is entered.
    {43, "Key", {6, 7, 3, 6}, true, true, false, 1.0f},
    {48, "Key", {3, 0, 2, 1}, true, false, false, 0},
};

class PressOrderLevels : public ::testing::TestWithParam<OrderLevel> {
protected:
    const OrderLevel& p = GetParam();
    LevelFixture lv{p.level};

    void SetUp() override { lv.sounds.clear(); }
    void press(int i) { lv.tap(std::string(p.button) + std::to_string(i)); }
    /// A button that is not the entry at k of the answer.
    int wrongAt(std::size_t k) const { return (p.answer[k] + 1) % 4; }
    void pressAnswer(std::size_t from = 0) {
        for (std::size_t k = from; k < p.answer.size(); ++k) press(p.answer[k]);
    }
};

TEST_P(PressOrderLevels, TheAnswerWinsOnItsLastPressWithTheLevelsSounds) {
    pressAnswer();
    ASSERT_TRUE(lv.won());
    const int rights = static_cast<int>(p.answer.size()) - 1;
    std::vector<std::string> heard(p.soundOnRight ? rights : 0, kButton);
    if (p.soundOnWin) heard.push_back(kButton);
    heard.push_back(kWin);
    EXPECT_EQ(lv.sounds, heard);
}

TEST_P(PressOrderLevels, AWrongPressUndoesTheProgressSoTheRestOfTheAnswerNoLongerWins) {
    press(p.answer[0]);
    press(p.answer[1]);
    lv.sounds.clear();
    press(wrongAt(2));
    EXPECT_EQ(lv.count(kButton), p.soundOnWrong ? 1 : 0);
    lv.f.seconds(p.resetAfter + 0.1f);
    pressAnswer(2);
    EXPECT_FALSE(lv.won()) << "the two right presses before the mistake still counted";
    lv.f.seconds(p.resetAfter + 0.1f);
    pressAnswer();
    EXPECT_TRUE(lv.won()) << "after the reset the whole answer wins again";
}

TEST_P(PressOrderLevels, TheFirstEntryPressedWrongDoesNotCountAsAFreshStart) {
    // Mid-way, a press of the answer's first button is wrong: it resets, it does not begin anew.
    press(p.answer[0]);
    ASSERT_NE(p.answer[1], p.answer[0]);
    press(p.answer[0]);
    lv.f.seconds(p.resetAfter + 0.1f);
    pressAnswer(1);
    EXPECT_FALSE(lv.won());
}

TEST_P(PressOrderLevels, PressesBeforePlayAndAfterTheWinDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    pressAnswer();
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
    pressAnswer();
    ASSERT_TRUE(lv.won());
    const std::size_t heard = lv.sounds.size();
    press(wrongAt(0));
    pressAnswer();
    EXPECT_EQ(lv.sounds.size(), heard);
    EXPECT_EQ(lv.count(kWin), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, PressOrderLevels, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "GS" + std::to_string(info.param.level); });

} // namespace
} // namespace qv::test
