/*
 * Plays a row of items to be lit in index order. GS29Item handles the look of one item, its sprite
 * and the offset of its eye; GS29 keeps the last index of the run in inBL and decides what follows
 * a press. A run may begin at any item, but only one begun at item 0 can win.
 */
#include "levels/logic/press_order/gs29.h"

namespace qv {

void GS29Item::start() {
    mRT = &object();
    mImg = mRT->getComponent<Image>();
    // Both looks are set from this rest position, so repeated presses do not add up their offsets.
    if (Object* eye = mRT_E.get()) mPosEye = eye->anchoredPosition();
    isActive = false;
}

void GS29Item::setItemActive() {
    isActive = true;
    if (mImg) mImg->sprite = mS_On;
    Object* eye = mRT_E.get();
    if (!eye) return;
    static const Vec2 kLooks[] = {{0, kLook}, {kLook, 0}, {0, -kLook}, {-kLook, 0}};
    if (inDir >= 0 && inDir < 4) eye->setAnchoredPosition(mPosEye + kLooks[inDir]);
}

void GS29Item::setItemHidden() {
    isActive = false;
    if (mImg) mImg->sprite = mS_Off;
    if (Object* eye = mRT_E.get()) eye->setAnchoredPosition(mPosEye);
}

void GS29::start() {
    // With a single item its first press would light it and leave nothing to press after it:
    // neither a win nor a reset could ever come.
    needAtLeast(*this, "arrItem", arrItem, 2);
    inBL = -1;
    isCanWin = false;
}

void GS29::btnGames(int inB) {
    if (!playing()) return;
    GS29Item* item = templateEntry(*this, "arrItem", arrItem, inB);
    if (!item || item->isActive) return;
    if (inBL == -1) {
        inBL = inB;
        // With five items, a run of 2, 3, 4 is accepted press by press, yet ends in a reset
        // because it did not begin at 0.
        isCanWin = inB == 0;
        item->setItemActive();
    } else if (inB != inBL + 1) {
        // The wrong item lights as well, and inBL stays put until the reset.
        item->setItemActive();
        isReload.schedule(*this, "reloadGames", 0.5f);
    } else {
        inBL = inB;
        item->setItemActive();
        if (inBL == lastItem()) {
            if (isCanWin)
                reportWin();
            else
                isReload.schedule(*this, "reloadGames", 0.5f);
        }
    }
    buttonSound();
}

void GS29::reloadGames() {
    isReload.ran();
    inBL = -1;
    isCanWin = false;
    for (const Handle<GS29Item>& handle : arrItem)
        if (GS29Item* item = handle.get()) item->setItemHidden();
}

void GS29::onDestroy() { arrItem.clear(); }

} // namespace qv
