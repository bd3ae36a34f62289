/*
 * Moves a held piece either by its anchored position or by its body's velocity. A grab stores the
 * offset between pointer and piece, the per-frame calls subtract it from the current pointer, and
 * a release ends the hold; the chase and static pairs also change the body at both ends. The
 * pointer functions at the end keep no offset and ask the pointer itself whether it is down.
 */
#include "levels/toolkit/drag.h"
#include "levels/toolkit/board_pointer.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include <algorithm>

namespace qv {

std::optional<Vec2> AxisLock::place(Vec2 target) const {
    float moving = axis == Axis::X ? target.x : target.y;
    switch (range) {
    case Range::Unlimited: break;
    // std::clamp requires lo <= hi, so whoever sets the range must order it.
    case Range::Clamp: moving = std::clamp(moving, lo, hi); break;
    case Range::Inside:
        // With lo 0 and hi 100, a target of 0 leaves the piece where it is, while 100 is accepted.
        if (!(lo < moving && moving <= hi)) return std::nullopt;
        break;
    }
    return axis == Axis::X ? Vec2{moving, rest} : Vec2{rest, moving};
}

void Drag::grab(const Object& piece) {
    isTouch = true;
    // A pointer at (120, 50) on a piece at (100, 40) stores (20, 10); moved to (150, 50), it puts
    // the piece at (130, 40).
    mOfferPos = boardPointer(piece.world()) - piece.anchoredPosition();
}

Vec2 Drag::dragTarget(const Object& piece) const { return boardPointer(piece.world()) - mOfferPos; }

bool Drag::dragFree(Object& piece) const {
    if (!isTouch) return false;
    piece.setAnchoredPosition(dragTarget(piece));
    return true;
}

bool Drag::dragAxis(Object& piece, const AxisLock& lock) const {
    if (!isTouch) return false;
    std::optional<Vec2> p = lock.place(dragTarget(piece));
    if (!p) return false;
    piece.setAnchoredPosition(*p);
    return true;
}

void Drag::chaseGrab(const Object& piece, Body* body) {
    grab(piece);
    if (body) body->setGravityScale(0);
}

std::optional<Vec2> Drag::dragChase(const Object& piece, Body* body, float speed) const {
    if (!isTouch) return std::nullopt;
    Vec2 target = dragTarget(piece);
    chase(piece, body, target, speed);
    return target;
}

void Drag::chaseRelease(Body* body) {
    release();
    // The hold has already ended by now, so a piece without a body is let go too.
    if (!body) return;
    body->setVelocity({0, 0});
    body->setGravityScale(1);
}

void Drag::staticGrab(const Object& piece, Body* body) {
    grab(piece);
    if (body) body->setBodyType(BodyType::Static);
}

void Drag::staticRelease(Body* body) {
    release();
    if (body) body->setBodyType(BodyType::Dynamic);
}

std::optional<Vec2> pointerTarget(const World& world, Vec2 lift) {
    if (!pointerHeld(world)) return std::nullopt;
    return boardPointer(world) + lift;
}

std::optional<Vec2> pointerTargetIn(const World& world, const Object& rect, Vec2 lift) {
    if (!pointerHeld(world)) return std::nullopt;
    return pointerIn(world, rect) + lift;
}

bool pointerChase(bool& chasing, const Object& piece, Body* body, Vec2 lift, float speed) {
    if (!chasing) return false;
    const World& world = piece.world();
    // Tested before steering, so the release frame sets no new velocity.
    if (pointerReleased(world)) {
        chasing = false;
        if (body) body->setGravityScale(1);
        return false;
    }
    // In a frame where the pointer is neither down nor just released there is no target: the body
    // is not steered, but the chase goes on.
    if (auto target = pointerTarget(world, lift)) chase(piece, body, *target, speed);
    return true;
}

} // namespace qv
