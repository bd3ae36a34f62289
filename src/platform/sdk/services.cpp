/*
 * Builds the services of the chosen backend, lends them to the World and takes them back on
 * destruction. The backend's name picks a row of create functions, which get references to the
 * queue, clock and settings held by Services. Services that also implement ServicePump are called
 * in one fixed order: in each frame they post what is due, and then the shared queue is drained.
 */
#include "platform/sdk/services.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/sdk/desktop/desktop_ads.h"
#include "platform/sdk/desktop/desktop_analytics.h"
#include "platform/sdk/desktop/desktop_notifications.h"
#include "platform/ui/viewport.h"
#include <filesystem>
#include <stdexcept>

namespace qv {
namespace fs = std::filesystem;

namespace {

// Works on a copy of the settings, so an option wins over the file while Services::settings()
// still shows what the file gave.
std::unique_ptr<AdsSdk> desktopAds(const ServiceContext& c) {
    AdSettings s = c.settings.ads;
    if (c.options.adFill) s.fillRate = *c.options.adFill;
    if (c.options.adDelay) s.loadSeconds = *c.options.adDelay;
    return std::make_unique<DesktopAds>(c.world, c.queue, s, c.world.system<Random>(), c.world.system<Viewport>());
}

std::unique_ptr<AnalyticsClient> desktopAnalytics(const ServiceContext& c) {
    DependencyStatus status =
        c.options.analyticsUnavailable ? DependencyStatus::UnavailableOther : c.settings.analytics.dependencyStatus;
    return std::make_unique<DesktopAnalytics>((fs::path(c.options.dataDir) / "analytics.jsonl").string(), c.queue,
                                              c.clock, &c.world.trace(), status);
}

std::unique_ptr<NotificationService> desktopNotifications(const ServiceContext& c) {
    return std::make_unique<DesktopNotifications>((fs::path(c.options.dataDir) / "notifications.json").string(),
                                                  c.clock, &c.world.trace(), c.settings.channels);
}

constexpr ServiceBackend kBackends[] = {
    {"desktop", desktopAds, desktopAnalytics, desktopNotifications},
};

} // namespace

const ServiceBackend* findServiceBackend(const std::string& name) {
    for (const auto& b : kBackends)
        if (name == b.name) return &b;
    return nullptr;
}

// `options` has been moved from, so the clock is built from options_.now. That relies on options_
// being declared before clock_ in the class.
Services::Services(World& world, ServiceOptions options)
    : world_(world), options_(std::move(options)), clock_(options_.now), settings_(readServiceSettings(world.content())) {
    const ServiceBackend* backend = findServiceBackend(options_.backend);
    // Thrown before anything is provided or hooked, so the world is left without pointers to a
    // half-built object.
    if (!backend) throw std::runtime_error("no service backend named '" + options_.backend + "'");
    ServiceContext context{world_, queue_, clock_, settings_, options_};
    ads_ = backend->ads(context);
    analytics_ = backend->analytics(context);
    notifications_ = backend->notifications(context);
    world_.provide<AdsSdk>(ads_.get());
    world_.provide<AnalyticsClient>(analytics_.get());
    world_.provide<NotificationService>(notifications_.get());
    // Adverts first: a report they raise in a frame goes ahead of the others of that frame.
    if (auto* p = dynamic_cast<ServicePump*>(ads_.get())) pumps_.push_back(p);
    if (auto* p = dynamic_cast<ServicePump*>(analytics_.get())) pumps_.push_back(p);
    if (auto* p = dynamic_cast<ServicePump*>(notifications_.get())) pumps_.push_back(p);
    // The hook may be called after this object is gone. The destructor drops the shared_ptr,
    // lock() then gives null, and `this` is not touched.
    std::weak_ptr<bool> alive = alive_;
    world_.addHook(Phase::Input, [this, alive] {
        if (alive.lock()) deliver();
    });
}

Services::~Services() {
    alive_.reset();
    // Cleared only while the world still names our own object; a service provided by someone else
    // since then stays.
    if (world_.system<AdsSdk>() == ads_.get()) world_.provide<AdsSdk>(nullptr);
    if (world_.system<AnalyticsClient>() == analytics_.get()) world_.provide<AnalyticsClient>(nullptr);
    if (world_.system<NotificationService>() == notifications_.get()) world_.provide<NotificationService>(nullptr);
    // The backends go first: their threads post into the queue until they stop.
    ads_.reset();
    analytics_.reset();
    notifications_.reset();
}

void Services::beforeInput() {
    for (ServicePump* p : pumps_) p->beforeInput();
}

void Services::beforeDraw() {
    for (ServicePump* p : pumps_) p->beforeDraw();
}

// The first pump to take the key ends the search, and the later ones aren't asked.
bool Services::takeBackKey() {
    for (ServicePump* p : pumps_)
        if (p->takeBackKey()) return true;
    return false;
}

// There is one drain, after the whole loop: draining inside it would run the adverts' reports
// before the other backends had posted theirs.
void Services::deliver() {
    for (ServicePump* p : pumps_) p->raiseDue(world_.clock().unscaledDt());
    queue_.drain();
}

} // namespace qv
