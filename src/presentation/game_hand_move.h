#pragma once
// The tutorial hand of the guided levels: travels in a straight line, at a steady speed in
// world units, along a stroke of two points (a -> b, jumping back to a) or a path of three
// (a -> b -> c, jumping back to a), over and over until its level hides it.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/registry.h"

namespace qv {

class GameHandMove : public Component {
public:
    /// Closer than this (world units) to its target, the hand has arrived.
    static constexpr float kArrive = 0.16f;

    /// Added to every point of a path, so the fingertip rather than the picture's pivot
    /// lands on the point (world units).
    Vec2 mPosOffset;
    /// World units per second of game time.
    float mSpeed = 1;

    bool isMove2 = true;
    Vec2 mP0, mP1, mP2;
    Vec2 mPosTo;
    /// The hand is moving; false until it is given a path.
    bool isUpdate = false;

    static void describe(TypeBuilder<GameHandMove>& t);
    void update(float dt) override;

    /// Starts the two-point stroke a -> b, at once; world positions.
    void runMove2(Vec2 mP0X, Vec2 mP1X);
    /// Starts the three-point path a -> b -> c, at once; world positions.
    void runMove3(Vec2 mP0X, Vec2 mP1X, Vec2 mP2X);
};

} // namespace qv
