/*
 * Steers the flies by setting each body's velocity toward a target point every frame, and carries
 * the lid's press through to the win. A press calls ruoiFly a second later, which switches the
 * flies to leaving through sendWin and queues callWin. A leaving fly keeps one exit target and
 * skips the wander timer. The win depends on the two delays, not on where a fly is.
 */
#include "levels/drag_physics/chasing_bodies/gs36.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

// --- GS36Ruoi ------------------------------------------------------------------------------

void GS36Ruoi::describe(TypeBuilder<GS36Ruoi>& t) {
    t.field("mXMin", &GS36Ruoi::mXMin)
        .field("mXMax", &GS36Ruoi::mXMax)
        .field("mYMin", &GS36Ruoi::mYMin)
        .field("mYMax", &GS36Ruoi::mYMax);
}

void GS36Ruoi::start() {
    isWin = false;
    mSpeed = kWanderSpeed;
    mTimeUpdate = kRetarget;
    mRT = &object();
    mRB = object().getComponent<Body>();
    // Flies differ a little in size.
    mRT->setLocalScale({randomReal(world(), 0.8f, 1), randomReal(world(), 0.8f, 1)});
    // An empty box has nothing to draw from; say so once here rather than on every draw.
    needInRange(*this, "mXMax", mXMax, static_cast<long long>(mXMin) + 1, INT_MAX);
    needInRange(*this, "mYMax", mYMax, static_cast<long long>(mYMin) + 1, INT_MAX);
}

void GS36Ruoi::sendWin() {
    // A second call would draw another exit x and make a leaving fly swerve.
    if (isWin) return;
    mSpeed = kLeaveSpeed;
    isWin = true;
    // With mXMin -100 and mXMax 100 the exit x falls from -100 to 99.
    mPosTo = {static_cast<float>(randomInt(world(), mXMin, mXMax)), kExitY};
}

void GS36Ruoi::reloadVectorTo() {
    if (!mRT) return;
    mPosTo = drawFartherThan(mRT->anchoredPosition(), kMinHop, [this] {
        return Vec2{static_cast<float>(randomInt(world(), mXMin, mXMax)),
                    static_cast<float>(randomInt(world(), mYMin, mYMax))};
    });
    // An arrival restarts the timer too, so the new target gets its own full 2 seconds.
    mTimeUpdate = kRetarget;
}

void GS36Ruoi::update(float dt) {
    if (!mRT || !mRB) return;
    if (isWin) {
        Vec2 d = mPosTo - mRT->anchoredPosition();
        mRB->setVelocity(d.length() < kArrived ? Vec2{0, 0} : d.normalized() * mSpeed);
        return;
    }
    mTimeUpdate -= dt;
    if (mTimeUpdate < 0) reloadVectorTo();
    Vec2 d = mPosTo - mRT->anchoredPosition();
    // Arrived: the next target is drawn now, but this frame still flies by the old one.
    if (d.length() < kArrived) reloadVectorTo();
    mRB->setVelocity(d.normalized() * mSpeed);
}

// --- GS36Click -----------------------------------------------------------------------------

void GS36Click::describe(TypeBuilder<GS36Click>& t) {
    t.field("arrRuoi", &GS36Click::arrRuoi);
    t.handler("btnGames", &GS36Click::btnGames).handler("ruoiFly", &GS36Click::ruoiFly).handler("callWin", &GS36Click::callWin);
}

void GS36Click::start() {
    isActive = true;
    mRT = &object();
}

void GS36Click::btnGames() {
    if (!playing() || !isActive) return;
    // Cleared before the delay starts, so a second press within that second cannot queue another
    // round of ruoiFly and callWin.
    isActive = false;
    levelSound0();
    if (mRT) mRT->setRotation(mRT->rotation() + kTurn);
    invoke("ruoiFly", 1);
}

void GS36Click::ruoiFly() {
    for (auto& fly : arrRuoi)
        if (GS36Ruoi* r = fly.get()) r->sendWin();
    invoke("callWin", 3);
}

void GS36Click::callWin() { reportWin(); }

} // namespace qv
