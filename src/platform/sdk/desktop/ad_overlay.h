#pragma once
// What the desktop adverts look like: one root object, "AdOverlay", kept across scenes
// and drawn above everything, holding the banner strip, the interstitial panel and the
// rewarded-video panel. Scripts reach the parts by path:
//   AdOverlay/Banner                         the strip at the bottom (or top)
//   AdOverlay/Interstitial/Card/Countdown    "Close in 3" until it may be closed
//   AdOverlay/Interstitial/Card/Close        the close button, shown once it works
//   AdOverlay/Video/Card/Countdown           "Reward in 5", then "Reward earned"
//   AdOverlay/Video/Card/Close               the close button, shown once the reward came
//   AdOverlay/Video/Card/Hint                what to wait for, then that the reward is in
// While either panel is up its veil covers the whole screen and takes every press.
#include "platform/engine/handle.h"
#include "platform/sdk/ads_sdk.h"
#include <functional>

namespace qv {

class Object;
class World;

class AdOverlay {
public:
    explicit AdOverlay(World& world);
    /// Takes the overlay's objects away with it.
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    /// Moves the overlay's root behind every other root, so it is drawn last and hit first.
    void keepOnTop();

    /// Shows the interstitial panel, with `secondsLeft` before it may be closed.
    void showInterstitial(int secondsLeft);
    /// Updates the countdown; at 0 the countdown goes and the close button comes.
    void setInterstitialCountdown(int secondsLeft);
    void hideInterstitial();

    /// Shows the rewarded-video panel with `secondsLeft` to watch.
    void showVideo(int secondsLeft);
    /// Updates the countdown and the progress bar (0 to 1); at 0 left, the close button comes.
    void setVideoProgress(int secondsLeft, float watched);
    void hideVideo();

    void setBanner(bool visible, BannerPosition position);

    /// Either full-screen panel is up.
    bool panelShown() const;
    bool bannerShown() const;

    /// Run when the matching close button is clicked.
    std::function<void()> onInterstitialClose, onVideoClose;

private:
    Object& root();
    void build();

    World& world_;
    Handle<Object> root_, banner_, interstitial_, interCountdown_, interClose_, video_, videoCountdown_, videoClose_,
        videoProgress_, videoHint_;
};

} // namespace qv
