#include "platform/render/screenshot.h"
#include "platform/engine/log.h"
#include <SDL.h>
#include <png.h>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace qv {

namespace {

// libpng reports a failure by a long jump back to the setjmp: nothing in this function has a
// destructor that the jump would skip.
bool writePng(std::FILE* file, png_bytepp rows, int w, int h) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Screenshots are taken at every step of a solution script and while a player waits: the
    // fastest compression, and one filter for every row instead of trying all five on each,
    // write one several times faster for a somewhat larger file.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool savePng(SDL_Surface* shot, const std::string& path) {
    std::vector<png_bytep> rows(size_t(shot->h));
    for (int y = 0; y < shot->h; ++y) rows[size_t(y)] = static_cast<png_bytep>(shot->pixels) + y * shot->pitch;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = writePng(file, rows.data(), shot->w, shot->h);
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

} // namespace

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
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bytes[y * shot->pitch + x * 4 + 3] = 255;
        ok = savePng(shot, path);
        if (!ok) log::error("screenshot " + path + ": can't write it");
    }
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace qv
