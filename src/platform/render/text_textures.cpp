/*
 * Renders texts with SDL2_ttf and keeps the results as textures. get() builds a key from
 * everything that shapes the picture and, when the cache lacks it, asks open() for the font at
 * that pixel size. open() works from two maps: the bytes of each font file, read once, and the
 * fonts opened from those bytes. Failures are stored as well, as a null pointer for a file and an
 * entry without a texture for a text, so they aren't repeated with every draw.
 */
#include "platform/render/text_textures.h"
#include "platform/engine/log.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace qv {

// Sizes open at once; a scale tween of a text can open many, so old ones are let go.
static constexpr size_t kMaxOpenFonts = 48;

TextTextures::TextTextures(SDL_Renderer* sdl, const Content& content, std::size_t budgetBytes)
    : sdl_(sdl), content_(content), cache_(budgetBytes) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) log::error(std::string("text can't be drawn: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
    // Fonts have to be closed while SDL2_ttf is still running, so this comes before TTF_Quit(),
    // which is called only to balance a successful TTF_Init().
    clear();
    if (ttfStarted_) TTF_Quit();
}

void TextTextures::clear() {
    cache_.clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    files_.clear();  // after the fonts, which read from these bytes
}

TTF_Font* TextTextures::open(const std::string& font, int pixelSize) {
    auto key = std::make_pair(font, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // The entry is made whether or not the file loads; a null pointer left in it stops later calls
    // from looking again.
    auto [fit, added] = files_.try_emplace(font);
    if (added) {
        auto path = content_.resolve(font, ".ttf");
        size_t size = 0;
        void* data = path ? SDL_LoadFile(path->c_str(), &size) : nullptr;
        if (data) {
            fit->second = std::make_shared<std::string>(static_cast<const char*>(data), size);
            SDL_free(data);
        } else {
            log::once(log::Level::Warn, "render.font:" + font,
                      "font '" + font + "' " + (path ? "can't be read from " + *path : "is not in the content folders") +
                          "; its texts are not drawn");
        }
    }
    const auto& bytes = fit->second;
    if (!bytes || !ttfStarted_) return nullptr;
    // With 48 sizes open, the next new one closes them all first. A font returned by open() is
    // therefore good only until a later call, and get() uses it at once.
    if (fonts_.size() >= kMaxOpenFonts) {
        // Cached text textures don't need their font any more, so closing all is safe.
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    // The 1 hands the stream to SDL2_ttf, which closes it, also when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) {
        log::once(log::Level::Warn, "render.font:" + font, "font '" + font + "' can't be opened (" +
                                                               TTF_GetError() + "); its texts are not drawn");
        fit->second.reset();
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

const Texture* TextTextures::get(const std::string& font, int pixelSize, const std::string& text, int wrapPixels,
                                 HAlign align, Color color) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Alpha is fixed before the key is built, so a text that fades keeps its key and its texture.
    color.a = 1;
    const std::string rgb = color.hex();
    // The text comes last because it may contain line breaks itself, the separator used between
    // the fields.
    std::string key = font + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(wrapPixels) + '\n' +
                      std::to_string(int(align)) + '\n' + rgb + '\n' + text;
    // An entry without a texture marks a text that failed before; it gives nullptr without another
    // try.
    if (const Texture* t = cache_.find(key)) return t->texture ? t : nullptr;
    TTF_Font* f = open(font, pixelSize);
    if (!f) return nullptr;
    // The alignment is a state of the font, which texts of the same size share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(f, align == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER);
    ++renders_;
    // Maps 0..1 to 0..255 with rounding: 0.5 becomes 127.5 and then 128. Values outside are
    // clamped first, as they would wrap around in a Uint8.
    auto channel = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    SDL_Color fg{channel(color.r), channel(color.g), channel(color.b), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, Uint32(wrapPixels));
    if (!surface) {
        log::once(log::Level::Warn, "render.text:" + text.substr(0, 40),
                  "text '" + text.substr(0, 40) + "' can't be rendered (" + TTF_GetError() + ")");
        cache_.insert(key, {});  // remembered, so that it is not tried again every frame
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, surface);
    // The size is read here because the surface is freed on the next line.
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) {
        log::once(log::Level::Warn, "render.text:" + text.substr(0, 40),
                  "text '" + text.substr(0, 40) + "' can't be made a texture (" + SDL_GetError() + ")");
        cache_.insert(key, {});
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return &cache_.insert(key, {tex, w, h});
}

} // namespace qv
