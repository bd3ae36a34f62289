/*
 * Plays simulated adverts on its own clock, which moves only in raiseDue(). The game's calls come
 * through small advert objects that share a Unit with the backend; a Unit must be loaded before it
 * can be shown, and needs a new load after it closes. Loads, rewards and closes become timed
 * entries, which raiseDue() sorts and passes to the report thread, then waits for. In each frame
 * beforeInput() has to come before raiseDue(), since it notes the presses that raiseDue() then
 * hides from the game.
 */
#include "platform/sdk/desktop/desktop_ads.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/viewport.h"
#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// Frame times add up in floats; a report due "now" must not slip a frame for a rounding error.
constexpr double kDueSlack = 1e-6;
// Long enough for any worker to post, short enough that a stuck one can't hang a run.
constexpr std::chrono::milliseconds kSettleTimeout{2000};

// Rounds up, so 1 stays on show until the time is out: 2.3 gives 3. The slack absorbs rounding
// errors: 2.0000005 gives 2, not 3, and 0.0000005 gives 0.
int secondsLeft(double left) { return left <= kDueSlack ? 0 : int(std::ceil(left - kDueSlack)); }
} // namespace

// What the backend and the game's advert object share. Scheduled reports hold it weakly, so a
// destroyed advert is not kept alive by them. The state runs from Idle or Failed to Loading, then
// to Loaded or Failed; showing takes it from Loaded to Showing, and closing back to Idle.
struct DesktopAds::Unit {
    enum class State { Idle, Loading, Loaded, Failed, Showing };
    const char* kind;  // "interstitial", "banner" or "rewarded", as the trace names them
    std::string unitId;
    State state = State::Idle;
    unsigned loadToken = 0;  // a report of an earlier load is dropped
    BannerPosition position = BannerPosition::Bottom;
    // Kept apart from the state, so a banner hidden while loading stays off the strip when the
    // load succeeds.
    bool hidden = false;
    // The backend's clock at the moment of showing; the countdowns are measured from it.
    double shownAt = 0;
    // For interstitials. The video's close button waits for `rewarded` instead.
    bool closable = false;
    bool rewarded = false;
    std::function<void()> closed, loaded, reward;
    std::function<void(const std::string&)> failed;
};

// The advert objects the game holds. Each may outlive the backend without harm: once the
// backend is gone its calls do nothing.
class DesktopInterstitial final : public Interstitial {
public:
    // `ads_` is a plain reference and may dangle once the backend is gone, so it is used only
    // after `alive_` locks. The unit is shared and can be read at any time.
    DesktopInterstitial(DesktopAds& ads, std::shared_ptr<DesktopAds::Unit> unit)
        : ads_(ads), alive_(ads.alive_), unit_(std::move(unit)) {}
    ~DesktopInterstitial() override {
        if (alive_.lock()) ads_.destroyUnit(unit_);
    }
    void load() override {
        if (alive_.lock()) ads_.load(unit_);
    }
    bool isLoaded() const override { return unit_->state == DesktopAds::Unit::State::Loaded; }
    void show() override {
        if (alive_.lock()) ads_.show(unit_);
    }
    void onClosed(std::function<void()> report) override {
        if (alive_.lock())
            ads_.call(report ? "subscribe" : "unsubscribe", *unit_, {{"report", "closed"}});
        unit_->closed = std::move(report);
    }

private:
    DesktopAds& ads_;
    std::weak_ptr<bool> alive_;
    std::shared_ptr<DesktopAds::Unit> unit_;
};

class DesktopBanner final : public Banner {
public:
    DesktopBanner(DesktopAds& ads, std::shared_ptr<DesktopAds::Unit> unit)
        : ads_(ads), alive_(ads.alive_), unit_(std::move(unit)) {}
    ~DesktopBanner() override {
        if (alive_.lock()) ads_.destroyUnit(unit_);
    }
    void load() override {
        if (alive_.lock()) ads_.load(unit_);
    }
    void onLoaded(std::function<void()> report) override {
        if (alive_.lock())
            ads_.call(report ? "subscribe" : "unsubscribe", *unit_, {{"report", "loaded"}});
        unit_->loaded = std::move(report);
    }
    void show() override { setHidden(false); }
    void hide() override { setHidden(true); }

private:
    // Hiding leaves the load state alone, so a later show() needs no new load. updateBanner()
    // decides whether the strip really appears.
    void setHidden(bool hidden) {
        if (!alive_.lock()) return;
        ads_.call(hidden ? "hide" : "show", *unit_);
        unit_->hidden = hidden;
        ads_.updateBanner();
    }

    DesktopAds& ads_;
    std::weak_ptr<bool> alive_;
    std::shared_ptr<DesktopAds::Unit> unit_;
};

// Has no liveness check, unlike the other two: the backend owns this object, so the game must not
// keep the reference longer than the backend lives.
class DesktopRewardedVideo final : public RewardedVideo {
public:
    DesktopRewardedVideo(DesktopAds& ads, std::shared_ptr<DesktopAds::Unit> unit)
        : ads_(ads), unit_(std::move(unit)) {}
    void load(const std::string& unitId) override {
        unit_->unitId = unitId;
        ads_.load(unit_);
    }
    bool isLoaded() const override { return unit_->state == DesktopAds::Unit::State::Loaded; }
    void show() override { ads_.show(unit_); }
    void onRewardEarned(std::function<void()> report) override {
        subscribe("reward", report);
        unit_->reward = std::move(report);
    }
    void onClosed(std::function<void()> report) override {
        subscribe("closed", report);
        unit_->closed = std::move(report);
    }
    void onFailedToLoad(std::function<void(const std::string&)> report) override {
        ads_.call(report ? "subscribe" : "unsubscribe", *unit_, {{"report", "failed"}});
        unit_->failed = std::move(report);
    }

private:
    void subscribe(const char* report, const std::function<void()>& fn) {
        ads_.call(fn ? "subscribe" : "unsubscribe", *unit_, {{"report", report}});
    }
    DesktopAds& ads_;  // owned by it
    std::shared_ptr<DesktopAds::Unit> unit_;
};

DesktopAds::DesktopAds(World& world, MainThreadQueue& queue, const AdSettings& settings, Random* random,
                       const Viewport* viewport)
    : world_(world), queue_(queue), settings_(settings), random_(random), viewport_(viewport), overlay_(world),
      reports_(queue) {
    // One video unit serves the backend's whole life; comparing with `video_` is how the other
    // methods tell a video from an interstitial.
    video_ = std::make_shared<Unit>();
    video_->kind = "rewarded";
    videoFace_ = std::make_unique<DesktopRewardedVideo>(*this, video_);
    overlay_.onInterstitialClose = [this] { closePanel(); };
    overlay_.onVideoClose = [this] { closePanel(); };
}

DesktopAds::~DesktopAds() = default;

// The call and kind are written last, so they win over fields of the same name in `extra`.
void DesktopAds::call(const char* what, const Unit& unit, nlohmann::json extra) {
    extra["call"] = what;
    extra["kind"] = unit.kind;
    world_.trace().emit("ad_call", std::move(extra));
}

void DesktopAds::initialise(const std::string& appId) {
    world_.trace().emit("ad_call", {{"call", "initialise"}, {"kind", "sdk"}, {"app", appId}});
}

std::unique_ptr<Interstitial> DesktopAds::createInterstitial(const std::string& unitId) {
    auto unit = std::make_shared<Unit>();
    unit->kind = "interstitial";
    unit->unitId = unitId;
    call("create", *unit, {{"unit", unitId}});
    return std::make_unique<DesktopInterstitial>(*this, std::move(unit));
}

std::unique_ptr<Banner> DesktopAds::createBanner(const std::string& unitId, float widthDp, BannerPosition position) {
    auto unit = std::make_shared<Unit>();
    unit->kind = "banner";
    unit->unitId = unitId;
    unit->position = position;
    call("create", *unit,
         {{"unit", unitId}, {"widthDp", std::round(widthDp * 10) / 10},
          {"position", position == BannerPosition::Top ? "top" : "bottom"}});
    // The newest banner view is the one on the strip, as the SDK's newest view is on top.
    banner_ = unit;
    // The new unit is still Idle, so this takes an older banner off the strip at once, before the
    // new one has loaded.
    updateBanner();
    return std::make_unique<DesktopBanner>(*this, std::move(unit));
}

RewardedVideo& DesktopAds::rewardedVideo() { return *videoFace_; }

// A viewport scale of 0.5 gives 1.3125 pixels per unit; without a viewport the answer is 1.
float DesktopAds::deviceScale() const {
    constexpr float kPixelsPerUnitOnThePhone = 2.625f;
    return viewport_ ? viewport_->scale() * kPixelsPerUnitOnThePhone : 1.0f;
}

// Rates at or beyond the ends use no random number, so they leave the random sequence as it was.
// Without a generator, any rate above 0 fills.
bool DesktopAds::drawFill() {
    if (settings_.fillRate >= 1) return true;
    if (settings_.fillRate <= 0) return false;
    return !random_ || random_->range(0.0f, 1.0f) < settings_.fillRate;
}

// Only an idle or failed unit starts a load; in the other states the call is traced and changes
// nothing.
void DesktopAds::load(const std::shared_ptr<Unit>& unit) {
    call("load", *unit, {{"unit", unit->unitId}});
    switch (unit->state) {
    case Unit::State::Loading: log::info("adverts: a " + std::string(unit->kind) + " is already loading"); return;
    case Unit::State::Loaded: return;  // still good for one showing
    case Unit::State::Showing:
        log::warn("adverts: a " + std::string(unit->kind) + " can't load while it is on screen");
        return;
    case Unit::State::Idle:
    case Unit::State::Failed: break;
    }
    unit->state = Unit::State::Loading;
    // A first load carries token 1. Destroying the advert raises the count to 2, so that load's
    // report no longer matches and is dropped.
    unsigned token = ++unit->loadToken;
    // Drawn now rather than at delivery, so the random numbers are used in the order of the load
    // calls.
    bool filled = drawFill();
    std::weak_ptr<Unit> weak = unit;
    schedule(settings_.loadSeconds, [this, weak, token, filled] { deliverLoad(weak, token, filled); });
}

// Refuses unless the unit is loaded and no panel is up, so two full-screen adverts never overlap.
// The trace records refusals too.
bool DesktopAds::show(const std::shared_ptr<Unit>& unit) {
    bool ready = unit->state == Unit::State::Loaded && !overlay_.panelShown();
    call("show", *unit, {{"shown", ready}});
    if (!ready) {
        log::warn(std::string("adverts: show of a ") + unit->kind + " refused: " +
                  (unit->state == Unit::State::Loaded ? "another advert is on screen" : "none is loaded"));
        return false;
    }
    unit->state = Unit::State::Showing;
    unit->shownAt = now_;
    unit->closable = false;
    unit->rewarded = false;
    showing_ = unit;
    if (unit == video_) overlay_.showVideo(secondsLeft(settings_.videoSeconds));
    else overlay_.showInterstitial(secondsLeft(settings_.interstitialClosableAfter));
    // Must follow the overlay call, because holdGame() asks the overlay whether a panel is up.
    holdGame();
    return true;
}

void DesktopAds::destroyUnit(const std::shared_ptr<Unit>& unit) {
    call("destroy", *unit);
    ++unit->loadToken;
    if (showing_.lock() == unit) {
        // Taken off the screen with its object; it never reports closed.
        showing_.reset();
        // Hiding the interstitial is enough here: only interstitials and banners are destroyed
        // this way, and a banner is never the showing unit.
        overlay_.hideInterstitial();
        holdGame();
    }
    // An older banner that still exists does not return to the strip when the newest one goes.
    if (banner_.lock() == unit) banner_.reset();
    updateBanner();
}

void DesktopAds::closePanel() {
    auto unit = showing_.lock();
    // With no advert behind it, a panel still on screen would hold the game clock for good, so
    // both are hidden and the clock is let go.
    if (!unit) {
        overlay_.hideInterstitial();
        overlay_.hideVideo();
        holdGame();
        return;
    }
    // The buttons are hidden until they work; this also holds against a stray call.
    if (unit == video_ ? !unit->rewarded : !unit->closable) return;
    if (unit == video_) overlay_.hideVideo();
    else overlay_.hideInterstitial();
    // The unit is idle and off the screen before its report goes out, so a closed subscriber can
    // load again or show another advert straight away.
    unit->state = Unit::State::Idle;
    showing_.reset();
    holdGame();
    std::weak_ptr<Unit> weak = unit;
    // A delay of 0 means the next raiseDue(), so the game's subscriber never runs inside the click
    // handler.
    schedule(0, [this, weak] { deliver(weak, "closed"); });
}

void DesktopAds::holdGame() {
    // A phone's advert screen pauses the game under it; the game clock stands for that.
    world_.holdClock(overlay_.panelShown());
}

// The key counts as taken even when the advert can't be closed yet, so it doesn't also act on the
// game below.
bool DesktopAds::takeBackKey() {
    if (!overlay_.panelShown()) return false;
    closePanel();
    return true;
}

// Works the strip out afresh from the newest banner, so it has to run after each change to that
// banner's state, its hidden flag or which banner is newest.
void DesktopAds::updateBanner() {
    auto b = banner_.lock();
    bool visible = b && b->state == Unit::State::Loaded && !b->hidden;
    overlay_.setBanner(visible, b ? b->position : BannerPosition::Bottom);
}

// The running number keeps reports with the same due time in the order they were scheduled.
void DesktopAds::schedule(float delay, std::function<void()> report) {
    timed_.push_back({now_ + double(delay), nextOrder_++, std::move(report)});
}

void DesktopAds::deliverLoad(const std::weak_ptr<Unit>& weak, unsigned token, bool filled) {
    // This local pointer also keeps the unit alive if the subscriber destroys the advert while it
    // runs.
    auto unit = weak.lock();
    // A destroyed advert, or one loaded again since, hears nothing of this load.
    if (!unit || unit->loadToken != token || unit->state != Unit::State::Loading) return;
    world_.trace().emit("ad_report", {{"kind", unit->kind}, {"report", filled ? "loaded" : "failed"}});
    // Set before the subscriber is called, so isLoaded() is already true inside it and it can show
    // the advert at once.
    unit->state = filled ? Unit::State::Loaded : Unit::State::Failed;
    if (unit == banner_.lock()) updateBanner();
    // Copies: a subscriber may replace itself, or drop the advert, while it runs.
    if (filled) {
        if (auto fn = unit->loaded) fn();
    } else if (auto fn = unit->failed) {
        fn("No fill");
    }
}

void DesktopAds::deliver(const std::weak_ptr<Unit>& weak, const char* report) {
    auto unit = weak.lock();
    if (!unit) return;
    world_.trace().emit("ad_report", {{"kind", unit->kind}, {"report", report}});
    // Any name but "reward" selects the closed subscriber. The copy lets a subscriber replace
    // itself while running.
    auto fn = std::string(report) == "reward" ? unit->reward : unit->closed;
    if (fn) fn();
}

void DesktopAds::beforeInput() {
    // Repeated each frame, since roots created in the meantime may have landed behind the overlay.
    overlay_.keepOnTop();
    Pointer* pointer = world_.system<Pointer>();
    // Noted at the press, because the click that follows may close the panel, and by raiseDue()
    // nothing would show that the press was the advert's.
    if (pointer && pointer->pressedThisFrame() && overlay_.panelShown()) swallowing_ = true;
}

void DesktopAds::raiseDue(float unscaledDt) {
    // A press that began on a full-screen advert is the advert's: the game's own pointer
    // readers (touch effects, level pieces) don't see its edges either.
    if (Pointer* pointer = world_.system<Pointer>(); pointer && swallowing_) {
        pointer->endFrame();
        // Tested after the edges are cleared, so the frame of the release is still swallowed and
        // the next press is the game's again.
        swallowing_ = pointer->held();
    }

    // Unscaled time, because the game clock is held while a panel is up and a countdown based on
    // it would never end.
    now_ += unscaledDt;
    if (auto unit = showing_.lock()) {
        double seen = now_ - unit->shownAt;
        if (unit == video_) {
            // With a 5 second video and 3.2 seen, 1.8 is left: the countdown says 2 and the bar
            // stands at 0.64.
            double left = settings_.videoSeconds - seen;
            if (!unit->rewarded && left <= kDueSlack) {
                // Set once per showing, so the reward is scheduled only once. Its delay of 0 makes
                // it due in this same call, as the timed entries are collected further down.
                unit->rewarded = true;
                std::weak_ptr<Unit> weak = unit;
                schedule(0, [this, weak] { deliver(weak, "reward"); });
            }
            // A video of no length counts as fully watched, which also avoids dividing by zero.
            float watched = settings_.videoSeconds > 0 ? float(seen / settings_.videoSeconds) : 1.0f;
            overlay_.setVideoProgress(unit->rewarded ? 0 : secondsLeft(left), watched);
        } else {
            double left = settings_.interstitialClosableAfter - seen;
            if (left <= kDueSlack) unit->closable = true;
            overlay_.setInterstitialCountdown(unit->closable ? 0 : secondsLeft(left));
        }
    }

    // Due entries are moved out before any report runs, so a report may schedule more without
    // disturbing the loop. Those wait for the next call, even with a delay of 0.
    std::vector<Timed> due;
    for (auto it = timed_.begin(); it != timed_.end();)
        if (it->due <= now_ + kDueSlack) {
            due.push_back(std::move(*it));
            it = timed_.erase(it);
        } else {
            ++it;
        }
    if (due.empty()) return;
    // Entries are stored in scheduling order, but delays differ: one made at 1.0 with delay 2 is
    // due at 3.0, after one made at 2.0 with delay 0.5.
    std::sort(due.begin(), due.end(),
              [](const Timed& a, const Timed& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // The reports hold a bare `this`, so each runs only if the backend still exists when its turn
    // comes.
    std::weak_ptr<bool> alive = alive_;
    for (auto& t : due)
        reports_.raise([alive, report = std::move(t.report)] {
            if (alive.lock()) report();
        });
    // Waiting here lets reports arrive in the frame they fall due. On a timeout the frame goes on,
    // and the warning is logged only once.
    if (!reports_.settle(kSettleTimeout))
        log::once(log::Level::Warn, "ads-settle", "adverts: the report thread is late; reports arrive a frame later");
}

} // namespace qv
