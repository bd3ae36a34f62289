#pragma once
// The local-notification service: notifications with a fire time, posted to a channel,
// shown at that time even when the program is not running.
#include <chrono>
#include <string>
#include <vector>

namespace qv {

struct NotificationColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    NotificationColor color;
    /// Local wall-clock fire time.
    std::chrono::system_clock::time_point fireTime;
};

enum class ChannelImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;         ///< shown to the player in the system settings
    std::string description;
    ChannelImportance importance = ChannelImportance::Default;
};

struct ScheduledNotification {
    Notification notification;
    std::string channel;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    /// Registers (or updates) a channel; posting to an unregistered channel is refused.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Schedules `notification` on `channel`; false (logged) when it can't be kept.
    virtual bool send(const Notification& notification, const std::string& channel) = 0;
    /// Schedules each of `notifications` on `channel`, as send() does one; a backend that keeps
    /// them in a file writes it once for all. Returns how many are kept.
    virtual int sendAll(const std::vector<Notification>& notifications, const std::string& channel) {
        int kept = 0;
        for (const auto& n : notifications) kept += send(n, channel) ? 1 : 0;
        return kept;
    }
    /// Everything scheduled and not yet shown, oldest scheduling first.
    virtual std::vector<ScheduledNotification> scheduled() const = 0;
    /// The local time now (a test may fix it).
    virtual std::chrono::system_clock::time_point now() const = 0;
};

} // namespace qv
