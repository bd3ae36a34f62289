#include "levels/guided/gs1.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

namespace {
// Thresholds of the tutorial, in world units: the move that hides the moving hand, the
// nearness that counts as under the ball, and the stray that pulls the basket back.
constexpr float kHandHideMove = 0.3f;
constexpr float kGoalReach = 0.5f;
constexpr float kGoalStray = 0.3f;
} // namespace

// --- GS1Ball -------------------------------------------------------------------------------

void GS1Ball::onContact(const Contact& contact) {
    if (!playing()) return;
    reportContact(contact);
}

// --- GS1Basket -----------------------------------------------------------------------------

void GS1Basket::describe(TypeBuilder<GS1Basket>& t) {
    t.handler("mPointDown", &GS1Basket::mPointDown).handler("mPointUp", &GS1Basket::mPointUp);
}

void GS1Basket::start() {
    isTouchUpdate = false;
    mRT = &object();
    mRT_Main = mRT->parent() ? mRT->parent()->parent() : nullptr;
}

void GS1Basket::mPointDown() {
    if (!playing()) return;
    isTouchUpdate = true;
}

void GS1Basket::mPointUp() { isTouchUpdate = false; }

void GS1Basket::update(float) {
    if (!playing() || !isTouchUpdate || !mRT_Main) return;
    std::optional<Vec2> p = pointerTargetIn(world(), *mRT_Main);
    if (!p) return;
    mRT->setAnchoredPosition({p->x, mRT->anchoredPosition().y});
}

// --- GS1 -----------------------------------------------------------------------------------

void GS1::describe(TypeBuilder<GS1>& t) {
    t.field("mImgDestroy", &GS1::mImgDestroy)
        .field("mBall", &GS1::mBall)
        .field("mBasket", &GS1::mBasket)
        .field("mGHM", &GS1::mGHM)
        .field("mGHT", &GS1::mGHT);
    t.handler("sendStep0", &GS1::sendStep0).handler("sendStep1", &GS1::sendStep1);
}

void GS1::start() {
    setShown(mGHT.get(), false);
    setReceptive(mImgDestroy.get(), false);
    scheduleFirstStep(*this, "sendStep0", 0.6f);
}

void GS1::sendStep0() {
    if (!enterStep(mStep, 0)) return;
    mPosBegin = worldOf(mBasket.get());
    setReceptive(mBasket.get(), true);
    mPosToBasket = {worldOf(mBall.get()).x, worldOf(mBasket.get()).y};
    handMove2(mGHM.get(), mPosBegin, mPosToBasket);
}

void GS1::sendStep1() {
    if (!enterStep(mStep, 1)) return;
    setReceptive(mImgDestroy.get(), true);
    setShown(mGHT.get(), true);
    setShown(mGHM.get(), false);
    setReceptive(mBasket.get(), false);
    // The finger that brought the basket here may still be down: the hold ends now, so the
    // basket stays at the goal instead of following it and jumping back on release.
    if (Image* basket = mBasket.get())
        if (auto* held = basket->object().getComponent<GS1Basket>()) held->isTouchUpdate = false;
    putBasketAtGoal();
}

void GS1::update(float) {
    if (mStep == 0) {
        if (movedFrom(mPosBegin, mBasket.get(), kHandHideMove)) setShown(mGHM.get(), false);
        if (nearTo(mPosToBasket, mBasket.get(), kGoalReach)) sendStep1();
    } else if (mStep == 1) {
        if (!mImgDestroy) {
            if (Object* hand = mGHT.get()) world().destroy(*hand);
            mStep = 2;
        }
        if (movedFrom(mPosToBasket, mBasket.get(), kGoalStray)) putBasketAtGoal();
    }
}

void GS1::putBasketAtGoal() {
    if (Image* basket = mBasket.get()) basket->object().setWorldPosition(mPosToBasket);
}

} // namespace qv
