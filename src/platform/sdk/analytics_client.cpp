/*
 * Turns dependency statuses into text and back through one table that both functions search, so
 * the two directions always agree on the spelling.
 */
#include "platform/sdk/analytics_client.h"
#include <array>
#include <utility>

namespace qv {

namespace {
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
} // namespace

// The result points at a string literal, so it stays valid for the whole run.
const char* dependencyStatusName(DependencyStatus status) {
    for (auto& [s, name] : kNames)
        if (s == status) return name;
    // Reached only by a value outside the table, such as an integer cast to the enum.
    return "UnavailableOther";
}

// The match is exact, including case: "Available" gives a status, "available" gives nothing.
std::optional<DependencyStatus> parseDependencyStatus(const std::string& name) {
    for (auto& [s, n] : kNames)
        if (name == n) return s;
    return std::nullopt;
}

} // namespace qv
