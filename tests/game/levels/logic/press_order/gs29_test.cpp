#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs29.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 29: six snails on a winding road, tapped from first place (nearest the flag) to last.
class GS29Race : public ::testing::Test {
protected:
    LevelFixture lv{29};
    GS29* race = lv.component<GS29>();

    void SetUp() override {
        ASSERT_NE(race, nullptr);
        lv.sounds.clear();
    }
    void tap(int i) { lv.tap("Snail" + std::to_string(i)); }
    GS29Item* snail(int i) { return lv.component<GS29Item>("Snail" + std::to_string(i)); }
    std::vector<bool> lit() {
        std::vector<bool> on;
        for (int i = 0; i < 6; ++i) on.push_back(snail(i)->isActive);
        return on;
    }
    Vec2 eye(int i) { return lv.find("Snail" + std::to_string(i) + "/Eye")->anchoredPosition(); }
};

TEST_F(GS29Race, ALitSnailShowsItsOnLookAndLooksTheWayItFacesThenRestsWhenPutOut) {
    // Snail 0 faces right, snail 2 climbs the left bend, snail 3 goes left along the middle.
    const Vec2 rest0 = eye(0), rest2 = eye(2), rest3 = eye(3);
    tap(0);
    tap(1);
    tap(2);
    tap(3);
    EXPECT_EQ(eye(0), rest0 + Vec2(12, 0));
    EXPECT_EQ(eye(2), rest2 + Vec2(0, 12));
    EXPECT_EQ(eye(3), rest3 + Vec2(-12, 0));
    EXPECT_EQ(lv.component<Image>("Snail3")->sprite, snail(3)->mS_On);
    race->reloadGames();
    EXPECT_EQ(eye(0), rest0);
    EXPECT_EQ(eye(3), rest3);
    EXPECT_EQ(lv.component<Image>("Snail3")->sprite, snail(3)->mS_Off);
    EXPECT_EQ(lit(), std::vector<bool>(6, false));
}

TEST_F(GS29Race, AnEyeWithADirectionOffTheFourSidesStaysPutWhileItsSnailLights) {
    snail(0)->inDir = 4;
    snail(1)->inDir = -1;
    const Vec2 rest0 = eye(0), rest1 = eye(1);
    tap(0);
    tap(1);
    EXPECT_TRUE(snail(0)->isActive);
    EXPECT_TRUE(snail(1)->isActive);
    EXPECT_EQ(eye(0), rest0);
    EXPECT_EQ(eye(1), rest1);
}

TEST_F(GS29Race, TappingALitSnailDoesNothingAndIsSilent) {
    tap(0);
    lv.sounds.clear();
    tap(0);
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
    EXPECT_EQ(race->inBL, 0);
    tap(1);
    EXPECT_EQ(race->inBL, 1) << "the chain goes on as if the second tap never came";
}

TEST_F(GS29Race, AChainStartedOnTheSecondSnailRunsToTheLastLightingAllItTouchesThenResets) {
    for (int i = 1; i < 6; ++i) tap(i);
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_FALSE(lv.won());
    EXPECT_FALSE(race->isCanWin);
    EXPECT_EQ(lv.count("sounds/button"), 5) << "every accepted tap clicks, the last one too";
    lv.f.seconds(0.4f);
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, true, true, true, true}));
    lv.f.seconds(0.2f);
    EXPECT_EQ(lit(), std::vector<bool>(6, false));
    EXPECT_EQ(race->inBL, -1);
}

TEST_F(GS29Race, AnOutOfTurnSnailLightsClicksAndTheRaceGoesDarkHalfASecondLater) {
    tap(0);
    tap(2);  // the third before the second
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(race->inBL, 0) << "the out-of-turn snail does not join the chain";
    EXPECT_EQ(lv.count("sounds/button"), 2);
    tap(1);  // still judged while the reset waits: it follows the chain
    EXPECT_EQ(race->inBL, 1);
    lv.f.seconds(0.6f);
    EXPECT_EQ(lit(), std::vector<bool>(6, false));
    EXPECT_EQ(race->inBL, -1);
}

TEST_F(GS29Race, ASecondMistakeBeforeTheResetSchedulesNoStaleResetForTheNextRace) {
    tap(3);
    tap(1);  // wrong: a reset waits 0.5 s from here
    lv.f.seconds(0.3f);
    tap(5);  // wrong again while it waits
    lv.f.seconds(0.3f);
    ASSERT_EQ(lit(), std::vector<bool>(6, false)) << "the first reset ran";
    // A fresh race begun at once must survive past the moment a second reset would have come.
    tap(0);
    tap(1);
    tap(2);
    lv.f.seconds(0.5f);
    EXPECT_EQ(race->inBL, 2);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false, false}));
    for (int i = 3; i < 6; ++i) tap(i);
    EXPECT_TRUE(lv.won());
}

TEST_F(GS29Race, ATapOnASnailTheListDoesNotHoldIsATemplateFaultAndChangesNothing) {
    race->btnGames(6);
    race->btnGames(-1);
    EXPECT_EQ(race->inBL, -1);
    EXPECT_TRUE(lv.sounds.empty());
}

TEST_F(GS29Race, ReadingOrderTopLeftFirstDoesNotWin) {
    // Top lane left to right, then the rest as they stand on the screen.
    for (int i : {1, 0, 2, 3, 4, 5}) tap(i);
    lv.f.seconds(0.6f);
    EXPECT_FALSE(lv.won());
}

} // namespace
} // namespace qv::test
