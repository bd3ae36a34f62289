/*
 * Plays level 5, a lock of four wheels, by tapping the wheels and reading their digits, the
 * tutorial step and the game status. The level's step decides which wheels take a press: none at
 * first, then wheel 0, then wheel 1, then the last two. Tests run a frame after completing a
 * guided wheel, so that the level can notice the digit and move on.
 */
#include "game/levels/level_fixture.h"
#include "levels/guided/gs5.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 5: four wheels starting on 0 0 0 0, the code 3 5 2 4 (the balloons of each colour).
struct GS5Level : ::testing::Test {
    LevelFixture lv{5};
    GS5* level = lv.component<GS5>();
    ObjPass* pass = lv.component<ObjPass>("Lock");

    std::string wheel(int i) { return "Lock/Wheel" + std::to_string(i); }
    // Each accepted tap moves the wheel on by one digit, so from 0 the number of taps is the digit
    // reached. Taps on a locked wheel change nothing.
    void turn(int i, int times = 1) {
        for (int k = 0; k < times; ++k) lv.tap(wheel(i));
    }
    bool receptive(int i) { return lv.component<Image>(wheel(i))->pointerReceptive; }
    std::vector<int> digits() { return pass->arrValue; }
    /// The step reached once the level's first second has run out.
    void toStep0() {
        // A failed assertion here only leaves this helper, and the calling test carries on.
        lv.f.seconds(1);
        ASSERT_EQ(level->mStep, 0);
    }
};

TEST_F(GS5Level, TheTemplateHasACodeToFindAndStartsOffIt) {
    ASSERT_NE(level, nullptr);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->arrAnswer, (std::vector<int>{3, 5, 2, 4}));
    ASSERT_EQ(pass->arrValue.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NE(pass->arrValue[i], pass->arrAnswer[i]) << "wheel " << i;
    // The code is the count of the balloons of each wheel's colour, in wheel order.
    std::vector<int> counted(4, 0);
    // Listed in wheel order, so counted[c] lines up with arrAnswer[c]; reordering the names breaks
    // the comparison.
    const std::vector<std::string> colours{"orange", "teal", "sun", "berry"};
    for (const auto& child : lv.find("Balloons")->children())
        for (int c = 0; c < 4; ++c)
            if (child->getComponent<Image>()->sprite.path == "levels/gs5/balloon_" + colours[c]) ++counted[c];
    EXPECT_EQ(counted, pass->arrAnswer);
}

TEST_F(GS5Level, NoWheelTurnsInTheFirstSecond) {
    lv.f.seconds(0.6f);
    EXPECT_FALSE(lv.find("HandTutorial")->activeInHierarchy()) << "the hand waits for step 0";
    for (int i = 0; i < 4; ++i) turn(i);
    // Checked after the taps, because they could take game time themselves and run into step 0.
    ASSERT_EQ(level->mStep, -1) << "the presses came before the first second ran out";
    EXPECT_EQ(digits(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(lv.count("levels/gs5/click"), 0);
}

TEST_F(GS5Level, TheHandLeadsThroughTheFirstTwoWheelsWhichThenStayOnTheirDigits) {
    toStep0();
    Object* hand = lv.find("HandTutorial");
    EXPECT_TRUE(hand->activeInHierarchy());
    EXPECT_NEAR(hand->worldPosition().x, lv.find(wheel(0))->worldPosition().x, 1e-3);
    EXPECT_NEAR(hand->worldPosition().y, lv.find(wheel(0))->worldPosition().y - 0.6f, 1e-3);
    turn(1);
    EXPECT_EQ(digits(), (std::vector<int>{0, 0, 0, 0})) << "only wheel 0 turns in step 0";

    turn(0, 3);
    lv.f.frames(1);
    EXPECT_EQ(level->mStep, 1);
    // Three clicks for three turns: the refused tap on wheel 1 made no sound.
    EXPECT_EQ(lv.count("levels/gs5/click"), 3);
    EXPECT_NEAR(hand->worldPosition().x, lv.find(wheel(1))->worldPosition().x, 1e-3);
    turn(0);
    turn(2);
    EXPECT_EQ(digits(), (std::vector<int>{3, 0, 0, 0})) << "wheel 0 is locked on its digit, wheel 2 not yet free";

    turn(1, 5);
    lv.f.frames(1);
    EXPECT_EQ(level->mStep, 2);
    EXPECT_FALSE(hand->activeInHierarchy());
    EXPECT_FALSE(receptive(0));
    EXPECT_FALSE(receptive(1));
    turn(0);
    turn(1);
    EXPECT_EQ(digits(), (std::vector<int>{3, 5, 0, 0})) << "in step 2 the guided wheels keep their digits";

    // Leaves the lock at 3 5 2 3, one short of the code, so the next tap on wheel 3 is the one
    // that completes it.
    turn(2, 2);
    turn(3, 3);
    EXPECT_FALSE(lv.won());
    turn(3);
    EXPECT_TRUE(lv.won()) << "the keypad reports the win on the press that completes the code";
}

TEST_F(GS5Level, AWheelAlreadyRightWhenItsStepBeginsPassesStraightOn) {
    // As if the player could have set them beforehand: both guided wheels on their digits.
    pass->arrValue[0] = 3;
    // The digits are written straight into the lock before the first second is over, so both
    // guided steps find their wheel already right when they begin.
    pass->arrValue[1] = 5;
    lv.f.seconds(1);
    ASSERT_GE(level->mStep, 0);
    // Gives the level time to pass through both guided steps without a press.
    lv.f.frames(2);
    EXPECT_EQ(level->mStep, 2);
    EXPECT_TRUE(receptive(2));
    EXPECT_TRUE(receptive(3));
    EXPECT_FALSE(lv.won()) << "the tutorial never reports; only a press can win";
}

} // namespace
} // namespace qv::test
