/*
 * Runs a scrolling road from one per-frame update: sound countdown, road, lane change, then
 * obstacle release. The road and the rider move by setting anchored positions, while obstacles are
 * driven through their bodies' velocity. releaseNext() activates an obstacle and hands it a height
 * and a speed, and the obstacle's own update() does the rest. Contacts decide the outcome by the
 * other body's tag.
 */
#include "levels/drag_physics/moving_bodies/gs12.h"
#include "platform/engine/object.h"

namespace qv {

namespace {
// Lanes an obstacle may be released on: the first three of arrPosCar.
constexpr int kObstacleLanes = 3;
constexpr float kObstacleSpeed = -6;
constexpr float kLastSpeed = -5;
} // namespace

// --- GS12Obj -------------------------------------------------------------------------------

void GS12Obj::describe(TypeBuilder<GS12Obj>&) {}

// mSpeed is left alone, so a release that comes before start() keeps its speed.
void GS12Obj::start() {
    mRT = &object();
    mRB = object().getComponent<Body>();
    if (!mRB) templateFault(*this, "the obstacle has no Body");
}

void GS12Obj::setActive(float dy, float mSpeedX) {
    if (!mRT) mRT = &object();
    mRT->setAnchoredPosition({mRT->anchoredPosition().x, dy});
    mSpeed = mSpeedX;
}

void GS12Obj::update(float) {
    if (!playing() || !mRT || !mRB) return;
    // Set anew in each playing frame, so physics cannot slow the run for long; a waiting obstacle,
    // with mSpeed 0, is held still the same way.
    if (mRT->anchoredPosition().x < kStopX) mRB->setVelocity({0, 0});
    else mRB->setVelocity({mSpeed, 0});
}

// --- GS12 ----------------------------------------------------------------------------------

void GS12::describe(TypeBuilder<GS12>& t) {
    t.field("arrRTWay", &GS12::arrRTWay).field("arrPosCar", &GS12::arrPosCar).field("arrObj", &GS12::arrObj);
}

void GS12::start() {
    mRT = &object();
    inW = 0;
    inWF = 1;
    mSpeedX = 500;
    inObj = 0;
    mTimeUpdate = kReleaseEvery;
    mTimeUpdateCarSound = 1;
    // Obstacles come on the first three lanes: with fewer, none is released. A road or an
    // obstacle list that is short is said here; the road then stands and nothing comes.
    mBroken = !needAtLeast(*this, "arrPosCar", arrPosCar, kObstacleLanes);
    needAtLeast(*this, "arrRTWay", arrRTWay, 2);
    needAtLeast(*this, "arrObj", arrObj, 1);
}

void GS12::onDestroy() {
    arrRTWay.clear();
    arrPosCar.clear();
    arrObj.clear();
}

void GS12::onContact(const Contact& contact) {
    if (!playing()) return;
    switch (contactOutcome(contact.otherTag)) {
    case ContactOutcome::Lose:
        levelSound0();
        reportLose();
        break;
    case ContactOutcome::Win:
        reportWin();
        break;
    case ContactOutcome::None:
        break;
    }
}

void GS12::update(float dt) {
    if (!playing()) return;
    if (countDown(mTimeUpdateCarSound, dt, kCarSoundEvery)) levelSound1();
    updateWay(dt);
    if (boardPressed(world())) changeLane();
    // Once the list is used up the countdown stops: nothing is left to release.
    if (!mBroken && !released() && countDown(mTimeUpdate, dt, kReleaseEvery)) releaseNext();
}

void GS12::updateWay(float dt) {
    Object* lead = templateEntry(*this, "arrRTWay", arrRTWay, inW);
    Object* next = templateEntry(*this, "arrRTWay", arrRTWay, inWF);
    if (!lead || !next) return;
    Vec2 at = lead->anchoredPosition();
    at.x -= mSpeedX * dt;
    lead->setAnchoredPosition(at);
    // Placed from the lead piece rather than moved by itself, so rounding cannot open a gap.
    next->setAnchoredPosition(at + Vec2{kRoadPiece, 0});
    // With the lead at -1284 the other piece stands at -4 and takes the lead; next frame the old
    // one is set 1280 to its right.
    if (at.x <= -kRoadPiece) std::swap(inW, inWF);
}

void GS12::changeLane() {
    if (arrPosCar.empty() || !mRT) return;
    inCP = (inCP + 1) % static_cast<int>(arrPosCar.size());
    mRT->setAnchoredPosition(arrPosCar[static_cast<std::size_t>(inCP)]);
}

void GS12::releaseNext() {
    GS12Obj* obstacle = templateEntry(*this, "arrObj", arrObj, inObj);
    // Counted before the empty check, so an empty entry uses up its turn, and released() below is
    // already true for the last obstacle: of four, inObj goes from 3 to 4.
    ++inObj;
    if (!obstacle) return;
    obstacle->object().setActive(true);
    if (released()) {
        obstacle->setActive(0, kLastSpeed);
    } else {
        int k = randomInt(world(), 0, kObstacleLanes);
        obstacle->setActive(arrPosCar[static_cast<std::size_t>(k)].y, kObstacleSpeed);
    }
}

} // namespace qv
