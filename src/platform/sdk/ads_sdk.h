#pragma once
// The advertising SDK as the game sees it: banner, interstitial and rewarded video, each
// loaded ahead of time. Every report (loaded, closed, reward earned, failed) is delivered
// on the main thread, in the order the SDK raised it. A desktop backend stands in for the
// phone's SDK; an Android one goes behind the same interface.
#include <functional>
#include <memory>
#include <string>

namespace qv {

enum class BannerPosition { Bottom, Top };

/// One interstitial advert: create, load, show once, destroy.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    /// Starts loading; isLoaded() turns true when the load succeeds (it may fail silently).
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    /// Shows the loaded advert over the game, which is paused (its clock held) until the
    /// player dismisses it; `onClosed` runs then.
    virtual void show() = 0;
    /// The closed report (replaces any earlier subscriber; an empty function unsubscribes).
    virtual void onClosed(std::function<void()> report) = 0;
};

/// The banner view.
class Banner {
public:
    virtual ~Banner() = default;
    virtual void load() = 0;
    virtual void onLoaded(std::function<void()> report) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// The SDK's single shared rewarded-video object.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    /// Loads a video for the unit `unitId`.
    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    /// Plays the loaded video over the paused game; the reward report comes when enough has
    /// been watched, the closed report when the player leaves it.
    virtual void show() = 0;
    virtual void onRewardEarned(std::function<void()> report) = 0;
    virtual void onClosed(std::function<void()> report) = 0;
    virtual void onFailedToLoad(std::function<void(const std::string& why)> report) = 0;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    /// Readies the SDK for the application `appId`.
    virtual void initialise(const std::string& appId) = 0;
    virtual std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) = 0;
    /// A banner `widthDp` density-independent units wide (the SDK picks the adaptive height).
    virtual std::unique_ptr<Banner> createBanner(const std::string& unitId, float widthDp, BannerPosition position) = 0;
    virtual RewardedVideo& rewardedVideo() = 0;
    /// Screen pixels per density-independent unit.
    virtual float deviceScale() const = 0;
};

} // namespace qv
