// The level-complete screen: the bonus of a first win, and where its next button leads.
#include "platform/store/preferences.h"
#include "services/ads_manager.h"
#include "test_outside_fixture.h"
#include <memory>

namespace qv::test {
namespace {

// An interstitial that is always loaded and counts how often it is shown.
struct CountingInterstitial : Interstitial {
    int* shown;
    explicit CountingInterstitial(int* counter) : shown(counter) {}
    void load() override {}
    bool isLoaded() const override { return true; }
    void show() override { ++*shown; }
    void onClosed(std::function<void()>) override {}
};

struct EndTest : ::testing::Test {
    OutsideFixture g;

    Object* bonus() { return g.find("Card/Bonus"); }
    Object* coins() { return g.find("Card/Coins"); }
    std::string title() { return g.find("Card/Heading")->getComponent<Text>()->text; }
    void reachEnds(int level) {
        g.data().mLv = level;
        g.go("Ends");
    }
};

// The win pays and saves the bonus (see the progress tests); this screen only shows it.
TEST_F(EndTest, AFirstWinShowsItsTenCoinsOnceAndAReplayShowsTheLevel) {
    g.f.store().setInt("coin", 5);
    g.boot();
    g.data().getCoins();
    g.data().setLvWin(3);
    reachEnds(3);
    EXPECT_TRUE(bonus()->activeInHierarchy());
    EXPECT_EQ(bonus()->getComponent<Text>()->text, "+10");
    EXPECT_TRUE(coins()->activeInHierarchy());
    EXPECT_EQ(title(), "Level complete!");
    EXPECT_EQ(g.data().mCoins, 15);
    EXPECT_EQ(g.f.store().getInt("coin", 0), 15);
    EXPECT_FALSE(EndScene::isBonus);

    // The same level won again: no flag, no bonus.
    g.go("Maps");
    g.data().setLvWin(3);
    reachEnds(3);
    EXPECT_FALSE(bonus()->activeInHierarchy());
    EXPECT_FALSE(coins()->activeInHierarchy());
    EXPECT_EQ(title(), "Complete level 3");
    EXPECT_EQ(g.data().mCoins, 15);
}

TEST_F(EndTest, NextLeadsOnByLevelAndThreshold) {
    struct Case {
        int level, rate;
        const char* scene;
        bool fullAdOffered;
    } cases[] = {
        {62, 6, "ComingSoon", false},  // past the last level
        {5, 6, "Rate", false},         // 6 reaches the default threshold
        {13, 14, "Rate", false},
        {6, 14, "Games", true},
        {61, 26000, "Games", true},    // agreed to rate: never again
    };
    g.boot();
    AdsManager& ads = *AdsManager::Instance.get();
    int shown = 0;
    ads.interstitial = std::make_unique<CountingInterstitial>(&shown);
    AdsManager::inRemoveAds = 0;
    ads.isHasFull = true;
    for (auto c : cases) {
        SCOPED_TRACE(c.scene + std::string(" from ") + std::to_string(c.level));
        RateScene::inRateLevel = c.rate;
        ads.timeUpdateAdsFull = 0;
        shown = 0;
        reachEnds(c.level);
        g.events.clear();
        g.tap("Next");
        EXPECT_EQ(g.data().mLv, c.level + 1);
        EXPECT_EQ(g.scenesRequested(), std::vector<std::string>{c.scene});
        EXPECT_EQ(shown, c.fullAdOffered ? 1 : 0);
        EXPECT_EQ(g.buttonSounds(), 1);
        g.waitGuard();
    }
}

TEST_F(EndTest, ASecondPressWhileTheGuardRunsOnlyClicks) {
    g.boot();
    reachEnds(3);
    g.events.clear();
    EndScene* end = g.world().find("Canvas")->getComponent<EndScene>();
    ASSERT_NE(end, nullptr);
    end->btnNext();
    end->btnNext();
    EXPECT_EQ(g.data().mLv, 4);
    EXPECT_EQ(g.scenesRequested(), std::vector<std::string>{"Games"});
    EXPECT_EQ(g.count("scene_refused"), 0);
    EXPECT_EQ(g.buttonSounds(), 2);
}

} // namespace
} // namespace qv::test
