/*
 * Checks when analytics collection is switched on and what each event carries, using a services
 * world whose analytics back end records the calls. Starting the world switches collection on and
 * leaves a dependency check open, which a test completes by calling the recorded done callback
 * with a status. Events reach the recorded list without waiting for that check.
 * AnalyticManager::instance is used only after start().
 */
#include "core/control_data.h"
#include "services/analytic_manager.h"
#include "game/services/services_world.h"
#include <gtest/gtest.h>

namespace qv::test {
namespace {

// An available result switches collection on a second time and makes the default instance; the
// other results do neither and log one error line.
TEST(AnalyticsStartUpTest, DependencyCheckOutcomeDecidesWhatFollows) {
    struct Case {
        DependencyStatus status;
        std::vector<bool> collection;
        int defaultInstances;
        int errorLines;
    } cases[] = {
        {DependencyStatus::Available, {true, true}, 1, 0},
        {DependencyStatus::UnavailableMissing, {true}, 0, 1},
        {DependencyStatus::UnavailableUpdateRequired, {true}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dependencyStatusName(c.status));
        ServicesWorld w{"analytics-check"};
        LogCapture log;
        ASSERT_TRUE(w.start());
        ASSERT_EQ(w.analytics.checks, 1);
        EXPECT_EQ(w.analytics.collection, std::vector<bool>{true});
        // Until the check reports, the status stands at UnavailableOther. No case uses that value,
        // so each result shows as a change.
        EXPECT_EQ(AnalyticManager::instance->dependencyStatus, DependencyStatus::UnavailableOther);

        // Events don't wait for the check.
        AnalyticManager::instance->AnalyticsLevels(3);
        EXPECT_EQ(w.analytics.events.size(), 1u);

        w.analytics.done(c.status);
        EXPECT_EQ(AnalyticManager::instance->dependencyStatus, c.status);
        EXPECT_EQ(w.analytics.collection, c.collection);
        EXPECT_EQ(w.analytics.defaultInstances, c.defaultInstances);
        std::string line = std::string("AAAA resolving analytics dependencies failed: ") + dependencyStatusName(c.status);
        EXPECT_EQ(log.count(line), c.errorLines);
        // Wider than the count above: it also catches a line with other wording, and any such line
        // after a successful check.
        EXPECT_EQ(log.count("dependencies"), c.errorLines) << "one line, and only on failure";
    }
}

TEST(AnalyticsStartUpTest, CheckCompletingAfterTheComponentIsGoneDoesNothing) {
    ServicesWorld w{"analytics-late"};
    ASSERT_TRUE(w.start());
    // Taken before the restart, while the component that left it is still there.
    auto done = w.analytics.done;
    w.restart();
    // The callback must notice that its component is gone; otherwise it would create the default
    // instance after all.
    done(DependencyStatus::Available);
    EXPECT_EQ(w.analytics.defaultInstances, 0);
}

TEST(AnalyticsEventsTest, EachEventCarriesItsNameParameterAndValue) {
    struct Case {
        // A pointer to a member function lets one table run all three methods through the same
        // checks.
        void (AnalyticManager::*call)(int);
        int value;
        LoggedEvent event;
        int logLines;
    } cases[] = {
        {&AnalyticManager::AnalyticsLevels, 7, {"LEVELS", "LEVEL", 7}, 0},
        {&AnalyticManager::AnalyticsAdsFull, 3, {"ADS_F", "ADSFULL", 3}, 1},
        {&AnalyticManager::AnalyticsAdsRewarded, 2, {"ADS_R", "ADSREWARDS", 2}, 1},
    };
    ServicesWorld w{"analytics-events"};
    ASSERT_TRUE(w.start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.name);
        // A new capture for each case, so its line count starts from zero; the world is shared,
        // which is why the events are cleared by hand.
        LogCapture log;
        w.analytics.events.clear();
        (AnalyticManager::instance.get()->*c.call)(c.value);
        EXPECT_EQ(w.analytics.events, std::vector<LoggedEvent>{c.event});
        // The two advert events each write one line marked "AAAA", the level event none.
        EXPECT_EQ(log.count("AAAA"), c.logLines);
    }
}

TEST(AnalyticsEventsTest, OnlyTheFirstWinOfALevelIsReported) {
    ServicesWorld w{"analytics-win"};
    ASSERT_TRUE(w.start());
    ControlData::mData->setLvWin(7);
    // Level 7 is already won by the first call, so this one adds no event.
    ControlData::mData->setLvWin(7);
    EXPECT_EQ(w.analytics.events, (std::vector<LoggedEvent>{{"LEVELS", "LEVEL", 7}}));
}

} // namespace
} // namespace qv::test
