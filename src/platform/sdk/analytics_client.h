#pragma once
// The analytics service client: named events with one integer parameter. The start-up
// dependency check completes on another thread; its completion is delivered on the main
// thread.
#include <functional>
#include <optional>
#include <string>

namespace qv {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating,
                              UnavailableOther };

/// "Available", "UnavailableOther", ... for log lines.
const char* dependencyStatusName(DependencyStatus status);
/// The status named as dependencyStatusName() writes it; nothing for any other text.
std::optional<DependencyStatus> parseDependencyStatus(const std::string& name);

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void setCollectionEnabled(bool enabled) = 0;
    /// Checks (and where it can, fixes) what the service needs; `done` runs on the main thread.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Creates the service's default app instance.
    virtual void defaultInstance() = 0;
    /// Queues the event for sending.
    virtual void logEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

} // namespace qv
