/*
 * Passes touches and frames to the shared drag helpers, using the object and body that start looks
 * up once.
 */
#include "levels/toolkit/chase_body.h"
#include "levels/toolkit/level_rules.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"

namespace qv {

void ChaseBody::describe(TypeBuilder<ChaseBody>& t) {
    t.field("mSpeed", &ChaseBody::mSpeed);
    t.handler("mTouchBegan", &ChaseBody::mTouchBegan).handler("mTouchEnd", &ChaseBody::mTouchEnd);
}

void ChaseBody::start() {
    isTouch = false;
    mRT = &object();
    mRD2D = object().getComponent<Body>();
}

void ChaseBody::mTouchBegan() {
    if (!playing() || !mRT) return;
    chaseGrab(*mRT, mRD2D);
}

// Ungated, so a piece still held when play ends can be let go.
void ChaseBody::mTouchEnd() { chaseRelease(mRD2D); }

void ChaseBody::update(float) {
    if (!mRT) return;
    // An empty result leaves mPosEnd at the last target.
    if (std::optional<Vec2> target = dragChase(*mRT, mRD2D, mSpeed)) mPosEnd = *target;
}

} // namespace qv
