#pragma once
// Texts as textures, rendered with SDL2_ttf in their colour: tinting a white text while
// drawing would cost the software renderer many times more than the copy itself.
#include "platform/engine/content.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/text.h"
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace qv {

class TextTextures {
public:
    /// Starts SDL2_ttf (reference counted by the library) for as long as this object lives.
    TextTextures(SDL_Renderer* sdl, const Content& content, std::size_t budgetBytes);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    /// `text` in the font at resource path `font` (".ttf"), `pixelSize` pixels high, wrapped at
    /// `wrapPixels` (0: only at line breaks), lines aligned by `align`, opaque in the colour of
    /// `color` (its alpha is the drawer's). nullptr when the text is empty, or the font is
    /// missing or unreadable (logged once).
    const Texture* get(const std::string& font, int pixelSize, const std::string& text, int wrapPixels, HAlign align,
                       Color color);

    /// How many times a text has been rendered since creation.
    int renders() const { return renders_; }
    std::size_t cachedTextures() const { return cache_.size(); }
    /// Drops every texture and font, so font files are read anew.
    void clear();

private:
    TTF_Font* open(const std::string& font, int pixelSize);

    SDL_Renderer* sdl_;
    const Content& content_;
    bool ttfStarted_ = false;
    TextureCache cache_;
    // A font file is read once and each size opened from memory; the bytes outlive the fonts.
    std::map<std::string, std::shared_ptr<std::string>> files_;  // empty pointer: missing
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    int renders_ = 0;
};

} // namespace qv
