/*
 * Walks an object towards a current target and picks the next target on arrival. Starting a path
 * places the object on its first point, and update does nothing until then.
 */
#include "presentation/game_hand_move.h"
#include "platform/engine/object.h"

namespace qv {

void GameHandMove::describe(TypeBuilder<GameHandMove>& t) {
    t.field("mPosOffset", &GameHandMove::mPosOffset);
    t.rangedField("mSpeed", &GameHandMove::mSpeed, 0);
}

void GameHandMove::runMove2(Vec2 mP0X, Vec2 mP1X) {
    isMove2 = true;
    isUpdate = true;
    mP0 = mP0X + mPosOffset;
    mP1 = mP1X + mPosOffset;
    object().setWorldPosition(mP0);
    mPosTo = mP1;
}

void GameHandMove::runMove3(Vec2 mP0X, Vec2 mP1X, Vec2 mP2X) {
    isMove2 = false;
    isUpdate = true;
    mP0 = mP0X + mPosOffset;
    mP1 = mP1X + mPosOffset;
    mP2 = mP2X + mPosOffset;
    object().setWorldPosition(mP0);
    mPosTo = mP1;
}

void GameHandMove::update(float dt) {
    if (!isUpdate) return;
    Vec2 at = object().worldPosition();
    Vec2 gap = mPosTo - at;
    float step = mSpeed * dt;
    // The step is cut to the remaining gap, so the hand cannot overshoot, and a zero gap is never
    // normalized.
    Vec2 next = gap.length() <= step ? mPosTo : at + gap.normalized() * step;
    object().setWorldPosition(next);
    // With 0.2 units to go and a step of 0.05, 0.15 remain, which is under 0.16 and counts as
    // arrived.
    if (Vec2::distance(next, mPosTo) >= kArrive) return;
    if (isMove2) {
        object().setWorldPosition(mP0);
    } else if (mPosTo == mP1) {
        mPosTo = mP2;
    } else {
        object().setWorldPosition(mP0);
        mPosTo = mP1;
    }
}

} // namespace qv
