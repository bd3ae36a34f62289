#pragma once
// A scroll view: its object's rectangle is the window onto a larger "content" object that
// the player drags or scrolls with the wheel, and that code can position. The content is
// kept so that it never leaves a gap in the view: when it is larger than the view along an
// enabled axis it scrolls from its start (top, left) to its end; when smaller it stays at its
// start. Children of the content outside the view are not clipped.
//
// Drags and the wheel reach a scroll view through the PointerDispatcher.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class ScrollView : public Component {
public:
    Handle<Object> content;   ///< the scrolled object, usually a child of this one
    bool vertical = true;     ///< scrolls up and down
    bool horizontal = false;  ///< scrolls left and right
    float wheelStep = 120;    ///< view units scrolled per wheel notch
    bool inertia = true;      ///< the content glides on after a flick and slows down
    /// Part of the glide speed that remains after one second (0: stops at once, below 1).
    float deceleration = 0.135f;

    /// The content's anchored position (in its parent's units).
    Vec2 contentPosition() const;
    /// Moves the content to an anchored position, then keeps it in range.
    void setContentPosition(Vec2 anchoredPosition);
    /// How far the content is scrolled from its start, in this view's units: x to the right,
    /// y downwards, each from 0 to maxScroll().
    Vec2 scrollOffset() const;
    /// The largest offset along each axis: content size minus view size, or 0 when the content fits.
    Vec2 maxScroll() const;
    /// The scrolled fraction along the main axis (vertical when enabled, else horizontal):
    /// 0 at the start (top or left), 1 at the end (bottom or right).
    float normalizedPosition() const;
    /// Scrolls the main axis to a fraction from 0 (start) to 1 (end); values outside are clamped.
    void setNormalizedPosition(float fraction);
    /// Moves the content by `delta` in this view's units along the enabled axes, then keeps it in range.
    void scrollBy(Vec2 delta);
    /// Brings the content back in range now (after any pending layout of its GridLayout).
    void clamp();

    bool dragging() const { return dragging_; }
    /// Glide speed in view units per second.
    Vec2 velocity() const { return velocity_; }

    // Pointer gestures, from the dispatcher. Points are canvas points.
    /// Whether a drag along `canvasDelta` is one this view scrolls (its main direction is enabled).
    bool scrollsAlong(Vec2 canvasDelta) const;
    void beginDrag(Vec2 canvas);
    void dragTo(Vec2 canvas);
    void endDrag();
    /// Wheel notches (positive: away from the user, towards the start).
    void wheel(float notches);

    void start() override { clamp(); }
    void update(float dt) override;
    void onDisable() override;
    static void describe(TypeBuilder<ScrollView>& t);

private:
    Vec2 masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    void layoutContent();
    void moveContent(Vec2 viewDelta);
    Vec2 clampNow();

    bool dragging_ = false;
    Vec2 lastLocal_;
    Vec2 velocity_;
};

} // namespace qv
