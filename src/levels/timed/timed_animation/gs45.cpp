/*
 * Animates a flip by setting the rectangle's width from one clock, mTimeUpdate. A press sets the
 * clock to mTimeExits; update() runs it down to 0, swaps the sprite, then runs it back up. Presses
 * are dropped until isActive is true again.
 */
#include "levels/timed/timed_animation/gs45.h"
#include <string>

namespace qv {

void GS45Image::describe(TypeBuilder<GS45Image>& t) {
    t.field("mSp0", &GS45Image::mSp0).field("mSp1", &GS45Image::mSp1).field("mTimeExits", &GS45Image::mTimeExits);
    t.handler("btnGames", &GS45Image::btnGames);
}

void GS45Image::start() {
    isActive = true;
    isScaleSmall = true;
    inS = 1;
    mRT = &object();
    mImg = object().getComponent<Image>();
    mSize = mRT->sizeDelta();
    // The width is time x full width / mTimeExits: a half of no length would divide by 0.
    if (!(mTimeExits > 0)) templateFault(*this, "mTimeExits is " + std::to_string(mTimeExits) + ", above 0 needed");
}

void GS45Image::btnGames() {
    if (!playing() || !isActive || !(mTimeExits > 0)) return;
    isActive = false;
    isScaleSmall = true;
    mTimeUpdate = mTimeExits;
}

void GS45Image::update(float dt) {
    if (isActive) return;
    if (isScaleSmall) {
        mTimeUpdate -= dt;
        if (mTimeUpdate < 0) {
            mTimeUpdate = 0;
            isScaleSmall = false;
            if (mImg) mImg->sprite = inS == 1 ? mSp1 : mSp0;
            inS = inS == 1 ? 0 : 1;
        } else {
            // With mTimeExits 0.5 and a full width of 200, 0.2 s left gives a width of 80.
            setWidth(mTimeUpdate * mSize.x / mTimeExits);
        }
        return;
    }
    mTimeUpdate += dt;
    if (mTimeUpdate > mTimeExits) {
        // The clock has passed mTimeExits, so the formula would overshoot; the stored size is set
        // instead.
        mRT->setSizeDelta(mSize);
        isActive = true;
    } else {
        setWidth(mTimeUpdate * mSize.x / mTimeExits);
    }
}

void GS45Image::setWidth(float width) { mRT->setSizeDelta({width, mSize.y}); }

} // namespace qv
