/*
 * Registers the three service components under their class names, the strings by which the
 * registry is to know them.
 */
#include "game_types.h"
#include "platform/engine/registry.h"
#include "services/ads_manager.h"
#include "services/analytic_manager.h"
#include "services/notifications_manager.h"

namespace qv {

void registerServiceTypes(Registry& registry) {
    registry.add<AdsManager>("AdsManager");
    registry.add<AnalyticManager>("AnalyticManager");
    registry.add<NotificationsManager>("NotificationsManager");
}

} // namespace qv
