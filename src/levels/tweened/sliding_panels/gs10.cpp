/*
 * Moves panels through a cycle of chained tweens: btnActive starts the slide out, its completion
 * move2 starts the slide back, and moveEnd then sets isActive so that the next press counts. GS10
 * places the win button under one panel at start, and its btnWin halts the moving panels before it
 * reports.
 */
#include "levels/tweened/sliding_panels/gs10.h"

namespace qv {

// --- GS10Btn -----------------------------------------------------------------

void GS10Btn::describe(TypeBuilder<GS10Btn>& t) {
    t.handler("btnActive", &GS10Btn::btnActive).handler("stopImage", &GS10Btn::stopImage);
}

void GS10Btn::start() {
    mRT = &object();
    takeRest(*mRT, kLift);
}

void GS10Btn::btnActive() {
    if (!playing() || !isActive) return;
    buttonSound();
    slideOut(*this, kSpeed, &GS10Btn::move2);
}

void GS10Btn::MoveRectTranform(Vec2 p) { mRT->setAnchoredPosition(p); }

void GS10Btn::move2() { slideBack(*this, kSpeed, &GS10Btn::moveEnd); }

void GS10Btn::moveEnd() { isActive = true; }

void GS10Btn::stopImage() {
    if (isActive) return;
    // The running slide has to end first, or it would go on steering the panel and its completion
    // would carry the cycle further. A panel caught at (0, 120) then heads for (0, 320).
    stopTweens(*this);
    const Vec2 here = mRT->anchoredPosition();
    moveTween(*this, {here, here + kLift, kSpeed}, &GS10Btn::moveEnd);
}

// --- GS10 --------------------------------------------------------------------

void GS10::describe(TypeBuilder<GS10>& t) {
    t.field("mRT", &GS10::mRT).field("arrRT", &GS10::arrRT);
    t.handler("btnWin", &GS10::btnWin);
}

void GS10::start() {
    // Any panel may hide the button, the last one too; with none there is nothing to hide under.
    if (!needAtLeast(*this, "arrRT", arrRT, 1) || !mRT) return;
    const int k = randomInt(world(), 0, static_cast<int>(arrRT.size()));
    if (GS10Btn* panel = templateEntry(*this, "arrRT", arrRT, k)) mRT->setAnchoredPosition(panel->object().anchoredPosition());
}

void GS10::btnWin() {
    if (!playing()) return;
    for (auto& panel : arrRT)
        if (GS10Btn* p = panel.get()) p->stopImage();
    reportWin();
}

void GS10::onDestroy() { arrRT.clear(); }

} // namespace qv
