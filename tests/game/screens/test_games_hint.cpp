// Buying a hint with coins or a video, and the "Hint" scene that shows it.
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "screens/hint_scene.h"
#include "platform/app/back_key.h"
#include "test_games_fixture.h"
#include <filesystem>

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

// The highest level the game has no hint picture for yet; 0 once every level has one.
int levelWithoutHint() {
    for (int n = 62; n >= 1; --n)
        if (!std::filesystem::exists(std::filesystem::path(QV_CONTENT) / "h" / ("GH" + std::to_string(n) + ".json")))
            return n;
    return 0;
}

// A hint whose picture is missing or refused is not sold: no dialog, no coins, no flag, and
// the button says why; already owned, it still does not lead to an empty hint screen.
TEST(GamesHint, AHintThatCannotBeShownIsNeitherOfferedNorSold) {
    const char* refused = R"({"components": [{"type": "NoSuchThing"}]})";
    struct Case { const char* name; int level; const char* file; bool owned; };
    for (Case c : {Case{"missing", levelWithoutHint(), nullptr, false}, Case{"refused", 5, refused, false},
                   Case{"refused, owned", 5, refused, true}}) {
        if (!c.level) continue;  // every level has its picture: nothing can be missing
        SCOPED_TRACE(c.name);
        GamesFixture g(45);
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

// A level without a hint picture yet (or with a broken one) explains itself instead of
// showing an empty board, and the log names the file.
TEST(GamesHint, HintSceneWithoutAPictureSaysSoAndStillLeadsBack) {
    // The game's own pictures come first in no case: a missing one is looked for on a level
    // that has none in content/ yet, and a refused one shadows the real picture.
    int missingLevel = levelWithoutHint();
    struct Case { const char* name; int level; const char* file; };
    for (Case c : {Case{"missing", missingLevel, nullptr}, Case{"refused", 5, R"({"components": [{"type": "NoSuchThing"}]})"}}) {
        if (!c.level) continue;  // every level has its picture: nothing can be missing
        SCOPED_TRACE(c.name);
        LogCapture log;
        GamesFixture g;
        g.addLevel(c.level);
        if (c.file) g.addHintPicture(c.level, c.file);
        g.data().mLv = c.level;
        g.scenes().sendScene("Hint");
        g.f.frames(2);
        ASSERT_EQ(g.world().sceneName(), "Hint");
        EXPECT_TRUE(g.active("Picture/NoHint"));
        EXPECT_EQ(g.text("Picture/NoHint"), "No hint for this level yet.");
        EXPECT_GE(log.count("GH" + std::to_string(c.level) + ".json"), 1);
        EXPECT_EQ(g.count("hint_missing"), 1);

        g.f.seconds(1);
        g.tap("Top/BtnBack");
        g.f.frames(1);
        EXPECT_EQ(g.world().sceneName(), "Games");
        EXPECT_EQ(g.data().mLv, c.level);
    }
}

} // namespace
} // namespace qv::test
