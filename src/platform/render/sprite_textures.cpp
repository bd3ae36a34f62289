/*
 * Turns sprite paths into textures through two lookups: source() finds and reads a file once, and
 * the cache holds one texture per sprite and size bucket. job() joins them by building the key
 * that files a picture both in the worker queue and in the cache. prepare() submits a job ahead of
 * time and collect() uploads the finished ones; get() takes a submitted picture from the queue or
 * rasterises it on the spot. Both ways end in finish(), which uploads the surface or marks the
 * source as not found.
 */
#include "platform/render/sprite_textures.h"
#include "platform/engine/log.h"
#include "platform/render/svg_size.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <thread>

namespace qv {

static constexpr int kMaxSide = 4096;

// A few workers are enough to rasterise a scene's pictures within a frame or two, and leave
// the other cores to the rest of the machine.
static int workerThreads() { return std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 3); }

SpriteTextures::SpriteTextures(SDL_Renderer* sdl, const Content& content, std::size_t budgetBytes)
    : sdl_(sdl), content_(content), cache_(budgetBytes), queue_(workerThreads()) {}

int SpriteTextures::bucket(float pixels) {
    // Taking off a thousandth keeps rounding noise such as 112.0005 from reaching the next bucket.
    int n = std::max(1, int(std::ceil(pixels - 1e-3f)));
    int pow2 = 1;
    while (pow2 < n) pow2 <<= 1;
    // For 100 pixels pow2 is 128 and the step 16, giving 112; for 300 they are 512 and 64, giving
    // 320. For 5 the step is held at 8, giving 8, and 5000 would give 5120 but is capped at 4096.
    int step = std::max(8, pow2 / 8);
    return std::min(kMaxSide, (n + step - 1) / step * step);
}

void SpriteTextures::fail(const std::string& sprite, const std::string& why) {
    log::once(log::Level::Warn, "render.sprite:" + sprite,
              "sprite '" + sprite + "' " + why + "; drawing a placeholder");
}

SpriteTextures::Source& SpriteTextures::source(const std::string& sprite) {
    // The entry is added before the file is looked for, so a failed lookup is remembered too, with
    // found still false. References to map entries survive later insertions.
    auto [it, added] = sources_.try_emplace(sprite);
    Source& src = it->second;
    if (!added) return src;
    auto file = content_.spriteFile(sprite);
    if (!file) { fail(sprite, "is not in the content folders (no .svg or .png)"); return src; }
    src.file = *file;
    if (file->size() >= 4 && file->compare(file->size() - 4, 4, ".svg") == 0) {
        size_t size = 0;
        void* data = SDL_LoadFile(file->c_str(), &size);
        if (!data) { fail(sprite, "can't be read (" + std::string(SDL_GetError()) + ")"); return src; }
        auto doc = std::make_shared<std::string>(static_cast<const char*>(data), size);
        SDL_free(data);
        // A declared 200 by 100 gives 2. With no declared size the aspect stays 0, which keeps
        // prepare() away and sends get() through rasteriseUndeclared().
        if (auto declared = declaredSvgSize(*doc)) src.aspect = declared->width / declared->height;
        src.svg = std::move(doc);
    }
    src.found = true;
    return src;
}

RasterJob SpriteTextures::job(const std::string& sprite, const Source& src, float pixelW, float pixelH) const {
    RasterJob job;
    // A PNG has one size; an SVG one per size bucket.
    if (src.svg) {
        job.svg = src.svg;
        job.aspect = src.aspect;
        job.width = bucket(pixelW);
        job.height = bucket(pixelH);
    } else {
        job.file = src.file;
    }
    // A sprite drawn at 100 by 300 ends in "@112x320". For a PNG width and height are left
    // untouched, so its drawn sizes all share one key.
    job.key = sprite + '@' + std::to_string(job.width) + 'x' + std::to_string(job.height);
    return job;
}

bool SpriteTextures::ready(const std::string& sprite, float pixelW, float pixelH) {
    Source& src = source(sprite);
    // A sprite that can't be found counts as ready, since there is no picture left to wait for.
    return !src.found || cache_.find(job(sprite, src, pixelW, pixelH).key);
}

void SpriteTextures::prepare(const std::string& sprite, float pixelW, float pixelH) {
    Source& src = source(sprite);
    if (!src.found || (src.svg && src.aspect <= 0)) return;
    RasterJob j = job(sprite, src, pixelW, pixelH);
    // Sizes in the same bucket share a key, so small changes of scale submit nothing new.
    if (cache_.find(j.key) || queue_.has(j.key)) return;
    ++rasterisations_;
    queue_.submit(std::move(j));
}

int SpriteTextures::collect() {
    int made = 0;
    for (auto& [key, surface] : queue_.takeFinished()) {
        // The last '@' is the one job() added, so a sprite path may contain others.
        const std::string sprite = key.substr(0, key.rfind('@'));
        auto it = sources_.find(sprite);
        if (it == sources_.end()) {  // forgotten meanwhile
            if (surface) SDL_FreeSurface(surface);
            continue;
        }
        if (finish(key, it->second, surface)) ++made;
    }
    return made;
}

const Texture* SpriteTextures::get(const std::string& sprite, float pixelW, float pixelH) {
    Source& src = source(sprite);
    if (!src.found) return nullptr;
    RasterJob j = job(sprite, src, pixelW, pixelH);
    if (const Texture* t = cache_.find(j.key)) return t;
    return rasterise(j, src);
}

const Texture* SpriteTextures::rasterise(const RasterJob& job, Source& src) {
    SDL_Surface* surface = nullptr;
    // A job already submitted must be taken from the queue, or the same picture would be
    // rasterised twice.
    if (queue_.has(job.key)) {
        surface = queue_.take(job.key);  // counted when it was prepared
    } else {
        ++rasterisations_;
        surface = src.svg && src.aspect <= 0 ? rasteriseUndeclared(job, src) : rasteriseJob(job);
    }
    return finish(job.key, src, surface);
}

SDL_Surface* SpriteTextures::rasteriseUndeclared(const RasterJob& job, Source& src) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.svg->data(), int(src.svg->size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, job.width, job.height);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here. It reads straight from the
    // bytes of src.svg.
    SDL_RWclose(rw);
    if (!surface || surface->h <= 0) return surface;
    src.aspect = float(surface->w) / float(surface->h);
    // A picture twice as wide as high, fitted into 112 by 112, comes out 112 by 56: the height is
    // short, so it is redone with aspect 2. One pixel less is accepted as rounding.
    if (surface->w >= job.width - 1 && surface->h >= job.height - 1) return surface;
    // Fitted inside the box, one side came out short: once more, by the side that binds.
    SDL_FreeSurface(surface);
    ++rasterisations_;
    RasterJob again = job;
    // The job was built while the aspect was still 0, so the learnt one has to be copied in.
    again.aspect = src.aspect;
    return rasteriseJob(again);
}

const Texture* SpriteTextures::finish(const std::string& key, Source& src, SDL_Surface* surface) {
    const std::string sprite = key.substr(0, key.rfind('@'));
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

// Takes over the surface and frees it on every path. If the conversion fails, the surface is
// uploaded in the format it has.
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
