#include "services/notifications_manager.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include <chrono>
#include <vector>
#include <ctime>

namespace qv {

void NotificationsManager::awake() {
    if (!claimLongLivedSlot(instance, *this)) return;
}

void NotificationsManager::start() { ShowNotifications(); }

Notification NotificationsManager::reminder() {
    Notification n;
    n.title = "Quorvel";
    n.text = "Hey you, many levels waiting for you to solve!";
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.color = {0.96f, 0.416f, 0.165f, 1.0f};
    return n;
}

void NotificationsManager::ShowNotifications() {
    NotificationsManager* self = instance.get();
    NotificationService* service = self ? self->world().system<NotificationService>() : nullptr;
    if (!service) return;
    // All of them in one go: the service keeps them with one durable write, not one each.
    std::vector<Notification> reminders;
    const auto now = service->now();
    for (int days : kDelayDays) {
        reminders.push_back(reminder());
        reminders.back().fireTime = sameTimeDaysLater(now, days);
    }
    int refused = int(reminders.size()) - service->sendAll(reminders, kChannel);
    if (refused > 0)
        log::warn("AAAA " + std::to_string(refused) + " of " + std::to_string(kDelayDays.size()) +
                  " reminders could not be scheduled");
}

std::chrono::system_clock::time_point NotificationsManager::sameTimeDaysLater(std::chrono::system_clock::time_point from,
                                                                               int days) {
    using namespace std::chrono;
    const auto whole = floor<seconds>(from);
    std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    if (!localtime_r(&t, &local)) return from + days * 24h;
    // The calendar does the counting: the day of the month runs over into the next months,
    // and the offset of that day is the one the local clock has then.
    local.tm_mday += days;
    local.tm_isdst = -1;
    std::time_t later = std::mktime(&local);
    if (later == std::time_t(-1)) return from + days * 24h;
    return system_clock::from_time_t(later) + (from - whole);
}

} // namespace qv
