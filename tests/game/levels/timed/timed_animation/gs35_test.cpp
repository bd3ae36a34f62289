/*
 * Follows a timed chain that one press on a kettle sets off, by advancing the clock to just before
 * and just after each expected event. The press tips the kettle and plays a sound at once; water,
 * steam and a fading-in image come later. The fade is also driven directly, to check a restart
 * halfway. The last test plays the level through to its win.
 */
#include "game/levels/level_fixture.h"
#include "levels/timed/timed_animation/gs35.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

const std::string kPour = "levels/gs35/pour";

class GS35Test : public ::testing::Test {
protected:
    LevelFixture lv{35};
    GS35* kettle = lv.component<GS35>("Kettle");
    Image* melted = lv.component<Image>("Water/Melted");

    void SetUp() override {
        ASSERT_NE(kettle, nullptr);
        ASSERT_NE(melted, nullptr);
        lv.sounds.clear();
    }
    // The steam object is not in the world until its moment comes, so finding it at all is the
    // test.
    bool steam() { return lv.f.world().find("Canvas/Board/Steam") != nullptr; }
};

TEST_F(GS35Test, OnePressTipsTheKettleAndRunsTheChainWaterSteamThenTheThreeSecondMelt) {
    const float angle = lv.find("Kettle")->rotation();
    lv.tap("Kettle");  // the click came on the tap's second frame, about 1/60 s ago
    EXPECT_EQ(lv.find("Kettle")->rotation(), angle - 30);
    EXPECT_EQ(lv.count(kPour), 1);
    EXPECT_FALSE(lv.find("Water")->activeSelf());
    lv.f.seconds(0.5f);
    EXPECT_TRUE(lv.find("Water")->activeSelf()) << "water at half a second";
    EXPECT_FALSE(steam());
    lv.f.seconds(0.5f);
    EXPECT_TRUE(steam()) << "steam at one second, on the board";
    // False either when the steam has no image or when its image lets presses through; both keep
    // it from catching taps meant for what lies behind.
    EXPECT_FALSE(lv.f.world().find("Canvas/Board/Steam")->getComponentInChildren<Image>() &&
                 lv.f.world().find("Canvas/Board/Steam")->getComponentInChildren<Image>()->pointerReceptive);
    lv.f.seconds(0.95f);
    EXPECT_EQ(melted->color.a, 0.0f) << "the melt begins at two seconds";
    // The clock now stands near 3.45 s, about halfway through a melt that runs from 2 to 5 s, so
    // the alpha must lie strictly between its ends.
    lv.f.seconds(1.5f);
    EXPECT_GT(melted->color.a, 0.0f);
    EXPECT_LT(melted->color.a, 1.0f);
    lv.f.seconds(1.6f);
    EXPECT_EQ(melted->color.a, 1.0f) << "and is whole at five";
}

TEST_F(GS35Test, ASecondPressDoesNothingAndTheSoundRepeatsEveryFiveSecondsOnlyWhilePlayed) {
    const float angle = lv.find("Kettle")->rotation();
    lv.tap("Kettle");
    lv.tap("Kettle");
    EXPECT_EQ(lv.find("Kettle")->rotation(), angle - 30) << "tipped once";
    // The sound is due at 0, 5 and 10 s; the checks fall at about 4.9, 5.1 and 10.1 s.
    lv.f.seconds(4.9f);
    EXPECT_EQ(lv.count(kPour), 1);
    lv.f.seconds(0.2f);
    EXPECT_EQ(lv.count(kPour), 2);
    lv.f.seconds(5);
    EXPECT_EQ(lv.count(kPour), 3);
    ControlGames::inS = ControlGames::GAMES_LOSE;  // as a pending scene change has it
    // Six seconds carry the clock past 15 s, when the next repeat would have been due.
    lv.f.seconds(6);
    EXPECT_EQ(lv.count(kPour), 3);
}

TEST_F(GS35Test, ANewMeltStopsTheOneStillRunningAndGoesOnFromItsColour) {
    GS35Fade* fade = lv.component<GS35Fade>("Water/Melted");
    // The melting image sits under the water object, which starts inactive, so it is switched on
    // by hand here instead of waiting for the kettle.
    lv.find("Water")->setActive(true);
    lv.f.frames(1);
    fade->setItemActive();
    lv.f.seconds(1.5f);
    const float halfway = melted->color.a;
    ASSERT_GT(halfway, 0.0f);
    fade->setItemActive();
    lv.f.frames(1);
    EXPECT_GE(melted->color.a, halfway) << "the second melt starts where the first stood";
    lv.f.seconds(3.1f);
    EXPECT_EQ(melted->color.a, 1.0f);
}

TEST_F(GS35Test, TheIceTakesNoPressAndTheFreedKeyWins) {
    lv.tap("Ice");
    // One second is past the half second after which a kettle press would have shown the water.
    lv.f.seconds(1);
    EXPECT_FALSE(lv.find("Water")->activeSelf());
    EXPECT_FALSE(lv.won());
    lv.tap("Kettle");
    lv.f.seconds(5.2f);
    lv.tap("Water/Melted");
    EXPECT_TRUE(lv.won());
}

} // namespace
} // namespace qv::test
