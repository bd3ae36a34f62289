/*
 * Reads the renderer's whole target into a 32-bit surface, makes it opaque and saves it as a PNG,
 * stopping with a logged reason at the first step that fails.
 */
#include "platform/render/screenshot.h"
#include "platform/engine/log.h"
#include <SDL.h>
#include <SDL_image.h>

namespace qv {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log::error("screenshot " + path + ": nothing to read (" + SDL_GetError() + ")");
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) { log::error("screenshot " + path + ": " + SDL_GetError()); return false; }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok) log::error("screenshot " + path + ": can't read the screen (" + SDL_GetError() + ")");
    if (ok) {
        // The screen is opaque whatever alpha the target kept.
        auto* bytes = static_cast<Uint8*>(shot->pixels);
        // Rows lie pitch bytes apart, which may be more than w * 4. RGBA32 means the bytes R, G,
        // B, A in memory on either endianness, so alpha is at offset 3 of each pixel.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bytes[y * shot->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) log::error("screenshot " + path + ": can't write it (" + IMG_GetError() + ")");
    }
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace qv
