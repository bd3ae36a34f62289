#pragma once
// The camera: how the 1080 x 1920 canvas is letterboxed into a window of any size.
// Screen points are window pixels, origin top-left, y down; canvas points are reference
// pixels, origin at the canvas centre, y up.
#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace qv {

class Viewport {
public:
    /// Fits the whole canvas into a window of `width` x `height` pixels, centred.
    void setWindowSize(int width, int height) {
        windowW_ = width; windowH_ = height;
        scale_ = std::fmin(float(width) / World::kCanvasSize.x, float(height) / World::kCanvasSize.y);
        offsetX_ = (float(width) - World::kCanvasSize.x * scale_) * 0.5f;
        offsetY_ = (float(height) - World::kCanvasSize.y * scale_) * 0.5f;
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
    /// A screen point as a local point of `rect` (origin at its pivot, its own units).
    Vec2 screenToLocal(Vec2 s, const Object& rect) const { return rect.localPoint(screenToCanvas(s)); }

private:
    int windowW_ = 540, windowH_ = 960;
    float scale_ = 0.5f, offsetX_ = 0, offsetY_ = 0;
};

} // namespace qv
