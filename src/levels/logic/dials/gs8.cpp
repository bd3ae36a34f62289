/*
 * Shows each dial's value as a picture: the value picks a sprite from one shared list, and the
 * dial's own image displays it.
 */
#include "levels/logic/dials/gs8.h"

namespace qv {

void GS8::onDestroy() {
    DialRow::onDestroy();
    arrS.clear();
    arrImg.clear();
}

bool GS8::showFace(std::size_t i) {
    const Sprite* face = templateEntry(*this, "arrS", arrS, arrValue[i]);
    return face && showSprite(*this, "arrImg", arrImg, i, *face);
}

void GS8::checkFaces() const {
    needAtLeast(*this, "arrS", arrS, 1);
    needAtLeast(*this, "arrImg", arrImg, arrValue.size());
}

} // namespace qv
