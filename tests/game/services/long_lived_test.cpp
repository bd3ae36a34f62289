/*
 * Checks that the three service components stay single across a scene change and that they cope
 * with having no backend. The first test compares the instance pointers before and after a second
 * scene and then reads the fakes' counters; the second replaces the backends with null and calls
 * the managers.
 */
#include "platform/engine/world.h"
#include "services/ads_manager.h"
#include "services/analytic_manager.h"
#include "services/notifications_manager.h"
#include "game/services/services_world.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(ServicesLongLivedTest, CopiesInALaterSceneRemoveThemselvesAndDoNothing) {
    ServicesWorld w{"services-copies"};
    ASSERT_TRUE(w.start());
    AdsManager* ads = AdsManager::Instance.get();
    AnalyticManager* analytics = AnalyticManager::instance.get();
    NotificationsManager* notifications = NotificationsManager::instance.get();
    ASSERT_TRUE(ads && analytics && notifications);

    ASSERT_TRUE(w.f.scene("ServicesLater"));
    // Runs a frame of the new scene before looking, so the copies have had their turn when the
    // pointers are compared.
    w.f.frames(1);
    EXPECT_EQ(AdsManager::Instance.get(), ads);
    EXPECT_EQ(AnalyticManager::instance.get(), analytics);
    EXPECT_EQ(NotificationsManager::instance.get(), notifications);
    ASSERT_NE(w.f.world().find("Later"), nullptr);
    for (const char* copy : {"Later/AdsCopy", "Later/AnalyticsCopy", "Later/NotifyCopy"})
        EXPECT_EQ(w.f.world().find(copy), nullptr) << copy;
    EXPECT_NE(w.f.world().find("Services"), nullptr) << "the first ones survive the scene change";

    // The counters show that the copies stayed idle: had the second notifications component
    // scheduled too, 16 reminders would be kept instead of 8.
    EXPECT_EQ(w.ads.initialised.size(), 1u);
    EXPECT_EQ(w.ads.interstitials.size(), 1u);
    EXPECT_EQ(w.analytics.checks, 1);
    EXPECT_EQ(w.notifications.kept.size(), 8u);
}

TEST(ServicesLongLivedTest, BareWorldWithoutServicesRunsAndOffersNothing) {
    GameFixture f("services-bare");
    f.world().content().prependFolder(std::string(QV_TEST_DATA) + "/services/world");
    f.world().provide<AdsSdk>(nullptr);
    f.world().provide<AnalyticsClient>(nullptr);
    f.world().provide<NotificationService>(nullptr);
    ASSERT_TRUE(f.scene("ServicesStart"));
    AdsManager::Instance->showFullAds();
    AdsManager::Instance->showRewardAdsVideo(2);
    AnalyticManager::instance->AnalyticsLevels(1);
    f.frames(2);
    // The earlier showFullAds() must leave the count at 0 when there is no advert service.
    EXPECT_EQ(AdsManager::Instance->mAdsFullCount, 0);
    EXPECT_TRUE(f.world().find("Services/Notify")->activeSelf()) << "no video loaded says so";
}

} // namespace
} // namespace qv::test
