/*
 * Shows each dial's value as a word: the value picks from one shared list, and the dial's own text
 * displays it.
 */
#include "levels/logic/dials/gs31.h"

namespace qv {

void GS31::onDestroy() {
    DialRow::onDestroy();
    arrString.clear();
    arrText.clear();
}

// False when the word is missing.
bool GS31::showFace(std::size_t i) {
    const std::string* face = templateEntry(*this, "arrString", arrString, arrValue[i]);
    return face && showText(*this, "arrText", arrText, i, *face);
}

void GS31::checkFaces() const {
    needAtLeast(*this, "arrString", arrString, 1);
    needAtLeast(*this, "arrText", arrText, arrValue.size());
}

} // namespace qv
