/*
 * Drives a ball through four phases: each frame compares its anchored position with the current
 * phase's limit and either sets that phase's velocity or switches phase. Phases 0 and 1 alternate
 * until btnActive() starts 2, which leads to 3 and back to 0. A contact during play wins in
 * whichever phase it comes.
 */
#include "levels/drag_physics/moving_bodies/gs6.h"
#include "platform/engine/object.h"

namespace qv {

void GS6::describe(TypeBuilder<GS6>& t) {
    t.field("xMin", &GS6::xMin)
        .field("xMax", &GS6::xMax)
        .field("yMin", &GS6::yMin)
        .field("yMax", &GS6::yMax)
        .field("mVUp", &GS6::mVUp)
        .field("mVDown", &GS6::mVDown)
        .field("mVRight", &GS6::mVRight)
        .field("mVLeft", &GS6::mVLeft);
    t.handler("btnActive", &GS6::btnActive);
}

void GS6::start() {
    inM = 0;
    mRT = &object();
    mRB2D = object().getComponent<Body>();
    if (!mRB2D) templateFault(*this, "the ball has no Body");
    if (xMin >= xMax) templateFault(*this, "xMin must lie left of xMax");
    if (yMin >= yMax) templateFault(*this, "yMin must lie below yMax");
}

void GS6::btnActive() {
    if (!playing()) return;
    buttonSound();
    // A throw already under way is not restarted, though the press still sounds.
    if (inM == 0 || inM == 1) inM = 2;
}

void GS6::onContact(const Contact&) {
    if (!playing()) return;
    reportWin();
}

void GS6::update(float) {
    if (!mRT || !mRB2D) return;
    Vec2 at = mRT->anchoredPosition();
    // A frame that turns sets no velocity: the new phase's velocity starts next frame.
    switch (inM) {
    case 0:
        if (at.y > static_cast<float>(yMax)) inM = 1;
        else mRB2D->setVelocity(mVUp);
        break;
    case 1:
        if (at.y < static_cast<float>(yMin)) inM = 0;
        else mRB2D->setVelocity(mVDown);
        break;
    case 2:
        if (at.x > static_cast<float>(xMax)) inM = 3;
        else mRB2D->setVelocity(mVRight);
        break;
    case 3:
        if (at.x < static_cast<float>(xMin)) {
            // Takes back the overshoot, so the bouncing spot does not creep left throw by throw:
            // with xMin 0, a ball found at -3 goes back to 0.
            mRT->setAnchoredPosition({static_cast<float>(xMin), at.y});
            inM = 0;
        } else {
            mRB2D->setVelocity(mVLeft);
        }
        break;
    default:
        break;
    }
}

} // namespace qv
