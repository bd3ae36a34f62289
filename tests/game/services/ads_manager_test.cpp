/*
 * Drives the advert manager in a services world whose advert and analytics back ends record what
 * they are asked to do. A test starts the world, sets the level, calls the manager and then reads
 * the recorded loads, shows and events. Reports from the SDK are made by hand, by calling the
 * callbacks the manager left in those records, such as closed, earned or loaded. Interstitials
 * depend on level and cool-down, the rewarded video pays by a code, and the banner follows whether
 * it is wanted. The settings test needs no world and feeds text straight to a manager.
 */
#include "core/control_data.h"
#include "platform/engine/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "screens/game_free_coins.h"
#include "services/ads_manager.h"
#include "services/ads_settings.h"
#include "game/services/services_world.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Holds one services world per test. AdsManager::Instance and ControlData::mData are used only
// after startAtLevel(), which has to be called again after a restart if the test needs them.
// Settings of the fakes that affect the first load go in before it.
class AdsManagerTest : public ::testing::Test {
protected:
    AdsManager& ads() { return *AdsManager::Instance.get(); }
    void startAtLevel(int level) {
        ASSERT_TRUE(w.start());
        ASSERT_NE(AdsManager::Instance.get(), nullptr);
        // Set after start(), since the level lives in a component that the start brings up.
        ControlData::mData->mLv = level;
    }
    int coins() { return ControlData::mData->mCoins; }

    ServicesWorld w{"ads"};
};

// Every case gets its own world, because the identifiers are picked once, as the world starts.
TEST(AdsStartUpTest, LoadsEveryKindWithTheIdentifiersOfItsMode) {
    struct Case {
        const char* settingsFolder;  // empty: the test-mode settings of the services world
        const char *app, *banner, *full, *reward;
    } cases[] = {
        {"", AdsManager::kTestApp, AdsManager::kTestBanner, AdsManager::kTestFull, AdsManager::kTestReward},
        {"/services/production", "prod-app", "prod-banner", "prod-full", "prod-reward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        ServicesWorld s{"ads-ids"};
        // Has to come before start(), so that the settings in this folder are found ahead of the
        // world's own. The first case has an empty string, whose first character ends it, and so
        // keeps the test-mode settings.
        if (*c.settingsFolder) s.f.world().content().prependFolder(std::string(QV_TEST_DATA) + c.settingsFolder);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.ads.initialised, std::vector<std::string>{c.app});
        ASSERT_EQ(s.ads.interstitials.size(), 1u);
        EXPECT_EQ(s.ads.current().unitId, c.full);
        EXPECT_EQ(s.ads.current().loads, 1);
        ASSERT_EQ(s.ads.banners.size(), 1u);
        EXPECT_EQ(s.ads.banners[0]->unitId, c.banner);
        // 540 window pixels at 2 pixels per density-independent unit.
        EXPECT_FLOAT_EQ(s.ads.banners[0]->widthDp, 270);
        EXPECT_EQ(s.ads.banners[0]->position, BannerPosition::Bottom);
        EXPECT_EQ(s.ads.banners[0]->loads, 1);
        EXPECT_TRUE(s.ads.banners[0]->loaded);
        EXPECT_EQ(s.ads.video.loads, std::vector<std::string>{c.reward});
        // These are callbacks, not flags: being set means the manager has attached itself to the
        // shared video.
        EXPECT_TRUE(s.ads.video.earned && s.ads.video.closed && s.ads.video.failed);
    }
}

// Level 4 is refused and level 5 is the first to show. Showing sets the timer to 60; after 30 s
// about half is left and the offer is refused, and 31 s more take it past zero.
TEST_F(AdsManagerTest, InterstitialWaitsForLevelFiveAndForTheCoolDown) {
    startAtLevel(4);
    ads().showFullAds();
    EXPECT_EQ(w.ads.current().shows, 0);
    EXPECT_EQ(w.ads.interstitials.size(), 1u) << "a refused offer must not reload";
    EXPECT_TRUE(w.analytics.events.empty());

    ControlData::mData->mLv = 5;
    ads().showFullAds();
    EXPECT_EQ(w.ads.current().shows, 1);
    EXPECT_EQ(ads().mAdsFullCount, 1);
    // The value sent is the running count of interstitials shown, so the second one further down
    // logs 2.
    EXPECT_EQ(w.analytics.events, (std::vector<LoggedEvent>{{"ADS_F", "ADSFULL", 1}}));
    EXPECT_FLOAT_EQ(ads().timeUpdateAdsFull, 60);

    // Closing it brings the next one; a late report from the closed one changes nothing.
    auto closedReport = w.ads.current().closed;
    // Calls a copy of the callback, so the same report can be repeated after the advert it belongs
    // to has been destroyed.
    closedReport();
    ASSERT_EQ(w.ads.interstitials.size(), 2u);
    EXPECT_EQ(w.ads.current().loads, 1);
    // Gives the manager a frame to free the closed advert, outside that advert's own callback.
    w.f.frames(1);
    EXPECT_TRUE(w.ads.interstitials[0]->destroyed);
    closedReport();
    EXPECT_EQ(w.ads.interstitials.size(), 2u);

    w.f.seconds(30);
    ads().showFullAds();
    EXPECT_EQ(w.ads.current().shows, 0) << "30 s after an interstitial is inside the cool-down";
    EXPECT_EQ(ads().mAdsFullCount, 1);

    w.f.seconds(31);
    ads().showFullAds();
    EXPECT_EQ(w.ads.current().shows, 1);
    EXPECT_EQ(w.analytics.events.back(), (LoggedEvent{"ADS_F", "ADSFULL", 2}));
}

TEST_F(AdsManagerTest, CoolDownStandsStillWhileTheClockIsStopped) {
    startAtLevel(9);
    ads().showFullAds();
    // Closing brings a fresh advert, so the refusal below comes from the cool-down and not from
    // having nothing to show.
    w.ads.current().closed();
    w.f.world().setTimeScale(0);
    w.f.seconds(120);
    // Still the full 60: the timer runs on scaled time, and none has passed since the advert was
    // shown.
    EXPECT_FLOAT_EQ(ads().timeUpdateAdsFull, 60);
    ads().showFullAds();
    EXPECT_EQ(w.ads.current().shows, 0);
}

TEST_F(AdsManagerTest, InterstitialStillLoadingShowsNothingAndLoadsAnew) {
    // Set before the start, because the first interstitial is requested there and must stay
    // unfilled.
    w.ads.fillAtOnce = false;
    startAtLevel(5);
    // A negative timer means the cool-down is over. The odd value also shows below that a failed
    // attempt starts no new cool-down.
    ads().timeUpdateAdsFull = -3;
    ads().showFullAds();
    EXPECT_EQ(w.ads.interstitials[0]->shows, 0);
    // Unlike an offer refused for its level or cool-down, this one got as far as showing, so the
    // unfilled advert is replaced by a new request.
    ASSERT_EQ(w.ads.interstitials.size(), 2u);
    EXPECT_EQ(w.ads.current().loads, 1);
    EXPECT_FLOAT_EQ(ads().timeUpdateAdsFull, -3);
    EXPECT_EQ(ads().mAdsFullCount, 0);
    EXPECT_TRUE(w.analytics.events.empty());
}

TEST_F(AdsManagerTest, RemovedAdsStayRemovedAcrossARestart) {
    startAtLevel(1);
    ads().setAdsRemove();
    w.restart();
    startAtLevel(10);
    EXPECT_EQ(AdsManager::inRemoveAds, 1);
    EXPECT_EQ(w.f.store().getInt("removeAds", 0), 1);
    // With level 10 and an advert ready, the stored removal is the only thing left that can stop
    // it.
    ASSERT_TRUE(w.ads.current().ready);
    ads().showFullAds();
    EXPECT_EQ(w.ads.current().shows, 0);
    EXPECT_EQ(ads().mAdsFullCount, 0);
}

// Code 7 stands for a code with no reward: nothing is paid, yet the video still counts as watched
// and is logged.
TEST(AdsRewardTest, PaysByTheCodeAskedFor) {
    struct Case {
        int code, coinsGained;
        bool hint;
    } cases[] = {{AdsManager::REWARD_COINS, 40, false}, {AdsManager::REWARD_HINT, 0, true}, {7, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ServicesWorld s{"ads-reward"};
        ASSERT_TRUE(s.start());
        ControlData::mData->mLv = 3;
        // Opens the free-coins dialog so that its closing can be seen; only the coins code closes
        // it.
        GameFreeCoins::mCoin->callActive();
        int before = ControlData::mData->mCoins;
        s.ads.video.ready = true;
        AdsManager::Instance->showRewardAdsVideo(c.code);
        EXPECT_EQ(s.ads.video.shows, 1);
        s.ads.video.earned();
        EXPECT_EQ(ControlData::mData->mCoins - before, c.coinsGained);
        // The stored total must move by the same amount as the one in memory, or the reward would
        // be lost at the next start.
        EXPECT_EQ(s.f.store().getInt("coin", 0) - before, c.coinsGained);
        // The hint is booked on the level being played, 3 here.
        EXPECT_EQ(ControlData::mData->getLvHints(3), c.hint ? 1 : 0);
        EXPECT_EQ(GameFreeCoins::mCoin->object().activeSelf(), c.code != AdsManager::REWARD_COINS)
            << "paying for coins closes the free-coins dialog";
        EXPECT_EQ(AdsManager::Instance->mAdsRewardedCount, 1);
        EXPECT_EQ(s.analytics.events, (std::vector<LoggedEvent>{{"ADS_R", "ADSREWARDS", 1}}));
        EXPECT_EQ(AdsManager::Instance->inRewardAds, c.code) << "the code is kept after paying";
        s.ads.video.closed();
        EXPECT_EQ(s.ads.video.loads.size(), 2u) << "closing the video loads the next";
    }
}

TEST_F(AdsManagerTest, UnavailableRewardedVideoSaysSoAndLoadsAnother) {
    startAtLevel(6);
    ads().showRewardAdsVideo(AdsManager::REWARD_HINT);
    EXPECT_EQ(w.ads.video.shows, 0);
    // One load from the start and one from the failed attempt to show.
    EXPECT_EQ(w.ads.video.loads.size(), 2u);
    EXPECT_EQ(ads().inRewardAds, AdsManager::REWARD_HINT);
    Object* notify = w.f.world().find("Services/Notify");
    ASSERT_NE(notify, nullptr);
    EXPECT_TRUE(notify->activeSelf());
    EXPECT_EQ(notify->find("Title")->getComponent<Text>()->text, "Ad Notice");
    EXPECT_EQ(notify->find("Des")->getComponent<Text>()->text, "Ad is not available. Please wait a few seconds.");
    // A failed load waits for the next close or show.
    w.ads.video.failed("no fill");
    EXPECT_EQ(w.ads.video.loads.size(), 2u);
}

// A wish to hide that comes before loading is remembered and carried out by the loaded callback.
// Hides then go from 0 to 1, the show counts 1, and after removal another showBanner() leaves
// shows at 1 while hides reach 2.
TEST_F(AdsManagerTest, BannerFollowsWhetherItIsWantedOnceLoaded) {
    startAtLevel(1);
    FakeBannerRecord& banner = *w.ads.banners[0];
    ads().hideBanner();
    EXPECT_EQ(banner.hides, 0) << "nothing to hide before it has loaded";
    // Calls the manager's callback, as the SDK does when the banner arrives.
    banner.loaded();
    EXPECT_TRUE(ads().isBannerLoaded);
    EXPECT_EQ(banner.hides, 1) << "a banner no longer wanted hides as it loads";
    ads().showBanner();
    EXPECT_EQ(banner.shows, 1);
    ads().setAdsRemove();
    ads().showBanner();
    EXPECT_FALSE(ads().isShowBanner);
    EXPECT_EQ(banner.hides, 2);
    EXPECT_EQ(banner.shows, 1);
}

TEST_F(AdsManagerTest, EndOfTheRunFreesTheAdvertsAndLetsGoOfTheVideo) {
    startAtLevel(1);
    // The world is not started again here, as a new manager would attach its own callbacks to the
    // video and hide whether the old ones were let go.
    w.restart();
    EXPECT_TRUE(w.ads.interstitials[0]->destroyed);
    EXPECT_TRUE(w.ads.banners[0]->destroyed);
    EXPECT_FALSE(w.ads.video.earned) << "the SDK's shared video must not report to a component that is gone";
    EXPECT_FALSE(w.ads.video.closed);
}

TEST(AdsSettingsTest, UsableValuesApplyAndEveryOtherValueIsKeptAndReported) {
    AdsManager a;
    LogCapture log;
    applyAdsSettings(R"({"ads": {"isTesting": false, "isHasFull": false, "isHasBanner": true, "isHasReward": true,
                      "timeAdsFull": 30, "idAppAndroid": "a", "idBannerAndroid": "b", "idFullAndroid": "f",
                      "idRewardAndroid": "r"}})",
                     "good.json", a);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(a.isTesting);
    EXPECT_FALSE(a.isHasFull);
    EXPECT_TRUE(a.isHasBanner && a.isHasReward);
    EXPECT_FLOAT_EQ(a.timeAdsFull, 30);
    // Joining the four values checks each one and its place: two swapped identifiers would change
    // the order of the letters.
    EXPECT_EQ(a.idAppAndroid + a.idBannerAndroid + a.idFullAndroid + a.idRewardAndroid, "abfr");

    AdsManager b;
    // The capture is shared by all parts of the test, so lines from the part before must go.
    log.lines.clear();
    applyAdsSettings(R"({"ads": {"isTesting": "no", "isHasFull": false, "timeAdsFull": -1,
                      "idFullAndroid": "f\nx", "idRewardAndroid": 7, "isHasBaner": true}})",
                     "bad.json", b);
    EXPECT_TRUE(b.isTesting);
    // Values are judged one by one: this valid entry applies although its neighbours are rejected.
    EXPECT_FALSE(b.isHasFull);
    EXPECT_FLOAT_EQ(b.timeAdsFull, 60);
    EXPECT_EQ(b.idFullAndroid, "");
    EXPECT_EQ(b.idRewardAndroid, "");
    // Covers a wrong type, a negative time, a line break inside an identifier, an unknown key and
    // absent keys, each reported once by its full name.
    for (const char* key : {"ads.isTesting", "ads.timeAdsFull", "ads.idFullAndroid", "ads.idRewardAndroid",
                            "ads.isHasBaner", "ads.isHasBanner is missing", "ads.idAppAndroid is missing"})
        EXPECT_EQ(log.count(key), 1) << key;
    EXPECT_EQ(log.count("ads.isHasFull"), 0);

    // Text that is not JSON, a list at the top, no "ads" entry and an "ads" that is no object each
    // give a single line naming the file and leave the defaults standing.
    for (const char* broken : {"not json", "[1, 2]", R"({"storeUrl": "x"})", R"({"ads": 3})"}) {
        AdsManager c;
        log.lines.clear();
        applyAdsSettings(broken, "broken.json", c);
        EXPECT_EQ(log.count("broken.json"), 1) << broken;
        EXPECT_TRUE(c.isTesting && c.isHasFull && !c.isHasBanner && !c.isHasReward);
    }
}

} // namespace
} // namespace qv::test
