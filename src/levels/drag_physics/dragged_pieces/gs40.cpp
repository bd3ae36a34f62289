#include "levels/drag_physics/dragged_pieces/gs40.h"

namespace qv {

void GS40Move::describe(TypeBuilder<GS40Move>& t) {
    t.field("mRT_W", &GS40Move::mRT_W).field("mObjMelting", &GS40Move::mObjMelting).field("mObjSaved", &GS40Move::mObjSaved);
    t.handler("mTouchBegan", &GS40Move::mTouchBegan).handler("mTouchEnd", &GS40Move::mTouchEnd);
}

void GS40Move::start() {
    mRT = &object();
    isTouch = false;
    isTouchEnd = false;
    if (!mRT_W.get()) templateFault(*this, "mRT_W points at nothing");
}

void GS40Move::mTouchBegan() {
    if (!playing()) return;
    grab(*mRT);
}

void GS40Move::mTouchEnd() {
    isTouchEnd = true;
    release();
}

void GS40Move::update(float) {
    if (!playing()) return;
    if (dragFree(*mRT) || !isTouchEnd) return;
    isTouchEnd = false;
    // Without its reference there is nothing to be away from; start-up has said so.
    const Object* from = mRT_W.get();
    if (!from || Vec2::distance(mRT->anchoredPosition(), from->anchoredPosition()) <= kAway) return;
    // The board shows him saved before the level-complete screen comes.
    if (mObjSaved.get()) {
        setShown(mObjMelting.get(), false);
        setShown(mObjSaved.get(), true);
    }
    reportWin();
}

} // namespace qv
