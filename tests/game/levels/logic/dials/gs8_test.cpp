#include "core/control_games.h"
#include "game/levels/level_fixture.h"
#include "levels/logic/dials/gs21.h"
#include "levels/logic/dials/gs8.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Levels 8, 21 and 23 turn the same row of picture dials (GS8, and GS21 built on it); the
// tables below run each shared rule on every one of their real templates.
const int kDialLevels[] = {8, 21, 23};

struct DialRow {
    explicit DialRow(int level) : lv(level) {}
    LevelFixture lv;
    GS8* row = lv.component<GS8>();

    int faces() const { return static_cast<int>(row->arrS.size()); }
    int dials() const { return static_cast<int>(row->arrValue.size()); }
    void turn(int i) { lv.tap("Dial" + std::to_string(i)); }
    /// Turns dial i until it shows face `face`: at most one round of the faces.
    void turnTo(int i, int face) {
        for (int n = 0; n < faces() && row->arrValue[static_cast<std::size_t>(i)] != face; ++n) turn(i);
        ASSERT_EQ(row->arrValue[static_cast<std::size_t>(i)], face) << "dial " << i;
    }
    /// Turns the dials to their answers one after another; the last press wins.
    void solve() {
        for (int i = 0; i < dials(); ++i) turnTo(i, row->arrAnswer[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(lv.won()) << "turning every dial to its answer did not win";
    }
    std::vector<Sprite> pictures() const {
        std::vector<Sprite> out;
        for (const auto& img : row->arrImg) out.push_back(img->sprite);
        return out;
    }
};

TEST(GS8DialRows, EveryPictureShowsItsStartFaceOnTheFirstFrameAndNoRowStartsSolved) {
    for (int level : kDialLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        DialRow t(level);
        ASSERT_NE(t.row, nullptr);
        ASSERT_GE(t.faces(), 3);
        ASSERT_LE(t.faces(), 6);
        ASSERT_GE(t.dials(), 3);
        ASSERT_LE(t.dials(), 5);
        ASSERT_GE(t.row->arrImg.size(), t.row->arrValue.size());
        ASSERT_GE(t.row->arrAnswer.size(), t.row->arrValue.size());
        for (int i = 0; i < t.dials(); ++i) {
            const auto d = static_cast<std::size_t>(i);
            ASSERT_GE(t.row->arrValue[d], 0);
            ASSERT_LT(t.row->arrValue[d], t.faces());
            ASSERT_NE(t.row->arrImg[d].get(), nullptr) << "dial " << i;
            // Level 8 draws its dials at start-up; 21 and 23 rely on their template's pictures.
            EXPECT_EQ(t.row->arrImg[d]->sprite, t.row->arrS[static_cast<std::size_t>(t.row->arrValue[d])])
                << "dial " << i;
            EXPECT_NE(t.row->arrValue[d], t.row->arrAnswer[d]) << "dial " << i << " starts on its answer";
        }
    }
}

TEST(GS8DialRows, APressTurnsOnlyItsOwnDialAndTheLastFaceTurnsBackToTheFirst) {
    for (int level : kDialLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        DialRow t(level);
        ASSERT_NE(t.row, nullptr);
        const std::vector<int> start = t.row->arrValue;
        for (int i = 0; i < t.dials(); ++i) {
            // A whole round of the faces: one face on each press, back to the start at the end.
            for (int k = 1; k <= t.faces(); ++k) {
                t.turn(i);
                std::vector<int> expected = start;
                expected[static_cast<std::size_t>(i)] = (start[static_cast<std::size_t>(i)] + k) % t.faces();
                ASSERT_EQ(t.row->arrValue, expected) << "dial " << i << " after " << k << " presses";
                EXPECT_EQ(t.row->arrImg[static_cast<std::size_t>(i)]->sprite,
                          t.row->arrS[static_cast<std::size_t>(expected[static_cast<std::size_t>(i)])]);
            }
        }
        EXPECT_FALSE(t.lv.won()) << "no row solves while only one dial is off its start";
    }
}

TEST(GS8DialRows, ARowSetToItsAnswerIsNotWonUntilAPressAndThatPressTurnsItOff) {
    for (int level : kDialLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        DialRow t(level);
        ASSERT_NE(t.row, nullptr);
        t.row->arrValue.assign(t.row->arrAnswer.begin(), t.row->arrAnswer.begin() + t.dials());
        t.lv.f.frames(10);
        EXPECT_FALSE(t.lv.won()) << "a solved row won without a press";

        t.turn(0);
        EXPECT_FALSE(t.lv.won()) << "the press turned dial 0 off its answer";
        EXPECT_EQ(t.row->arrValue[0], (t.row->arrAnswer[0] + 1) % t.faces());
        // The rest of the round brings dial 0 back: the last of these presses wins, no earlier one.
        for (int k = 1; k < t.faces() - 1; ++k) {
            t.turn(0);
            ASSERT_FALSE(t.lv.won()) << "won after " << k + 1 << " presses";
        }
        t.turn(0);
        EXPECT_TRUE(t.lv.won());
        EXPECT_EQ(t.lv.count("sounds/win"), 1);
    }
}

TEST(GS8DialRows, PressesBeforePlayAndAfterTheWinChangeNothingAndPlayNothing) {
    for (int level : kDialLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        DialRow t(level);
        ASSERT_NE(t.row, nullptr);
        auto pressEveryDialAndExpectNothing = [&](const char* when) {
            const std::vector<int> values = t.row->arrValue;
            const std::vector<Sprite> pictures = t.pictures();
            const std::size_t sounds = t.lv.sounds.size();
            for (int i = 0; i < t.dials(); ++i) t.turn(i);
            EXPECT_EQ(t.row->arrValue, values) << when;
            EXPECT_EQ(t.pictures(), pictures) << when;
            EXPECT_EQ(t.lv.sounds.size(), sounds) << when;
        };
        // The first frames of a level, before the board starts play.
        ControlGames::inS = ControlGames::GAMES_BEGIN;
        pressEveryDialAndExpectNothing("before play");
        EXPECT_FALSE(t.lv.won());
        ControlGames::inS = ControlGames::GAMES_PLAY;

        t.solve();
        pressEveryDialAndExpectNothing("after the win");
        EXPECT_EQ(t.lv.count("sounds/win"), 1);
    }
}

TEST(GS8Sound, EveryPressButTheWinningOnePlaysTheButtonSoundAndTheWinningOnePlaysOnlyTheWin) {
    DialRow t(8);
    ASSERT_NE(t.row, nullptr);
    int presses = 0;
    std::vector<std::string> lastPress;
    for (int i = 0; i < t.dials(); ++i)
        while (t.row->arrValue[static_cast<std::size_t>(i)] != t.row->arrAnswer[static_cast<std::size_t>(i)]) {
            ASSERT_LT(presses, t.dials() * t.faces());
            const std::size_t before = t.lv.sounds.size();
            t.turn(i);
            ++presses;
            lastPress.assign(t.lv.sounds.begin() + static_cast<long>(before), t.lv.sounds.end());
            if (!t.lv.won()) {
                EXPECT_EQ(lastPress, std::vector<std::string>{"sounds/button"}) << "press " << presses;
            }
        }
    ASSERT_TRUE(t.lv.won());
    EXPECT_EQ(lastPress, std::vector<std::string>{"sounds/win"}) << "the winning press";
    EXPECT_EQ(t.lv.count("sounds/button"), presses - 1);
}

// A row whose template starts a dial on a face it does not have is refused at start-up: it
// draws nothing and takes no press, so no press turns (or overflows) a value off the dial.
TEST(GS8Faults, AStartFaceOffTheDialRefusesTheRowForEveryPicturedDialLevel) {
    struct Case { int level; int start; };
    for (Case c : {Case{8, 2147483647}, Case{8, -1}, Case{21, -2147483647 - 1}, Case{23, 99}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", start face " + std::to_string(c.start));
        DialRow t(c.level);
        ASSERT_NE(t.row, nullptr);
        LogCapture log;
        Object& probe = t.lv.world().createObject("BadRow", t.lv.root());
        GS8* row = c.level == 8 ? &probe.addComponent<GS8>() : &probe.addComponent<GS21>();
        row->arrS = t.row->arrS;
        row->arrImg = t.row->arrImg;
        row->arrValue = {0, c.start};
        row->arrAnswer = {1, 0};
        const std::vector<Sprite> pictures = t.pictures();
        t.lv.f.frames(2);
        EXPECT_TRUE(row->refused());
        EXPECT_EQ(log.count("arrValue[1] is " + std::to_string(c.start) + ", outside 0 to " +
                            std::to_string(t.faces() - 1)), 1);
        EXPECT_EQ(log.count("the row takes no presses"), 1);
        EXPECT_EQ(t.pictures(), pictures) << "a refused row draws nothing";
        t.lv.sounds.clear();
        for (int i = 0; i < 3; ++i) {
            row->btnGames(0);
            row->btnGames(1);
        }
        EXPECT_EQ(row->arrValue, (std::vector<int>{0, c.start}));
        EXPECT_TRUE(t.lv.sounds.empty()) << "not even level 21's early button sound";
        EXPECT_FALSE(t.lv.won());
    }
}

} // namespace
} // namespace qv::test
