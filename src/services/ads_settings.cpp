/*
 * Parses the settings text as JSON and copies its "ads" object into the fields of an AdsManager.
 * One table pairs each accepted key with a small function that checks the value before it writes
 * the field, so a new setting needs one new row. Keys are judged one by one: a refused value is
 * logged while the others still apply. A second pass then walks the section itself to report keys
 * the table does not hold.
 */
#include "services/ads_settings.h"
#include "platform/engine/content.h"
#include "platform/engine/log.h"
#include "services/ads_manager.h"
#include <nlohmann/json.hpp>
#include <cmath>
#include <functional>
#include <map>

namespace qv {

namespace {

using Json = nlohmann::json;
// Returns an empty string when the value was taken, else why it was refused.
using Apply = std::function<std::string(const Json&, AdsManager&)>;

// The pointer to member picks the field now; the object is supplied only when a value is applied,
// so the table can outlive any one AdsManager.
Apply flag(bool AdsManager::*member) {
    return [member](const Json& j, AdsManager& a) -> std::string {
        if (!j.is_boolean()) return "expected true or false";
        a.*member = j.get<bool>();
        return {};
    };
}

Apply seconds(float AdsManager::*member) {
    return [member](const Json& j, AdsManager& a) -> std::string {
        if (!j.is_number()) return "expected a number of seconds";
        double v = j.get<double>();
        // Checked on the double, before the narrowing to float. Both ends are allowed: 0 and 86400
        // pass, -1 and 86401 are refused.
        if (!std::isfinite(v) || v < 0 || v > 86400) return "expected seconds from 0 to 86400";
        a.*member = static_cast<float>(v);
        return {};
    };
}

Apply identifier(std::string AdsManager::*member) {
    return [member](const Json& j, AdsManager& a) -> std::string {
        if (!j.is_string()) return "expected a string";
        // The bytes are compared as unsigned, so UTF-8 bytes from 0x80 up fail the upper bound. An
        // empty string has no byte to refuse and replaces what the field holds.
        const std::string s = j.get<std::string>();
        // Identifiers go to the SDK and into log lines; printable ASCII is all they ever hold.
        for (unsigned char c : s)
            if (c < 0x20 || c > 0x7e) return "expected printable characters only";
        a.*member = s;
        return {};
    };
}

const std::map<std::string, Apply>& keys() {
    // Built once, on the first call. The map is sorted by key, so warnings come out in a fixed
    // order.
    static const std::map<std::string, Apply> table{
        {"isTesting", flag(&AdsManager::isTesting)},
        {"isHasFull", flag(&AdsManager::isHasFull)},
        {"isHasBanner", flag(&AdsManager::isHasBanner)},
        {"isHasReward", flag(&AdsManager::isHasReward)},
        {"timeAdsFull", seconds(&AdsManager::timeAdsFull)},
        {"idAppAndroid", identifier(&AdsManager::idAppAndroid)},
        {"idBannerAndroid", identifier(&AdsManager::idBannerAndroid)},
        {"idFullAndroid", identifier(&AdsManager::idFullAndroid)},
        {"idRewardAndroid", identifier(&AdsManager::idRewardAndroid)},
    };
    return table;
}

} // namespace

void applyAdsSettings(const std::string& text, const std::string& where, AdsManager& ads) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::warn(where + " is not a JSON object: the advert settings keep their values");
        return;
    }
    auto section = root.find("ads");
    if (section == root.end() || !section->is_object()) {
        log::warn(where + " has no \"ads\" object: the advert settings keep their values");
        return;
    }
    for (const auto& [key, apply] : keys()) {
        auto value = section->find(key);
        if (value == section->end()) {
            log::warn(where + ": ads." + key + " is missing; it keeps its value");
            continue;
        }
        if (std::string why = apply(*value, ads); !why.empty())
            log::warn(where + ": ads." + key + " " + why + " (got " + value->dump() + "); it keeps its value");
    }
    // Catches misspelt keys: for "timeAdFull" the loop above reports timeAdsFull as missing and
    // this one names the stray key.
    for (const auto& [key, value] : section->items())
        if (!keys().count(key)) log::warn(where + ": ads." + key + " is not an advert setting; it is not used");
}

void readAdsSettings(const Content& content, AdsManager& ads) {
    std::optional<std::string> text = content.read("settings", ".json");
    if (!text) {
        log::warn("settings.json is missing: the advert settings keep their values");
        return;
    }
    applyAdsSettings(*text, "settings.json", ads);
}

} // namespace qv
