#include "services/notifications_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include <chrono>

namespace qv {

void NotificationsManager::awake() {
    if (instance && instance.get() != this) {
        world().destroy(object());
        return;
    }
    instance = this;
    object().keepAcrossScenes = true;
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
    Notification n = reminder();
    int refused = 0;
    for (int hours : kDelayHours) {
        n.fireTime = service->now() + std::chrono::hours(hours);
        if (!service->send(n, kChannel)) ++refused;
    }
    if (refused > 0)
        log::warn("AAAA " + std::to_string(refused) + " of " + std::to_string(kDelayHours.size()) +
                  " reminders could not be scheduled");
}

} // namespace qv
