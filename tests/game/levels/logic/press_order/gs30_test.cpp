/*
 * Checks how bells are dealt notes and how presses move the tune on, using both the level's own
 * GS30 and a second one built with lists of other sizes. The deal lives in arrValue, indexed by
 * bell, so the tests look up which bell to tap instead of naming one. Progress is read from inI
 * and from which note objects are active. Refusals are read from the captured log, so a capture
 * has to exist before the call that is expected to report.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/press_order/gs30.h"
#include "support/test_support.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

// Level 30: four bells dealt the four notes of a tune afresh at every visit.
std::vector<bool> notesShown(LevelFixture& lv) {
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(lv.find("Note" + std::to_string(i))->activeSelf());
    return shown;
}

/// A second set of bells on the level's board, started on the next frames.
GS30& probeBells(LevelFixture& lv, const char* name, std::vector<Handle<Object>> marks, std::vector<int> answer,
                 std::vector<int> values) {
    // The lists must be filled before the frames run, because start-up checks them and deals from
    // them there.
    GS30& bells = lv.world().createObject(name, lv.root()).addComponent<GS30>();
    bells.arrObj = std::move(marks);
    bells.arrAnswer = std::move(answer);
    bells.arrValue = std::move(values);
    lv.f.frames(2);
    return bells;
}

// Turns the deal round, from note to bell: with arrValue {2, 0, 3, 1}, note 0 gives bell 1. A note
// nobody holds gives the list's size, which is no bell's index.
int bellOf(const GS30& level, int note) {
    return static_cast<int>(std::find(level.arrValue.begin(), level.arrValue.end(), note) - level.arrValue.begin());
}

TEST(GS30Bells, EveryVisitDealsEachBellADifferentNoteAndTheDealChangesFromVisitToVisit) {
    std::set<std::vector<int>> deals;
    for (int seed = 1; seed <= 8; ++seed) {
        LevelFixture lv(30, seed);
        GS30* level = lv.component<GS30>();
        ASSERT_NE(level, nullptr);
        std::vector<int> sorted = level->arrValue;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3})) << "seed " << seed;
        deals.insert(level->arrValue);
    }
    // Two seeds may share a deal, so three different ones out of eight are enough.
    EXPECT_GE(deals.size(), 3u) << "the same bell must be able to stand for another note";
}

TEST(GS30Bells, TheNotesStartHiddenAndEachRightBellPutsTheNextOneUpUntilAWrongBellWipesThem) {
    LevelFixture lv(30);
    GS30* level = lv.component<GS30>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(notesShown(lv), std::vector<bool>(4, false));
    lv.tap("Bell" + std::to_string(bellOf(*level, 0)));
    lv.tap("Bell" + std::to_string(bellOf(*level, 1)));
    EXPECT_EQ(notesShown(lv), (std::vector<bool>{true, true, false, false}));
    lv.tap("Bell" + std::to_string(bellOf(*level, 0)));  // the third note is another bell's
    EXPECT_EQ(notesShown(lv), std::vector<bool>(4, false));
    // Zero and not one: the bell of note 0 wipes the tune without also counting as its new first
    // note.
    EXPECT_EQ(level->inI, 0);
}

TEST(GS30Bells, MoreBellsThanNotesAreRefusedAtStartUpInsteadOfDealingForever) {
    LevelFixture lv(30);
    GS30* level = lv.component<GS30>();
    ASSERT_NE(level, nullptr);
    test::LogCapture log;
    // Start-up returns: no draw-until-different loop.
    GS30& bells = probeBells(lv, "FiveBells", level->arrObj, {0, 1, 2, 3}, {0, 0, 0, 0, 0});
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("the count of arrValue"), std::string::npos) << log.errors()[0];
    EXPECT_EQ(bells.arrValue, (std::vector<int>(5, 0))) << "nothing is dealt";
    lv.sounds.clear();
    // Called directly, since a tap on a Bell object would reach the level's own GS30 and not this
    // one.
    for (int b = 0; b < 5; ++b) bells.btnGames(b);
    EXPECT_TRUE(lv.sounds.empty()) << "a refused set of bells takes no presses";
    EXPECT_EQ(bells.inI, 0);
}

TEST(GS30Bells, FewerBellsShareOutTheirOwnNotesAndATuneNeedingAnotherIsReported) {
    LevelFixture lv(30);
    GS30* level = lv.component<GS30>();
    ASSERT_NE(level, nullptr);
    test::LogCapture log;
    // Three bells can hold notes 0 to 2, so the 3 in the answer is out of reach, while the 7s are
    // overwritten by the deal.
    GS30& bells = probeBells(lv, "ThreeBells", {level->arrObj[0], level->arrObj[1], level->arrObj[2]}, {2, 0, 3}, {7, 7, 7});
    std::vector<int> sorted = bells.arrValue;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2})) << "every note a bell has is one the three can reach";
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("arrAnswer"), std::string::npos) << log.errors()[0];
}

TEST(GS30Bells, APressOfABellTheListDoesNotHaveIsATemplateFaultAndChangesNothing) {
    LevelFixture lv(30);
    GS30* level = lv.component<GS30>();
    ASSERT_NE(level, nullptr);
    lv.tap("Bell" + std::to_string(bellOf(*level, 0)));
    lv.sounds.clear();
    test::LogCapture log;
    // Just past each end of the four bells, 4 and -1, with one error expected for each.
    level->btnGames(4);
    level->btnGames(-1);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(lv.sounds.empty());
    EXPECT_EQ(level->inI, 1) << "the progress stays";
}

} // namespace
} // namespace qv::test
