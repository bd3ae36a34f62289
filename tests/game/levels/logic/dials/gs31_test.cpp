#include "game/levels/level_fixture.h"
#include "levels/logic/dials/gs31.h"
#include "levels/logic/dials/gs41.h"
#include "levels/logic/dials/gs42.h"
#include "support/test_support.h"
#include "platform/ui/text.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";
const std::string kWin = "sounds/win";

// Levels 31, 41 and 42 turn word dials by the same rules with other words; every case below
// runs on each level's real template (GS31/WordDials.*, GS41/WordDials.*, GS42/WordDials.*).
class WordDials : public ::testing::TestWithParam<int> {
protected:
    LevelFixture lv{GetParam()};
    GS31* dials = lv.component<GS31>();

    void SetUp() override {
        ASSERT_NE(dials, nullptr) << "level " << GetParam() << " has no word dials";
        lv.sounds.clear();  // the music, started with the game; only the level's sounds count here
    }

    int count() const { return static_cast<int>(dials->arrValue.size()); }
    int faces() const { return static_cast<int>(dials->arrString.size()); }
    std::string dial(int i) const { return "Dial" + std::to_string(i); }
    std::string shown(int i) { return lv.component<Text>(dial(i) + "/Text")->text; }
    std::vector<std::string> row() {
        std::vector<std::string> words;
        for (int i = 0; i < count(); ++i) words.push_back(shown(i));
        return words;
    }
    /// Presses dial i until its value is `value` (at most one full turn).
    void turnTo(int i, int value) {
        for (int k = 0; k < faces() && dials->arrValue[i] != value; ++k) lv.tap(dial(i));
        ASSERT_EQ(dials->arrValue[i], value) << "dial " << i;
    }
    /// Turns every dial but the last to its answer and the last to one press before its answer.
    void toOnePressFromTheAnswer() {
        ASSERT_NE(dials->arrValue.back(), dials->arrAnswer.back()) << "the last dial starts on its answer";
        for (int i = 0; i + 1 < count(); ++i) turnTo(i, dials->arrAnswer[i]);
        const int last = count() - 1;
        turnTo(last, (dials->arrAnswer[last] + faces() - 1) % faces());
    }
};

TEST_P(WordDials, TheRowIsDrawnAtStartUpOnItsStartFacesAndStartsUnsolved) {
    ASSERT_GE(count(), 3);
    ASSERT_LE(count(), 5);
    ASSERT_GE(faces(), 3);
    ASSERT_LE(faces(), 8);
    ASSERT_GE(dials->arrText.size(), dials->arrValue.size());
    ASSERT_EQ(dials->arrAnswer.size(), dials->arrValue.size());
    EXPECT_EQ(std::set<std::string>(dials->arrString.begin(), dials->arrString.end()).size(), dials->arrString.size())
        << "two faces with one word would look alike while only one of them counts";
    for (int i = 0; i < count(); ++i) {
        ASSERT_GE(dials->arrValue[i], 0);
        ASSERT_LT(dials->arrValue[i], faces());
        ASSERT_GE(dials->arrAnswer[i], 0);
        ASSERT_LT(dials->arrAnswer[i], faces());
        // The template leaves the texts empty, so a word here was drawn by start-up.
        EXPECT_EQ(shown(i), dials->arrString[dials->arrValue[i]]) << "dial " << i;
    }
    EXPECT_NE(dials->arrValue, dials->arrAnswer);
    EXPECT_FALSE(lv.won());
}

TEST_P(WordDials, EachPressTurnsOnlyItsDialOnAndTheLastFaceWrapsToTheFirst) {
    const std::vector<int> start = dials->arrValue;
    const int turned = count() - 1;
    ASSERT_NE(start[0], dials->arrAnswer[0]) << "dial 0 off its answer keeps every press of the last dial from winning";
    // A full turn passes from the last face back to face 0 on the way.
    for (int k = 1; k <= faces(); ++k) {
        lv.tap(dial(turned));
        const int expected = (start[turned] + k) % faces();
        ASSERT_EQ(dials->arrValue[turned], expected) << "press " << k;
        EXPECT_EQ(shown(turned), dials->arrString[expected]) << "press " << k;
        for (int i = 0; i < turned; ++i) EXPECT_EQ(dials->arrValue[i], start[i]) << "dial " << i << ", press " << k;
    }
    EXPECT_EQ(dials->arrValue, start) << "a full turn comes back to the start face";
    EXPECT_EQ(lv.count(kButton), faces()) << "every press that does not win plays the button sound";
    EXPECT_FALSE(lv.won());
}

TEST_P(WordDials, ThePressThatCompletesTheRowWinsWithTheWinSoundAlone) {
    toOnePressFromTheAnswer();
    const int presses = lv.count(kButton);
    EXPECT_FALSE(lv.won());
    EXPECT_EQ(lv.count(kWin), 0);
    EXPECT_EQ(static_cast<int>(lv.sounds.size()), presses) << "only button sounds before the win";

    lv.tap(dial(count() - 1));
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(dials->arrValue, dials->arrAnswer);
    ASSERT_EQ(lv.sounds.size(), static_cast<std::size_t>(presses) + 1);
    EXPECT_EQ(lv.sounds.back(), kWin);
    EXPECT_EQ(lv.count(kButton), presses) << "the winning press plays no button sound";
}

TEST_P(WordDials, ARowThatStartsSolvedIsWonOnlyByThePressThatBringsItBack) {
    // As a template whose start faces are the answer would have it, drawn.
    dials->arrValue = dials->arrAnswer;
    for (int i = 0; i < count(); ++i) lv.component<Text>(dial(i) + "/Text")->text = dials->arrString[dials->arrAnswer[i]];
    lv.f.frames(10);
    EXPECT_FALSE(lv.won()) << "a solved row is not a win without a press";

    for (int k = 1; k < faces(); ++k) {
        lv.tap(dial(0));
        ASSERT_FALSE(lv.won()) << "press " << k << " turned dial 0 off its answer";
    }
    EXPECT_EQ(lv.count(kButton), faces() - 1);
    lv.tap(dial(0));
    EXPECT_TRUE(lv.won()) << "a full turn of dial 0 brings the row back";
    EXPECT_EQ(lv.count(kButton), faces() - 1);
}

TEST_P(WordDials, PressesBeforePlayAndAfterTheWinChangeNothingAndPlayNothing) {
    const std::vector<int> start = dials->arrValue;
    const std::vector<std::string> words = row();
    // The board's first frames, before it sets play.
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    for (int i = 0; i < count(); ++i) lv.tap(dial(i));
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(dials->arrValue, start);
    EXPECT_EQ(row(), words);
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);

    toOnePressFromTheAnswer();
    lv.tap(dial(count() - 1));
    ASSERT_TRUE(lv.won());
    const std::vector<std::string> won = row();
    const std::size_t heard = lv.sounds.size();
    for (int i = 0; i < count(); ++i) lv.tap(dial(i));
    EXPECT_EQ(dials->arrValue, dials->arrAnswer);
    EXPECT_EQ(row(), won);
    EXPECT_EQ(lv.sounds.size(), heard);
    EXPECT_TRUE(lv.won());
}

TEST_P(WordDials, APressForADialTheRowLacksIsLoggedAndChangesNothing) {
    const std::vector<int> start = dials->arrValue;
    test::LogCapture log;
    dials->btnGames(count());
    dials->btnGames(-1);
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("arrValue has no entry " + std::to_string(count())), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("arrValue has no entry -1"), std::string::npos) << errors[1];
    EXPECT_EQ(dials->arrValue, start);
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
}

INSTANTIATE_TEST_SUITE_P(GS31, WordDials, ::testing::Values(31));
INSTANTIATE_TEST_SUITE_P(GS41, WordDials, ::testing::Values(41));
INSTANTIATE_TEST_SUITE_P(GS42, WordDials, ::testing::Values(42));

// Each level's own puzzle: the quick reading (trap rows) does not win, the answer does.
struct WordPuzzle {
    int level;
    const char* why;
    std::vector<std::vector<std::string>> traps;
    std::vector<std::string> answer;
};

TEST(WordDialPuzzles, TheTrapsDoNotWinAndTheAnswerDoes) {
    const std::vector<WordPuzzle> puzzles = {
        // "When tomorrow is yesterday, it will be Friday": two days from now, so today is Wednesday.
        {31, "today is not Friday", {{"THU", "FRI", "SAT"}}, {"TUE", "WED", "THU"}},
        // An eye, a can and the sea, read out loud, say "I can see".
        {41, "the pictures' names are not what they say", {{"EYE", "CAN", "SEA"}, {"EYE", "TIN", "SEA"}},
         {"I", "CAN", "SEE"}},
        // Anna's three brothers share two sisters: Anna and one more girl.
        {42, "the picture shows only Anna of the two sisters", {{"ONE", "THREE", "FOUR"}}, {"TWO", "THREE", "FIVE"}},
    };
    for (const WordPuzzle& p : puzzles) {
        SCOPED_TRACE(p.level);
        LevelFixture lv{p.level};
        GS31* dials = lv.component<GS31>();
        ASSERT_NE(dials, nullptr);
        auto show = [&](const std::vector<std::string>& words) {
            for (std::size_t i = 0; i < words.size(); ++i) {
                const std::string path = "Dial" + std::to_string(i) + "/Text";
                for (std::size_t k = 0; k < dials->arrString.size() && lv.component<Text>(path)->text != words[i]; ++k)
                    lv.tap("Dial" + std::to_string(i));
                EXPECT_EQ(lv.component<Text>(path)->text, words[i]);
            }
        };
        for (const auto& trap : p.traps) {
            show(trap);
            EXPECT_FALSE(lv.won()) << p.why;
        }
        show(p.answer);
        EXPECT_TRUE(lv.won());
    }
}

} // namespace
} // namespace qv::test
