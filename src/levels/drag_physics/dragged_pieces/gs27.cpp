/*
 * Two components that never call each other: one moves a piece under the pointer, the other reads
 * anchored positions and judges them. The press handler takes hold of the piece, update() places
 * it in each playing frame, and the release handler lets go. The judge waits for a pointer
 * release, then wins, raises the alarm or does nothing. Its start() must find both rectangles, or
 * nothing is judged.
 */
#include "levels/drag_physics/dragged_pieces/gs27.h"
#include "platform/engine/object.h"
#include <algorithm>

namespace qv {

// --- GS27Move ------------------------------------------------------------------------------

void GS27Move::describe(TypeBuilder<GS27Move>& t) {
    t.handler("mTouchBegan", &GS27Move::mTouchBegan).handler("mTouchEnd", &GS27Move::mTouchEnd);
}

void GS27Move::mTouchBegan() {
    if (!playing()) return;
    grab(object());
}

void GS27Move::update(float) {
    // Out of play the piece stays put but isTouch is kept, so a hold that outlasts the break picks
    // up again.
    if (!playing() || !isTouch) return;
    Vec2 target = dragTarget(object());
    target.x = std::clamp(target.x, kPlayfieldMin.x, kPlayfieldMax.x);
    target.y = std::clamp(target.y, kPlayfieldMin.y, kPlayfieldMax.y);
    object().setAnchoredPosition(target);
}

// --- GS27 ----------------------------------------------------------------------------------

void GS27::describe(TypeBuilder<GS27>& t) {
    t.field("mRT0", &GS27::mRT0)
        .field("mRT1", &GS27::mRT1)
        .field("arrRT", &GS27::arrRT)
        .field("mObjAlarm", &GS27::mObjAlarm);
}

void GS27::start() {
    isActive = true;
    mAlarm.stop();
    setShown(mObjAlarm.get(), false);
    if (!mRT0 || !mRT1) {
        templateFault(*this, "mRT0 and mRT1 must both be set");
        mBroken = true;
    }
}

bool GS27::together() const {
    const Object* a = mRT0.get();
    const Object* b = mRT1.get();
    if (!a || !b) return false;
    Vec2 at = a->anchoredPosition();
    // A gap of exactly 50 is not yet a meeting, while an onlooker at exactly 300 does not spoil
    // one.
    if (Vec2::distance(at, b->anchoredPosition()) >= kMeet) return false;
    for (const Handle<Object>& rt : arrRT) {
        const Object* other = rt.get();
        if (other && Vec2::distance(at, other->anchoredPosition()) < kKeepAway) return false;
    }
    return true;
}

Object* GS27::nearestOnlooker() const {
    const Object* a = mRT0.get();
    if (!a) return nullptr;
    Object* nearest = nullptr;
    // Starting at the limit gives the same test as together(): with onlookers at 320 and 280 the
    // second is returned, with 320 alone nullptr.
    float best = kKeepAway;
    for (const Handle<Object>& rt : arrRT) {
        Object* other = rt.get();
        if (!other) continue;
        const float d = Vec2::distance(a->anchoredPosition(), other->anchoredPosition());
        if (d < best) {
            best = d;
            nearest = other;
        }
    }
    return nearest;
}

void GS27::raiseAlarm() {
    Object* alarm = mObjAlarm.get();
    Object* onlooker = nearestOnlooker();
    if (!alarm || !onlooker) return;
    alarm->setAnchoredPosition(onlooker->anchoredPosition() + Vec2{0, kAlarmAbove});
    setShown(alarm, true);
    mAlarm.start(kAlarmShow);
}

void GS27::update(float dt) {
    // Ticked before the early return below, so the "!" goes down on time in frames without a
    // release.
    if (mAlarm.tick(dt)) setShown(mObjAlarm.get(), false);
    // Judged on the release itself, whatever the status, so a piece let go while a dialog
    // is open is judged too; the flag keeps the win to one report.
    if (mBroken || !isActive || !pointerReleased(world())) return;
    if (!together()) {
        // Side by side but watched: the onlooker nearest her is the one to see.
        const Object* a = mRT0.get();
        const Object* b = mRT1.get();
        if (a && b && Vec2::distance(a->anchoredPosition(), b->anchoredPosition()) < kMeet) raiseAlarm();
        return;
    }
    isActive = false;
    mAlarm.stop();
    setShown(mObjAlarm.get(), false);
    // Both handles are set here, since together() is false when either is empty.
    mRT1->setAnchoredPosition(mRT0->anchoredPosition());
    reportWin();
}

} // namespace qv
