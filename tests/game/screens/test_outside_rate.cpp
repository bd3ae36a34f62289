// The rate prompt: its threshold moves out each time it is shown, agreeing stores 26000 and
// opens the store page, declining keeps the new threshold.
#include "platform/store/preferences.h"
#include "test_outside_fixture.h"

namespace qv::test {
namespace {

struct RateTest : ::testing::Test {
    OutsideFixture g;

    RateScene& prompt() { return *g.world().find("Canvas")->getComponent<RateScene>(); }
    // The level goes in first because the prompt works out its threshold from it as the scene
    // comes up: level 6 gives 2 * 6 + 2 = 14.
    void reachRate(int level) {
        g.data().mLv = level;
        g.go("Rate");
    }
    int stored() { return g.f.store().getInt("rate", -1); }
};

TEST_F(RateTest, EachPromptRaisesTheThresholdToTwiceTheLevelPlusTwo) {
    g.boot();
    // Each threshold is the level of the next case, so the rows follow a player who is prompted at
    // 6, then 14, then 30.
    struct Case { int level, threshold; } cases[] = {{6, 14}, {14, 30}, {30, 62}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        reachRate(c.level);
        EXPECT_EQ(RateScene::inRateLevel, c.threshold);
        EXPECT_EQ(stored(), c.threshold);
    }
    // Saved, not only set: a restart reads it back on the start-up screen's first frame.
    g.restart();
    g.boot();
    EXPECT_EQ(RateScene::inRateLevel, 62);
}

TEST_F(RateTest, RatingStoresTheNeverAgainThresholdAndOpensTheStorePageSilently) {
    g.boot();
    reachRate(6);
    // Drops the request for the Rate scene itself, so that Games is the only scene left in the
    // list below.
    g.events.clear();
    g.tap("Panel/Rate");
    EXPECT_EQ(RateScene::inRateLevel, 26000);
    EXPECT_EQ(stored(), 26000);
    // The loop below would pass without checking anything if no page had been opened, so the count
    // is asserted first.
    ASSERT_EQ(g.count("url_opened"), 1);
    for (const auto& e : g.events) {
        if (e.value("event", "") == "url_opened") {
            EXPECT_EQ(e.value("url", ""), RateScene::storeUrl(g.world()));
        }
    }
    EXPECT_NE(RateScene::storeUrl(g.world()).find("https://"), std::string::npos);
    EXPECT_EQ(g.scenesRequested(), std::vector<std::string>{"Games"});
    EXPECT_EQ(g.buttonSounds(), 0);

    g.restart();
    g.boot();
    EXPECT_EQ(RateScene::inRateLevel, 26000);
}

TEST_F(RateTest, CancelClicksGoesToTheLevelAndKeepsTheRaisedThreshold) {
    g.boot();
    reachRate(6);
    g.events.clear();
    g.tap("Panel/Later");
    // Showing the prompt at level 6 has already raised the threshold to 14; Later leaves it there.
    EXPECT_EQ(RateScene::inRateLevel, 14);
    EXPECT_EQ(stored(), 14);
    EXPECT_EQ(g.scenesRequested(), std::vector<std::string>{"Games"});
    EXPECT_EQ(g.buttonSounds(), 1);
    EXPECT_EQ(g.count("url_opened"), 0);
}

TEST_F(RateTest, TheThresholdIsReadFromTheStoreAndIsSixWhenAbsent) {
    // Starts from a value that is neither expected result, so a threshold left by another test
    // cannot pass for the default of 6.
    RateScene::inRateLevel = 0;
    RateScene::getRate(g.world());
    EXPECT_EQ(RateScene::inRateLevel, 6);
    g.f.store().setInt("rate", 40);
    // The static keeps its old value until getRate() runs again; writing to the store alone does
    // not change it.
    RateScene::getRate(g.world());
    EXPECT_EQ(RateScene::inRateLevel, 40);
}

} // namespace
} // namespace qv::test
