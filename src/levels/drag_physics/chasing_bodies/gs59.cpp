/*
 * Moves a held body through a small set of states that ends in a flight along a path. While it is
 * free or counting, update lets pointerChase move it, and contacts step it from free to counting
 * and then to sendStatus1. From there update steers to one entry of arrPos after another, and
 * reaching the last one puts out the fire and reports the win. The ball's position follows the
 * body in every state.
 */
#include "levels/drag_physics/chasing_bodies/gs59.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

void GS59Move::describe(TypeBuilder<GS59Move>& t) {
    t.field("mRT_Ball", &GS59Move::mRT_Ball)
        .field("arrPos", &GS59Move::arrPos)
        .field("mRT_Fire", &GS59Move::mRT_Fire)
        .field("mObjEffect", &GS59Move::mObjEffect);
    t.handler("callTouchBegan", &GS59Move::callTouchBegan)
        .handler("sendStatus1", &GS59Move::sendStatus1)
        .handler("runBallDisplay", &GS59Move::runBallDisplay)
        .handler("updatePosBall", &GS59Move::updatePosBall);
}

void GS59Move::start() {
    inPos = 0;
    isUpdateTouch = false;
    mSpeed = kChaseSpeed;
    numWinCol = 0;
    inStatus = STATUS_FREE;
    mRT = &object();
    mRD2D = object().getComponent<Body>();
    // The travel reads the path from its first point on: without one it has nowhere to go.
    mHasPath = needAtLeast(*this, "arrPos", arrPos, 1);
}

void GS59Move::callTouchBegan() {
    if (!playing()) return;
    if (inStatus != STATUS_FREE && inStatus != STATUS_COUNT) return;
    isUpdateTouch = true;
    if (mRD2D) mRD2D->setGravityScale(0);
}

void GS59Move::sendStatus1() {
    // Without a path the body stays in the counting state, where a press can still take hold of
    // it.
    if (!mHasPath) return;
    inStatus = STATUS_TRAVEL;
    invoke("runBallDisplay", 0.3f);
    updatePosBall();
}

void GS59Move::runBallDisplay() { setShown(mRT_Ball.get(), true); }

void GS59Move::updatePosBall() {
    Object* ball = mRT_Ball.get();
    // With the body at (100, 400) the ball hangs at (100, 82).
    if (ball && mRT) ball->setAnchoredPosition(mRT->anchoredPosition() + kBallOffset);
}

void GS59Move::update(float) {
    if (!mRT) return;
    if ((inStatus == STATUS_FREE || inStatus == STATUS_COUNT) && isUpdateTouch)
        pointerChase(isUpdateTouch, *mRT, mRD2D, kLift, mSpeed);
    if (inStatus == STATUS_TRAVEL && mRD2D) {
        const Vec2* point = templateEntry(*this, "arrPos", arrPos, inPos);
        if (point) {
            Vec2 d = *point - mRT->anchoredPosition();
            // Between 10 and 20 units neither branch runs: at 15 the velocity set farther out is
            // left alone to carry the body in.
            if (d.length() > kSteer) {
                mRD2D->setVelocity(d.normalized() * (mSpeed - kTravelSlower));
            } else if (d.length() < kReached) {
                ++inPos;
                if (inPos >= static_cast<int>(arrPos.size())) {
                    // Leaving the travel state keeps the next update out of this branch, so the
                    // arrival is handled once.
                    inStatus = STATUS_ARRIVED;
                    mRD2D->setVelocity({0, 0});
                    mRD2D->setGravityScale(0);
                    putOutFire();
                    reportWin();
                }
            }
        }
    }
    updatePosBall();
}

void GS59Move::onContact(const Contact& contact) {
    if (contactOutcome(contact.otherTag) != ContactOutcome::Win) return;
    if (inStatus == STATUS_FREE) {
        inStatus = STATUS_COUNT;
        // isUpdateTouch is left set here, so a hold outlasts the first touch; a counted touch
        // clears it and a new press is needed.
        stopFloating();
    } else if (inStatus == STATUS_COUNT) {
        isUpdateTouch = false;
        stopFloating();
        ++numWinCol;
        // Contacts one to four leave numWinCol at 0, 1, 2 and 3, so the fourth starts the travel.
        if (numWinCol == kTouchesToGo) sendStatus1();
    }
}

// The win is shown on the board before the level-complete screen comes: the fire goes out in
// a puff of steam.
void GS59Move::putOutFire() {
    Object* fire = mRT_Fire.get();
    if (!fire || !fire->activeSelf()) return;
    if (mObjEffect) copyEffect(*this, mObjEffect, fire->worldPosition());
    setShown(fire, false);
}

void GS59Move::stopFloating() {
    if (!mRD2D) return;
    mRD2D->setVelocity({0, 0});
    mRD2D->setGravityScale(0);
}

} // namespace qv
