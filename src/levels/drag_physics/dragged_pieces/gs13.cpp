#include "levels/drag_physics/dragged_pieces/gs13.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_geometry.h"

namespace qv {

namespace {
/// Whether a cell holds a board point: the point, taken from the cell's anchored position,
/// lies in the cell's own rectangle (edges included).
bool cellHolds(const Object& cell, Vec2 p) { return localBox(cell).contains(p - cell.anchoredPosition()); }
}

void GS13::describe(TypeBuilder<GS13>& t) {
    t.field("arrRT", &GS13::arrRT).field("arrDoor", &GS13::arrDoor);
    t.handler("mTouchBegan", &GS13::mTouchBegan).handler("mTouchEnd", &GS13::mTouchEnd);
}

void GS13::start() {
    isTouch = false;
    isActive = true;
    mDoorFill = 1;
    mRT = &object();
    mPosB = mRT->anchoredPosition();
    // The first move takes the pointer's cell: a home outside the first cell would send the
    // piece home at once, every time, and the corridor could never be entered.
    mBroken = !needAtLeast(*this, "arrRT", arrRT, 1);
    if (!mBroken && returnValueRT(mPosB) != 0) {
        templateFault(*this, "the piece's home lies outside the first cell of arrRT");
        mBroken = true;
    }
}

void GS13::mTouchBegan() {
    if (!playing() || mBroken) return;
    isTouch = true;
}

void GS13::mTouchEnd() { isTouch = false; }

int GS13::returnValueRT(Vec2 localPos) const {
    for (std::size_t i = 0; i < arrRT.size(); ++i) {
        const Object* cell = arrRT[i].get();
        if (cell && cellHolds(*cell, localPos)) return static_cast<int>(i);
    }
    return -1;
}

void GS13::update(float dt) {
    if (!playing() || mBroken) return;
    if (isActive && isTouch) follow();
    else if (!isActive && mDoorFill > 0) runDoors(dt);
}

void GS13::follow() {
    Vec2 p = boardPointer(world());
    int cell = returnValueRT(p);
    if (cell < 0) {
        isTouch = false;
        mRT->setAnchoredPosition(mPosB);
    } else if (cell == static_cast<int>(arrRT.size()) - 1) {
        isTouch = false;
        mRT->setAnchoredPosition(arrRT.back().get()->anchoredPosition());
        isActive = false;
    } else {
        mRT->setAnchoredPosition(p);
    }
}

void GS13::runDoors(float dt) {
    mDoorFill -= dt;
    if (mDoorFill <= 0) {
        reportWin();
        return;
    }
    for (const Handle<Image>& door : arrDoor)
        if (Image* img = door.get()) img->fillAmount = mDoorFill;
}

} // namespace qv
