/*
 * Lets a thrown pin burst tagged bodies until enough touches report the win. A press sets
 * isUpdateTouch, update passes that flag to pointerChase each frame, and onContact counts a touch
 * before asking the other body's GS58Explo to burst. The burst leaves a copy of mDes behind. The
 * pump adds one more body to the level by switching on its simulation.
 */
#include "levels/drag_physics/chasing_bodies/gs58.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

// --- GS58Explo -----------------------------------------------------------------------------

void GS58Explo::describe(TypeBuilder<GS58Explo>& t) {
    t.field("mDes", &GS58Explo::mDes);
    t.handler("callDestroy", &GS58Explo::callDestroy);
}

void GS58Explo::callDestroy() {
    levelSound0();
    // The copy takes its place from this object, so it is made before the object is destroyed.
    copyEffect(*this, mDes, object().worldPosition());
    world().destroy(object());
}

// --- GS58Des -------------------------------------------------------------------------------

void GS58Des::start() { mRT = &object(); }

void GS58Des::update(float) {
    if (mRT && mRT->anchoredPosition().y < kGoneBelow) world().destroy(object());
}

// --- GS58Kim -------------------------------------------------------------------------------

void GS58Kim::describe(TypeBuilder<GS58Kim>& t) { t.handler("callTouchBegan", &GS58Kim::callTouchBegan); }

void GS58Kim::start() {
    isUpdateTouch = false;
    mSpeed = kChaseSpeed;
    inLose = 0;
    mRT = &object();
    mRD2D = object().getComponent<Body>();
}

void GS58Kim::callTouchBegan() {
    if (!playing()) return;
    isUpdateTouch = true;
    // Gravity would otherwise pull against the chase while the pin hovers.
    if (mRD2D) mRD2D->setGravityScale(0);
}

void GS58Kim::update(float) {
    // No release handler is registered for the pin, so the end of the hold is noticed here, by the
    // chase.
    if (mRT) pointerChase(isUpdateTouch, *mRT, mRD2D, kLift, mSpeed);
}

void GS58Kim::onContact(const Contact& contact) {
    if (contactOutcome(contact.otherTag) != ContactOutcome::Lose) return;
    ++inLose;
    // Tested before the body is looked up, so the fourth touch wins even when that body is already
    // gone.
    if (inLose >= kLoseToWin) reportWin();
    Object* other = contact.other.get();
    if (!other) return;
    // A "lose" body that cannot burst still counts; it is left where it is.
    GS58Explo* burst = other->getComponent<GS58Explo>();
    if (!burst) {
        templateFault(*this, "'" + other->name + "' is tagged \"lose\" but has no GS58Explo to burst");
        return;
    }
    burst->callDestroy();
}

// --- GS58 ----------------------------------------------------------------------------------

void GS58::describe(TypeBuilder<GS58>& t) {
    t.field("mRB2D", &GS58::mRB2D).field("mHidden", &GS58::mHidden).field("mActive", &GS58::mActive);
    t.handler("btnGames", &GS58::btnGames).handler("onTouchBegan", &GS58::onTouchBegan).handler("onTouchEnd", &GS58::onTouchEnd);
}

void GS58::btnGames() {
    if (!playing()) return;
    buttonSound();
    if (Object* hidden = mHidden.get()) world().destroy(*hidden);
    if (Body* body = mRB2D.get()) body->setSimulated(true);
    if (Object* active = mActive.get()) active->setActive(true);
}

} // namespace qv
