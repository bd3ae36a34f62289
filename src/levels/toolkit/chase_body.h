#pragma once
// A body the player drags by the chase variant of the drag convention: while held it floats
// and is steered toward the pointer minus the grab offset, so it pushes and is pushed on its
// way; let go, it stops dead and drops from rest. Several levels put it on their pieces
// under their own names (`using GS44Bomb = ChaseBody;`).
#include "levels/toolkit/drag.h"
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class Body;

class ChaseBody : public Component, public Drag {
public:
    /// Chase speed, world units per second; a template may set its own.
    float mSpeed = kChaseSpeed;
    /// The latest chase target, board units.
    Vec2 mPosEnd;

    static void describe(TypeBuilder<ChaseBody>& t);
    void start() override;

    /// Hold start, with the status gate: held, floating, grab offset taken.
    void mTouchBegan();
    /// Hold end, no gate: let go, velocity (0, 0), gravity scale 1.
    void mTouchEnd();

    /// The chase runs every frame while held, whatever the game status.
    void update(float dt) override;

    Body* body() const { return mRD2D; }

private:
    Object* mRT = nullptr;
    Body* mRD2D = nullptr;
};

} // namespace qv
