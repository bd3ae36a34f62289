#include "levels/drag_physics/dragged_pieces/gs19.h"
#include "platform/engine/object.h"

namespace qv {

void GS19Move::describe(TypeBuilder<GS19Move>& t) {
    t.handler("mTouchBegan", &GS19Move::mTouchBegan).handler("mTouchEnd", &GS19Move::mTouchEnd);
}

void GS19Move::start() {
    isTouch = false;
    mRT = &object();
    mRB = object().getComponent<Body>();
    if (!mRB) templateFault(*this, "the piece has no Body");
    // The piece starts where the template rests it, so that is its first floor: a press
    // before it ever lay still must not let it down to board y 0.
    yMin = mRT->anchoredPosition().y;
}

void GS19Move::mTouchBegan() {
    if (!playing() || !mRB) return;
    // The speed is read before the body turns static: a static body reads 0 whatever it did.
    bool atRest = mRB->velocity().length() <= kRestSpeed;
    staticGrab(*mRT, mRB);
    if (atRest) yMin = mRT->anchoredPosition().y;
}

void GS19Move::mTouchEnd() {
    // Only a piece this press turned static is handed back to physics.
    if (!isTouch) return;
    staticRelease(mRB);
}

void GS19Move::update(float) {
    if (!isTouch) return;
    Vec2 target = dragTarget(*mRT);
    if (target.y < yMin) target.y = yMin;
    mRT->setAnchoredPosition(target);
}

} // namespace qv
