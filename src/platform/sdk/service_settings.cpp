/*
 * Fills a ServiceSettings that starts out holding its defaults: the readers overwrite a field only
 * with a value that passed its check, so bad input leaves the default standing.
 * readServiceSettings fetches the text, and parseServiceSettings splits the document and hands
 * each part to its own reader. A null part stands for an absent one. Log lines carry a prefix
 * built from `where` that leads to the bad entry, and unknown keys are reported but change
 * nothing.
 */
#include "platform/sdk/service_settings.h"
#include "platform/engine/content.h"
#include "platform/engine/log.h"
#include <nlohmann/json.hpp>
#include <cmath>
#include <cstdio>

namespace qv {
using nlohmann::json;

namespace {

// One row ties a JSON key to a field of AdSettings and the inclusive range it must lie in. The
// reading loop and the unknown-key check share the table, so a new number needs only a row and a
// field with a default.
struct NumberSetting {
    const char* key;
    float AdSettings::*field;
    float low, high;
};

constexpr NumberSetting kAdNumbers[] = {
    {"fillRate", &AdSettings::fillRate, 0, 1},
    {"loadSeconds", &AdSettings::loadSeconds, 0, 600},
    {"interstitialClosableAfter", &AdSettings::interstitialClosableAfter, 0, 600},
    {"videoSeconds", &AdSettings::videoSeconds, 0, 600},
};

// %g drops trailing zeros: log lines show 1.5, where std::to_string would give 1.500000.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

void readAds(const json& j, const std::string& where, AdSettings& out) {
    const std::string at = where + ": desktopServices.ads";
    if (!j.is_object()) {
        log::warn(at + (j.is_null() ? " is missing" : " is not an object") + "; the desktop adverts use their defaults");
        return;
    }
    for (const auto& s : kAdNumbers) {
        auto it = j.find(s.key);
        // Still the default, because each row writes only its own field: for fillRate the fallback
        // is 1.
        float fallback = out.*s.field;
        if (it == j.end()) {
            log::warn(at + "." + s.key + " is missing; using " + number(fallback));
            continue;
        }
        // is_number comes first, as get<double> throws on a string or an object. Both ends of the
        // range are allowed: a fillRate of 1 is taken, while 1.5 is refused and the fallback
        // stays.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < s.low ||
            it->get<double>() > s.high) {
            log::warn(at + "." + s.key + " must be a number from " + number(s.low) + " to " + number(s.high) +
                      ", not " + it->dump() + "; using " + number(fallback));
            continue;
        }
        out.*s.field = it->get<float>();
    }
    // A misspelt key gives two warnings: "fillrate" is unknown here, and fillRate was missing
    // above.
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const auto& s : kAdNumbers) known = known || key == s.key;
        if (!known) log::warn(at + " has an unknown key '" + key + "' (not used)");
    }
}

void readAnalytics(const json& j, const std::string& where, AnalyticsSettings& out) {
    if (j.is_null()) return;  // optional: a knob for testing the failure path
    const std::string at = where + ": desktopServices.analytics";
    if (!j.is_object()) {
        log::warn(at + " is not an object; not used");
        return;
    }
    for (const auto& [key, value] : j.items()) {
        if (key != "dependencyStatus") {
            log::warn(at + " has an unknown key '" + key + "' (not used)");
            continue;
        }
        // get<std::string> throws on anything but text, so other types skip the parser. They end
        // in the same warning as an unrecognised name, with `out` left as it was.
        auto status = value.is_string() ? parseDependencyStatus(value.get<std::string>()) : std::nullopt;
        if (status) out.dependencyStatus = *status;
        else log::warn(at + ".dependencyStatus " + value.dump() + " is not a status name (\"Available\", "
                       "\"UnavailableOther\", ...); using \"Available\"");
    }
}

void readChannels(const json& j, const std::string& where, std::vector<NotificationChannel>& out) {
    const std::string at = where + ": notificationChannels";
    if (j.is_null()) {
        log::warn(at + " is missing; no notification channel is registered, so reminders will be refused");
        return;
    }
    if (!j.is_array()) {
        log::warn(at + " is not a list; no notification channel is registered");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const json& c = j[i];
        const std::string here = at + "[" + std::to_string(i) + "]";
        // Tells three cases apart: an absent key gives an empty string, text gives itself, and any
        // other type gives nullopt. So an entry may leave out its name, but a name of 5 gets the
        // entry skipped.
        auto text = [&](const char* key) -> std::optional<std::string> {
            auto it = c.find(key);
            if (it == c.end()) return std::string();
            if (!it->is_string()) return std::nullopt;
            return it->get<std::string>();
        };
        if (!c.is_object()) {
            log::warn(here + " is not an object; skipped");
            continue;
        }
        NotificationChannel ch;
        auto id = text("id"), name = text("name"), description = text("description"), importance = text("importance");
        if (!id || id->empty() || !name || !description || !importance) {
            log::warn(here + " needs a text \"id\" and text \"name\", \"description\" and \"importance\"; skipped");
            continue;
        }
        ch.id = *id;
        // {"id": "daily"} alone is enough: the name becomes "daily" too and the description stays
        // empty.
        ch.name = name->empty() ? *id : *name;
        ch.description = *description;
        // A bad importance doesn't cost the channel: it keeps the value NotificationChannel starts
        // with.
        if (!importance->empty()) {
            auto imp = parseImportance(*importance);
            if (imp) ch.importance = *imp;
            else log::warn(here + ".importance '" + *importance + "' is not low, default or high; using default");
        }
        for (const auto& [key, value] : c.items())
            if (key != "id" && key != "name" && key != "description" && key != "importance")
                log::warn(here + " has an unknown key '" + key + "' (not used)");
        out.push_back(std::move(ch));
    }
}

} // namespace

const char* importanceName(ChannelImportance importance) {
    switch (importance) {
    case ChannelImportance::Low: return "low";
    case ChannelImportance::High: return "high";
    case ChannelImportance::Default: break;
    }
    return "default";
}

// Compares against importanceName, so both directions share one spelling. The match is exact:
// "high" is found, "High" gives nullopt.
std::optional<ChannelImportance> parseImportance(const std::string& name) {
    for (auto i : {ChannelImportance::Low, ChannelImportance::Default, ChannelImportance::High})
        if (name == importanceName(i)) return i;
    return std::nullopt;
}

ServiceSettings parseServiceSettings(const std::string& text, const std::string& where) {
    ServiceSettings out;
    // With exceptions turned off by the last argument, bad JSON comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::warn(where + " is not a JSON object; the services use their defaults and no notification channel "
                          "is registered");
        return out;
    }
    // value() throws on anything but an object, hence the check above. Its json() default is null,
    // so an absent key and a written null look the same from here on.
    json desktop = j.value("desktopServices", json());
    if (!desktop.is_null() && !desktop.is_object()) {
        log::warn(where + ": desktopServices is not an object; the desktop services use their defaults");
        desktop = json();
    }
    // Without a usable desktopServices both readers get null: readAds warns that its section is
    // missing, while readAnalytics returns silently.
    readAds(desktop.is_object() ? desktop.value("ads", json()) : json(), where, out.ads);
    readAnalytics(desktop.is_object() ? desktop.value("analytics", json()) : json(), where, out.analytics);
    if (desktop.is_object())
        for (const auto& [key, value] : desktop.items())
            if (key != "ads" && key != "analytics")
                log::warn(where + ": desktopServices has an unknown key '" + key + "' (not used)");
    readChannels(j.value("notificationChannels", json()), where, out.channels);
    return out;
}

ServiceSettings readServiceSettings(const Content& content) {
    auto path = content.resolve("settings", ".json");
    auto text = content.read("settings", ".json");
    if (!text) {
        log::warn("the settings file (settings.json) is missing from the content folders; the services use their "
                  "defaults and no notification channel is registered");
        return {};
    }
    return parseServiceSettings(*text, path.value_or("settings.json"));
}

} // namespace qv
