#include "levels/tweened/sliding_panels/gs9.h"

namespace qv {

void GS9::describe(TypeBuilder<GS9>& t) {
    t.handler("btnActive", &GS9::btnActive).handler("btnWin", &GS9::btnWin);
}

void GS9::start() {
    isActive = true;
    mRT = &object();
    mPosB = mRT->anchoredPosition();
    mPosE = mPosB + Vec2{-kSlide, 0};
}

void GS9::btnActive() {
    if (!playing() || !isActive) return;
    isActive = false;
    moveTween(*this, {mRT->anchoredPosition(), mPosE, kSpeed}, &GS9::endMove);
}

void GS9::btnWin() {
    if (!playing()) return;
    reportWin();
}

void GS9::MoveRectTranform(Vec2 p) { mRT->setAnchoredPosition(p); }

void GS9::endMove() {
    // Gated like the presses: a slide that ends after btnWin has already won reports nothing.
    if (!playing()) return;
    reportWin();
}

} // namespace qv
