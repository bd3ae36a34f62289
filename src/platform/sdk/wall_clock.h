#pragma once
// Wall-clock time for the services (reminder fire times, analytics stamps), which a test
// may fix (--now), and the ISO-8601 texts they are written in.
#include <chrono>
#include <optional>
#include <string>

namespace qv {

using WallTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    /// The real clock, or a fixed instant when `fixed` is given.
    explicit WallClock(std::optional<WallTime> fixed = std::nullopt) : fixed_(fixed) {}
    WallTime now() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now(); }
    bool fixed() const { return fixed_.has_value(); }

private:
    std::optional<WallTime> fixed_;
};

/// Local time with its offset from UTC, to the second: "2026-12-22T10:00:00+01:00".
std::string isoLocal(WallTime t);
/// Local time for people to read: "2026-12-22 10:00:00".
std::string readableLocal(WallTime t);
/// The years a wall time may fall in. The clock counts nanoseconds in 64 bits, which ends in
/// 2262; the margin keeps "a week after" any accepted time inside it.
constexpr int kEarliestYear = 1970;
constexpr int kLatestYear = 2199;

/// Reads "YYYY-MM-DDTHH:MM:SS" (local time), optionally followed by "Z" or an offset
/// ("+01:00", "-0530"). Nothing for anything else, including dates that do not exist
/// ("2026-02-30"), local times a clock change skips and years outside kEarliestYear to
/// kLatestYear.
std::optional<WallTime> parseIsoTime(const std::string& text);

} // namespace qv
