#pragma once
// The desktop notification service: channels and scheduled reminders live in a file in
// the data folder (notification_file.h), so they accumulate across runs as a phone keeps
// them. On start the reminders whose fire time has passed are dropped: a phone would have
// shown them by now. A send to a channel never registered is refused with a log line.
#include "platform/sdk/desktop/notification_file.h"
#include "platform/sdk/notification_service.h"
#include "platform/sdk/wall_clock.h"
#include <string>
#include <vector>

namespace qv {

class Trace;

class DesktopNotifications final : public NotificationService {
public:
    /// Reads `filePath` (see notification_file.h), drops what has fired and registers
    /// `channels` (the app's own, from its settings). `clock` must outlive the service;
    /// `trace` may be null.
    DesktopNotifications(std::string filePath, const WallClock& clock, Trace* trace,
                         const std::vector<NotificationChannel>& channels = {});
    /// Writes what start-up changed (fired reminders dropped, channels registered) if no
    /// save has written it since.
    ~DesktopNotifications() override;

    void registerChannel(const NotificationChannel& channel) override;
    /// Traced as "notification_scheduled" {"channel", "title", "fire"}, or
    /// "notification_refused" {"channel", "title", "why"}.
    bool send(const Notification& notification, const std::string& channel) override;
    /// One write for all; each is traced as send() traces it.
    int sendAll(const std::vector<Notification>& notifications, const std::string& channel) override;
    std::vector<ScheduledNotification> scheduled() const override { return book_.scheduled; }
    std::chrono::system_clock::time_point now() const override { return clock_.now(); }

    const std::vector<NotificationChannel>& channels() const { return book_.channels; }
    const std::string& filePath() const { return path_; }
    /// Where an unreadable file was set aside at start; empty when none was.
    const std::string& setAsidePath() const { return setAside_; }

private:
    bool save();

    std::string path_;
    const WallClock& clock_;
    Trace* trace_;
    NotificationBook book_;
    std::string setAside_;
    bool blocked_ = false;  // an unreadable file could not be moved: saving would destroy it
    // Start-up's changes wait for the first save, so that a start writes the file once at most.
    bool unsaved_ = false;
};

/// Lists what the service would hold if it started now (`now`), without changing the file:
/// false with `error` when the file can't be read.
bool listReminders(const std::string& filePath, WallTime now, std::vector<ScheduledNotification>& out,
                   std::string& error);

/// The reminders as the --reminders flag prints them: a heading line, then one line per
/// reminder, "fire time (local)  channel  title: text".
std::string describeReminders(const std::vector<ScheduledNotification>& scheduled);

} // namespace qv
