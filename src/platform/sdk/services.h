#pragma once
// The services the game reaches through world.system<AdsSdk>(), <AnalyticsClient>() and
// <NotificationService>(): built from a backend record (only "desktop" for now; an Android
// one joins the table later), with the MainThreadQueue their reports wait in. Once a frame,
// in the input step after pointer presses were delivered, each backend raises what has come
// due, waits for its threads to hand it over, and the queue is drained.
#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/analytics_client.h"
#include "platform/sdk/main_thread_queue.h"
#include "platform/sdk/notification_service.h"
#include "platform/sdk/service_pump.h"
#include "platform/sdk/service_settings.h"
#include "platform/sdk/wall_clock.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class World;

struct ServiceOptions {
    std::string backend = "desktop";
    /// The folder of service files (analytics.jsonl, notifications.json); must exist.
    std::string dataDir;
    std::optional<float> adFill;      ///< overrides the settings' fill rate
    std::optional<float> adDelay;     ///< overrides the settings' load time, seconds
    bool analyticsUnavailable = false;  ///< the dependency check reports UnavailableOther
    std::optional<WallTime> now;      ///< fixes the services' clock
};

/// What a backend's create functions get.
struct ServiceContext {
    World& world;
    MainThreadQueue& queue;
    const WallClock& clock;
    const ServiceSettings& settings;
    const ServiceOptions& options;
};

/// One backend: its name and how to make each of its services.
struct ServiceBackend {
    const char* name;
    std::unique_ptr<AdsSdk> (*ads)(const ServiceContext&);
    std::unique_ptr<AnalyticsClient> (*analytics)(const ServiceContext&);
    std::unique_ptr<NotificationService> (*notifications)(const ServiceContext&);
};

/// The backends that can be chosen, by name.
const ServiceBackend* findServiceBackend(const std::string& name);

class Services {
public:
    /// Reads the settings from the world's content, builds the backend's services, provides
    /// them to `world` and hooks into its input step. Throws std::runtime_error for an
    /// unknown backend.
    Services(World& world, ServiceOptions options);
    /// Takes the services away from the world again (their reports still queued are dropped).
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AdsSdk& ads() { return *ads_; }
    AnalyticsClient& analytics() { return *analytics_; }
    NotificationService& notifications() { return *notifications_; }
    MainThreadQueue& queue() { return queue_; }
    const ServiceSettings& settings() const { return settings_; }

    /// Must run in the input step before pointer presses are delivered, and in the late step
    /// (the runtime hooks both): what the backends show goes on top of the scene, to be the
    /// first thing hit and the last drawn.
    void beforeInput();
    void beforeDraw();
    /// The back key, before the game: true when a backend's own screen took it.
    bool takeBackKey();
    /// The frame's delivery of reports; hooked into the input step by the constructor.
    void deliver();

private:
    World& world_;
    ServiceOptions options_;
    WallClock clock_;
    ServiceSettings settings_;
    MainThreadQueue queue_;
    std::unique_ptr<AdsSdk> ads_;
    std::unique_ptr<AnalyticsClient> analytics_;
    std::unique_ptr<NotificationService> notifications_;
    std::vector<ServicePump*> pumps_;  // the backends that take part in the frame
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace qv
