// Buying a hint with coins or a video, and the "Hint" scene that shows it.
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "screens/hint_scene.h"
#include "platform/app/back_key.h"
#include "test_games_fixture.h"
#include <filesystem>
#include <optional>

namespace qv::test {
namespace {

TEST(GamesHint, ShortOfCoinsOffersFreeCoinsOverTheHintWithTheClockStopped) {
    GamesFixture g(44);
    g.addLevel(3);
    g.enterLevel(3);
    g.tap("HUD/Bottom/BtnHints");
    EXPECT_TRUE(g.active("HintDialog"));
    EXPECT_EQ(g.timeScale(), 0);
    g.settle();

    g.tap("HintDialog/Card/BtnCoins");
    EXPECT_TRUE(g.active("FreeCoinsDialog"));
    EXPECT_TRUE(g.active("HintDialog"));
    EXPECT_EQ(g.data().mCoins, 44);
    EXPECT_EQ(g.f.store().getInt("coin", -1), 44);
    EXPECT_EQ(g.data().getLvHints(3), 0);
    EXPECT_EQ(g.timeScale(), 0);
    g.f.frames(3);
    EXPECT_EQ(g.world().sceneName(), "Games");
}

TEST(GamesHint, BoughtHintOpensTheHintSceneAndIsThenFree) {
    GamesFixture g(45);
    g.addLevel(3);
    g.enterLevel(3);
    EXPECT_EQ(g.text("HUD/Top/Level"), "LEVEL 3");
    g.tap("HUD/Bottom/BtnHints");
    g.settle();
    g.tap("HintDialog/Card/BtnCoins");
    g.f.frames(1);
    EXPECT_EQ(g.world().sceneName(), "Hint");
    EXPECT_EQ(g.data().mCoins, 0);
    EXPECT_EQ(g.f.store().getInt("coin", -1), 0);
    EXPECT_EQ(g.f.store().getInt("hint3", 0), 1);
    EXPECT_EQ(g.timeScale(), 1);

    // Back in the level, the hint button goes straight to the hint, without the dialog and
    // without spending anything.
    // The back key leaves the hint like its back button.
    g.f.seconds(1);
    g.f.rt().backKey().press();
    g.f.frames(2);
    ASSERT_EQ(g.world().sceneName(), "Games");
    g.enterLevel(3);
    g.tap("HUD/Bottom/BtnHints");
    EXPECT_FALSE(g.active("HintDialog"));
    g.f.frames(1);
    EXPECT_EQ(g.world().sceneName(), "Hint");
    EXPECT_EQ(g.data().mCoins, 0);
}

TEST(GamesHint, RewardedVideoGivesTheHintWithoutCoins) {
    GamesFixture g(0);
    g.addLevel(8);
    g.enterLevel(8);
    g.tap("HUD/Bottom/BtnHints");
    ASSERT_NE(GameHint::mHints.get(), nullptr);
    GameHint::mHints->callGetAds();
    EXPECT_TRUE(g.active("HintDialog"));  // it stays until the scene changes
    g.f.frames(1);
    EXPECT_EQ(g.world().sceneName(), "Hint");
    EXPECT_EQ(g.data().getLvHints(8), 1);
    EXPECT_EQ(g.data().mCoins, 0);
    EXPECT_EQ(g.timeScale(), 1);
}

TEST(GamesHint, ClosingFreeCoinsOverTheHintKeepsTheClockStoppedUntilTheHintCloses) {
    GamesFixture g(10);
    g.addLevel(2);
    g.enterLevel(2);
    g.tap("HUD/Bottom/BtnHints");
    g.settle();
    g.tap("HintDialog/Card/BtnCoins");
    g.settle();
    // The hint card, taller than the free-coins one, would peek out around it: it hides.
    EXPECT_TRUE(g.active("HintDialog"));
    EXPECT_FALSE(g.active("HintDialog/Card"));
    g.tap("FreeCoinsDialog/Card/BtnClose");
    EXPECT_FALSE(g.active("FreeCoinsDialog"));
    EXPECT_TRUE(g.active("HintDialog/Card"));
    EXPECT_EQ(g.timeScale(), 0);
    g.settle();
    g.tap("HintDialog/Card/BtnClose");
    EXPECT_FALSE(g.active("HintDialog"));
    EXPECT_EQ(g.timeScale(), 1);
    EXPECT_EQ(g.world().sceneName(), "Games");
}

/// The game's content as it is but for one hint picture: a folder of links to content/ that
/// leaves out h/GH<level>.json, searched in place of content/.
class ContentWithoutHint {
public:
    ContentWithoutHint(World& world, int level) : dir_("qv-no-hint-") {
        namespace fs = std::filesystem;
        const fs::path real(QV_CONTENT);
        const std::string left = "GH" + std::to_string(level) + ".json";
        fs::create_directories(dir_.path / "h");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "h") fs::create_symlink(entry.path(), dir_.path / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(real / "h"))
            if (entry.path().filename() != left) fs::create_symlink(entry.path(), dir_.path / "h" / entry.path().filename());
        std::vector<std::string> folders;
        for (const std::string& folder : world.content().folders()) {
            std::error_code ec;
            folders.push_back(fs::equivalent(folder, real, ec) ? dir_.path.string() : folder);
        }
        world.content().setFolders(folders);
    }

private:
    TempDir dir_;
};

// A hint whose picture is missing or refused is not sold: no dialog, no coins, no flag, and
// the button says why; already owned, it still does not lead to an empty hint screen.
TEST(GamesHint, AHintThatCannotBeShownIsNeitherOfferedNorSold) {
    const char* refused = R"({"components": [{"type": "NoSuchThing"}]})";
    struct Case { const char* name; int level; const char* file; bool owned; };
    for (Case c : {Case{"missing", 5, nullptr, false}, Case{"refused", 5, refused, false},
                   Case{"refused, owned", 5, refused, true}}) {
        SCOPED_TRACE(c.name);
        GamesFixture g(45);
        std::optional<ContentWithoutHint> without;
        if (!c.file) without.emplace(g.world(), c.level);
        g.addLevel(c.level);
        if (c.file) g.addHintPicture(c.level, c.file);
        if (c.owned) g.f.store().setInt("hint" + std::to_string(c.level), 1);
        g.enterLevel(c.level);
        g.clearEvents();
        g.tap("HUD/Bottom/BtnHints");
        g.f.seconds(1);
        EXPECT_FALSE(g.active("HintDialog"));
        EXPECT_TRUE(g.active("NotifyDialog"));
        EXPECT_EQ(g.text("NotifyDialog/Card/Desc"), "No hint for this level yet.");
        EXPECT_EQ(g.world().sceneName(), "Games");
        EXPECT_EQ(g.data().mCoins, 45);
        EXPECT_EQ(g.data().getLvHints(c.level), c.owned ? 1 : 0);
        EXPECT_EQ(g.count("hint_unavailable"), 1);
    }
}

TEST(GamesHint, HintScenePlacesThePictureOfTheCurrentLevel) {
    GamesFixture g;
    g.addHintPicture(12, R"({"name": "GH12", "rect": {"pos": [0, 100], "size": [300, 200]}})");
    g.data().mLv = 12;
    g.scenes().sendScene("Hint");
    g.f.frames(2);
    ASSERT_EQ(g.world().sceneName(), "Hint");
    Object* picture = g.world().find("Canvas/Picture/GH12");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->anchoredPosition(), Vec2(0, 100));  // its own local placement
    EXPECT_FALSE(g.active("Picture/NoHint"));
}

/// What the hint scene shows for a level whose picture is missing or refused: a notice, a
/// log line naming the file, one trace event, and a way back.
void expectNoHint(GamesFixture& g, LogCapture& log, int level) {
    g.data().mLv = level;
    g.scenes().sendScene("Hint");
    g.f.frames(2);
    ASSERT_EQ(g.world().sceneName(), "Hint");
    EXPECT_TRUE(g.active("Picture/NoHint"));
    EXPECT_EQ(g.text("Picture/NoHint"), "No hint for this level yet.");
    EXPECT_GE(log.count("GH" + std::to_string(level) + ".json"), 1) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(g.count("hint_missing"), 1);

    g.f.seconds(1);
    g.tap("Top/BtnBack");
    g.f.frames(1);
    EXPECT_EQ(g.world().sceneName(), "Games");
    EXPECT_EQ(g.data().mLv, level);
}

// A level without a hint picture (or with a broken one) explains itself instead of showing an
// empty board, and the log names the file. Level 5 has its picture in content/: the fixture
// takes it away, so the case is tested whichever levels have pictures.
TEST(GamesHint, HintSceneWithoutAPictureSaysSoAndStillLeadsBack) {
    LogCapture log;
    GamesFixture g;
    ContentWithoutHint without(g.world(), 5);
    ASSERT_FALSE(g.world().content().exists("h/GH5", ".json")) << "the picture is still found";
    ASSERT_TRUE(g.world().content().exists("h/GH4", ".json")) << "the other pictures are gone too";
    g.addLevel(5);
    expectNoHint(g, log, 5);
}

TEST(GamesHint, HintSceneWithARefusedPictureSaysSoAndStillLeadsBack) {
    LogCapture log;
    GamesFixture g;
    g.addLevel(5);
    g.addHintPicture(5, R"({"components": [{"type": "NoSuchThing"}]})");
    expectNoHint(g, log, 5);
}

} // namespace
} // namespace qv::test
