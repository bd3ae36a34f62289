/*
 * Adds the `pref` check to the script language: its operand is validated while the script is
 * parsed, and the stored integer is compared when the line runs.
 */
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/store/preferences.h"

namespace qv {

void addRuntimeExpectations(Expectations& e) {
    e.add("pref", {"pref KEY N", 2, 2,
                   [](const std::vector<std::string>& a) {
        return parseScriptInt(a[1]) ? std::string()
                                    : "expected a whole number from -2147483648 to 2147483647, got '" + a[1] + "'";
    },
                   [](ScriptHost& host, const std::vector<std::string>& a) {
        const PreferencesStore* store = host.world().system<PreferencesStore>();
        if (!store) return std::string("there is no preferences store");
        if (!store->hasKey(a[0])) return "'" + a[0] + "' is not set";
        int now = store->getInt(a[0], 0);
        // The dereference relies on the parse callback above having already accepted a[1]; an
        // empty result means the check passed.
        return now == *parseScriptInt(a[1]) ? std::string() : "'" + a[0] + "' is " + std::to_string(now);
    }});
}

} // namespace qv
