#pragma once
// Analytics: collection switched on at start-up, a dependency check completed on the
// main thread, and three kinds of event.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/sdk/analytics_client.h"

namespace qv {

class AnalyticManager : public Component {
public:
    static inline Handle<AnalyticManager> instance;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    static void describe(TypeBuilder<AnalyticManager>& t);
    void awake() override;
    void start() override;

    /// "LEVELS" with "LEVEL" = stage.
    void AnalyticsLevels(int stage);
    /// "ADS_F" with "ADSFULL" = mAdsFull.
    void AnalyticsAdsFull(int mAdsFull);
    /// "ADS_R" with "ADSREWARDS" = mAdsReward.
    void AnalyticsAdsRewarded(int mAdsReward);

private:
    AnalyticsClient* client() const;
};

} // namespace qv
