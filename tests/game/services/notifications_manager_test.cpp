#include "services/notifications_manager.h"
#include "game/services/services_world.h"
#include <gtest/gtest.h>
#include <chrono>

namespace qv::test {
namespace {

using namespace std::chrono;

// 10:00 on day D.
const sys_days kDayD = sys_days{year{2024} / March / 4};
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

TEST(NotificationsTest, WithoutTheChannelEveryReminderIsRefusedAndTheLogSaysSo) {
    ServicesWorld w{"notify-nochannel"};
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

    w.restart();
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
