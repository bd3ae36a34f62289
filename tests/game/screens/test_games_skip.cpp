// Buying a skip, and moving on from a level skipped before.
#include "screens/game_skip.h"
#include "test_games_fixture.h"

namespace qv::test {
namespace {

TEST(GamesSkip, BoughtSkipMovesOnToTheNextLevelOrTheClosingScreen) {
    struct Case { int level; const char* scene; };
    for (Case c : {Case{10, "Games"}, Case{62, "ComingSoon"}}) {
        SCOPED_TRACE(c.level);
        GamesFixture g(100);
        g.f.store().setInt("lv" + std::to_string(c.level), ControlData::LV_PLAY);
        g.addLevel(c.level);
        g.addLevel(c.level + 1);
        g.enterLevel(c.level);
        g.tap("HUD/Bottom/BtnSkip");
        EXPECT_TRUE(g.active("SkipDialog"));
        EXPECT_EQ(g.text("SkipDialog/Card/BtnBuy/Price"), "100");
        EXPECT_EQ(g.timeScale(), 0);
        g.settle();

        g.tap("SkipDialog/Card/BtnBuy");
        EXPECT_EQ(g.data().mCoins, 0);
        EXPECT_EQ(g.f.store().getInt("coin", -1), 0);
        EXPECT_EQ(g.data().getLvSkip(c.level), 1);
        EXPECT_EQ(g.data().getLvStatus(c.level), ControlData::LV_PLAY);  // skipped, not won
        EXPECT_EQ(g.data().mLv, c.level + 1);
        EXPECT_EQ(g.scenes().mTextScene, c.scene);
        EXPECT_EQ(g.timeScale(), 1);
        if (c.level < ControlData::mLvMax) {
            EXPECT_EQ(g.data().getLvStatus(c.level + 1), ControlData::LV_PLAY);
            g.f.frames(4);
            EXPECT_EQ(g.world().sceneName(), "Games");
            EXPECT_EQ(g.text("HUD/Top/Level"), "LEVEL " + std::to_string(c.level + 1));
        }
    }
}

TEST(GamesSkip, ShortOfCoinsOffersFreeCoinsAndSpendsNothing) {
    GamesFixture g(99);
    g.addLevel(4);
    g.enterLevel(4);
    g.tap("HUD/Bottom/BtnSkip");
    g.settle();
    g.tap("SkipDialog/Card/BtnBuy");
    EXPECT_TRUE(g.active("FreeCoinsDialog"));
    EXPECT_EQ(g.data().mCoins, 99);
    EXPECT_EQ(g.data().getLvSkip(4), 0);
    EXPECT_EQ(g.data().mLv, 4);
    EXPECT_EQ(g.timeScale(), 0);

    // Closing the offer leaves the skip dialog (and the stopped clock) in place.
    g.settle();
    g.tap("FreeCoinsDialog/Card/BtnClose");
    EXPECT_TRUE(g.active("SkipDialog"));
    EXPECT_EQ(g.timeScale(), 0);
    g.tap("SkipDialog/Card/BtnClose");
    EXPECT_EQ(g.timeScale(), 1);
}

// One purchase per scene, and none while the scene guard would refuse the move: the
// coins and the level only change when the scene change is sure to follow.
TEST(GamesSkip, PurchaseNeedsTheGuardClearAndHappensOnce) {
    GamesFixture g(300);
    g.addLevel(6);
    g.enterLevel(6);
    g.tap("HUD/Bottom/BtnSkip");
    GameSkip* skip = GameSkip::mSkip.get();
    ASSERT_NE(skip, nullptr);

    g.scenes().mTimeScene = 0.5f;  // a load has just happened
    skip->btnBuyCoins();
    EXPECT_EQ(g.data().mCoins, 300);
    EXPECT_EQ(g.data().mLv, 6);
    EXPECT_TRUE(skip->isActive);

    g.scenes().mTimeScene = -1;
    skip->btnBuyCoins();
    skip->btnBuyCoins();
    EXPECT_FALSE(skip->isActive);
    EXPECT_EQ(g.data().mCoins, 200);
    EXPECT_EQ(g.data().mLv, 7);
}

TEST(GamesSkip, LevelSkippedBeforeMovesOnFreeAndSilent) {
    GamesFixture g(0);
    g.f.store().setInt("skip5", 1);
    g.addLevel(5);
    g.addLevel(6);
    g.enterLevel(5);

    // Nothing at all while the scene guard runs.
    g.scenes().mTimeScene = 0.3f;
    g.clearEvents();
    g.tap("HUD/Bottom/BtnSkip");
    EXPECT_EQ(g.data().mLv, 5);
    EXPECT_EQ(g.count("sound_played"), 0);

    g.f.seconds(0.5f);
    g.clearEvents();
    g.tap("HUD/Bottom/BtnSkip");
    EXPECT_EQ(g.count("time_scale"), 0);  // no dialog stopped the clock
    EXPECT_EQ(g.count("sound_played"), 0);
    EXPECT_EQ(g.data().mLv, 6);
    EXPECT_EQ(g.data().mCoins, 0);
    g.f.frames(4);
    EXPECT_EQ(g.world().sceneName(), "Games");
    EXPECT_EQ(g.text("HUD/Top/Level"), "LEVEL 6");
}

} // namespace
} // namespace qv::test
