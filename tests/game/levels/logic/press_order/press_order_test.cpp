#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs30.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";
const std::string kWin = "sounds/win";

/// Where the winning press's button sound falls, if it has one.
enum class WinClick { None, BeforeWin, AfterWin };

// The levels won by pressing their buttons in one order, on their real templates: how each
// answers a right press, a wrong one and the winning one.
struct OrderLevel {
    int level;
    const char* button;       // the buttons' names, without their index
    int buttons;              // how many there are
    std::vector<int> answer;  // the presses that win, in order (meanings where `dealt`)
    bool dealt;               // the buttons get their meanings at start-up: answer entries are meanings
    std::string rightClip;    // the clip of a right press that does not win ("": none)
    bool clickOnWrong;        // the button sound on a wrong press (and no other clip)
    WinClick winClick;        // the button sound of the winning press
    float resetAfter;         // seconds from a wrong press to the reset (0: at once)
    bool againIgnored;        // a press of a button already in the chain is ignored, not wrong
};

std::ostream& operator<<(std::ostream& os, const OrderLevel& l) { return os << "level " << l.level; }

const std::vector<OrderLevel> kLevels = {
    {20, "Lamp", 4, {1, 0, 2, 3}, false, kButton, true, WinClick::None, 0.4f, false},
    // Level 29 has no answer list: its snails go in list order, from the first.
    {29, "Snail", 6, {0, 1, 2, 3, 4, 5}, false, kButton, true, WinClick::AfterWin, 0.5f, true},
    {30, "Bell", 4, {0, 1, 2, 3}, true, "levels/gs30/ding", true, WinClick::None, 0, false},
    // Level 38's win is its finished picture's, reported by the template.
    {38, "Fish", 4, {1, 3, 0, 2}, false, kButton, true, WinClick::BeforeWin, 0, false},
    {39, "Stone", 4, {1, 3, 2, 0}, false, kButton, true, WinClick::BeforeWin, 0, false},
    // Level 43 judges the code only once it is complete; until then every press is entered.
    {43, "Key", 10, {6, 7, 3, 6}, false, kButton, true, WinClick::None, 1.0f, false},
    {48, "Key", 4, {3, 0, 2, 1}, false, kButton, false, WinClick::None, 0, false},
};

class PressOrderLevels : public ::testing::TestWithParam<OrderLevel> {
protected:
    const OrderLevel& p = GetParam();
    LevelFixture lv{p.level};
    std::vector<int> presses;  // the buttons of the answer

    void SetUp() override {
        presses = p.answer;
        if (p.dealt) {
            GS30* level = lv.component<GS30>();
            ASSERT_NE(level, nullptr);
            ASSERT_EQ(static_cast<int>(level->arrValue.size()), p.buttons);
            for (int& press : presses) {
                const auto at = std::find(level->arrValue.begin(), level->arrValue.end(), press);
                ASSERT_NE(at, level->arrValue.end()) << "no button means " << press;
                press = static_cast<int>(at - level->arrValue.begin());
            }
        }
        lv.sounds.clear();
    }
    void press(int i) { lv.tap(std::string(p.button) + std::to_string(i)); }
    /// A button that is not the one of entry k of the answer.
    int wrongAt(std::size_t k) const { return (presses[k] + 1) % p.buttons; }
    void pressAnswer(std::size_t from = 0) {
        for (std::size_t k = from; k < presses.size(); ++k) press(presses[k]);
        lv.f.frames(1);  // what the template does with a finished picture it does on a frame
    }
};

TEST_P(PressOrderLevels, TheAnswerWinsOnItsLastPressWithTheLevelsSounds) {
    for (std::size_t k = 0; k + 1 < presses.size(); ++k) press(presses[k]);
    lv.f.frames(1);
    EXPECT_FALSE(lv.won()) << "not before the last press";
    press(presses.back());
    lv.f.frames(1);
    ASSERT_TRUE(lv.won());
    std::vector<std::string> heard;
    if (!p.rightClip.empty()) heard.assign(presses.size() - 1, p.rightClip);
    if (p.winClick == WinClick::BeforeWin) heard.push_back(kButton);
    heard.push_back(kWin);
    if (p.winClick == WinClick::AfterWin) heard.push_back(kButton);
    EXPECT_EQ(lv.sounds, heard);
}

TEST_P(PressOrderLevels, AWrongPressUndoesTheProgressSoTheRestOfTheAnswerNoLongerWins) {
    press(presses[0]);
    press(presses[1]);
    lv.sounds.clear();
    press(wrongAt(2));
    EXPECT_EQ(lv.sounds, p.clickOnWrong ? std::vector<std::string>{kButton} : std::vector<std::string>{});
    lv.f.seconds(p.resetAfter + 0.1f);
    pressAnswer(2);
    EXPECT_FALSE(lv.won()) << "the two right presses before the mistake still counted";
    lv.f.seconds(p.resetAfter + 0.1f);
    pressAnswer();
    EXPECT_TRUE(lv.won()) << "after the reset the whole answer wins again";
}

TEST_P(PressOrderLevels, TheFirstEntryPressedAgainDoesNotCountAsAFreshStart) {
    // Mid-way, a press of the answer's first button is no new beginning.
    ASSERT_NE(presses[1], presses[0]);
    press(presses[0]);
    lv.sounds.clear();
    press(presses[0]);
    if (p.againIgnored) {
        EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
        pressAnswer(1);
        EXPECT_TRUE(lv.won()) << "the ignored press left the chain as it was";
        return;
    }
    lv.f.seconds(p.resetAfter + 0.1f);
    pressAnswer(1);
    EXPECT_FALSE(lv.won()) << "it reset the progress";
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
