/*
 * Moves two objects by adding speed times frame time to their anchored positions. btnGames() links
 * them: it starts the fall and sets isStopCar, which starts the braking only when the car wraps.
 * The car then slows from the left edge, and reaching zero speed reports the win.
 */
#include "levels/drag_physics/moving_bodies/gs62.h"
#include "platform/engine/object.h"

namespace qv {

// --- GS62Fall ------------------------------------------------------------------------------

void GS62Fall::describe(TypeBuilder<GS62Fall>& t) { t.handler("callFall", &GS62Fall::callFall); }

void GS62Fall::start() {
    mRT = &object();
    isFall = false;
    mSpeed = 0;
    yMin = mRT->anchoredPosition().y - kDrop;
}

// A second request after landing finds the object at yMin: it falls no further.
void GS62Fall::callFall() { isFall = true; }

void GS62Fall::update(float dt) {
    if (!isFall || !mRT) return;
    // Speed grows before the move, so a 0.02 second frame from rest adds 12 and falls 0.24 units.
    mSpeed += kGravity * dt;
    Vec2 at = mRT->anchoredPosition();
    at.y -= mSpeed * dt;
    if (at.y < yMin) {
        at.y = yMin;
        isFall = false;
    }
    mRT->setAnchoredPosition(at);
}

// --- GS62Car -------------------------------------------------------------------------------

void GS62Car::describe(TypeBuilder<GS62Car>& t) {
    t.field("mFall", &GS62Car::mFall);
    t.handler("btnGames", &GS62Car::btnGames);
}

void GS62Car::start() {
    mRT = &object();
    isStopCar = false;
    mSpeedCar = 500;
    mSpeedSub = 0;
    mTimeUpdateSound = 0;
    if (!mFall) templateFault(*this, "mFall points at nothing");
}

void GS62Car::btnGames() {
    if (!playing()) return;
    buttonSound();
    isStopCar = true;
    if (GS62Fall* fall = mFall.get()) fall->callFall();
}

void GS62Car::update(float dt) {
    if (!playing() || !mRT) return;
    if (!isStopCar && countDown(mTimeUpdateSound, dt, kSoundEvery)) levelSound0();
    // A car at a standstill goes no further than this, which keeps the win to one report.
    if (mSpeedCar <= 0) return;
    mSpeedCar -= mSpeedSub * dt;
    if (mSpeedCar <= 0) {
        mSpeedCar = 0;
        reportWin();
    }
    float x = mRT->anchoredPosition().x + mSpeedCar * dt;
    if (x > kWrapX) {
        if (isStopCar) {
            isStopCar = false;
            // From 500, braking at 200 stops the car after 2.5 seconds and about 625 units, near x
            // -75, so it does not reach the right edge again.
            mSpeedSub = kBraking;
        }
        x = -kWrapX;
    }
    mRT->setAnchoredPosition({x, mRT->anchoredPosition().y});
}

} // namespace qv
