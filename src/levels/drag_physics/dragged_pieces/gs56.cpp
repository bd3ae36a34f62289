#include "levels/drag_physics/dragged_pieces/gs56.h"
#include "platform/engine/world.h"

namespace qv {

// --- GS56Ball ------------------------------------------------------------------

void GS56Ball::describe(TypeBuilder<GS56Ball>&) {}

void GS56Ball::start() {
    mRB = object().getComponent<Body>();
    if (!mRB) templateFault(*this, "the ball has no Body");
    object().setActive(false);
}

void GS56Ball::setActiveObj() {
    // Shown first: a body on a hidden object is out of the simulation and takes no velocity.
    object().setActive(true);
    if (!mRB) return;
    mRB->setGravityScale(1);
    mRB->setVelocity(kToss);
}

// --- GS56 ----------------------------------------------------------------------

void GS56::describe(TypeBuilder<GS56>& t) {
    t.field("arrObj", &GS56::arrObj).field("mBall", &GS56::mBall).field("mObjDestroy", &GS56::mObjDestroy);
    t.handler("mTouchBegan", &GS56::mTouchBegan).handler("mTouchEnd", &GS56::mTouchEnd).handler("sendWin", &GS56::sendWin);
}

void GS56::start() {
    mRT = &object();
    inObj = 0;
    inPosS = 0;
    isTouch = false;
    const Vec2 at = mRT->anchoredPosition();
    posX = at.x;
    posYMin = at.y;
    posYMax = at.y + kTravel;
    // With no stage object no press is ever taken: say so rather than leave a dead handle.
    needAtLeast(*this, "arrObj", arrObj, 1);
    if (!mBall.get()) templateFault(*this, "mBall points at nothing");
}

void GS56::mTouchBegan() {
    if (!playing() || inObj >= static_cast<int>(arrObj.size())) return;
    grab(*mRT);
    buttonSound();
}

void GS56::mTouchEnd() { release(); }

void GS56::update(float) {
    if (!isTouch) return;
    float y = dragTarget(*mRT).y;
    if (y >= posYMax) {
        inPosS = 1;
        y = posYMax;
    } else if (y <= posYMin) {
        if (inPosS == 1) strokeDone();
        y = posYMin;
    }
    mRT->setAnchoredPosition({posX, y});
}

void GS56::strokeDone() {
    inPosS = 0;
    if (Object* done = templateEntry(*this, "arrObj", arrObj, inObj)) setShown(done, false);
    ++inObj;
    if (inObj < static_cast<int>(arrObj.size())) {
        levelSound1();
        if (Object* next = templateEntry(*this, "arrObj", arrObj, inObj)) setShown(next, true);
        return;
    }
    finish();
}

void GS56::finish() {
    release();
    levelSound0();
    // A missing ball was reported at start-up; the level is still won, not left hanging.
    if (GS56Ball* ball = mBall.get()) {
        copyEffect(*this, mObjDestroy, ball->object().worldPosition());
        ball->setActiveObj();
    }
    invoke("sendWin", 1);
}

void GS56::sendWin() { reportWin(); }

} // namespace qv
