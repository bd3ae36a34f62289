/*
 * Guards the helper that puts the game's static fields back between tests. The first test scans
 * the game's headers as text and demands an assignment in the helper's source for each field it
 * finds, so a new static field fails until the helper sets it. The second changes several fields,
 * runs the helper and compares the values, which the text search can't judge.
 */
#include "support/class_wide.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

using namespace qv;

namespace {

/// "Class::field" for every static data member declared in the game's headers, constants aside.
std::set<std::string> classWideFields() {
    namespace fs = std::filesystem;
    const std::regex classLine(R"(^\s*(class|struct)\s+(\w+))");
    // Group 2 is the field's name: `static inline Handle<AnalyticManager> instance;` gives
    // "instance". The lookahead drops lines such as `static constexpr int kMax = 3;`. Matching
    // goes line by line, so a declaration split over two lines is not seen.
    const std::regex staticField(R"(^\s*static\s+(inline\s+)?(?!constexpr\b|const\b)[\w:<>, ]+?\s+(\w+)\s*(=[^;]*)?;)");
    std::set<std::string> fields;
    for (const char* layer : {"core", "screens", "presentation", "services", "levels"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_PROJECT) / "src" / layer)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string line, owner;
            std::smatch m;
            while (std::getline(in, line)) {
                // The latest class or struct line names the owner of the fields after it. Lines
                // with a parenthesis are passed over, which keeps static functions out.
                if (std::regex_search(line, m, classLine)) owner = m[2];
                else if (line.find('(') == std::string::npos && std::regex_search(line, m, staticField))
                    fields.insert(owner + "::" + m[2].str());
            }
        }
    }
    return fields;
}

} // namespace

// A class-wide value the reset forgets would leak from one test into the next.
TEST(ClassWide, TheResetCoversEveryStaticFieldOfTheGame) {
    std::ifstream in(std::filesystem::path(QV_PROJECT) / "tests" / "support" / "class_wide.h");
    const std::string reset((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::set<std::string> fields = classWideFields();
    // With an empty set the loop below would pass without checking anything, so three known fields
    // must turn up first.
    EXPECT_TRUE(fields.count("ControlGames::inS") && fields.count("ControlAudio::mAudio") &&
                fields.count("ControlAudioS::mAudio"))
        << "the scan of the headers finds nothing: " << ::testing::PrintToString(fields);
    // The search text includes the four-space indent and the spaces around "=", so the helper has
    // to write its assignments in exactly that form.
    for (const std::string& field : fields)
        EXPECT_NE(reset.find("    " + field + " = "), std::string::npos) << field << " is not reset by resetClassWideValues";
}

TEST(ClassWide, TheResetGivesTheValuesOfAFreshProgram) {
    ControlGames::inS = ControlGames::GAMES_WIN;
    EndScene::isBonus = true;
    AdsManager::inRemoveAds = 1;
    ControlAudio::inMusic = 0;
    ControlAudio::inSound = 0;
    RateScene::inRateLevel = 26000;
    {
        // The capture takes the line within this block; what has to remain for the reset to clear
        // is the warning in the tally.
        test::LogCapture quiet;
        log::warn("left over");
    }
    test::resetClassWideValues();
    EXPECT_EQ(ControlGames::inS, ControlGames::GAMES_BEGIN);
    EXPECT_FALSE(EndScene::isBonus);
    EXPECT_EQ(AdsManager::inRemoveAds, 0);
    EXPECT_EQ(ControlAudio::inMusic, 1);
    EXPECT_EQ(ControlAudio::inSound, 1);
    EXPECT_EQ(RateScene::inRateLevel, RateScene::kDefaultRate);
    EXPECT_EQ(log::tally().warnings, 0);
}
