#pragma once
// Reminders: every start schedules eight notifications inviting the player back, from one
// day to eight weeks ahead. Earlier starts' reminders stay scheduled.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/sdk/notification_service.h"
#include <array>

namespace qv {

class NotificationsManager : public Component {
public:
    static inline Handle<NotificationsManager> instance;

    /// The channel the reminders are posted to. The notification backend registers it from the
    /// settings file ("notificationChannels"), with the name and importance the player sees.
    static constexpr const char* kChannel = "notify_1";
    /// Hours from now: 1, 2 and 3 days; 1, 2 and 3 weeks; 4 and 8 weeks.
    static constexpr std::array<int, 8> kDelayHours{24, 48, 72, 168, 336, 504, 672, 1344};

    static void describe(TypeBuilder<NotificationsManager>&) {}
    void awake() override;
    void start() override;

    /// Schedules the eight reminders through the live instance's notification service.
    static void ShowNotifications();

    /// The reminder every one of the eight carries (the fire time is left to the caller).
    static Notification reminder();
};

} // namespace qv
