#include "levels/guided/gs3.h"
#include "platform/engine/world.h"
#include <string>

namespace qv {

// --- GS3Item -----------------------------------------------------------------

void GS3Item::describe(TypeBuilder<GS3Item>& t) {
    t.field("isWin", &GS3Item::isWin).field("inI", &GS3Item::inI).field("mKey", &GS3Item::mKey);
    t.handler("onTouchBegan", &GS3Item::onTouchBegan)
        .handler("onTouchEnd", &GS3Item::onTouchEnd)
        .handler("btnWin", &GS3Item::btnWin);
}

void GS3Item::setID(int mT, bool isWinT) {
    inI = mT;
    isWin = isWinT;
}

void GS3Item::start() {
    isTouch = false;
    mRT = &object();
    // The items stand at x -300, -100, 100 and 300, all at the same height.
    mRT->setAnchoredPosition({static_cast<float>(inI * 200 - 300), 800});
    mPos = mRT->anchoredPosition();
    mLock = AxisLock::alongY(mPos);
    setShown(mKey.get(), isWin);
}

void GS3Item::onTouchBegan() {
    if (!playing()) return;
    grab(*mRT);
    levelSound0();
}

void GS3Item::onTouchEnd() {
    release();
    mLingerLeft = kLinger;
}

void GS3Item::btnWin() {
    if (!playing()) return;
    buttonSound();
    reportWin();
}

void GS3Item::update(float dt) {
    if (!playing() || !mRT) return;
    if (isTouch) {
        dragAxis(*mRT, mLock);
        mSpeedY = 0;
        return;
    }
    Vec2 p = mRT->anchoredPosition();
    if (p.y > mPos.y && mLingerLeft > 0) {
        mLingerLeft -= dt;
    } else if (p.y > mPos.y) {
        // Falls back faster every frame; it may pass below its rest height for one frame.
        mSpeedY += 2 * dt;
        mRT->setAnchoredPosition({mPos.x, p.y - mSpeedY});
    } else if (p.y < mPos.y) {
        mRT->setAnchoredPosition(mPos);
    }
}

// --- GS3 ---------------------------------------------------------------------

void GS3::describe(TypeBuilder<GS3>& t) {
    t.field("mGS3", &GS3::mGS3).field("mGHM", &GS3::mGHM).field("arrPosBegin", &GS3::arrPosBegin);
    t.handler("sendStep0", &GS3::sendStep0).handler("sendStep1", &GS3::sendStep1);
}

void GS3::start() {
    mStep = -1;
    mRT = &object();
    int key = randomInt(world(), 0, kItems);
    for (int i = 0; i < kItems; ++i) {
        Object* item = world().instantiate(mGS3, mRT);
        if (!item) return;  // the loader has said why
        // Named by index, so scripts and tests can tell the copies apart.
        item->name = "Item" + std::to_string(i);
        GS3Item* piece = item->getComponent<GS3Item>();
        if (!piece) {
            templateFault(*this, "the item template '" + mGS3.path + "' carries no GS3Item");
            return;
        }
        piece->setID(i, i == key);
        arrObj.emplace_back(item);
    }
    scheduleFirstStep(*this, "sendStep0", 1.2f);
}

void GS3::sendStep0() {
    if (!enterStep(mStep, 0)) return;
    // Fewer items than four means a copy failed at start-up, and the loader has said why.
    if (arrObj.size() < kItems || !needAtLeast(*this, "arrPosBegin", arrPosBegin, arrObj.size())) return;
    for (size_t i = 0; i < arrObj.size(); ++i) arrPosBegin[i] = worldOf(arrObj[i].get());
    strokeAlong(kItems - 1);
    // The items were made at start-up, after the hand: bring it back on top.
    if (GameHandMove* hand = mGHM.get()) hand->object().setAsLastSibling();
}

void GS3::strokeAlong(size_t i) {
    if (i >= arrPosBegin.size()) return;
    mHandItem = i;
    float x = arrPosBegin[i].x;
    handMove2(mGHM.get(), {x, -1}, {x, 1});
    if (GameHandMove* hand = mGHM.get()) mHandY = hand->object().worldPosition().y;
}

void GS3::sendStep1() {
    if (!enterStep(mStep, 1)) return;
    setShown(mGHM.get(), false);
}

void GS3::update(float) {
    if (mStep != 0) return;
    for (size_t i = 0; i < arrObj.size() && i < arrPosBegin.size(); ++i) {
        if (movedFrom(arrPosBegin[i], arrObj[i].get(), 1.0f)) {
            sendStep1();
            return;
        }
    }
    // The hand jumps back to the bottom of its stroke when a stroke is done: the next one
    // goes along the item to the left (round to the last again).
    if (GameHandMove* hand = mGHM.get()) {
        float y = hand->object().worldPosition().y;
        if (y < mHandY) strokeAlong((mHandItem + kItems - 1) % kItems);
        else mHandY = y;
    }
}

void GS3::onDestroy() {
    arrObj.clear();
    arrPosBegin.clear();
}

} // namespace qv
