/*
 * Plays level 32 through its buttons and checks the rule behind it: each button flips the goals of
 * the items its arrPos entry lists, and once all five goals are up one item is chosen whose button
 * wins. Presses go through the level fixture as taps, and the results are read from the items'
 * isActive, the level's own state and the recorded sounds. Several tests overwrite arrPos first,
 * so that one press has a known effect. The level must be in play for presses to count.
 */
#include "game/levels/level_fixture.h"
#include "levels/tweened/raised_panels/gs32.h"
#include "platform/engine/log.h"
#include <gtest/gtest.h>
#include <functional>
#include <set>

namespace qv::test {
namespace {

const std::string kButton = "sounds/button";

class GS32Test : public ::testing::Test {
protected:
    // Must stay above level: members are initialised in the order they are declared, and level is
    // looked up in this fixture.
    LevelFixture lv{32};
    GS32* level = lv.component<GS32>();

    void SetUp() override {
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->arrItem.size(), 5u);
        ASSERT_EQ(level->arrPos.size(), 5u);
        // Drops whatever was heard while the level loaded, so the tests count only the sounds of
        // their own presses.
        lv.sounds.clear();
    }
    GS32I* item(int i) { return level->arrItem[static_cast<std::size_t>(i)].get(); }
    // Reads where each item is heading, not where it stands, so a test can compare goals straight
    // after a press without waiting for the glide.
    std::vector<bool> goals() {
        std::vector<bool> up;
        for (int i = 0; i < 5; ++i) up.push_back(item(i)->isActive);
        return up;
    }
    void press(int b) { lv.tap("Burrow" + std::to_string(b)); }
    // One press of each button stands all five up from the starting state. The assertion leaves
    // only this helper when it fails, not the test that called it.
    void allUp() {
        for (int b = 0; b < 5; ++b) press(b);
        ASSERT_TRUE(level->isActive);
    }
    // Swaps in a sink that keeps error lines and drops the others, runs the action, then puts the
    // former sink back.
    std::vector<std::string> errorsOf(const std::function<void()>& run) {
        std::vector<std::string> errors;
        auto old = log::setSink([&](log::Level l, const std::string& line) {
            if (l == log::Level::Error) errors.push_back(line);
        });
        run();
        log::setSink(old);
        return errors;
    }
};

// Every set of presses, each pressed once (a press twice undoes itself), tried in Gray-code
// order so that one press moves from each set to the next: the only set that stands all five
// up is all five buttons.
TEST_F(GS32Test, TryingEverySetOfPressesOnlyTappingEachMeerkatOnceStandsThemAllUp) {
    unsigned set = 0;
    for (unsigned step = 1; step < 32 && !level->isActive; ++step) {
        // Neighbouring Gray codes differ in one bit, and that bit is the button to press. At step
        // 2 the code is 2 ^ 1 = 3 and the set was 1, so bit 1 changes and button 1 is pressed. All
        // five are down in the set at step 21 (21 ^ 10 = 31), where the loop ends.
        const unsigned gray = step ^ (step >> 1);
        const unsigned changed = gray ^ set;
        int b = 0;
        while (!(changed & (1u << b))) ++b;
        press(b);
        set = gray;
    }
    ASSERT_TRUE(level->isActive) << "no set of presses stands every meerkat up";
    EXPECT_EQ(set, 31u) << "a smaller set of presses already did it";
    EXPECT_EQ(goals(), std::vector<bool>(5, true));
}

TEST_F(GS32Test, AButtonWhoseZIsBelowZeroMovesExactlyTwoItems) {
    for (int z : {-1, -7}) {
        SCOPED_TRACE(z);
        // Taken anew in each round, because the first press leaves items 1 and 2 flipped and the
        // second flips them back. With -7 as well as -1, any negative z has to mean "no third
        // item".
        const std::vector<bool> before = goals();
        level->arrPos[0] = {1, 2, z};
        press(0);
        std::vector<bool> expected = before;
        expected[1] = !expected[1];
        expected[2] = !expected[2];
        EXPECT_EQ(goals(), expected);
    }
}

TEST_F(GS32Test, AnItemListedTwiceMovesTwiceAndEndsWhereItStarted) {
    level->arrPos[0] = {3, 3, 4};
    press(0);
    // Item 3 goes up and down again within one press, which leaves item 4 as the only one up.
    EXPECT_EQ(goals(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(GS32Test, PressesMidGlideReverseTheItemsAndOnlyTheGoalsCount) {
    Object& meerkat = item(1)->object();
    const Vec2 down = meerkat.anchoredPosition();
    press(1);
    // Three frames leave the item between its two ends, so the second press comes while it is
    // still moving.
    lv.f.frames(3);
    EXPECT_GT(meerkat.anchoredPosition().y, down.y);
    EXPECT_LT(meerkat.anchoredPosition().y, down.y + 100);
    press(1);
    EXPECT_FALSE(item(1)->isActive) << "its goal is down again";
    lv.f.seconds(0.5f);
    // The reversed glide must end exactly where the item began, with no drift from having turned
    // back midway.
    EXPECT_EQ(meerkat.anchoredPosition(), down);
    EXPECT_EQ(lv.count(kButton), 2);
}

TEST_F(GS32Test, TheChiefIsChosenOnceWhenAllStandAndOnlyItsButtonWins) {
    allUp();
    const int chief = level->inBW;
    ASSERT_GE(chief, 0);
    ASSERT_LT(chief, 5);
    EXPECT_EQ(lv.component<Image>("Meerkat" + std::to_string(chief))->sprite.path, "levels/gs32/meerkat_chief");
    // The sounds and goals are noted before the four wrong presses, so that whatever those presses
    // change can be told apart from the five that came before.
    const std::size_t heard = lv.sounds.size();
    const std::vector<bool> up = goals();
    for (int b = 0; b < 5; ++b)
        if (b != chief) press(b);
    EXPECT_EQ(goals(), up) << "no meerkat moves any more";
    EXPECT_EQ(level->inBW, chief) << "the chief does not change";
    EXPECT_EQ(lv.sounds.size(), heard) << "and the other buttons play nothing";
    EXPECT_FALSE(lv.won());
    press(chief);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(lv.count(kButton), 5) << "the five presses that stood them up; the winning press plays none";
}

TEST(GS32Draw, EveryMeerkatCanBeTheChief) {
    std::set<int> chiefs;
    // Each seed gets a level of its own, as the choice is made once per level. Forty seeds are the
    // limit, and the loop stops as soon as all five items have been chosen.
    for (int seed = 1; seed <= 40 && chiefs.size() < 5; ++seed) {
        LevelFixture other{32, seed};
        GS32* l = other.component<GS32>();
        for (int b = 0; b < 5; ++b) other.tap("Burrow" + std::to_string(b));
        ASSERT_TRUE(l->isActive);
        chiefs.insert(l->inBW);
    }
    EXPECT_EQ(chiefs.size(), 5u);
}

TEST_F(GS32Test, PressesOfButtonsOrItemsTheTemplateLacksAreLoggedAndTheRestStillMoves) {
    // Called directly, since there is no sixth burrow to tap; -1 tries the other side of the
    // range.
    EXPECT_EQ(errorsOf([&] { level->btnGames(5); }).size(), 1u);
    EXPECT_EQ(errorsOf([&] { level->btnGames(-1); }).size(), 1u);
    EXPECT_EQ(goals(), std::vector<bool>(5, false));
    // The level has items 0 to 4, so 9 is the faulty one. It stands in the middle to show that the
    // item after it still moves.
    level->arrPos[0] = {0, 9, 2};
    const auto errors = errorsOf([&] { press(0); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("arrItem"), std::string::npos) << errors[0];
    EXPECT_EQ(goals(), (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(GS32Test, StartUpNamesEveryListThatIsNotThreeItemsOfTheLevel) {
    level->arrPos[1] = {0, 1};
    // One error for this entry, naming y: 7 is past the last item, while -1 in z is allowed as "no
    // third item". In the next entry z is 5, the first index past the end.
    level->arrPos[2] = {0, 7, -1};
    level->arrPos[3] = {0, 1, 5};
    level->arrPos[4] = {4, 3, -2};  // fine: two items
    // Run again by hand so that the start-up checks see the lists changed above. The errors are
    // expected in the order of the entries.
    const auto errors = errorsOf([&] { level->start(); });
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("arrPos[1]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("arrPos[2].y"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("arrPos[3].z"), std::string::npos) << errors[2];
}

TEST_F(GS32Test, PressesBeforePlayMoveNothingAndPlayNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;
    for (int b = 0; b < 5; ++b) press(b);
    // The status is static and shared, so it is set back to play instead of being left for later
    // code to find.
    ControlGames::inS = ControlGames::GAMES_PLAY;
    EXPECT_EQ(goals(), std::vector<bool>(5, false));
    EXPECT_TRUE(lv.sounds.empty());
}

} // namespace
} // namespace qv::test
