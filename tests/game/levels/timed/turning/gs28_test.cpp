/*
 * Checks a card that turns by 45 degrees a press and wins when it stands upside down, and that
 * presses outside play leave both its angle and its press count alone.
 */
#include "game/levels/level_fixture.h"
#include "levels/timed/turning/gs28.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(GS28, EachPressTurnsTheCardToTheNextEighthFromUprightAndTheFourthWins) {
    LevelFixture lv{28};
    Object* six = lv.find("Six");
    ASSERT_NE(six, nullptr);
    ASSERT_NE(six->getComponent<GS28>(), nullptr);
    // Turning on from 30 would give 75 after the first press; the expected angles are 45, 90, 135
    // and 180.
    six->setRotation(30);  // whatever the template gave it, the turns count from upright
    for (int press = 1; press <= 4; ++press) {
        ASSERT_FALSE(lv.won()) << "press " << press;
        lv.tap(*six);
        EXPECT_EQ(six->rotation(), 45.0f * press) << "press " << press;
    }
    EXPECT_TRUE(lv.won());
    lv.tap(*six);
    EXPECT_EQ(six->rotation(), 180.0f) << "the card stays a 9 after the win";
    EXPECT_EQ(lv.count("sounds/win"), 1);
}

TEST(GS28, PressesBeforePlayDoNotTurnTheCard) {
    LevelFixture lv{28};
    Object* six = lv.find("Six");
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    for (int i = 0; i < 4; ++i) lv.tap(*six);
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(six->rotation(), 0.0f);
    // This is the card's own press count, separate from the game status of the same name; had it
    // moved, a later win would come too early.
    EXPECT_EQ(six->getComponent<GS28>()->inS, 0);
    EXPECT_FALSE(lv.won());
}

} // namespace
} // namespace qv::test
