#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs38.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 38: the little fish eats the others from the smallest up (fish 1, 3, 0, 2), growing
// at each meal; the sea picture steps on with every fish eaten.
class GS38Sea : public ::testing::Test {
protected:
    LevelFixture lv{38};
    GS38* level = lv.component<GS38>();
    Image* sea = lv.component<Image>("Sea");

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_NE(sea, nullptr);
        ASSERT_EQ(level->arrSprite.size(), 5u);
        lv.sounds.clear();
    }
    void eat(int i) { lv.tap("Fish" + std::to_string(i)); }
    bool showing(int meals) { return sea->sprite == level->arrSprite[static_cast<std::size_t>(meals)]; }
};

TEST_F(GS38Sea, EachRightFishStepsThePictureOnAndAWrongOneShowsTheFirstPictureAgain) {
    EXPECT_TRUE(showing(0));
    eat(1);
    EXPECT_TRUE(showing(1));
    eat(3);
    EXPECT_TRUE(showing(2));
    eat(2);  // the biggest, too soon
    EXPECT_TRUE(showing(0));
    EXPECT_EQ(level->inLoad, 0);
    EXPECT_EQ(lv.count("sounds/button"), 3) << "every press clicks";
}

TEST_F(GS38Sea, AWrongPressOnTheFirstFishOfTheAnswerDoesNotCountAsItsFirstMeal) {
    eat(1);
    eat(1);  // the smallest again: wrong, back to no meals at all
    EXPECT_TRUE(showing(0));
    EXPECT_EQ(level->inLoad, 0);
}

TEST_F(GS38Sea, TheTemplateWinsOnlyOnceThePictureIsFinished) {
    eat(1);
    eat(3);
    eat(0);
    lv.f.seconds(0.5f);
    EXPECT_FALSE(lv.won()) << "three meals of four";
    eat(2);
    lv.f.frames(1);
    EXPECT_TRUE(showing(4));
    EXPECT_TRUE(lv.won());
}

TEST_F(GS38Sea, TheFinishedPictureWinsOnlyWhileTheLevelIsPlayedAndOnlyOnce) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    sea->sprite = level->arrSprite[4];
    lv.f.frames(2);
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    lv.f.frames(1);
    ASSERT_TRUE(lv.won());
    ControlGames::inS = ControlGames::GAMES_PLAY;  // even with play somehow open again
    lv.f.frames(3);
    EXPECT_EQ(lv.count("sounds/win"), 1);
}

TEST_F(GS38Sea, PressesAfterTheWholeAnswerOnlyClickAndThePictureStaysFinished) {
    // Without the template's win, presses go on after the last entry: nothing is read past it.
    lv.component<WinOnLook>()->isActive = false;
    for (int i : {1, 3, 0, 2}) eat(i);
    ASSERT_EQ(level->inLoad, 4);
    lv.sounds.clear();
    for (int i : {1, 3, 0, 2, 2}) eat(i);
    EXPECT_EQ(lv.count("sounds/button"), 5);
    EXPECT_EQ(level->inLoad, 4);
    EXPECT_TRUE(showing(4));
    EXPECT_FALSE(lv.won());
}

TEST_F(GS38Sea, BiggestFirstAndScreenOrderDoNotFeedIt) {
    for (const std::vector<int>& order : {std::vector<int>{2, 0, 3, 1}, std::vector<int>{0, 1, 3, 2}}) {
        for (int i : order) eat(i);
        lv.f.frames(1);
        EXPECT_FALSE(lv.won());
        EXPECT_TRUE(showing(0) || showing(1)) << "a wrong fish sent it back";
    }
}

} // namespace
} // namespace qv::test
