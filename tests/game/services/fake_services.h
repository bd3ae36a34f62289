/*
 * Records calls and arguments in public fields and stores the callbacks it is handed without
 * calling them, so nothing reports back until a test invokes one. FakeAdsSdk hands out
 * interstitials and banners that the caller owns, but keeps a shared record of what it created. A
 * test can therefore still read the counts and raise callbacks after the game has dropped the
 * advert. The rewarded video is one long-lived member of the SDK, so its state sits in the object
 * itself. FakeNotifications has a rule of order: a channel must be registered before a send to it
 * is kept.
 */
#pragma once
// Small stand-ins for the advert SDK, the analytics client and the notification service.
// They record what the game asked for and let a test raise each report by hand, the way the
// platform hands them to the main thread.
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_client.h"
#include "platform/sdk/notification_service.h"
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv::test {

struct FakeInterstitialRecord {
    std::string unitId;
    int loads = 0;
    int shows = 0;
    bool ready = false;
    bool destroyed = false;
    // Empty until onClosed is called, and calling an empty std::function throws. show() does not
    // call it, so a test plays the player closing the advert by calling it.
    std::function<void()> closed;
};

class FakeInterstitial : public Interstitial {
public:
    explicit FakeInterstitial(std::shared_ptr<FakeInterstitialRecord> r, bool fillAtOnce)
        : r_(std::move(r)), fillAtOnce_(fillAtOnce) {}
    // The record outlives this object because the SDK fake holds it too, so the flag can be read
    // after the game lets go of the advert.
    ~FakeInterstitial() override { r_->destroyed = true; }
    void load() override {
        ++r_->loads;
        // Without the instant fill, load() is only counted, and a test sets ready in the record
        // when the advert should arrive.
        if (fillAtOnce_) r_->ready = true;
    }
    bool isLoaded() const override { return r_->ready; }
    void show() override {
        ++r_->shows;
        // One show uses the advert up, so isLoaded() is false until a further load fills it again.
        r_->ready = false;
    }
    void onClosed(std::function<void()> report) override { r_->closed = std::move(report); }

private:
    std::shared_ptr<FakeInterstitialRecord> r_;
    bool fillAtOnce_;
};

struct FakeBannerRecord {
    std::string unitId;
    float widthDp = 0;
    BannerPosition position = BannerPosition::Bottom;
    int loads = 0, shows = 0, hides = 0;
    bool destroyed = false;
    std::function<void()> loaded;
};

class FakeBanner : public Banner {
public:
    explicit FakeBanner(std::shared_ptr<FakeBannerRecord> r) : r_(std::move(r)) {}
    ~FakeBanner() override { r_->destroyed = true; }
    void load() override { ++r_->loads; }
    void onLoaded(std::function<void()> report) override { r_->loaded = std::move(report); }
    void show() override { ++r_->shows; }
    void hide() override { ++r_->hides; }

private:
    std::shared_ptr<FakeBannerRecord> r_;
};

class FakeRewardedVideo : public RewardedVideo {
public:
    // Loading never sets ready. A test sets it by hand, and show() clears it again.
    void load(const std::string& unitId) override { loads.push_back(unitId); }
    bool isLoaded() const override { return ready; }
    void show() override {
        ++shows;
        ready = false;
    }
    void onRewardEarned(std::function<void()> report) override { earned = std::move(report); }
    void onClosed(std::function<void()> report) override { closed = std::move(report); }
    void onFailedToLoad(std::function<void(const std::string&)> report) override { failed = std::move(report); }

    std::vector<std::string> loads;
    bool ready = false;
    int shows = 0;
    std::function<void()> earned, closed;
    std::function<void(const std::string&)> failed;
};

class FakeAdsSdk : public AdsSdk {
public:
    void initialise(const std::string& appId) override { initialised.push_back(appId); }
    std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override {
        auto r = std::make_shared<FakeInterstitialRecord>();
        r->unitId = unitId;
        interstitials.push_back(r);
        // The flag is copied here, so changing fillAtOnce later affects only interstitials created
        // after the change.
        return std::make_unique<FakeInterstitial>(r, fillAtOnce);
    }
    std::unique_ptr<Banner> createBanner(const std::string& unitId, float widthDp, BannerPosition position) override {
        auto r = std::make_shared<FakeBannerRecord>();
        r->unitId = unitId;
        r->widthDp = widthDp;
        r->position = position;
        banners.push_back(r);
        return std::make_unique<FakeBanner>(r);
    }
    // The same object is returned on each call, so callbacks set on it stay until they are
    // replaced.
    RewardedVideo& rewardedVideo() override { return video; }
    float deviceScale() const override { return scale; }

    /// The newest interstitial (the one the game holds).
    FakeInterstitialRecord& current() { return *interstitials.back(); }

    /// Interstitials fill as soon as they are loaded.
    bool fillAtOnce = true;
    float scale = 2;
    std::vector<std::string> initialised;
    // Grows by one per createInterstitial and is never trimmed, so its size counts creations.
    // current() takes the last entry and needs at least one.
    std::vector<std::shared_ptr<FakeInterstitialRecord>> interstitials;
    std::vector<std::shared_ptr<FakeBannerRecord>> banners;
    FakeRewardedVideo video;
};

struct LoggedEvent {
    std::string name, parameter;
    int value;
    bool operator==(const LoggedEvent&) const = default;
};

class FakeAnalytics : public AnalyticsClient {
public:
    void setCollectionEnabled(bool enabled) override { collection.push_back(enabled); }
    void checkAndFixDependencies(std::function<void(DependencyStatus)> d) override {
        ++checks;
        // The check stays pending until a test calls done with the status it wants to try. A
        // second check replaces the first callback.
        done = std::move(d);
    }
    void defaultInstance() override { ++defaultInstances; }
    void logEvent(const std::string& name, const std::string& parameter, int value) override {
        events.push_back({name, parameter, value});
    }

    std::vector<bool> collection;
    int checks = 0;
    int defaultInstances = 0;
    std::function<void(DependencyStatus)> done;
    std::vector<LoggedEvent> events;
};

/// Keeps what it is sent (like the phone, across restarts of the game while it lives) and,
/// like the phone, refuses posts to a channel nobody registered.
class FakeNotifications : public NotificationService {
public:
    void registerChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
        registered.insert(channel.id);
    }
    bool send(const Notification& n, const std::string& channel) override {
        // Looks in registered, not in channels: a test can empty the set to have posts refused
        // while the list still shows what was registered.
        if (!registered.count(channel)) {
            ++refused;
            return false;
        }
        // Appended in order of sending and never removed, so reminders from before a restart come
        // first.
        kept.push_back({n, channel});
        return true;
    }
    std::vector<ScheduledNotification> scheduled() const override { return kept; }
    std::chrono::system_clock::time_point now() const override { return clock; }

    // Stands still at the clock's epoch until a test sets it, which makes fire times exact.
    std::chrono::system_clock::time_point clock;
    std::vector<NotificationChannel> channels;
    std::set<std::string> registered;
    std::vector<ScheduledNotification> kept;
    int refused = 0;
};

} // namespace qv::test
