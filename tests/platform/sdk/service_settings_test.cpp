/*
 * Feeds JSON text to parseServiceSettings() and checks both the settings that come back and the
 * warnings logged on the way. Bad input still yields a usable result, so a rejected value shows up
 * only as a default plus a log line. That is why a LogCapture is set up before each parse.
 */
#include "platform/sdk/service_settings.h"
#include "support/test_support.h"
#include <gtest/gtest.h>

using namespace qv;
using qv::test::LogCapture;

TEST(ServiceSettings, ReadsTheDesktopValuesAndTheChannels) {
    LogCapture log;
    auto s = parseServiceSettings(R"({"storeUrl": "x", "desktopServices": {
        "ads": {"fillRate": 0.25, "loadSeconds": 2, "interstitialClosableAfter": 4, "videoSeconds": 6},
        "analytics": {"dependencyStatus": "UnavailableMissing"}},
        "notificationChannels": [{"id": "notify_1", "name": "Reminders", "description": "d", "importance": "low"}]})",
                                  "settings.json");
    // The extra top-level key storeUrl passes without a warning, while an unknown key inside "ads"
    // is reported, as the next test shows.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FLOAT_EQ(s.ads.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(s.ads.loadSeconds, 2);
    EXPECT_FLOAT_EQ(s.ads.interstitialClosableAfter, 4);
    EXPECT_FLOAT_EQ(s.ads.videoSeconds, 6);
    // This status and the Low importance below differ from the fallbacks, Available and Default,
    // so neither check can pass by defaulting.
    EXPECT_EQ(s.analytics.dependencyStatus, DependencyStatus::UnavailableMissing);
    ASSERT_EQ(s.channels.size(), 1u);
    EXPECT_EQ(s.channels[0].name, "Reminders");
    EXPECT_EQ(s.channels[0].importance, ChannelImportance::Low);
}

TEST(ServiceSettings, MissingOrBadValuesAreLoggedAndGiveTheDefaults) {
    const AdSettings defaults;
    const struct {
        const char* json;
        const char* warning;
    } cases[] = {
        {R"({})", "desktopServices.ads is missing"},
        {R"({"desktopServices": {"ads": {"fillRate": 2, "loadSeconds": 1.5, "interstitialClosableAfter": 3, "videoSeconds": 5}}})",
         "fillRate must be a number from 0 to 1"},
        {R"({"desktopServices": {"ads": {"fillRate": 1, "loadSeconds": "soon", "interstitialClosableAfter": 3, "videoSeconds": 5}}})",
         "loadSeconds must be a number"},
        {R"({"desktopServices": {"ads": {"fillRate": 1, "loadSeconds": 1.5, "videoSeconds": -1}}})",
         "interstitialClosableAfter is missing"},
        {R"({"desktopServices": {"ads": {"fillRate": 1, "loadSeconds": 1.5, "interstitialClosableAfter": 3, "videoSeconds": 5, "fillrate": 0}}})",
         "unknown key 'fillrate'"},
        {R"({"desktopServices": {"ads": [], "analytics": {"dependencyStatus": "Broken"}}})", "is not a status name"},
        {R"(not json)", "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        auto s = parseServiceSettings(c.json, "settings.json");
        // At least one, because a row can hold several faults: the fourth lacks a key and also has
        // a videoSeconds of -1.
        EXPECT_GE(log.count(c.warning), 1) << (log.lines.empty() ? "" : log.lines[0]);
        // Where only the bad value falls back, its good neighbours pass because they equal the
        // AdSettings defaults. A changed default therefore needs the rows changed too.
        EXPECT_FLOAT_EQ(s.ads.fillRate, defaults.fillRate);
        EXPECT_FLOAT_EQ(s.ads.loadSeconds, defaults.loadSeconds);
        EXPECT_FLOAT_EQ(s.ads.videoSeconds, defaults.videoSeconds);
        EXPECT_EQ(s.analytics.dependencyStatus, DependencyStatus::Available);
    }
}

TEST(ServiceSettings, AChannelWithoutAnIdIsSkippedWithAWarning) {
    LogCapture log;
    auto s = parseServiceSettings(R"({"notificationChannels": [{"name": "x"}, {"id": "a", "importance": "urgent"}]})",
                                  "settings.json");
    // The entry without an id is dropped, so "a" becomes index 0 of the result, while the warning
    // counts by position in the input. An unknown importance costs only itself.
    ASSERT_EQ(s.channels.size(), 1u);
    EXPECT_EQ(s.channels[0].id, "a");
    EXPECT_EQ(s.channels[0].importance, ChannelImportance::Default);
    EXPECT_EQ(log.count("notificationChannels[0] needs a text \"id\""), 1);
    EXPECT_EQ(log.count("'urgent' is not low, default or high"), 1);
}
