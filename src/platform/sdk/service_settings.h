#pragma once
// The services' part of the settings file (content/settings.json): the desktop backends'
// behaviour under "desktopServices", and the notification channels the app registers
// under "notificationChannels". Missing or bad values are logged and replaced by defaults.
#include "platform/sdk/analytics_client.h"
#include "platform/sdk/notification_service.h"
#include <string>
#include <vector>

namespace qv {

class Content;

/// How the desktop advert backend behaves ("desktopServices"/"ads").
struct AdSettings {
    float fillRate = 1;                   ///< chance, 0 to 1, that a load succeeds
    float loadSeconds = 1.5f;             ///< from a load call to its report, unscaled seconds
    float interstitialClosableAfter = 3;  ///< seconds before an interstitial's close button shows
    float videoSeconds = 5;               ///< length of a rewarded video, up to its reward
};

/// How the desktop analytics client behaves ("desktopServices"/"analytics"; optional).
struct AnalyticsSettings {
    DependencyStatus dependencyStatus = DependencyStatus::Available;  ///< what the check reports
};

struct ServiceSettings {
    AdSettings ads;
    AnalyticsSettings analytics;
    std::vector<NotificationChannel> channels;
};

/// Reads the settings resource "settings" (.json) of `content`.
ServiceSettings readServiceSettings(const Content& content);
/// Reads settings from `text`; `where` names the file in log lines.
ServiceSettings parseServiceSettings(const std::string& text, const std::string& where);

/// "low", "default", "high".
const char* importanceName(ChannelImportance importance);
std::optional<ChannelImportance> parseImportance(const std::string& name);

} // namespace qv
