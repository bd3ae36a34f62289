#pragma once
// Reminders: every start schedules eight notifications inviting the player back, from one
// day to eight weeks ahead, at the time of day of the start. Earlier starts' reminders stay scheduled.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/sdk/notification_service.h"
#include <array>
#include <chrono>

namespace qv {

class NotificationsManager : public Component {
public:
    static inline Handle<NotificationsManager> instance;

    /// The channel the reminders are posted to. The notification backend registers it from the
    /// settings file ("notificationChannels"), with the name and importance the player sees.
    static constexpr const char* kChannel = "notify_1";
    /// Whole days on the local calendar from now: 1, 2 and 3 days; 1, 2 and 3 weeks; 4 and
    /// 8 weeks. A start at 10:00 fires at 10:00 on each of those days, also across a change
    /// of clock (summer time), where a day is not 24 hours.
    static constexpr std::array<int, 8> kDelayDays{1, 2, 3, 7, 14, 21, 28, 56};

    static void describe(TypeBuilder<NotificationsManager>&) {}
    void awake() override;
    void start() override;

    /// Schedules the eight reminders through the live instance's notification service.
    static void ShowNotifications();

    /// The same local time of day `days` calendar days after `from`. A time that the clock
    /// change skips on that day comes out as the local clock reads it once it has jumped.
    static std::chrono::system_clock::time_point sameTimeDaysLater(std::chrono::system_clock::time_point from,
                                                                   int days);

    /// The reminder every one of the eight carries (the fire time is left to the caller).
    static Notification reminder();
};

} // namespace qv
