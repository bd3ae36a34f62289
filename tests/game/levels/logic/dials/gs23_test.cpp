#include "game/levels/level_fixture.h"
#include "levels/logic/dials/gs23.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Level 23's turning, sounds and win are level 21's and are tested with it (gs21_test.cpp) and
// with level 8 (gs8_test.cpp). Here: what a fault of level 23's template does.

TEST(GS23Faults, APressOnADialTheRowDoesNotHaveIsLoggedAndChangesNothing) {
    LevelFixture lv(23);
    GS23* row = lv.component<GS23>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->type()->name, "GS23");
    test::LogCapture log;
    const std::vector<int> values = row->arrValue;
    for (int inB : {-1, static_cast<int>(values.size())}) {
        row->btnGames(inB);
        EXPECT_EQ(row->arrValue, values) << "dial " << inB;
    }
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("GS23"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("arrValue has no entry " + std::to_string(values.size())), std::string::npos) << errors[1];
    EXPECT_FALSE(lv.won());
}

TEST(GS23Faults, ARowWithTooFewPicturesIsReportedAtStartUpAndItsPressStopsAtTheMissingPicture) {
    LevelFixture lv(23);
    GS23* level = lv.component<GS23>();
    ASSERT_NE(level, nullptr);
    test::LogCapture log;
    // A row of two dials that has a picture for the first only.
    Object& probe = lv.world().createObject("ShortRow", lv.root());
    GS23& row = probe.addComponent<GS23>();
    row.arrS = level->arrS;
    row.arrValue = {0, 0};
    row.arrAnswer = {1, 1};
    row.arrImg = {level->arrImg[0]};
    lv.f.frames(2);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("arrImg has 1 entry, at least 2 needed"), std::string::npos) << log.errors()[0];

    row.btnGames(1);
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("arrImg has no entry 1"), std::string::npos) << errors[1];
    EXPECT_FALSE(lv.won()) << "the press stopped before the test for the win";
}

} // namespace
} // namespace qv::test
