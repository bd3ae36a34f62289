#pragma once
// Adverts: a banner kept on screen, interstitials offered at two moments of play behind a
// cool-down, and rewarded videos that pay for a hint or for coins. One interstitial and one
// rewarded video are kept loaded ahead of time and reloaded after each use.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/sdk/ads_sdk.h"
#include <memory>
#include <string>
#include <vector>

namespace qv {

class AdsManager : public Component {
public:
    static inline Handle<AdsManager> Instance;

    /// The ad network's published test identifiers, used while isTesting is set.
    static constexpr const char* kTestApp = "ca-app-pub-3940256099942544~3347511713";
    static constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestFull = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestReward = "ca-app-pub-3940256099942544/5224354917";

    static constexpr int REWARD_HINT = 1;
    static constexpr int REWARD_COINS = 2;
    /// Interstitials are offered from this level on, never below it.
    static constexpr int kFullFirstLevel = 5;
    static constexpr const char* kRemoveAdsKey = "removeAds";

    // Settings: the scene may set them, and the "ads" section of the settings file
    // overrides them at creation.
    bool isTesting = true;
    bool isHasFull = true;
    bool isHasBanner = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    bool isHasReward = false;
    /// Cool-down after an interstitial, seconds of game time.
    float timeAdsFull = 60;
    std::string idAppAndroid, idBannerAndroid, idFullAndroid, idRewardAndroid;

    // Working state.
    std::string idApp = kTestApp, idBanner = kTestBanner, idFull = kTestFull, idReward = kTestReward;
    /// Cool-down remaining; lowered every frame by the game clock, without a floor.
    float timeUpdateAdsFull = 0;
    bool isShowBanner = true;
    bool isBannerLoaded = false;
    /// Code of the last rewarded video asked for (REWARD_HINT, REWARD_COINS).
    int inRewardAds = 0;
    int mAdsFullCount = 0;
    int mAdsRewardedCount = 0;
    /// Remove-ads flag, 1 = set; loaded from the store at creation.
    static inline int inRemoveAds = 0;

    std::unique_ptr<Interstitial> interstitial;
    std::unique_ptr<Banner> bannerView;
    /// The SDK's shared rewarded-video object; null until start-up takes it (rewards enabled).
    RewardedVideo* rewardBasedVideo = nullptr;

    static void describe(TypeBuilder<AdsManager>& t);
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    /// Offers an interstitial now: shown only past level 4, outside the cool-down, with one loaded.
    void showFullAds();
    /// Shows a rewarded video for `inShowAds`, or the "Ad Notice" message when none is loaded.
    void showRewardAdsVideo(int inShowAds);
    void showBanner();
    void hideBanner();
    /// Sets the remove-ads flag, stores it and saves the store.
    void setAdsRemove();

    // The SDK's reports, on the main thread.
    void onFullClosed();
    void onBannerLoaded();
    void onRewardEarned();
    void onRewardClosed();
    void onRewardFailedToLoad(const std::string& why);

    /// "bottom" or "top".
    static const char* bannerPositionName(BannerPosition position);

private:
    AdsSdk* sdk() const;
    void RequestFull();
    void RequestBanner();
    void RequestRewardBasedVideo();
    /// Unsubscribes and frees the interstitials replaced so far.
    void freeRetired();
    float bannerWidthPixels() const;

    // A replaced interstitial may be the one whose closed report is running right now, so
    // it is freed on the next frame rather than from inside its own report.
    std::vector<std::unique_ptr<Interstitial>> retired_;
};

} // namespace qv
