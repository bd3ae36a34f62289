/*
 * Checks the analytics client that appends events as JSON lines to a local file and reports them
 * to the trace. An event takes both paths from logEvent, but with collection off only the trace
 * gets it. The other tests cover files that can't be written, where the game must carry on, and
 * the dependency check, whose answer waits for the world's next frame.
 */
#include "platform/sdk/desktop/desktop_analytics.h"
#include "platform/engine/clock.h"
#include "platform/engine/trace.h"
#include "sdk_fixture.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sys/stat.h>

using namespace qv;
using qv::test::LogCapture;
using qv::test::TempDir;

namespace {

// A file that can't be opened gives an empty list, so the callers' size check catches it. A line
// that is not whole JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

} // namespace

TEST(DesktopAnalytics, TwoClientsAppendTheirEventsToOneFileAndCollectionOffWritesNothing) {
    TempDir dir("qv-analytics-");
    const auto file = dir.path / "analytics.jsonl";
    MainThreadQueue queue;
    WallClock clock(parseIsoTime("2026-12-22T10:00:00Z"));
    Clock gameClock;
    Trace trace(gameClock);
    std::vector<nlohmann::json> traced;
    trace.listener = [&](const nlohmann::json& e) { traced.push_back(e); };
    {
        // The inner scopes end one client before the next starts on the same path, so the second
        // has to append to what the first left.
        DesktopAnalytics first(file.string(), queue, clock, &trace);
        first.logEvent("LEVELS", "LEVEL", 7);
    }
    {
        DesktopAnalytics second(file.string(), queue, clock, &trace);
        second.logEvent("ADS_F", "ADSFULL", 1);
        second.setCollectionEnabled(false);
        second.logEvent("ADS_R", "ADSREWARDS", 2);
        second.setCollectionEnabled(true);
        second.logEvent("ADS_R", "ADSREWARDS", 3);
    }
    auto got = lines(file);
    ASSERT_EQ(got.size(), 3u);
    // Compares the whole object, so an extra field would fail as well. The expected time goes
    // through isoLocal and thus holds in whatever time zone the test runs.
    EXPECT_EQ(got[0], (nlohmann::json{{"event", "LEVELS"}, {"param", "LEVEL"}, {"value", 7},
                                      {"time", isoLocal(*parseIsoTime("2026-12-22T10:00:00Z"))}}));
    EXPECT_EQ(got[1]["event"], "ADS_F");
    // The third line is the event sent after collection came back on: the one with value 2 was
    // dropped, not held back for later.
    EXPECT_EQ(got[2]["value"], 3);
    // Every event is traced; the one not collected says so.
    std::vector<std::pair<int, bool>> events;
    // A const json must not be indexed by a key it lacks, so the event's kind is tested before its
    // value and collected fields are read.
    for (const auto& e : traced)
        if (e["event"] == "analytics_event") events.push_back({e["value"].get<int>(), e["collected"].get<bool>()});
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{7, true}, {1, true}, {2, false}, {3, true}}));
}

TEST(DesktopAnalytics, AFileThatCantBeWrittenIsLoggedOnceAndTheGameGoesOn) {
    TempDir dir("qv-analytics-");
    MainThreadQueue queue;
    WallClock clock;
    LogCapture log;
    // The folders no/such don't exist and the client doesn't create them, so opening fails. Three
    // events follow, yet one message is logged.
    DesktopAnalytics client((dir.path / "no" / "such" / "a.jsonl").string(), queue, clock, nullptr);
    for (int i = 0; i < 3; ++i) client.logEvent("LEVELS", "LEVEL", i);
    EXPECT_EQ(log.count("analytics: can't write"), 1);
}

// Opening a named pipe for writing waits for a reader, which would freeze the game at its
// first event; it is refused as not a regular file instead.
TEST(DesktopAnalytics, ANamedPipeInPlaceOfTheFileIsRefusedWithoutBlocking) {
    TempDir dir("qv-analytics-");
    const auto file = dir.path / "analytics.jsonl";
    // Without the pipe the path would be free for an ordinary file and the test would prove
    // nothing, so a failure stops it here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    MainThreadQueue queue;
    WallClock clock;
    LogCapture log;
    DesktopAnalytics client(file.string(), queue, clock, nullptr);
    for (int i = 0; i < 3; ++i) client.logEvent("LEVELS", "LEVEL", i);
    EXPECT_EQ(log.count("not a regular file"), 1);
    // The refusal leaves the pipe in place: it is neither deleted nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST(DesktopAnalytics, TheDependencyCheckCompletesOnTheMainThreadInTheNextFrame) {
    for (bool unavailable : {false, true}) {
        ServiceOptions options;
        options.analyticsUnavailable = unavailable;
        qv::test::SdkWorld w(qv::test::adSettings(1), options);
        std::vector<DependencyStatus> heard;
        bool onMain = false;
        w.world.system<AnalyticsClient>()->checkAndFixDependencies([&](DependencyStatus s) {
            heard.push_back(s);
            onMain = std::this_thread::get_id() == w.mainThread;
        });
        EXPECT_TRUE(heard.empty());  // not before the frame's delivery
        w.frame();
        // Stops the test before heard[0] is read from an empty list, and catches an answer given
        // twice.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], unavailable ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
        EXPECT_TRUE(onMain);
    }
}
