#pragma once
// The desktop advert backend: it behaves like a phone's advert SDK so that every flow of
// the game can be played and tested. Loads take `loadSeconds` and succeed with chance
// `fillRate` (drawn from the run's seeded random numbers, only when it is strictly between
// 0 and 1); an interstitial may be closed after `interstitialClosableAfter` seconds; a
// rewarded video reports its reward after `videoSeconds`, then may be closed; a loaded
// banner sits at the bottom of the screen until hidden. While a full-screen advert is up
// the game clock is held, as a phone's advert screen pauses the game under it. All of its times are unscaled
// frame time, so a game clock stopped by a dialog does not stop an advert.
//
// Every report is raised on the backend's worker thread and reaches the main thread
// through the MainThreadQueue, in the order raised. A report that has come due in a frame
// is on the main thread in that frame: frame() waits for the worker before returning.
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/desktop/ad_overlay.h"
#include "platform/sdk/report_thread.h"
#include "platform/sdk/service_pump.h"
#include "platform/sdk/service_settings.h"
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Random;
class Viewport;
class World;

class DesktopAds final : public AdsSdk, public ServicePump {
public:
    /// `random` (may be null: every load then succeeds when fillRate > 0) and `viewport` (may
    /// be null) must outlive the backend, as must `world` and `queue`.
    DesktopAds(World& world, MainThreadQueue& queue, const AdSettings& settings, Random* random,
               const Viewport* viewport);
    ~DesktopAds() override;

    void initialise(const std::string& appId) override;
    std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
    std::unique_ptr<Banner> createBanner(const std::string& unitId, float widthDp, BannerPosition position) override;
    RewardedVideo& rewardedVideo() override;
    /// Window pixels per density-independent unit: the canvas counts as a phone screen
    /// 1080 pixels wide at 2.625 pixels per unit (420 dpi).
    float deviceScale() const override;

    /// Keeps the overlay on top, so that it is hit first, and notes a press that lands on a
    /// full-screen advert.
    void beforeInput() override;
    /// While a full-screen advert is up the back key is its: it closes the advert once its
    /// close button has come, and does nothing before.
    bool takeBackKey() override;
    /// Keeps the overlay on top, so that it is drawn last.
    void beforeDraw() override { overlay_.keepOnTop(); }
    /// Moves the adverts on by `unscaledDt` seconds and raises what has come due; returns
    /// once the worker has posted it.
    void raiseDue(float unscaledDt) override;
    /// A full-screen advert is up (it takes every press).
    bool panelShown() const { return overlay_.panelShown(); }

    const AdSettings& settings() const { return settings_; }

    struct Unit;  // the shared state of one advert object

private:
    friend class DesktopInterstitial;
    friend class DesktopBanner;
    friend class DesktopRewardedVideo;

    void call(const char* what, const Unit& unit, nlohmann::json extra = nlohmann::json::object());
    void load(const std::shared_ptr<Unit>& unit);
    bool show(const std::shared_ptr<Unit>& unit);
    void destroyUnit(const std::shared_ptr<Unit>& unit);
    /// Raises `report` (run on the main thread) `delay` seconds from now.
    void schedule(float delay, std::function<void()> report);
    void deliverLoad(const std::weak_ptr<Unit>& unit, unsigned token, bool filled);
    void deliver(const std::weak_ptr<Unit>& unit, const char* report);
    void closePanel();
    /// Holds the game clock exactly while a full-screen advert is up.
    void holdGame();
    void updateBanner();
    bool drawFill();

    struct Timed {
        double due;
        unsigned long order;
        std::function<void()> report;
    };

    World& world_;
    MainThreadQueue& queue_;
    AdSettings settings_;
    Random* random_;
    const Viewport* viewport_;
    AdOverlay overlay_;
    double now_ = 0;
    bool swallowing_ = false;            // the current press began on a full-screen advert
    unsigned long nextOrder_ = 0;
    std::vector<Timed> timed_;
    std::shared_ptr<Unit> video_;        // the SDK's one rewarded-video object
    std::weak_ptr<Unit> showing_;        // the advert on the full-screen panel
    std::weak_ptr<Unit> banner_;         // the newest banner: the one on the strip
    std::unique_ptr<RewardedVideo> videoFace_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ReportThread reports_;               // last: stops before anything it could post about goes
};

} // namespace qv
