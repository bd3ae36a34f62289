// Fuzzes the reminders file: any bytes must read as a book of reminders or be refused with a
// reason, and a book that was read must list and describe without a crash.
#include "platform/sdk/desktop/desktop_notifications.h"
#include "platform/sdk/desktop/notification_file.h"
#include "platform/sdk/wall_clock.h"
#include "fuzz_support.h"
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    qv::fuzz::silenceLog();
    static qv::fuzz::ScratchDir dir("qv-reminders-fuzz-");
    static const qv::WallTime now = *qv::parseIsoTime("2026-12-22T10:00:00Z");
    const std::string file = (dir.path / "notifications.json").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    qv::NotificationBook book;
    std::string why, aside;
    qv::BookRead read = qv::readNotificationBook(file, book, why, aside, false);
    if (read == qv::BookRead::Unreadable && why.empty()) __builtin_trap();
    if (read != qv::BookRead::Ok) return 0;
    std::vector<qv::ScheduledNotification> listed;
    if (!qv::listReminders(file, now, listed, why)) __builtin_trap();  // it was just read
    (void)qv::describeReminders(listed);
    for (const auto& s : book.scheduled) (void)qv::isoLocal(s.notification.fireTime);
    return 0;
}
