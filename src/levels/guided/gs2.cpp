#include "levels/guided/gs2.h"
#include "platform/engine/object.h"

namespace qv {

namespace {
// The stroke of the moving hand from the stone: up, then up and over to the left (world units).
constexpr Vec2 kLift{0, 1.6f};
constexpr Vec2 kCarryAway{-4, 2};
// World units the stone must be carried before the car may be pressed, and that the car
// must drive before its hand goes.
constexpr float kStoneAway = 2.5f;
constexpr float kCarGone = 0.3f;
} // namespace

// --- GS2Car --------------------------------------------------------------------------------

void GS2Car::describe(TypeBuilder<GS2Car>& t) {
    t.field("mObjBeep", &GS2Car::mObjBeep).field("mBeepTime", &GS2Car::mBeepTime);
    t.handler("btnGames", &GS2Car::btnGames);
}

void GS2Car::start() {
    isActive = true;
    isMove = false;
    mSpeed = {2, 0};
    mRD = object().getComponent<Body>();
    setShown(mObjBeep.get(), false);
}

void GS2Car::btnGames() {
    if (!playing()) return;
    if (isBlocked) return honk();
    isMove = true;
    levelSound0();
}

void GS2Car::honk() {
    levelSound2();
    setShown(mObjBeep.get(), true);
    mBeep.start(mBeepTime);
}

void GS2Car::onContact(const Contact& contact) {
    if (!isActive) return;
    switch (contactOutcome(contact.otherTag)) {
    case ContactOutcome::Lose:
        isActive = false;
        // Must be cleared along with the velocity, or the next update would set the car moving
        // again.
        isMove = false;
        if (mRD) mRD->setVelocity({0, 0});
        levelSound1();
        reportLose();
        break;
    case ContactOutcome::Win:
        // The car drives on past the goal until the scene changes.
        isActive = false;
        reportWin();
        break;
    case ContactOutcome::None:
        break;
    }
}

void GS2Car::update(float dt) {
    if (isMove && mRD) mRD->setVelocity(mSpeed);
    if (mBeep.tick(dt)) setShown(mObjBeep.get(), false);
}

// --- GS2 -----------------------------------------------------------------------------------

void GS2::describe(TypeBuilder<GS2>& t) {
    t.field("mObjCar", &GS2::mObjCar)
        .field("mObjStone", &GS2::mObjStone)
        .field("mGHM", &GS2::mGHM)
        .field("mObjHand", &GS2::mObjHand);
    t.handler("sendStep0", &GS2::sendStep0)
        .handler("sendStep1", &GS2::sendStep1)
        .handler("sendStep2", &GS2::sendStep2);
}

void GS2::start() {
    mStep = -1;
    setShown(mObjHand.get(), false);
    // The car takes presses from the start, but only honks until the stone is carried away.
    setCarBlocked(true);
    setShown(mGHM.get(), false);
    scheduleFirstStep(*this, "sendStep0", 1.2f);
}

void GS2::sendStep0() {
    if (!enterStep(mStep, 0)) return;
    mPosStone = worldOf(mObjStone.get());
    // For a stone at (1, 0) the stroke goes through (1, 1.6) to (-3, 2).
    handMove3(mGHM.get(), mPosStone, mPosStone + kLift, mPosStone + kCarryAway);
}

void GS2::sendStep1() {
    if (!enterStep(mStep, 1)) return;
    setReceptive(mObjStone.get(), false);
    setCarBlocked(false);
    mPosCar = worldOf(mObjCar.get());
    setShown(mGHM.get(), false);
    setShown(mObjHand.get(), true);
}

void GS2::sendStep2() {
    if (!enterStep(mStep, 2)) return;
    setShown(mObjHand.get(), false);
}

void GS2::setCarBlocked(bool blocked) {
    if (!mObjCar) return;
    if (auto* car = mObjCar->object().getComponent<GS2Car>()) car->isBlocked = blocked;
}

// At most one step is taken per frame, and after step 2 neither branch matches.
void GS2::update(float) {
    if (mStep == 0 && movedFrom(mPosStone, mObjStone.get(), kStoneAway)) sendStep1();
    else if (mStep == 1 && movedFrom(mPosCar, mObjCar.get(), kCarGone)) sendStep2();
}

} // namespace qv
