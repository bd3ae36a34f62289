/*
 * Keeps one in-memory book of channels and scheduled reminders and mirrors it to a file. The
 * constructor reads the file, drops the reminders already due and merges in the app's channels,
 * leaving these changes unsaved. After that registerChannel() and sendAll() change the book first
 * and then rewrite the whole file through save(), which carries the start-up changes out too;
 * failing that, the destructor does. listReminders() reads the same file without a service object,
 * and describeReminders() turns its list into text.
 */
#include "platform/sdk/desktop/desktop_notifications.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include <algorithm>

namespace qv {

DesktopNotifications::DesktopNotifications(std::string filePath, const WallClock& clock, Trace* trace,
                                           const std::vector<NotificationChannel>& channels)
    : path_(std::move(filePath)), clock_(clock), trace_(trace) {
    std::string why;
    // Ok and Missing need no message. After SetAside the path is free, so later saves may write a
    // new book there; after Unreadable the old file is still in place, and blocked_ makes every
    // save fail.
    switch (readNotificationBook(path_, book_, why, setAside_)) {
    case BookRead::Ok:
    case BookRead::Missing: break;
    case BookRead::SetAside:
        log::warn("notifications: '" + path_ + "' can't be read (" + why + "); kept it as '" + setAside_ +
                  "' and started with no reminders");
        break;
    case BookRead::Unreadable:
        blocked_ = true;
        log::warn("notifications: '" + path_ + "' can't be read (" + why +
                  "); started with no reminders, and nothing is saved so the file is kept");
        break;
    }
    const auto now = clock_.now();
    size_t before = book_.scheduled.size();
    // A reminder due exactly now goes too: with now at 10:00:00, one for 10:00:00 is dropped and
    // one for 10:00:01 stays.
    std::erase_if(book_.scheduled, [now](const ScheduledNotification& s) { return s.notification.fireTime <= now; });
    size_t dropped = before - book_.scheduled.size();
    if (trace_) trace_->emit("notifications_started", {{"kept", book_.scheduled.size()}, {"dropped", dropped}});
    bool changed = dropped > 0;
    for (const auto& c : channels) {
        auto it = std::find_if(book_.channels.begin(), book_.channels.end(),
                               [&](const NotificationChannel& k) { return k.id == c.id; });
        // Comparing every field means that a restart with the same channels and nothing due leaves
        // `changed` false, so the destructor writes nothing.
        bool same = it != book_.channels.end() && it->name == c.name && it->description == c.description &&
                    it->importance == c.importance;
        if (same) continue;
        if (it == book_.channels.end()) book_.channels.push_back(c);
        else *it = c;
        changed = true;
    }
    unsaved_ = changed;
}

DesktopNotifications::~DesktopNotifications() {
    if (unsaved_) save();
}

void DesktopNotifications::registerChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        log::error("notifications: a channel needs an id; not registered");
        return;
    }
    auto it = std::find_if(book_.channels.begin(), book_.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it == book_.channels.end()) book_.channels.push_back(channel);
    else *it = channel;
    save();
}

bool DesktopNotifications::send(const Notification& notification, const std::string& channel) {
    return sendAll({notification}, channel) == 1;
}

int DesktopNotifications::sendAll(const std::vector<Notification>& notifications, const std::string& channel) {
    bool known = std::any_of(book_.channels.begin(), book_.channels.end(),
                             [&](const NotificationChannel& c) { return c.id == channel; });
    if (!known) {
        const std::string why = "the channel is not registered";
        for (const auto& n : notifications) {
            log::error("notifications: '" + n.title + "' on channel '" + channel + "' refused: " + why);
            if (trace_) trace_->emit("notification_refused", {{"channel", channel}, {"title", n.title}, {"why", why}});
        }
        return 0;
    }
    if (notifications.empty()) return 0;
    // Marks where the new entries begin, so that the traces below cover these alone: with 3
    // already held and 2 sent, they are entries 3 and 4.
    const size_t first = book_.scheduled.size();
    for (const auto& n : notifications) {
        ScheduledNotification s{n, channel};
        // The file keeps whole seconds; so does what is held, so both say the same.
        s.notification.fireTime = std::chrono::time_point_cast<std::chrono::seconds>(n.fireTime);
        book_.scheduled.push_back(std::move(s));
    }
    // The write comes before the traces because each of them reports its outcome as "kept".
    bool kept = save();
    if (trace_)
        for (size_t i = first; i < book_.scheduled.size(); ++i)
            trace_->emit("notification_scheduled", {{"channel", channel},
                                                    {"title", book_.scheduled[i].notification.title},
                                                    {"fire", isoLocal(book_.scheduled[i].notification.fireTime)},
                                                    {"kept", kept}});
    // A failed write counts as none kept, although the new entries stay in book_, where
    // scheduled() still lists them and the next successful save writes them.
    return kept ? int(notifications.size()) : 0;
}

bool DesktopNotifications::save() {
    if (blocked_) {
        log::once(log::Level::Warn, "notifications-blocked",
                  "notifications: not saved, the unreadable '" + path_ + "' is kept instead");
        return false;
    }
    std::string why;
    if (writeNotificationBook(path_, book_, why)) {
        // The whole book was written, start-up's changes included, so the destructor has nothing
        // left to do.
        unsaved_ = false;
        return true;
    }
    log::error("notifications: can't save '" + path_ + "': " + why + " (held for this run only)");
    return false;
}

bool listReminders(const std::string& filePath, WallTime now, std::vector<ScheduledNotification>& out,
                   std::string& error) {
    NotificationBook book;
    std::string why, unused;
    // With setAside false the file is not moved, so Unreadable is the one failure; a missing file
    // gives an empty list and true. On failure `out` is left as it was.
    if (readNotificationBook(filePath, book, why, unused, false) == BookRead::Unreadable) {
        error = "'" + filePath + "' can't be read: " + why;
        return false;
    }
    out.clear();
    for (auto& s : book.scheduled)
        if (s.notification.fireTime > now) out.push_back(std::move(s));
    return true;
}

std::string describeReminders(const std::vector<ScheduledNotification>& scheduled) {
    std::string out;
    if (scheduled.empty()) return "No reminders are scheduled.\n";
    out = std::to_string(scheduled.size()) + (scheduled.size() == 1 ? " reminder" : " reminders") +
          " scheduled (fire time, local; channel; title: text):\n";
    auto sorted = scheduled;
    // Reminders with the same fire time keep the order they came in, which a plain sort would not
    // promise.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    for (const auto& s : sorted)
        out += readableLocal(s.notification.fireTime) + "  " + s.channel + "  " + s.notification.title + ": " +
               s.notification.text + "\n";
    return out;
}

} // namespace qv
