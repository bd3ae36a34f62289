/*
 * Checks the store of scheduled reminders, a JSON file that outlives the program. Each
 * DesktopNotifications object stands for one start: it loads the file, drops reminders whose time
 * has passed, registers its channels and then takes new ones. The tests pass the same path from
 * one object to the next with a clock set by hand, and so see what a later start finds. They also
 * cover files that can't be read, the time parser behind the fire times, and how often a start
 * writes.
 */
#include "platform/sdk/desktop/desktop_notifications.h"
#include "support/test_support.h"
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

using namespace qv;
using namespace std::chrono_literals;
using qv::test::LogCapture;
using qv::test::TempDir;

namespace {

const NotificationChannel kChannel{"notify_1", "Reminders", "Come back to the puzzles", ChannelImportance::High};

Notification reminder(WallTime now, std::chrono::hours delay, const std::string& title = "Quorvel") {
    Notification n;
    n.title = title;
    n.text = "Hey you, many levels waiting for you to solve!";
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.color = {0.96f, 0.416f, 0.165f, 1};
    n.fireTime = now + delay;
    return n;
}

// A file that is missing reads as an empty string, so a comparison with the expected text fails
// instead of throwing.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(DesktopNotifications, RemindersAccumulateAcrossStartsAndThoseThatFiredAreDropped) {
    TempDir dir("qv-notify-");
    const std::string file = (dir.path / "notifications.json").string();
    const WallTime day1 = *parseIsoTime("2026-12-22T10:00:00");
    {
        WallClock clock(day1);
        DesktopNotifications first(file, clock, nullptr, {kChannel});
        EXPECT_TRUE(first.send(reminder(clock.now(), 24h), "notify_1"));
        EXPECT_TRUE(first.send(reminder(clock.now(), 72h), "notify_1"));
    }
    {
        WallClock clock(day1 + 2h);
        DesktopNotifications second(file, clock, nullptr, {kChannel});
        // At 2 h neither of the first two reminders is due, so both are still there and the new
        // ones join them.
        ASSERT_EQ(second.scheduled().size(), 2u);
        EXPECT_TRUE(second.send(reminder(clock.now(), 24h), "notify_1"));
        EXPECT_TRUE(second.send(reminder(clock.now(), 72h), "notify_1"));
    }
    // Two days on, the two 24-hour reminders have been shown.
    WallClock clock(day1 + 48h);
    // The four fire times are 24, 72, 26 and 74 h after day1, so at 48 h the ones at 72 and 74
    // remain. No channel is passed here, which leaves the file as the only source of the one
    // checked below.
    DesktopNotifications third(file, clock, nullptr);
    auto kept = third.scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].notification.fireTime, day1 + 72h);
    EXPECT_EQ(kept[1].notification.fireTime, day1 + 74h);
    const Notification& n = kept[0].notification;
    EXPECT_EQ(kept[0].channel, "notify_1");
    EXPECT_EQ(n.text, "Hey you, many levels waiting for you to solve!");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_FLOAT_EQ(n.color.g, 0.416f);
    // The channel came from the first start and is still registered.
    ASSERT_EQ(third.channels().size(), 1u);
    EXPECT_EQ(third.channels()[0].importance, ChannelImportance::High);

    std::vector<ScheduledNotification> listed;
    std::string error;
    // Listing applies the time it is given: at 73 h the reminder for 72 h is left out and the one
    // for 74 h stays.
    ASSERT_TRUE(listReminders(file, day1 + 73h, listed, error));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(describeReminders(listed).find(readableLocal(day1 + 74h) + "  notify_1  Quorvel: Hey you"),
              std::string::npos);
}

TEST(DesktopNotifications, ASendToAnUnregisteredChannelIsRefusedAndNotKept) {
    TempDir dir("qv-notify-");
    const std::string file = (dir.path / "notifications.json").string();
    WallClock clock(*parseIsoTime("2026-12-22T10:00:00"));
    LogCapture log;
    DesktopNotifications service(file, clock, nullptr);
    EXPECT_FALSE(service.send(reminder(clock.now(), 24h), "notify_1"));
    EXPECT_EQ(log.count("channel 'notify_1' refused: the channel is not registered"), 1);
    EXPECT_TRUE(service.scheduled().empty());
    service.registerChannel(kChannel);
    EXPECT_TRUE(service.send(reminder(clock.now(), 24h), "notify_1"));
    // A second object reads the file while the first is still alive, so send() must have written
    // the reminder before it returned.
    EXPECT_EQ(DesktopNotifications(file, clock, nullptr).scheduled().size(), 1u);
}

TEST(DesktopNotifications, AnUnreadableFileIsSetAsideWithItsContentAndTheServiceStartsEmpty) {
    // In order: not JSON at all; a day that doesn't exist; a year past the clock's range; a colour
    // of 1e300, far above the largest float of about 3.4e38; a reminder without a channel;
    // channels given as an object, not a list; and a list at the top level. A single bad field is
    // enough to set the whole file aside.
    const char* broken[] = {
        "{not json",
        R"({"scheduled": [{"channel": "notify_1", "title": "Quorvel", "fire": "2026-02-30T10:00:00"}]})",
        R"({"scheduled": [{"channel": "notify_1", "title": "Quorvel", "fire": "9999-12-31T10:00:00"}]})",
        R"({"scheduled": [{"channel": "notify_1", "title": "Quorvel", "fire": "2026-12-23T10:00:00", "color": [1e300, 0, 0, 1]}]})",
        R"({"scheduled": [{"title": "Quorvel", "fire": "2026-12-23T10:00:00"}]})",
        R"({"channels": {}, "scheduled": []})",
        R"([1, 2])",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        TempDir dir("qv-notify-");
        const auto file = dir.write("notifications.json", text);
        WallClock clock(*parseIsoTime("2026-12-22T10:00:00"));
        LogCapture log;
        // Listing does not move it: it says what is wrong.
        std::vector<ScheduledNotification> listed;
        std::string error;
        EXPECT_FALSE(listReminders(file.string(), clock.now(), listed, error));
        EXPECT_EQ(slurp(file), text);

        DesktopNotifications service(file.string(), clock, nullptr, {kChannel});
        EXPECT_TRUE(service.scheduled().empty());
        ASSERT_FALSE(service.setAsidePath().empty());
        EXPECT_EQ(slurp(service.setAsidePath()), text);
        EXPECT_EQ(log.count("kept it as"), 1);
        EXPECT_TRUE(service.send(reminder(clock.now(), 24h), "notify_1"));
        // Moving the bad file away freed its name, so the new reminder starts a fresh file that
        // the next start can read.
        EXPECT_EQ(DesktopNotifications(file.string(), clock, nullptr).scheduled().size(), 1u);
    }
}

TEST(WallClock, ReadsLocalAndOffsetTimesAndRefusesAnythingElse) {
    const WallTime utc10 = std::chrono::system_clock::from_time_t(1797933600);  // 2026-12-22T10:00:00Z
    EXPECT_EQ(parseIsoTime("2026-12-22T10:00:00Z"), utc10);
    // 11:30 at an offset of +01:30 is 10:00 in UTC. The colon may be left out of the offset, as in
    // -0500 below, but not out of the time itself.
    EXPECT_EQ(parseIsoTime("2026-12-22T11:30:00+01:30"), utc10);
    EXPECT_EQ(parseIsoTime("2026-12-22T0500:00-0500"), std::nullopt);
    EXPECT_EQ(parseIsoTime("2026-12-22T05:00:00-0500"), utc10);
    // Written and read back, a local time is the same instant.
    EXPECT_EQ(parseIsoTime(isoLocal(utc10)), utc10);
    // These two checks sit near the ends of the accepted range: the last second of 2199 and the
    // epoch itself.
    EXPECT_EQ(parseIsoTime("2199-12-31T23:59:59Z"), std::chrono::system_clock::from_time_t(7258118399));
    EXPECT_EQ(parseIsoTime("1970-01-01T00:00:00Z"), std::chrono::system_clock::from_time_t(0));
    auto local = parseIsoTime("2026-12-22T10:00:00");
    ASSERT_TRUE(local);
    // Read and printed in the same local zone, the digits come back unchanged wherever the test
    // runs.
    EXPECT_EQ(readableLocal(*local), "2026-12-22 10:00:00");
    // Besides wrong shapes these hold values that only a calendar check catches, such as 29
    // February in 2026, which is no leap year. The trailing space and the leading x show that the
    // whole string has to match.
    for (const char* bad : {"", "2026-12-22", "2026-12-22 10:00:00", "2026-13-01T10:00:00", "2026-02-29T10:00:00",
                            "2026-12-22T24:00:00", "2026-12-22T10:00:00+25:00", "2026-12-22T10:00:00 ", "x026-12-22T10:00:00",
                            // Past the clock's range (2262) or near it, and before its start.
                            "9999-12-31T10:00:00", "2263-01-01T00:00:00Z", "2200-01-01T00:00:00", "1816-05-01T10:00:00",
                            "0000-01-01T00:00:00Z", "1969-12-31T12:00:00Z"})
        EXPECT_EQ(parseIsoTime(bad), std::nullopt) << bad;
}

namespace {

/// Counts the durable writes of one file: each ends with a rename onto its name.
class WriteCounter {
public:
    explicit WriteCounter(const std::filesystem::path& file) : name_(file.filename().string()) {
        // Non-blocking, so that take() stops when no event is waiting instead of hanging the test.
        fd_ = inotify_init1(IN_NONBLOCK);
        // Watches the folder, not the file: the file need not exist yet, and a watch on it would
        // stay with the old inode after a rename replaces it.
        if (fd_ < 0 || inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_TO) < 0)
            ADD_FAILURE() << "inotify: " << std::strerror(errno);
    }
    ~WriteCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    /// Writes since the last call.
    int take() {
        int n = 0;
        // Aligned because the bytes are read in place as inotify_event. The size leaves ample room
        // for an event with the longest file name, which a read needs to succeed.
        alignas(inotify_event) char buf[4096];
        for (ssize_t len; (len = ::read(fd_, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + len;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                // Other files in the folder raise events too, so the name decides. It is padded
                // with null bytes, hence the comparison as a C string.
                if (e->len && name_ == e->name) ++n;
                // Events vary in size and len includes the padding: notifications.json is 18
                // characters and its null, padded to 32, so the step is 16 + 32 = 48 bytes.
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    }

private:
    std::string name_;
    int fd_ = -1;
};

} // namespace

// A start writes the file once at most: its reminders together, with what start-up changed
// (fired reminders dropped, a channel registered); a start that schedules nothing writes only
// when it changed something, and then as it ends.
TEST(DesktopNotifications, AStartWritesTheFileOnceAtMost) {
    TempDir dir("qv-notify-");
    const auto file = dir.path / "notifications.json";
    const WallTime day1 = *parseIsoTime("2026-12-22T10:00:00");
    // Made before the first start, as the watch sees only renames that happen after it is set.
    WriteCounter writes(file);
    auto eight = [](WallTime now) {
        std::vector<Notification> all;
        for (int day = 1; day <= 8; ++day) all.push_back(reminder(now, std::chrono::hours(24 * day)));
        return all;
    };
    struct Start {
        const char* name;
        std::chrono::hours after;  // since the first start
        bool schedules;
        int writes;
        size_t keptAfter;
    };
    // The first start leaves reminders at 24 to 192 h. At 50 h those at 24 and 48 are gone, and 6
    // + 8 new ones at 74 to 242 h make 14. At 100 h those at 72, 96, 74 and 98 have fired too,
    // which leaves 10.
    const Start starts[] = {
        {"first_start_schedules_eight", 0h, true, 1, 8},
        {"nothing_fired_nothing_sent", 1h, false, 0, 8},
        {"two_fired_and_eight_more", 50h, true, 1, 14},
        {"more_fired_nothing_sent", 100h, false, 1, 10},
        {"again_nothing_changed", 100h, false, 0, 10},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        WallClock clock(day1 + s.after);
        {
            // The same channel is passed at each start; registering it again unchanged must not
            // count as a change, or the second start would write.
            DesktopNotifications service(file.string(), clock, nullptr, {kChannel});
            if (s.schedules) {
                EXPECT_EQ(service.sendAll(eight(clock.now()), "notify_1"), 8);
            }
        }
        // Counted after the inner scope, because a start that sent nothing writes its changes when
        // the service is destroyed.
        EXPECT_EQ(writes.take(), s.writes);
        NotificationBook book;
        std::string why, aside;
        // Reads the file directly rather than through another service, whose own start could drop
        // reminders and write.
        ASSERT_EQ(readNotificationBook(file.string(), book, why, aside, false), BookRead::Ok) << why;
        EXPECT_EQ(book.scheduled.size(), s.keptAfter);
    }
}
