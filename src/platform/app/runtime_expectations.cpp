#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/store/preferences.h"
#include <cmath>

namespace qv {

void addRuntimeExpectations(Expectations& e) {
    e.add("pref", {"pref KEY N", 2, 2,
                   [](const std::vector<std::string>& a) {
        auto v = parseScriptNumber(a[1]);
        return v && std::floor(*v) == *v && std::fabs(*v) < 2147483648.0 ? std::string()
                                                                           : "expected a whole number, got '" + a[1] + "'";
    },
                   [](ScriptHost& host, const std::vector<std::string>& a) {
        const PreferencesStore* store = host.world().system<PreferencesStore>();
        if (!store) return std::string("there is no preferences store");
        if (!store->hasKey(a[0])) return "'" + a[0] + "' is not set";
        int now = store->getInt(a[0], 0);
        return now == int(*parseScriptNumber(a[1])) ? std::string() : "'" + a[0] + "' is " + std::to_string(now);
    }});
}

} // namespace qv
