/*
 * Checks an address, hands it to SDL if the world has a windowed Runtime, and traces the outcome.
 */
#include "platform/app/open_url.h"
#include "platform/app/runtime.h"
#include "platform/engine/log.h"
#include <SDL.h>

namespace qv {

static bool allowedScheme(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

bool openUrl(World& world, const std::string& url) {
    // Blanks and control characters have no place in an address and could confuse the launcher.
    bool clean = allowedScheme(url);
    // Unsigned, so that UTF-8 bytes above 0x7f don't turn negative and count as control
    // characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) clean = false;
    if (!clean) {
        log::error("refused to open the address '" + url + "' (only http, https and mailto addresses open)");
        return false;
    }
    Runtime* runtime = world.system<Runtime>();
    // A world without a Runtime is treated like a headless run.
    bool launch = runtime && !runtime->headless();
    bool launched = launch && SDL_OpenURL(url.c_str()) == 0;
    if (launch && !launched) log::error("can't open '" + url + "': " + SDL_GetError());
    world.trace().emit("url_opened", {{"url", url}, {"launched", launched}});
    return launched || !launch;
}

} // namespace qv
