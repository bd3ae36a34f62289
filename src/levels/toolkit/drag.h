#pragma once
// The drag convention: a held piece follows the pointer, keeping the offset at which it was
// grabbed. The offset is taken in the same space as the target (board units), so the piece
// moves exactly as far as the pointer moves on the board, however its parent is scaled or
// placed, and it never jumps at the press.
//
// A dragged piece's component inherits Drag beside Component, so `isTouch` and `mOfferPos`
// are fields of the level class itself:
//
//   class GS25Move : public Component, public Drag {
//       void mTouchBegan() { if (playing()) grab(object()); }
//       void mTouchEnd() { release(); }
//       void update(float) override { if (playing()) dragFree(object()); }
//   };
//
// The variants (axis-locked, chase, held static, pointer follow) are the other members below.
#include "levels/toolkit/chase.h"
#include "platform/engine/math.h"
#include <optional>

namespace qv {

class Body;
class Object;
class World;

enum class Axis { X, Y };

/// The rule of an axis-locked drag: one coordinate follows the target, the other stays at
/// the piece's rest value, and the moving one may be limited to a range. Made at start-up:
///   mLock = AxisLock::alongX(mRT->anchoredPosition()).inside(xMin, xMax);
struct AxisLock {
    enum class Range {
        Unlimited,  ///< the moving coordinate follows the target anywhere
        Clamp,      ///< it is held within [lo, hi]
        Inside,     ///< it follows only while the target lies in (lo, hi]; else the piece stays
    };
    Axis axis = Axis::X;
    /// The coordinate that does not move (y for Axis::X), in the piece's anchored units.
    float rest = 0;
    Range range = Range::Unlimited;
    float lo = 0, hi = 0;

    /// Moves along x; y stays at `restPosition`.y.
    static AxisLock alongX(Vec2 restPosition) { return {Axis::X, restPosition.y}; }
    /// Moves along y; x stays at `restPosition`.x.
    static AxisLock alongY(Vec2 restPosition) { return {Axis::Y, restPosition.x}; }
    AxisLock clamped(float low, float high) const { return with(Range::Clamp, low, high); }
    AxisLock inside(float low, float high) const { return with(Range::Inside, low, high); }

    /// The anchored position for `target`; nothing when the piece must stay where it is.
    std::optional<Vec2> place(Vec2 target) const;

private:
    AxisLock with(Range r, float low, float high) const {
        AxisLock l = *this;
        l.range = r; l.lo = low; l.hi = high;
        return l;
    }
};

class Drag {
public:
    /// The piece is held by the pointer.
    bool isTouch = false;
    /// Grab offset, board units: the board pointer minus the piece's anchored position at the press.
    Vec2 mOfferPos;

    /// Hold start: holds the piece and takes the grab offset. Callers put the status gate before it.
    void grab(const Object& piece);
    /// Hold end (no gate, so a hold always ends): lets go; the piece stays where it is.
    void release() { isTouch = false; }
    /// Where the held piece belongs this frame: the board pointer minus the grab offset.
    Vec2 dragTarget(const Object& piece) const;

    /// Free drag: while held, the piece's anchored position becomes the target. Returns
    /// whether it was held.
    bool dragFree(Object& piece) const;
    /// Axis-locked drag: while held, the piece takes `lock`'s place for the target (or stays).
    /// Returns whether it moved.
    bool dragAxis(Object& piece, const AxisLock& lock) const;

    /// Chase drag, hold start: grabs, and the body floats (gravity scale 0) while held.
    void chaseGrab(const Object& piece, Body* body);
    /// Chase drag, every frame: while held, steers the body toward the target by the chase
    /// rule and returns the target (levels keep it as `mPosEnd`); nothing when not held.
    std::optional<Vec2> dragChase(const Object& piece, Body* body, float speed = kChaseSpeed) const;
    /// Chase drag, hold end: lets go, and the body drops from rest (velocity 0, gravity 1).
    void chaseRelease(Body* body);

    /// Held-static drag, hold start: grabs, and the body turns static so physics leaves the
    /// held piece alone; follow it with dragFree (or dragAxis).
    void staticGrab(const Object& piece, Body* body);
    /// Held-static drag, hold end: lets go; the body is dynamic again and falls from there.
    void staticRelease(Body* body);
};

/// Pointer follow without offset: the board pointer plus `lift` (board units), only in
/// frames in which the pointer is down; nothing otherwise.
std::optional<Vec2> pointerTarget(const World& world, Vec2 lift = {});
/// The same, read in the local space of `rect` instead of the board's.
std::optional<Vec2> pointerTargetIn(const World& world, const Object& rect, Vec2 lift = {});

/// Pointer follow with the chase rule, held until the first frame the pointer is let go.
/// While `chasing` and the pointer is down, steers `body` toward the board pointer plus
/// `lift`. In the frame the pointer is released it ends the hold instead: `chasing` false,
/// gravity scale 1, and the velocity kept, so a moving body is thrown. Returns `chasing`.
bool pointerChase(bool& chasing, const Object& piece, Body* body, Vec2 lift, float speed = kChaseSpeed);

} // namespace qv
