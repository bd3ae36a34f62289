/*
 * Converts between wall times and text, in whole seconds. The two writers print local time; the
 * parser reads what isoLocal writes, as well as UTC and plain local forms. It checks the shape at
 * fixed positions, reads the offset, lets the C library convert, and then compares the fields to
 * reject dates that don't exist.
 */
#include "platform/sdk/wall_clock.h"
#include <cstdio>
#include <cstring>
#include <ctime>

namespace qv {

namespace {

std::tm localParts(WallTime t) {
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&secs, &tm);
    return tm;
}

// Takes exactly `count` ASCII digits, with no sign or space: in "2026-12", position 5 and count 2
// give 12. `out` is meaningful only when this returns true.
bool digits(const std::string& s, size_t from, size_t count, int& out) {
    if (from + count > s.size()) return false;
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

std::string isoLocal(WallTime t) {
    std::tm tm = localParts(t);
    char date[32], zone[8];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &tm);
    std::strftime(zone, sizeof zone, "%z", &tm);  // "+0100"
    // "+0100" is written "+01:00", as ISO 8601 has it.
    char text[48];
    // For "+0100", %.3s prints "+01" and zone + 3 points at "00".
    if (std::strlen(zone) == 5) std::snprintf(text, sizeof text, "%s%.3s:%s", date, zone, zone + 3);
    else std::snprintf(text, sizeof text, "%s%s", date, zone);
    return text;
}

std::string readableLocal(WallTime t) {
    std::tm tm = localParts(t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

std::optional<WallTime> parseIsoTime(const std::string& s) {
    int year, month, day, hour, minute, second;
    // The chain stops at the first mismatch, so no index is read past the end. Once `shape` is
    // true, all six numbers are set and the text has at least 19 characters, which substr(19)
    // needs.
    bool shape = digits(s, 0, 4, year) && s.size() > 4 && s[4] == '-' && digits(s, 5, 2, month) && s.size() > 7 &&
                 s[7] == '-' && digits(s, 8, 2, day) && s.size() > 10 && s[10] == 'T' && digits(s, 11, 2, hour) &&
                 s.size() > 13 && s[13] == ':' && digits(s, 14, 2, minute) && s.size() > 16 && s[16] == ':' &&
                 digits(s, 17, 2, second);
    if (!shape || year < kEarliestYear || year > kLatestYear) return std::nullopt;
    std::string rest = s.substr(19);
    std::optional<int> offsetSeconds;
    if (rest == "Z") {
        offsetSeconds = 0;
    } else if (!rest.empty()) {
        int h, m;
        bool withColon = rest.size() == 6 && rest[3] == ':';
        bool ok = (rest[0] == '+' || rest[0] == '-') && (withColon || rest.size() == 5) && digits(rest, 1, 2, h) &&
                  digits(rest, withColon ? 4 : 3, 2, m) && h <= 23 && m <= 59;
        if (!ok) return std::nullopt;
        // "-0530" gives -(5 * 3600 + 30 * 60) = -19800.
        offsetSeconds = (rest[0] == '-' ? -1 : 1) * (h * 3600 + m * 60);
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    const std::tm asGiven = tm;
    std::time_t secs = offsetSeconds ? timegm(&tm) : std::mktime(&tm);
    // -1 marks failure but can also be a real time: where local time is an hour ahead of UTC,
    // 1970-01-01T00:59:59 is one second before the epoch.
    if (secs == std::time_t(-1) && !(year == 1969 || year == 1970)) return std::nullopt;
    // Both calls normalise what they are given: a date that moved did not exist.
    if (tm.tm_year != asGiven.tm_year || tm.tm_mon != asGiven.tm_mon || tm.tm_mday != asGiven.tm_mday ||
        tm.tm_hour != asGiven.tm_hour || tm.tm_min != asGiven.tm_min || tm.tm_sec != asGiven.tm_sec)
        return std::nullopt;
    // timegm took the fields as UTC, so 10:00 at +01:00 loses 3600 seconds and becomes 09:00 UTC.
    if (offsetSeconds) secs -= *offsetSeconds;
    return std::chrono::system_clock::from_time_t(secs);
}

} // namespace qv
