/*
 * A press is taken only during play; from then on each frame moves the piece with no status check.
 */
#include "levels/drag_physics/dragged_pieces/gs24.h"

namespace qv {

void GS24Move::describe(TypeBuilder<GS24Move>& t) {
    t.handler("mTouchBegan", &GS24Move::mTouchBegan).handler("mTouchEnd", &GS24Move::mTouchEnd);
}

void GS24Move::mTouchBegan() {
    if (!playing()) return;
    buttonSound();
    grab(object());
}

void GS24Move::update(float) { dragFree(object()); }

} // namespace qv
