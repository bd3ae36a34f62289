/*
 * Plays a keypad of three digit wheels by tapping their buttons and checks the digits, the clicks
 * and the win. Each test places the keypad on the fixture's board and then runs its start-up,
 * which checks the starting digits and draws them. A press in play turns one wheel, redraws it and
 * compares all the wheels with the code. Tests compare arrValue with the drawn text, so a wheel
 * that turned without being redrawn would show up.
 */
#include "game/levels/toolkit/toolkit_fixture.h"
#include "levels/toolkit/obj_pass.h"
#include "platform/ui/text.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// A three-wheel keypad showing 9 2 5, whose code is 0 2 6; each wheel's button turns it.
struct ObjPassKeypad : ToolkitBoard {
    ObjPass* pass = nullptr;

    /// Places the keypad; `startOn` replaces its starting digits before its start-up runs.
    void placeKeypad(std::vector<int> startOn = {}) {
        Object* o = f.world().instantiate("toolkit/keypad", board);
        ASSERT_NE(o, nullptr);
        pass = o->getComponent<ObjPass>();
        ASSERT_NE(pass, nullptr);
        // The digits are replaced between creating the keypad and runStarts, because start-up is
        // what checks and draws them.
        if (!startOn.empty()) pass->arrValue = startOn;
        f.world().runStarts();
    }
    void turn(int wheel) { tap(*find("Keypad/Wheel" + std::to_string(wheel))); }
    std::string shown(int wheel) { return find("Keypad/Wheel" + std::to_string(wheel) + "/Digit")->getComponent<Text>()->text; }
    bool won() const { return ControlGames::inS == ControlGames::GAMES_WIN; }
    int clicks() const {
        int n = 0;
        // The comparison adds 1 for each matching sound and 0 for others, so the win sound is not
        // counted as a click.
        for (const auto& s : sounds) n += s == "presentation/sounds/level0";
        return n;
    }
};

TEST_F(ObjPassKeypad, EachPressTurnsItsWheelOnAndClicksAndNineWrapsToZero) {
    placeKeypad();
    EXPECT_EQ(shown(0) + shown(1) + shown(2), "925") << "start-up writes the starting digits";
    turn(0);
    EXPECT_EQ(pass->arrValue, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(shown(0), "0") << "9 turns on to 0";
    EXPECT_EQ(sounds, std::vector<std::string>{"presentation/sounds/level0"}) << "the click, and only the click";
    for (int i = 0; i < 10; ++i) turn(1);
    EXPECT_EQ(pass->arrValue[1], 2) << "ten presses bring a wheel back to its start";
    EXPECT_EQ(shown(1), "2");
    // One press on wheel 0 and ten on wheel 1 make 11 clicks.
    EXPECT_EQ(clicks(), 11);
    EXPECT_FALSE(won());
}

TEST_F(ObjPassKeypad, TheCodeIsTestedAfterEveryPressOnAnyWheel) {
    placeKeypad({0, 2, 5});  // one press from the code 0 2 6
    turn(1);                 // a wheel that was right is turned off its digit
    turn(2);
    EXPECT_EQ(pass->arrValue, (std::vector<int>{0, 3, 6}));
    EXPECT_FALSE(won()) << "every wheel counts, not only the one pressed";
    // Wheel 1 stands on 3, and eight presses take it through 9 and 0 to 1. The ninth brings it to
    // 2 and completes the code.
    for (int i = 0; i < 8; ++i) turn(1);
    EXPECT_FALSE(won()) << "wheel 1 shows 1";
    turn(1);
    EXPECT_TRUE(won()) << "the press that brings the last wheel round wins";
    EXPECT_EQ(sounds.back(), "presentation/sounds/win");
}

TEST_F(ObjPassKeypad, AKeypadStartingOnItsCodeIsWonOnlyByAPress) {
    placeKeypad({0, 2, 6});
    f.frames(30);
    EXPECT_FALSE(won()) << "the code is only looked at after a press";
    turn(0);
    EXPECT_FALSE(won());
    // The press above took wheel 0 from 0 to 1, off the code. Nine more bring it back to 0, and
    // that last press is the first to end on the code.
    for (int i = 0; i < 9; ++i) turn(0);
    EXPECT_TRUE(won());
}

TEST_F(ObjPassKeypad, APressOutsidePlayNeitherTurnsNorClicks) {
    placeKeypad();
    for (int status : {ControlGames::GAMES_BEGIN, ControlGames::GAMES_PAUSE, ControlGames::GAMES_WIN,
                       ControlGames::GAMES_LOSE}) {
        // The status is set directly, so the tap goes to the same wheel as in play and the status
        // alone makes the difference.
        ControlGames::inS = status;
        turn(2);
        EXPECT_EQ(pass->arrValue[2], 5) << "status " << status;
        EXPECT_EQ(shown(2), "5") << "status " << status;
    }
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ObjPassKeypad, TemplateFaultsAreLoggedAndChangeNothing) {
    LogCapture log;
    Object* o = f.world().instantiate("toolkit/keypad", board);
    ASSERT_NE(o, nullptr);
    pass = o->getComponent<ObjPass>();
    // The code is shortened before runStarts so that the start-up check meets it. That is why the
    // test does not use placeKeypad, which runs start-up itself.
    pass->arrAnswer = {0, 2};
    f.world().runStarts();
    EXPECT_EQ(log.count("ObjPass on 'Keypad': template fault: arrAnswer has 2 entries, at least 3 needed"), 1);
    EXPECT_FALSE(pass->refused()) << "a short code is never matched, but the wheels still turn";

    // The wheels are 0 to 2, so 3 is one past the last and -1 one before the first; each press
    // logs one line.
    pass->btnGames(3);
    pass->btnGames(-1);
    EXPECT_EQ(log.count("arrValue has no entry"), 2) << "a press on a wheel the keypad lacks is not silent";
    EXPECT_EQ(pass->arrValue, (std::vector<int>{9, 2, 5}));

    // The text is removed after start-up, so the press itself meets the missing entry: two texts
    // are left, and index 2 is just past them.
    pass->arrText.pop_back();
    pass->btnGames(2);
    EXPECT_EQ(log.count("arrText has no entry 2"), 1);
    EXPECT_FALSE(won());
}

// A starting digit that is no digit is refused at start-up: the keypad takes no press, so no
// press works from it (or overflows turning it on).
TEST_F(ObjPassKeypad, AStartValueThatIsNoDigitRefusesTheKeypadAndEveryPressIsIgnored) {
    // 10 and -1 lie just outside the digits, and adding 1 to 2147483647 would overflow an int. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs entries of one type.
    for (int bad : {10, -1, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(bad);
        // A new capture in each round keeps the counts of 1 below from including lines logged for
        // an earlier value.
        LogCapture log;
        placeKeypad({9, bad, 5});
        EXPECT_TRUE(pass->refused());
        EXPECT_EQ(log.count("arrValue[1] is " + std::to_string(bad) + ", outside 0 to 9"), 1);
        EXPECT_EQ(log.count("a start value is not a face of the dial; the row takes no presses"), 1);
        EXPECT_EQ(shown(0), "") << "a refused keypad draws nothing";
        sounds.clear();
        // Wheels 0 and 2 hold good digits but are pressed too, because one bad start value refuses
        // the whole row.
        for (int wheel : {0, 1, 2}) turn(wheel);
        EXPECT_EQ(pass->arrValue, (std::vector<int>{9, bad, 5}));
        EXPECT_TRUE(sounds.empty()) << "not even the click";
        // The old keypad is removed so that the next round's look-ups by name find the new one.
        f.world().destroy(*find("Keypad"));
        f.frames(1);
    }
}

} // namespace
} // namespace qv::test
