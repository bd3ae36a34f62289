#pragma once
// The file the desktop notification service keeps its channels and scheduled reminders
// in, as a phone's system keeps them past the program's end:
//   {"channels": [{"id", "name", "description", "importance"}],
//    "scheduled": [{"channel", "title", "text", "smallIcon", "largeIcon",
//                   "color": [r, g, b, a], "fire": "2026-12-23T10:00:00+01:00"}]}
// Saves are atomic (a temporary file renamed over the old one); a file that can't be read
// is set aside as "<file>.broken-<date>-<time>[-n]", never deleted.
#include "platform/sdk/notification_service.h"
#include <string>
#include <vector>

namespace qv {

struct NotificationBook {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
};

enum class BookRead { Ok, Missing, SetAside, Unreadable };

/// Reads `path` into `out`. Missing: a first run. SetAside: unreadable, moved away (named in
/// `setAsidePath`). Unreadable: unreadable and not moved, because `setAside` is false or the
/// move failed (it must not be saved over). `why` says what was wrong.
BookRead readNotificationBook(const std::string& path, NotificationBook& out, std::string& why,
                              std::string& setAsidePath, bool setAside = true);
/// Writes the book atomically; false with `why` when anything fails (the old file stays).
bool writeNotificationBook(const std::string& path, const NotificationBook& book, std::string& why);

} // namespace qv
