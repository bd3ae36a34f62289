#include "platform/render/renderer.h"
#include "platform/render/fill_shape.h"
#include "platform/render/scene_fingerprint.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace qv {

// Larger texts are drawn scaled up from this size rather than rasterised huge.
static constexpr int kMaxFontPixels = 512;

static Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
static SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
static void setDrawColor(SDL_Renderer* r, Color c) {
    SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
}

Renderer::Renderer(World& world, SDL_Renderer* sdl, const Viewport& viewport)
    : world_(world), sdl_(sdl), viewport_(viewport), sprites_(sdl, world.content(), kSpriteCacheBytes),
      texts_(sdl, world.content(), kTextCacheBytes) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

RenderStats Renderer::stats() const {
    return {sprites_.rasterisations(), texts_.renders(), framesDrawn_, sprites_.cachedTextures(),
            texts_.cachedTextures()};
}

void Renderer::clearCaches() {
    sprites_.clear();
    texts_.clear();
    invalidate();
}

std::uint64_t Renderer::fingerprint() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return SceneFingerprint::of(world_, viewport_, w, h, bandColor, canvasColor);
}

void Renderer::draw() { drawFrame(fingerprint()); }

bool Renderer::drawIfChanged() {
    const std::uint64_t now = fingerprint();
    if (drawnOnce_ && now == drawnFingerprint_) return false;
    drawFrame(now);
    return true;
}

void Renderer::drawFrame(std::uint64_t fingerprint) {
    drawnOnce_ = true;
    drawnFingerprint_ = fingerprint;
    ++framesDrawn_;
    SDL_RenderSetClipRect(sdl_, nullptr);
    const float s = viewport_.scale();
    const Vec2 off = viewport_.offset();
    const Vec2 extent = World::kCanvasSize * s;
    int x0 = int(std::floor(off.x)), y0 = int(std::floor(off.y));
    SDL_Rect clip{x0, y0, int(std::ceil(off.x + extent.x)) - x0, int(std::ceil(off.y + extent.y)) - y0};
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(sdl_, &targetW, &targetH);
    // Clearing is a good part of a software frame, so a target without bands is cleared once.
    bool bands = clip.x > 0 || clip.y > 0 || clip.x + clip.w < targetW || clip.y + clip.h < targetH;
    setDrawColor(sdl_, bands ? bandColor : canvasColor);
    SDL_RenderClear(sdl_);
    if (bands) {
        SDL_FRect canvas{off.x, off.y, extent.x, extent.y};
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        setDrawColor(sdl_, canvasColor);
        SDL_RenderFillRectF(sdl_, &canvas);
    }
    // Whatever reaches past the canvas edge must not spill into the bands.
    clip_ = clip;
    SDL_RenderSetClipRect(sdl_, &clip_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);  // untextured shapes blend by this
    canvasToScreen_ = canvasToScreen();

    sprites_.collect();
    prepared_ = false;
    // A window of another shape than the canvas shows the scene's backdrop in the bands too;
    // everything else, the controls included, stays on the canvas.
    backdrop_ = nullptr;
    if (bands)
        for (const auto& root : world_.roots())
            if (const Image* image = backdropOf(*root)) {
                drawBackdrop(*image, *root, targetW, targetH);
                backdrop_ = image;
                break;
            }

    for (const auto& root : world_.roots()) drawObject(*root);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

const Image* Renderer::backdropOf(const Object& root) {
    if (root.destroyed() || !root.activeSelf()) return nullptr;
    const RectFields& r = root.rect();
    if (r.anchorMin != Vec2{0, 0} || r.anchorMax != Vec2{1, 1} || r.sizeDelta != Vec2{0, 0}) return nullptr;
    const Image* image = root.getComponent<Image>();
    if (!image || image->destroyed() || !image->enabled() || image->sprite.empty()) return nullptr;
    return image;
}

void Renderer::drawBackdrop(const Image& image, const Object& root, int targetW, int targetH) {
    const Vec2 extent = World::kCanvasSize * viewport_.scale();
    // Two pixels to spare on each side, so that the soft edge of the picture never shows.
    const float cover = std::max((float(targetW) + 4) / extent.x, (float(targetH) + 4) / extent.y);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // About the canvas centre, which is the origin of canvas space.
    drawImage(image, root, Affine::scale({cover, cover}) * root.localToCanvas());
    SDL_RenderSetClipRect(sdl_, &clip_);
}

Affine Renderer::canvasToScreen() const {
    const float s = viewport_.scale();
    const Vec2 off = viewport_.offset();
    const Vec2 extent = World::kCanvasSize * s;
    return {s, 0, 0, -s, off.x + extent.x * 0.5f, off.y + extent.y * 0.5f};
}

void Renderer::prepare(const Object& root) {
    canvasToScreen_ = canvasToScreen();
    prepareObject(root);
}

// The same walk as drawing, asking for each picture instead of drawing it.
void Renderer::prepareObject(const Object& object) {
    if (object.destroyed() || !object.activeSelf()) return;
    for (const auto& c : object.components()) {
        const auto* image = dynamic_cast<const Image*>(c.get());
        if (!image || image->destroyed() || !image->enabled() || image->sprite.empty()) continue;
        const Vec2 size = object.size();
        if (size.x <= 0 || size.y <= 0 || image->color.a <= 0) continue;
        const Affine toScreen = canvasToScreen_ * object.localToCanvas();
        float w = toScreen.applyLinear({size.x, 0}).length(), h = toScreen.applyLinear({0, size.y}).length();
        if (w >= 0.5f && h >= 0.5f) sprites_.prepare(image->sprite.path, w, h);
    }
    for (const auto& child : object.children()) prepareObject(*child);
}

void Renderer::drawObject(const Object& object) {
    if (object.destroyed() || !object.activeSelf()) return;
    bool haveTransform = false;
    Affine toCanvas;
    for (const auto& c : object.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        const auto* image = dynamic_cast<const Image*>(c.get());
        const auto* text = image ? nullptr : dynamic_cast<const Text*>(c.get());
        if (!image && !text) continue;
        if (!haveTransform) { toCanvas = object.localToCanvas(); haveTransform = true; }
        if (image && image == backdrop_) continue;
        if (image) drawImage(*image, object, toCanvas);
        else drawText(*text, object, toCanvas);
    }
    if (object.children().empty()) return;
    if (!RectMask::of(object)) {
        for (const auto& child : object.children()) drawObject(*child);
        return;
    }
    // Masked children are drawn within the mask's bounds on screen, inside any outer clip.
    const SDL_Rect outer = clip_;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 corner : canvasCorners(object)) {
        Vec2 p = canvasToScreen_.apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    SDL_Rect mask{int(std::lround(x0)), int(std::lround(y0)), 0, 0};
    mask.w = int(std::lround(x1)) - mask.x;
    mask.h = int(std::lround(y1)) - mask.y;
    if (!SDL_IntersectRect(&outer, &mask, &clip_)) return;  // nothing of the children can show
    SDL_RenderSetClipRect(sdl_, &clip_);
    for (const auto& child : object.children()) drawObject(*child);
    clip_ = outer;
    SDL_RenderSetClipRect(sdl_, &clip_);
}

void Renderer::drawImage(const Image& image, const Object& object, const Affine& toCanvas) {
    const Vec2 size = object.size();
    if (size.x <= 0 || size.y <= 0 || image.color.a <= 0) return;
    Vec2 part0, part1;
    const bool rect = fillRect(image.fillMethod, image.fillAmount, image.fillOrigin, part0, part1);
    if (!rect) {
        fillTriangles(image.fillMethod, image.fillAmount, image.fillOrigin, image.fillClockwise, shape_);
        if (shape_.empty()) return;
    }
    const Affine toScreen = canvasToScreen_ * toCanvas;
    SDL_Texture* texture = nullptr;
    Color tint = image.color;
    if (!image.sprite.empty()) {
        // The sprite is rasterised for the pixels its rectangle covers along each of its axes.
        float w = toScreen.applyLinear({size.x, 0}).length(), h = toScreen.applyLinear({0, size.y}).length();
        if (w < 0.5f || h < 0.5f) return;
        // At the first picture a frame lacks, every picture it lacks is asked for, so that they
        // are rasterised side by side rather than one after another.
        if (!prepared_ && !sprites_.ready(image.sprite.path, w, h)) {
            prepared_ = true;
            for (const auto& root : world_.roots()) prepareObject(*root);
        }
        if (const Texture* t = sprites_.get(image.sprite.path, w, h)) {
            texture = t->texture;
        } else {
            texture = placeholder();
            tint = {1, 1, 1, image.color.a};
        }
    }
    const Vec2 lo = -object.rect().pivot.mul(size);
    if (rect) drawRect(toScreen, lo, lo + size, part0, part1, texture, tint);
    else drawTriangles(toScreen, lo, lo + size, shape_, texture, tint);
}

void Renderer::drawText(const Text& text, const Object& object, const Affine& toCanvas) {
    if (text.text.empty() || text.fontSize <= 0 || text.color.a <= 0) return;
    // Rasterised at the size it covers on screen so that it is sharp, including the object's scale.
    float objectScale = std::sqrt(std::fabs(toCanvas.determinant()));
    int pixels = std::min(kMaxFontPixels, int(std::lround(float(text.fontSize) * viewport_.scale() * objectScale)));
    if (pixels < 1) return;
    // Target pixels per local unit; layout (wrap width, placement) uses the same ratio.
    const float ratio = float(pixels) / float(text.fontSize);
    const Vec2 size = object.size();
    int wrap = text.wrap ? std::max(1, int(std::lround(size.x * ratio))) : 0;
    const Texture* t = texts_.get(text.font, pixels, text.text, wrap, text.hAlign, text.color);
    if (!t) return;

    Affine toScreen = canvasToScreen_ * toCanvas;
    const bool flat = upright(toScreen);
    // Upright, the texture maps pixel for pixel (the size rounding of `pixels` aside).
    const Vec2 extent = flat ? Vec2{float(t->width) / toScreen.a, float(t->height) / -toScreen.d}
                             : Vec2{float(t->width), float(t->height)} / ratio;
    const Vec2 lo = -object.rect().pivot.mul(size), hi = lo + size;
    float x = text.hAlign == HAlign::Left    ? lo.x
            : text.hAlign == HAlign::Right ? hi.x - extent.x
                                           : lo.x + (size.x - extent.x) * 0.5f;
    float y = text.vAlign == VAlign::Bottom ? lo.y
            : text.vAlign == VAlign::Top    ? hi.y - extent.y
                                            : lo.y + (size.y - extent.y) * 0.5f;
    // An upright text lands on whole pixels, so each glyph pixel maps to one target pixel.
    if (flat) {
        Vec2 corner = toScreen.apply({x, y + extent.y});
        toScreen.tx += std::round(corner.x) - corner.x;
        toScreen.ty += std::round(corner.y) - corner.y;
    }
    drawRect(toScreen, {x, y}, Vec2{x, y} + extent, {0, 0}, {1, 1}, t->texture, {1, 1, 1, text.color.a});
}

bool Renderer::upright(const Affine& toScreen) {
    return std::fabs(toScreen.b) < 1e-4f && std::fabs(toScreen.c) < 1e-4f && toScreen.a > 0 && toScreen.d < 0;
}

void Renderer::drawRect(const Affine& toScreen, Vec2 lo, Vec2 hi, Vec2 part0, Vec2 part1, SDL_Texture* texture,
                        Color tint) {
    if (!upright(toScreen)) {
        fillTriangles(FillMethod::None, 1, 0, true, shape_);
        for (Vec2& n : shape_) n = part0 + (part1 - part0).mul(n);
        drawTriangles(toScreen, lo, hi, shape_, texture, tint);
        return;
    }
    // Upright rectangles are copied or filled directly: far cheaper than triangles on the
    // software renderer that headless runs use, and the same picture.
    const Vec2 span = hi - lo;
    Vec2 topLeft = toScreen.apply(lo + Vec2{part0.x, part1.y}.mul(span));
    Vec2 bottomRight = toScreen.apply(lo + Vec2{part1.x, part0.y}.mul(span));
    SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color c = toSdl(tint);
    if (!texture) {
        if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl_, &dst);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    int sx0 = int(std::lround(part0.x * float(w))), sx1 = int(std::lround(part1.x * float(w)));
    int sy0 = int(std::lround((1 - part1.y) * float(h))), sy1 = int(std::lround((1 - part0.y) * float(h)));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(sdl_, texture, &src, &dst);
}

void Renderer::drawTriangles(const Affine& toScreen, Vec2 lo, Vec2 hi, const std::vector<Vec2>& shape,
                             SDL_Texture* texture, Color tint) {
    const SDL_Color color = toSdl(tint);
    const Vec2 span = hi - lo;
    vertices_.clear();
    for (Vec2 n : shape) {
        Vec2 p = toScreen.apply(lo + n.mul(span));
        // Texture rows run top to bottom, local y runs up.
        vertices_.push_back({{p.x, p.y}, color, {n.x, 1 - n.y}});
    }
    if (texture) {  // the vertex colour tints; a modulation left from a copy must not add to it
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // One triangle a call: the software renderer takes two triangles that make an upright
    // rectangle for a plain copy and loses a quarter turn of the picture doing so.
    for (size_t i = 0; i + 3 <= vertices_.size(); i += 3)
        SDL_RenderGeometry(sdl_, texture, &vertices_[i], 3, nullptr, 0);
}

SDL_Texture* Renderer::placeholder() {
    if (placeholder_) return placeholder_;
    // A magenta and black checker of 2 x 2 squares: impossible to mistake for art. It is
    // 16 pixels wide because software triangles sample small textures coarsely.
    constexpr int kSide = 16;
    Uint32 pixels[kSide * kSide];
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) pixels[y * kSide + x] = ((x < kSide / 2) == (y < kSide / 2)) ? 0xffff00ffu : 0xff000000u;
    placeholder_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (placeholder_) {
        SDL_UpdateTexture(placeholder_, nullptr, pixels, kSide * sizeof(Uint32));
        SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    }
    return placeholder_;
}

} // namespace qv
