/*
 * Starts the service scene against a fake notification backend with a fixed clock and inspects the
 * reminders it kept. The clock must be set before start(), because the reminders are scheduled
 * during the start and reckoned from it. One test swaps the process's time zone to place a change
 * of clock between the start and the reminders. Others empty the set of registered channels or
 * restart the runtime on the same fakes.
 */
#include "services/notifications_manager.h"
#include "game/services/services_world.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace qv::test {
namespace {

using namespace std::chrono;

// 10:00 on day D.
const sys_days kDayD = sys_days{year{2024} / March / 4};
// sys_days is midnight UTC, so this is 10:00 UTC.
const system_clock::time_point kTenOnDayD = kDayD + hours{10};

TEST(NotificationsTest, OneStartSchedulesEightRemindersFromNow) {
    ServicesWorld w{"notify"};
    w.notifications.clock = kTenOnDayD;
    ASSERT_TRUE(w.start());

    EXPECT_EQ(w.notifications.channels.size(), 1u) << "the component registers no channel of its own";
    EXPECT_EQ(w.notifications.refused, 0);

    const int dayOffsets[] = {1, 2, 3, 7, 14, 21, 28, 56};
    ASSERT_EQ(w.notifications.kept.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(dayOffsets[i]);
        const ScheduledNotification& s = w.notifications.kept[i];
        EXPECT_EQ(s.channel, "notify_1");
        // floor<days> cuts the time back to midnight UTC, and the next line checks the remainder.
        // For the offset 7 the day is 11 March.
        EXPECT_EQ(floor<days>(s.notification.fireTime), kDayD + days{dayOffsets[i]});
        EXPECT_EQ(s.notification.fireTime - floor<days>(s.notification.fireTime), hours{10});
        EXPECT_EQ(s.notification.title, "Quorvel");
        EXPECT_EQ(s.notification.text, "Hey you, many levels waiting for you to solve!");
        EXPECT_EQ(s.notification.smallIcon, "icon_0");
        EXPECT_EQ(s.notification.largeIcon, "icon_1");
        EXPECT_FLOAT_EQ(s.notification.color.r, 0.96f);
        EXPECT_FLOAT_EQ(s.notification.color.g, 0.416f);
        EXPECT_FLOAT_EQ(s.notification.color.b, 0.165f);
        EXPECT_FLOAT_EQ(s.notification.color.a, 1.0f);
    }
}

// Central European time with its summer time, as a POSIX rule, so no time zone files are needed.
class SummerTimeZone {
public:
    SummerTimeZone() {
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        // The optional keeps an unset TZ apart from an empty one, so the destructor can restore
        // either.
        if (const char* tz = std::getenv("TZ")) old_ = tz;
        // M3.5.0 means the last Sunday of March and M10.5.0/3 the last Sunday of October at 03:00.
        // In 2026 those are 29 March and 25 October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Needed because localtime_r is not required to read TZ again by itself.
        tzset();
    }
    ~SummerTimeZone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

std::tm localOf(system_clock::time_point t) {
    std::time_t s = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&s, &local);
    return local;
}

system_clock::time_point localTime(int y, int mon, int d, int h) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    local.tm_year = y - 1900;
    local.tm_mon = mon - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    // A negative value makes mktime work out from the zone's rule whether summer time holds on
    // that date. A fixed 0 would put summer dates an hour off.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

// A start at 10:00 fires at 10:00 on each of the days, on whichever side of a change of
// clock the day falls; counting 24-hour steps would fire an hour off past the change.
TEST(NotificationsTest, RemindersKeepTheTimeOfDayAcrossAChangeOfClock) {
    // Must exist before the first localTime call, since the conversions read the process-wide
    // zone.
    SummerTimeZone zone;
    struct Case { const char* name; int month, day; };
    for (Case c : {Case{"the day before summer time", 3, 28}, Case{"the day before winter time", 10, 24},
                   Case{"a month end in winter", 1, 31}}) {
        SCOPED_TRACE(c.name);
        ServicesWorld w{"notify-summer"};
        w.notifications.clock = localTime(2026, c.month, c.day, 10);
        ASSERT_TRUE(w.start());
        const int dayOffsets[] = {1, 2, 3, 7, 14, 21, 28, 56};
        ASSERT_EQ(w.notifications.kept.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(dayOffsets[i]);
            std::tm fire = localOf(w.notifications.kept[i].notification.fireTime);
            // mktime carries surplus days into the next month: 28 March plus 7 is day 35, which
            // becomes 4 April, and 31 January plus 1 becomes 1 February.
            std::tm expected = localOf(localTime(2026, c.month, c.day + dayOffsets[i], 10));
            EXPECT_EQ(fire.tm_hour, 10);
            EXPECT_EQ(fire.tm_min, 0);
            EXPECT_EQ(fire.tm_mday, expected.tm_mday);
            EXPECT_EQ(fire.tm_mon, expected.tm_mon);
        }
    }
    // The day of the change itself is 23 hours long in spring.
    EXPECT_EQ(NotificationsManager::sameTimeDaysLater(localTime(2026, 3, 28, 10), 1) - localTime(2026, 3, 28, 10),
              hours{23});
}

TEST(NotificationsTest, WithoutTheChannelEveryReminderIsRefusedAndTheLogSaysSo) {
    ServicesWorld w{"notify-nochannel"};
    // The ServicesWorld constructor has already registered the channels from the settings, so the
    // set is emptied after it and before start().
    w.notifications.registered.clear();  // a backend whose settings name no channel
    LogCapture log;
    ASSERT_TRUE(w.start());
    EXPECT_TRUE(w.notifications.kept.empty());
    EXPECT_EQ(w.notifications.refused, 8);
    EXPECT_EQ(log.count("8 of 8 reminders could not be scheduled"), 1);
}

TEST(NotificationsTest, EachStartAddsEightMoreAndKeepsTheEarlierOnes) {
    ServicesWorld w{"notify-again"};
    w.notifications.clock = kTenOnDayD;
    ASSERT_TRUE(w.start());
    std::vector<system_clock::time_point> first;
    for (const auto& s : w.notifications.kept) first.push_back(s.notification.fireTime);

    // Builds a new runtime but keeps the fakes, so the eight reminders already kept stay in front
    // of the new ones.
    w.restart();
    // The second start is at 15:30, so each new reminder falls 5 h 30 min after its counterpart
    // from the first.
    w.notifications.clock = kTenOnDayD + hours{5} + minutes{30};
    ASSERT_TRUE(w.start());
    ASSERT_EQ(w.notifications.kept.size(), 16u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(w.notifications.kept[i].notification.fireTime, first[i]);
        EXPECT_EQ(w.notifications.kept[8 + i].notification.fireTime, first[i] + hours{5} + minutes{30});
    }
}

} // namespace
} // namespace qv::test
