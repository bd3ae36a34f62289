/*
 * Each cloud drags itself in its own update, while GS4 only watches where the two stand. GS4 moves
 * the hand tutorial along through mStep, using world positions saved as each step begins, and
 * separately compares anchored positions to see whether the clouds have met. Meeting clears
 * isActive, tells both clouds to finish and leaves the win to a delayed callWin.
 */
#include "levels/guided/gs4.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace qv {

// --- GS4Cloud ----------------------------------------------------------------

void GS4Cloud::describe(TypeBuilder<GS4Cloud>& t) {
    t.field("xMin", &GS4Cloud::xMin).field("xMax", &GS4Cloud::xMax);
    t.handler("mTouchBegan", &GS4Cloud::mTouchBegan).handler("mTouchEnd", &GS4Cloud::mTouchEnd);
}

void GS4Cloud::start() {
    isFinish = false;
    isTouch = false;
    mRT = &object();
    mImg = object().getComponent<Image>();
    mPosY = mRT->anchoredPosition().y;
    // Not clamped: outside the range the cloud waits where it last was.
    mLock = AxisLock::alongX({0, mPosY}).inside(xMin, xMax);
}

void GS4Cloud::mTouchBegan() {
    if (isFinish || !playing()) return;
    grab(*mRT);
}

// Unguarded, so a cloud held while it finishes or play ends can still be let go.
void GS4Cloud::mTouchEnd() { release(); }

void GS4Cloud::callFinish() {
    if (isFinish) return;
    // Set before the image test, so a cloud without an image still stops moving and logs its fault
    // once.
    isFinish = true;
    if (!mImg) {
        log::error("GS4Cloud: '" + object().name + "' has no image to fade");
        return;
    }
    fadeColor(*this, mImg->color, {1, 1, 1, 0}, 3);
}

void GS4Cloud::UpdateColor(Color newColor) {
    if (mImg) mImg->color = newColor;
}

void GS4Cloud::update(float) {
    if (isFinish || !mRT) return;
    dragAxis(*mRT, mLock);
}

// --- GS4 ---------------------------------------------------------------------

void GS4::describe(TypeBuilder<GS4>& t) {
    t.field("mRT_C0", &GS4::mRT_C0).field("mRT_C1", &GS4::mRT_C1);
    t.field("mCl0", &GS4::mCl0).field("mCl1", &GS4::mCl1);
    t.field("mClound0", &GS4::mClound0).field("mClound1", &GS4::mClound1);
    t.field("mObjWin", &GS4::mObjWin).field("mObjLose", &GS4::mObjLose);
    t.field("mRain", &GS4::mRain).field("mGHM", &GS4::mGHM);
    // start and update reach runStep0 and callWin by these names, so a rename must change the
    // strings there too.
    t.handler("runStep0", &GS4::runStep0)
        .handler("runStep1", &GS4::runStep1)
        .handler("runStep2", &GS4::runStep2)
        .handler("callWin", &GS4::callWin);
}

void GS4::start() {
    isActive = true;
    scheduleFirstStep(*this, "runStep0", 1.2f);
    setReceptive(mClound0.get(), false);
    setReceptive(mClound1.get(), false);
}

void GS4::runStep0() {
    if (!enterStep(mStep, 0)) return;
    setReceptive(mClound0.get(), true);
    // Saved as the start of the hand's path and the base for movedFrom: from x = -3 the hand goes
    // to -1, and a cloud more than 0.8 away ends the step.
    mClound0Pos = worldOf(mRT_C0.get());
    handMove2(mGHM.get(), mClound0Pos, mClound0Pos + Vec2{2, 0});
}

void GS4::runStep1() {
    if (!enterStep(mStep, 1)) return;
    setReceptive(mClound0.get(), false);
    setReceptive(mClound1.get(), true);
    mClound1Pos = worldOf(mRT_C1.get());
    handMove2(mGHM.get(), mClound1Pos, mClound1Pos + Vec2{-2, 0});
}

void GS4::runStep2() {
    if (!enterStep(mStep, 2)) return;
    setShown(mGHM.get(), false);
    // The tutorial is over: both clouds take presses again until they meet, so clouds let go
    // part of the way, a little too far apart, can still be brought together.
    setReceptive(mClound0.get(), true);
    setReceptive(mClound1.get(), true);
}

void GS4::callWin() {
    setShown(mObjLose.get(), false);
    setShown(mObjWin.get(), true);
    reportWin();
}

void GS4::update(float) {
    if (!isActive) return;
    if (mStep == 0 && movedFrom(mClound0Pos, mRT_C0.get(), kMoved)) runStep1();
    else if (mStep == 1 && movedFrom(mClound1Pos, mRT_C1.get(), kMoved)) runStep2();

    Object* c0 = mRT_C0.get();
    Object* c1 = mRT_C1.get();
    if (!c0 || !c1) return;
    // Not tied to mStep, so the clouds may meet in mid-tutorial. At equal y, x of -180 and 179 are
    // 359 apart and meet; exactly 360 does not.
    if (Vec2::distance(c0->anchoredPosition(), c1->anchoredPosition()) < kMeet) {
        levelSound0();
        // Later updates return at once, so the win is scheduled only once.
        isActive = false;
        copyEffect(*this, mRain, {0, 0});
        invoke("callWin", 2);
        if (mCl0) mCl0->callFinish();
        if (mCl1) mCl1->callFinish();
    }
}

} // namespace qv
