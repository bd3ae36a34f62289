#include "platform/render/sprite_textures.h"
#include "platform/engine/log.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace qv {

static constexpr int kMaxSide = 4096;

SpriteTextures::SpriteTextures(SDL_Renderer* sdl, const Content& content, std::size_t budgetBytes)
    : sdl_(sdl), content_(content), cache_(budgetBytes) {}

int SpriteTextures::bucket(float pixels) {
    int n = std::max(1, int(std::ceil(pixels - 1e-3f)));
    int pow2 = 1;
    while (pow2 < n) pow2 <<= 1;
    int step = std::max(8, pow2 / 8);
    return std::min(kMaxSide, (n + step - 1) / step * step);
}

void SpriteTextures::fail(const std::string& sprite, const std::string& why) {
    log::once(log::Level::Warn, "render.sprite:" + sprite,
              "sprite '" + sprite + "' " + why + "; drawing a placeholder");
}

SpriteTextures::Source& SpriteTextures::source(const std::string& sprite) {
    auto [it, added] = sources_.try_emplace(sprite);
    Source& src = it->second;
    if (!added) return src;
    auto file = content_.spriteFile(sprite);
    if (!file) { fail(sprite, "is not in the content folders (no .svg or .png)"); return src; }
    src.file = *file;
    src.svg = file->size() >= 4 && file->compare(file->size() - 4, 4, ".svg") == 0;
    if (src.svg) {
        size_t size = 0;
        void* data = SDL_LoadFile(file->c_str(), &size);
        if (!data) { fail(sprite, "can't be read (" + std::string(SDL_GetError()) + ")"); return src; }
        src.bytes.assign(static_cast<const char*>(data), size);
        SDL_free(data);
    }
    src.found = true;
    return src;
}

const Texture* SpriteTextures::get(const std::string& sprite, float pixelW, float pixelH) {
    Source& src = source(sprite);
    if (!src.found) return nullptr;
    // A PNG has one size; an SVG one per size bucket.
    int w = src.svg ? bucket(pixelW) : 0, h = src.svg ? bucket(pixelH) : 0;
    std::string key = sprite + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (const Texture* t = cache_.find(key)) return t;
    return rasterise(key, src, w, h);
}

const Texture* SpriteTextures::rasterise(const std::string& key, Source& src, int width, int height) {
    const std::string sprite = key.substr(0, key.rfind('@'));
    SDL_Surface* surface = nullptr;
    ++rasterisations_;
    if (!src.svg) {
        surface = IMG_Load(src.file.c_str());
    } else {
        // The picture keeps its proportions, so the bound dimension is asked for alone and the
        // other comes out at least as large as needed: a stretched sprite stays sharp both ways.
        auto load = [&](int w, int h) {
            SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size()));
            if (!rw) return static_cast<SDL_Surface*>(nullptr);
            SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, w, h);  // leaves the stream to its caller
            SDL_RWclose(rw);
            return out;
        };
        auto byAspect = [&] {
            return float(width) / float(height) > src.aspect ? load(width, 0) : load(0, height);
        };
        if (src.aspect > 0) {
            surface = byAspect();
        } else {
            surface = load(width, height);
            if (surface && surface->h > 0) {
                src.aspect = float(surface->w) / float(surface->h);
                if (surface->w < width - 1 || surface->h < height - 1) {
                    SDL_FreeSurface(surface);
                    ++rasterisations_;
                    surface = byAspect();
                }
            }
        }
        // Very long pictures asked for by one side could come out huge; keep them in bounds.
        if (surface && (surface->w > kMaxSide || surface->h > kMaxSide)) {
            SDL_FreeSurface(surface);
            surface = load(std::min(width, kMaxSide), std::min(height, kMaxSide));
        }
    }
    if (!surface) {
        src.found = false;  // an unreadable file stays unreadable; don't retry every frame
        fail(sprite, "can't be read from " + src.file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    const Texture* t = upload(key, surface);
    if (!t) {
        src.found = false;
        fail(sprite, "can't be made a texture (" + std::string(SDL_GetError()) + ")");
    }
    return t;
}

const Texture* SpriteTextures::upload(const std::string& key, SDL_Surface* surface) {
    // In the target's own format, blits take the renderer's fast paths.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return &cache_.insert(key, {tex, w, h});
}

} // namespace qv
