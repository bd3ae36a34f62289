/*
 * Keeps adverts requested ahead of time and decides when they may show. awake() claims the shared
 * instance and loads the flag and settings; start() then picks the identifiers, initialises the
 * SDK and requests the enabled kinds. After that the SDK's reports drive the reloading: a closed
 * interstitial or rewarded video asks for the next. Those subscriptions hold a Handle to the
 * component, so a report that arrives after its destruction does nothing. The remove-ads flag
 * stops interstitials and showBanner(), but not rewarded videos.
 */
#include "services/ads_manager.h"
#include "platform/engine/long_lived.h"
#include "core/control_data.h"
#include "platform/engine/log.h"
#include "platform/engine/named_enum.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/viewport.h"
#include "screens/control_notify.h"
#include "screens/game_free_coins.h"
#include "screens/game_hint.h"
#include "services/ads_settings.h"
#include "services/analytic_manager.h"
#include <cmath>

namespace qv {

namespace {
constexpr NamedEnum<BannerPosition, 2> kBannerPositions{
    "banner position", {{{"bottom", BannerPosition::Bottom}, {"top", BannerPosition::Top}}}};
} // namespace

const char* AdsManager::bannerPositionName(BannerPosition position) { return kBannerPositions.name(position); }

void AdsManager::describe(TypeBuilder<AdsManager>& t) {
    t.field("isTesting", &AdsManager::isTesting)
        .field("isHasFull", &AdsManager::isHasFull)
        .field("isHasBanner", &AdsManager::isHasBanner)
        .field("bannerPosition",
               [](AdsManager& a, const nlohmann::json& j, FieldContext& ctx) {
                   // The setting is text, so it goes through the name table to become a
                   // BannerPosition.
                   return kBannerPositions.parseField(j, a.bannerPosition, ctx);
               })
        .field("isHasReward", &AdsManager::isHasReward)
        .field("timeAdsFull", &AdsManager::timeAdsFull)
        .field("idAppAndroid", &AdsManager::idAppAndroid)
        .field("idBannerAndroid", &AdsManager::idBannerAndroid)
        .field("idFullAndroid", &AdsManager::idFullAndroid)
        .field("idRewardAndroid", &AdsManager::idRewardAndroid);
}

AdsSdk* AdsManager::sdk() const { return world().system<AdsSdk>(); }

void AdsManager::awake() {
    // A component that doesn't get the shared slot leaves before touching the static remove-ads
    // flag or reading settings.
    if (!claimLongLivedSlot(Instance, *this)) return;
    mAdsFullCount = 0;
    mAdsRewardedCount = 0;
    PreferencesStore* store = world().system<PreferencesStore>();
    inRemoveAds = store ? store->getInt(kRemoveAdsKey, 0) : 0;
    // Read here so that start() already sees the final switches and identifiers.
    readAdsSettings(world().content(), *this);
}

void AdsManager::start() {
    // The working identifiers begin as the test ones, so testing needs no assignment.
    if (!isTesting) {
        idApp = idAppAndroid;
        idBanner = idBannerAndroid;
        idFull = idFullAndroid;
        idReward = idRewardAndroid;
    }
    AdsSdk* ads = sdk();
    if (!ads) return;
    if (!idApp.empty()) ads->initialise(idApp);
    if (isHasFull) RequestFull();
    if (isHasBanner) RequestBanner();
    if (isHasReward) {
        // The handlers are set before the first load, so an early report finds them in place.
        rewardBasedVideo = &ads->rewardedVideo();
        Handle<AdsManager> self(this);
        rewardBasedVideo->onRewardEarned([self] {
            if (AdsManager* a = self.get()) a->onRewardEarned();
        });
        rewardBasedVideo->onClosed([self] {
            if (AdsManager* a = self.get()) a->onRewardClosed();
        });
        rewardBasedVideo->onFailedToLoad([self](const std::string& why) {
            if (AdsManager* a = self.get()) a->onRewardFailedToLoad(why);
        });
        RequestRewardBasedVideo();
    }
}

void AdsManager::update(float dt) {
    // Only its sign matters: showFullAds() refuses while it is above zero.
    timeUpdateAdsFull -= dt;
    freeRetired();
}

void AdsManager::onDestroy() {
    freeRetired();
    if (interstitial) {
        // Unsubscribed before being freed, so that freeing it can't call back into a component
        // being destroyed.
        interstitial->onClosed({});
        interstitial.reset();
    }
    bannerView.reset();
    // The rewarded-video object belongs to the SDK and outlives this component.
    if (rewardBasedVideo) {
        // Empty handlers replace ours, so the SDK's object keeps none of this component's
        // callbacks.
        rewardBasedVideo->onRewardEarned({});
        rewardBasedVideo->onClosed({});
        rewardBasedVideo->onFailedToLoad({});
        rewardBasedVideo = nullptr;
    }
}

// ---- interstitial ----

void AdsManager::RequestFull() {
    AdsSdk* ads = sdk();
    if (!ads) return;
    if (interstitial) retired_.push_back(std::move(interstitial));
    interstitial = ads->createInterstitial(idFull);
    if (!interstitial) return;
    Handle<AdsManager> self(this);
    // Kept only to compare with the current advert; it is never dereferenced, so it may outlast
    // the object it points to.
    Interstitial* raised = interstitial.get();
    interstitial->onClosed([self, raised] {
        // A report from a replaced advert no longer concerns us.
        if (AdsManager* a = self.get(); a && a->interstitial.get() == raised) a->onFullClosed();
    });
    interstitial->load();
}

void AdsManager::freeRetired() {
    for (auto& old : retired_) old->onClosed({});
    retired_.clear();
}

void AdsManager::onFullClosed() { RequestFull(); }

// With timeAdsFull at 60, a shown advert sets the cool-down to 60; an offer 45 seconds of game
// time later still finds about 15 left and is refused. An offer with nothing loaded only requests
// an advert: the cool-down and the count stay as they were, so the next offer isn't delayed.
void AdsManager::showFullAds() {
    if (inRemoveAds == 1 || !isHasFull) return;
    ControlData* data = ControlData::mData.get();
    // Without game data the level counts as 1, below kFullFirstLevel, so nothing shows.
    int level = data ? data->mLv : 1;
    if (level < kFullFirstLevel || timeUpdateAdsFull > 0) return;
    if (!interstitial || !interstitial->isLoaded()) {
        RequestFull();
        return;
    }
    timeUpdateAdsFull = timeAdsFull;
    mAdsFullCount += 1;
    if (AnalyticManager* an = AnalyticManager::instance.get()) an->AnalyticsAdsFull(mAdsFullCount);
    interstitial->show();
}

// ---- banner ----

float AdsManager::bannerWidthPixels() const {
    // The desktop window has no cut-outs, so its safe area is the whole window width.
    if (const Viewport* v = world().system<Viewport>()) return static_cast<float>(v->windowWidth());
    return 0;
}

void AdsManager::RequestBanner() {
    AdsSdk* ads = sdk();
    if (!ads) return;
    float width = bannerWidthPixels();
    float scale = ads->deviceScale();
    // Written as a negated test so that NaN, which fails every comparison, is caught too; isfinite
    // catches infinity. Either would spoil the division below.
    if (!(scale > 0) || !std::isfinite(scale)) {
        log::warn("AAAA advert SDK reports device scale " + std::to_string(scale) + "; the banner uses 1");
        scale = 1;
    }
    // The width is passed in scaled units: a 1080-pixel window at scale 3 gives 360.
    bannerView = ads->createBanner(idBanner, width / scale, bannerPosition);
    if (!bannerView) return;
    Handle<AdsManager> self(this);
    Banner* raised = bannerView.get();
    // Subscribed before loading, so that a banner ready at once can't slip its report past us.
    bannerView->onLoaded([self, raised] {
        if (AdsManager* a = self.get(); a && a->bannerView.get() == raised) a->onBannerLoaded();
    });
    bannerView->load();
}

// Applies a hide asked for during loading: hideBanner() could then only clear isShowBanner, and
// the banner itself is hidden here.
void AdsManager::onBannerLoaded() {
    isBannerLoaded = true;
    if (!isShowBanner && bannerView) bannerView->hide();
}

void AdsManager::showBanner() {
    if (inRemoveAds == 1) {
        hideBanner();
        return;
    }
    // The wish is recorded even before the banner has loaded; onBannerLoaded() reads it later.
    isShowBanner = true;
    if (bannerView && isBannerLoaded) bannerView->show();
}

void AdsManager::hideBanner() {
    isShowBanner = false;
    if (bannerView && isBannerLoaded) bannerView->hide();
}

// Banners and interstitials check the flag at their next show call, so it takes effect there
// without a restart.
void AdsManager::setAdsRemove() {
    inRemoveAds = 1;
    if (PreferencesStore* store = world().system<PreferencesStore>()) {
        store->setInt(kRemoveAdsKey, 1);
        store->save();
    } else {
        log::error("AAAA no preferences store: the remove-ads flag lasts for this run only");
    }
}

// ---- rewarded video ----

void AdsManager::RequestRewardBasedVideo() {
    // Without the SDK's object (rewards switched off) there is nothing to load.
    if (rewardBasedVideo) rewardBasedVideo->load(idReward);
}

void AdsManager::showRewardAdsVideo(int inShowAds) {
    // Stored before showing, because the SDK's report carries no code and onRewardEarned() needs
    // it to choose who pays.
    inRewardAds = inShowAds;
    if (!rewardBasedVideo || !rewardBasedVideo->isLoaded()) {
        RequestRewardBasedVideo();
        if (ControlNotify* n = ControlNotify::mControlNotify.get())
            n->setNotify("Ad Notice", "Ad is not available. Please wait a few seconds.");
        else
            log::warn("AAAA rewarded video not available, and no message dialog to say so");
        return;
    }
    rewardBasedVideo->show();
}

// Pays through the dialog that matches the stored code. The count and the analytics report follow
// whether or not that dialog was found.
void AdsManager::onRewardEarned() {
    if (inRewardAds == REWARD_COINS) {
        if (GameFreeCoins* c = GameFreeCoins::mCoin.get()) c->callGetAds();
        else log::warn("AAAA reward for coins earned with no free-coins dialog to pay it");
    } else if (inRewardAds == REWARD_HINT) {
        if (GameHint* h = GameHint::mHints.get()) h->callGetAds();
        else log::warn("AAAA reward for a hint earned with no hint dialog to pay it");
    }
    mAdsRewardedCount += 1;
    if (AnalyticManager* an = AnalyticManager::instance.get()) an->AnalyticsAdsRewarded(mAdsRewardedCount);
}

void AdsManager::onRewardClosed() { RequestRewardBasedVideo(); }

void AdsManager::onRewardFailedToLoad(const std::string& why) {
    // The next attempt comes with the next close or the next unavailable show.
    log::info("AAAA rewarded video failed to load: " + why);
}

} // namespace qv
