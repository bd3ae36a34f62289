#pragma once
// The camera: how the 1080 x 1920 canvas is letterboxed into a window of any size.
// Screen points are window pixels, origin top-left, y down; canvas points are reference
// pixels, origin at the canvas centre, y up.
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include <algorithm>

namespace qv {

class Viewport {
public:
    /// Fits the whole canvas into a window of `width` x `height` pixels, centred; the bands
    /// left over (at the sides of a wide window, above and below a tall one) show no canvas.
    /// A window of no size (minimised) counts as one pixel, so conversions stay finite.
    void setWindowSize(int width, int height) {
        windowW_ = std::max(width, 1); windowH_ = std::max(height, 1);
        scale_ = std::fmin(float(windowW_) / World::kCanvasSize.x, float(windowH_) / World::kCanvasSize.y);
        offsetX_ = (float(windowW_) - World::kCanvasSize.x * scale_) * 0.5f;
        offsetY_ = (float(windowH_) - World::kCanvasSize.y * scale_) * 0.5f;
    }
    int windowWidth() const { return windowW_; }
    int windowHeight() const { return windowH_; }
    /// Window pixels per canvas unit.
    float scale() const { return scale_; }
    /// Top-left of the canvas in window pixels.
    Vec2 offset() const { return {offsetX_, offsetY_}; }

    Vec2 screenToCanvas(Vec2 s) const {
        return {(s.x - offsetX_) / scale_ - World::kCanvasSize.x * 0.5f,
                World::kCanvasSize.y * 0.5f - (s.y - offsetY_) / scale_};
    }
    Vec2 canvasToScreen(Vec2 c) const {
        return {(c.x + World::kCanvasSize.x * 0.5f) * scale_ + offsetX_,
                (World::kCanvasSize.y * 0.5f - c.y) * scale_ + offsetY_};
    }
    Vec2 screenToWorld(Vec2 s) const { return screenToCanvas(s) / World::kUnitsPerWorld; }
    Vec2 worldToScreen(Vec2 w) const { return canvasToScreen(w * World::kUnitsPerWorld); }
    /// A screen point as a local point of `rect` (origin at its pivot, its own units).
    Vec2 screenToLocal(Vec2 s, const Object& rect) const { return rect.localPoint(screenToCanvas(s)); }
    /// Where a local point of `rect` (origin at its pivot, its own units) shows in the window.
    Vec2 localToScreen(Vec2 local, const Object& rect) const { return canvasToScreen(rect.canvasPoint(local)); }
    /// Whether a screen point falls on the canvas rather than on a band beside it.
    bool onCanvas(Vec2 s) const {
        Vec2 c = screenToCanvas(s);
        return std::fabs(c.x) <= World::kCanvasSize.x * 0.5f && std::fabs(c.y) <= World::kCanvasSize.y * 0.5f;
    }

private:
    int windowW_ = 540, windowH_ = 960;
    float scale_ = 0.5f, offsetX_ = 0, offsetY_ = 0;
};

} // namespace qv
