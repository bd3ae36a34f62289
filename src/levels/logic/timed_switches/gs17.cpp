#include "levels/logic/timed_switches/gs17.h"

namespace qv {

void GS17Eye::start() {
    mImg = object().getComponent<Image>();
    isUpdateEye = false;
    timeUpdate = 0;
    inS = 0;
    inE = 0;
    // A run ends when its count of blinks is reached; with none to reach, or no picture to
    // show, it would go on for ever, so such an eye is refused.
    const bool pictures = needAtLeast(*this, "arrS", arrS, 1);
    const bool blinks = needInRange(*this, "numE", numE, 1, 1000);
    mBroken = !pictures || !blinks;
}

void GS17Eye::btnEye() {
    if (!playing() || isUpdateEye || mBroken) return;
    inS = 0;
    inE = 0;
    timeUpdate = 0;
    isUpdateEye = true;
}

void GS17Eye::update(float dt) {
    if (!isUpdateEye) return;
    timeUpdate -= dt;
    if (timeUpdate >= 0) return;
    timeUpdate += kPictureSeconds;
    const Sprite* picture = templateEntry(*this, "arrS", arrS, inS);
    if (!picture) {
        // The list changed under a running blink: stop rather than read past its end.
        isUpdateEye = false;
        return;
    }
    if (mImg) mImg->sprite = *picture;
    ++inS;
    if (inS >= static_cast<int>(arrS.size())) {
        inS = 0;
        ++inE;
        if (inE >= numE) {
            isUpdateEye = false;
            inE = 0;
        }
    }
}

} // namespace qv
