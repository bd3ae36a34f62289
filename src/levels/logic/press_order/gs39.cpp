#include "levels/logic/press_order/gs39.h"

namespace qv {

void GS39::start() {
    // One light per answer entry; fewer would leave a right press with no light to show it.
    needAtLeast(*this, "arrImg", arrImg, arrAnswer.size());
    inL = 0;
}

void GS39::btnGames(int inB) {
    if (!playing()) return;
    buttonSound();
    if (countPress(arrAnswer, inL, inB) != OrderPress::Right) {
        reload();
        return;
    }
    Image* light = templateEntry(*this, "arrImg", arrImg, inL - 1);
    if (!light) return;
    light->sprite = mSOn;
    if (inL == static_cast<int>(arrAnswer.size())) reportWin();
}

void GS39::reload() {
    inL = 0;
    setLook(arrImg, mSOff);
}

void GS39::onDestroy() {
    arrImg.clear();
    arrAnswer.clear();
}

} // namespace qv
