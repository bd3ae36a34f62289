#include "levels/drag_physics/moving_bodies/gs11.h"
#include "platform/engine/object.h"

namespace qv {

void GS11::describe(TypeBuilder<GS11>& t) {
    t.handler("btnDown", &GS11::btnDown).handler("btnUp", &GS11::btnUp).handler("btnWin", &GS11::btnWin);
}

void GS11::start() {
    mRB2D = object().getComponent<Body>();
    if (!mRB2D) templateFault(*this, "the pushed piece has no Body");
}

void GS11::btnDown() {
    if (!playing()) return;
    isTouch = true;
}

// The release carries the gate too: after the win the push is no longer applied anyway,
// since the per-frame push looks at the status.
void GS11::btnUp() {
    if (!playing()) return;
    isTouch = false;
}

void GS11::btnWin() {
    if (!playing()) return;
    reportWin();
}

void GS11::update(float) {
    if (!playing() || !isTouch || !mRB2D) return;
    mRB2D->setVelocity(kPush);
}

} // namespace qv
