#pragma once
// Opening an address in the system's browser (a store page, a privacy policy).
#include <string>

namespace qv {

class World;

/// Opens `url` in the browser and traces "url_opened" {"url", "launched"}. Only http, https
/// and mailto addresses are opened; anything else is refused with a log line. In a headless
/// run nothing is launched (launched: false) and true is returned, so flows that open an
/// address can be tested. False when the address is refused or the browser can't be started.
bool openUrl(World& world, const std::string& url);

} // namespace qv
