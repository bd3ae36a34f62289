#pragma once
// The chase rule: a physics body is steered toward a target point by setting its velocity,
// so it pushes and is pushed on its way instead of jumping to the point. Distances are in
// board units, the speed in world units per second.
#include "platform/engine/math.h"
#include <optional>

namespace qv {

class Body;
class Object;

/// Farther than this from its target (board units) the body steers toward it.
inline constexpr float kChaseSteer = 50;
/// Nearer than this (board units) the body stops; from kChaseStop to kChaseSteer inclusive
/// it keeps its velocity, so it neither jitters about the target nor stops short of it.
inline constexpr float kChaseStop = 40;
/// The usual chase speed (`mSpeed` of chasing pieces), world units per second.
inline constexpr float kChaseSpeed = 5;

/// The velocity the rule gives for `d` = target minus the body's anchored position: `d`
/// normalised times `speed` beyond kChaseSteer, zero below kChaseStop, and nothing (keep
/// the current velocity) in between.
std::optional<Vec2> chaseVelocity(Vec2 d, float speed);

/// One frame of the chase: applies chaseVelocity to `body` for the distance from `piece`'s
/// anchored position to `target`. Nothing when there is no body.
void chase(const Object& piece, Body* body, Vec2 target, float speed = kChaseSpeed);

} // namespace qv
