/*
 * Renders a world into an SDL surface in memory, so tests can check pictures without a window.
 * Objects are added through box and image, draw renders them and copies the result into a pixel
 * buffer, and the readers look points up in that copy through the viewport's mapping. They see the
 * last draw only, so a test must draw before reading and again after changing anything.
 */
#pragma once
// A software drawing target with a small world on it, and pixel checks in canvas points.
#include "platform/engine/world.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/viewport.h"
#include "support/test_support.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};
inline std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
// Rounds to nearest: 0.5 becomes 127.5 and then 128, the value the half-alpha and half-tint checks
// expect.
inline Rgb rgb(Color c) { return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))}; }
// The tolerance holds for each channel by itself and includes its limit.
inline bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class RenderTarget {
public:
    explicit RenderTarget(int width = 540, int height = 960) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!sdl_) ADD_FAILURE() << "no software renderer: " << SDL_GetError();
        viewport.setWindowSize(width, height);
        world.content().addFolder(QV_TEST_DATA "/render");
        world.content().addFolder(QV_TEST_DATA "/../../content");
        renderer = std::make_unique<Renderer>(world, sdl_, viewport);
    }
    ~RenderTarget() {
        // The Renderer was built on sdl_, and sdl_ draws into surface_, so they are released in
        // the reverse order of their creation.
        renderer.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    /// A root (or child) object `size` big, pivot at its centre, placed at `pos` in its parent.
    Object& box(const std::string& name, Vec2 pos, Vec2 size, Object* parent = nullptr) {
        Object& o = world.createObject(name, parent);
        RectFields r;
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        o.setRect(r);
        return o;
    }
    Image& image(const std::string& name, Vec2 pos, Vec2 size, Color color, Object* parent = nullptr) {
        Image& img = box(name, pos, size, parent).addComponent<Image>();
        img.color = color;
        return img;
    }

    /// Draws and reads the whole target back.
    void draw() {
        renderer->draw();
        pixels_.assign(size_t(viewport.windowWidth() * viewport.windowHeight() * 4), 0);
        // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which pixel()
        // relies on; SDL converts from the surface's own format.
        if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), viewport.windowWidth() * 4))
            ADD_FAILURE() << SDL_GetError();
    }
    // Row 0 is the top of the target. The point must lie inside it, and draw() must have filled
    // the buffer.
    Rgb pixel(int x, int y) const {
        const unsigned char* p = &pixels_[size_t((y * viewport.windowWidth() + x) * 4)];
        return {p[0], p[1], p[2]};
    }
    /// The target pixel under a canvas point.
    Rgb at(Vec2 canvas) const {
        Vec2 s = viewport.canvasToScreen(canvas);
        return pixel(int(std::floor(s.x)), int(std::floor(s.y)));
    }
    /// Target pixel under a normalised point of `o`'s rectangle ((0, 0) bottom-left).
    Rgb atNormalised(const Object& o, Vec2 n) const {
        // The rectangle's bottom-left corner relative to the pivot: a 400 by 400 box with a
        // centred pivot gives (-200, -200), so n = (0.5, 0.8) becomes (0, 120) before canvasPoint
        // applies the object's pose.
        Vec2 lo = -o.rect().pivot.mul(o.size());
        return at(o.canvasPoint(lo + n.mul(o.size())));
    }
    SDL_Renderer* sdl() const { return sdl_; }

    World world;
    Viewport viewport;
    std::unique_ptr<Renderer> renderer;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::vector<unsigned char> pixels_;
};

} // namespace qv::test
