#pragma once
// Delivers the primary pointer to the object tree, in the input step of each frame:
// pointer-down to the topmost pointer-receptive image under a press, pointer-up to the
// object that got the down (wherever the pointer is released), and a click when the release
// lands on that same object. Drags that start inside a ScrollView and move further than
// kDragThreshold are handed to it (which cancels the click), and so is the wheel.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include <memory>
#include <vector>

namespace qv {

class Object;
class Pointer;
class ScrollView;
class Viewport;
class World;

/// The objects a press can reach on the canvas now, in drawing order: each active object with
/// an enabled pointer-receptive Image whose rectangle's centre lies on the canvas and is not
/// covered there by another receptive one (nor clipped away by a mask), so a press at its
/// centre lands on it.
std::vector<Object*> reachableObjects(const World& world);

class PointerDispatcher {
public:
    /// Canvas units the pointer must travel from its press before a scroll view takes the drag.
    static constexpr float kDragThreshold = 12;

    /// Hooks itself into `world`'s input step and makes itself and the pointer reachable
    /// through world.system<PointerDispatcher>() and world.system<Pointer>(). All three
    /// arguments must outlive it; the viewport is read at each use, so resizes are followed.
    PointerDispatcher(World& world, Pointer& pointer, const Viewport& viewport);
    ~PointerDispatcher();
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    /// A screen point (window pixels) as a canvas point (reference pixels, centre origin, y up).
    Vec2 screenToCanvas(Vec2 screen) const;
    /// A screen point as a local point of `rect` (origin at its pivot, its own units).
    Vec2 screenToLocal(Vec2 screen, const Object& rect) const;
    /// Where the pointer is now, on the canvas.
    Vec2 canvasPoint() const;

    /// The topmost active object under a screen point whose enabled Image is pointer-receptive:
    /// the last one drawn (roots in order, each object before its children, later siblings
    /// on top). nullptr when there is none.
    Object* hitTest(Vec2 screen) const;
    Object* hitTestCanvas(Vec2 canvas) const;
    /// The object that received the current press (empty when none is held, or it was destroyed).
    Handle<Object> pressed() const { return pressed_; }
    /// The scroll view that has taken the current drag, if any.
    Handle<ScrollView> dragging() const { return dragging_; }

    const Viewport& viewport() const { return viewport_; }
    Pointer& pointer() const { return pointer_; }

    /// The input step (normally run by the world's hook): delivers this frame's press,
    /// movement, release and wheel.
    void dispatch();

private:
    void press(Vec2 canvas);
    void follow(Vec2 canvas);
    void release(Vec2 canvas);
    /// Scroll views that a gesture at this point belongs to, the innermost first.
    std::vector<Handle<ScrollView>> scrollViewsAt(Vec2 canvas) const;

    World& world_;
    Pointer& pointer_;
    const Viewport& viewport_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool holding_ = false;       // a press is in progress, whether or not it hit anything
    bool clickCancelled_ = false;
    Vec2 pressCanvas_;
    Handle<Object> pressed_;
    std::vector<Handle<ScrollView>> candidates_;
    Handle<ScrollView> dragging_;
};

} // namespace qv
