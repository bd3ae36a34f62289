/*
 * Turns the offset to a target into a body velocity and applies it when there is one to apply.
 */
#include "levels/toolkit/chase.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"

namespace qv {

std::optional<Vec2> chaseVelocity(Vec2 d, float speed) {
    float distance = d.length();
    // With d = (60, 80) the distance is 100, so speed 5 gives (3, 4).
    if (distance > kChaseSteer) return d.normalized() * speed;
    if (distance < kChaseStop) return Vec2{0, 0};
    return std::nullopt;
}

void chase(const Object& piece, Body* body, Vec2 target, float speed) {
    if (!body) return;
    if (auto v = chaseVelocity(target - piece.anchoredPosition(), speed)) body->setVelocity(*v);
}

} // namespace qv
