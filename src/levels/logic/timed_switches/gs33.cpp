/*
 * Drives switches that go off again by themselves, and a parent that looks for the moment when all
 * are on. A press sets a switch's flag and starts its countdown; the switch's update clears the
 * flag when the time is up. The parent keeps no count of its own but reads those flags anew in
 * each frame of play.
 */
#include "levels/logic/timed_switches/gs33.h"
#include <string>

namespace qv {

void GS33Item::start() {
    mBroken = true;
    mImg = object().getComponent<Image>();
    isActive = false;
    mTimeCount.stop();
    if (!mImg) {
        templateFault(*this, "the switch has no image");
        return;
    }
    if (!mTextName) {
        templateFault(*this, "mTextName points at nothing");
        return;
    }
    // A switch on for no time at all could never be on together with the others.
    if (!needInRange(*this, "inTime", inTime, 1, kLongest)) return;
    mBroken = false;
    showOff();
}

void GS33Item::btnGames() {
    // A press on a switch that is already on is dropped, so it cannot extend the countdown.
    if (!playing() || isActive || mBroken) return;
    isActive = true;
    mTimeCount.start(static_cast<float>(inTime));
    showCount(inTime);
    mImg->sprite = mSOn;
}

void GS33Item::update(float dt) {
    if (!playing() || !isActive) return;
    if (mTimeCount.tick(dt)) {
        isActive = false;
        showOff();
        return;
    }
    showCount(mTimeCount.shown());
}

void GS33Item::showOff() {
    // mImg needs no test here: start gets this far only with an image, and update only after a
    // press that mBroken did not stop.
    mImg->sprite = mSOff;
    if (Text* text = mTextName.get()) text->object().setActive(false);
}

void GS33Item::showCount(int seconds) {
    if (Text* text = mTextName.get()) {
        text->text = std::to_string(seconds);
        text->object().setActive(true);
    }
}

void GS33::start() {
    mBroken = true;
    if (!needAtLeast(*this, "arrItem", arrItem, 1)) return;
    for (std::size_t i = 0; i < arrItem.size(); ++i)
        if (!templateEntry(*this, "arrItem", arrItem, static_cast<long long>(i))) return;
    mBroken = false;
}

void GS33::update(float) {
    if (!playing()) return;
    if (allOn()) reportWin();
}

bool GS33::allOn() const {
    if (mBroken) return false;
    for (const Handle<GS33Item>& item : arrItem)
        if (!item || !item->isActive) return false;
    return true;
}

} // namespace qv
