/*
 * Passes game events to the analytics client of the world and drops them when there is none. At
 * start it switches collection on and asks for a dependency check; the answer arrives in a
 * callback, is kept in dependencyStatus and decides whether the default instance is asked for. The
 * event methods do not wait for that answer.
 */
#include "services/analytic_manager.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

void AnalyticManager::describe(TypeBuilder<AnalyticManager>&) {}

// Looked up afresh on each call and possibly null, so callers test the result.
AnalyticsClient* AnalyticManager::client() const { return world().system<AnalyticsClient>(); }

void AnalyticManager::awake() {
    if (!claimLongLivedSlot(instance, *this)) return;
}

void AnalyticManager::start() {
    AnalyticsClient* c = client();
    if (!c) return;
    c->setCollectionEnabled(true);
    // The callback captures a handle instead of `this`: if the component is gone when the answer
    // comes, get() gives null and the answer is dropped.
    Handle<AnalyticManager> self(this);
    c->checkAndFixDependencies([self](DependencyStatus status) {
        AnalyticManager* m = self.get();
        if (!m) return;
        m->dependencyStatus = status;
        if (status == DependencyStatus::Available) {
            if (AnalyticsClient* again = m->client()) {
                again->setCollectionEnabled(true);
                again->defaultInstance();
            }
        } else {
            log::error(std::string("AAAA resolving analytics dependencies failed: ") + dependencyStatusName(status));
        }
    });
}

void AnalyticManager::AnalyticsLevels(int stage) {
    if (AnalyticsClient* c = client()) c->logEvent("LEVELS", "LEVEL", stage);
}

void AnalyticManager::AnalyticsAdsFull(int mAdsFull) {
    log::info("AAAA AnalyticsAdsFull " + std::to_string(mAdsFull));
    if (AnalyticsClient* c = client()) c->logEvent("ADS_F", "ADSFULL", mAdsFull);
}

void AnalyticManager::AnalyticsAdsRewarded(int mAdsReward) {
    log::info("AAAA AnalyticsAdsRewarded " + std::to_string(mAdsReward));
    if (AnalyticsClient* c = client()) c->logEvent("ADS_R", "ADSREWARDS", mAdsReward);
}

} // namespace qv
