#include "levels/logic/press_order/gs20.h"

namespace qv {

void GS20::start() {
    // The win comes after as many right presses as there are images, so the answer must name
    // one press per image.
    needSameLength(*this, "arrAnswer", arrAnswer, "arrImage", arrImage);
    inL = 0;
}

void GS20::btnGames(int inB) {
    if (!playing() || isReload.pending()) return;
    Image* image = templateEntry(*this, "arrImage", arrImage, inB);
    if (!image) return;
    image->sprite = mSOn;
    if (countPress(arrAnswer, inL, inB) == OrderPress::Right) {
        if (inL >= static_cast<int>(arrImage.size())) {
            reportWin();
            return;
        }
    } else {
        isReload.schedule(*this, "reloadGames", 0.4f);
    }
    buttonSound();
}

void GS20::reloadGames() {
    isReload.ran();
    inL = 0;
    setLook(arrImage, mSOff);
}

void GS20::onDestroy() {
    arrAnswer.clear();
    arrImage.clear();
}

} // namespace qv
