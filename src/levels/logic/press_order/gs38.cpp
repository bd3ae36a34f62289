#include "levels/logic/press_order/gs38.h"

namespace qv {

void GS38::start() {
    // A picture for no progress and one for each right press.
    needAtLeast(*this, "arrSprite", arrSprite, arrAnswer.size() + 1);
    inLoad = 0;
}

void GS38::btnGames(int inB) {
    if (!playing()) return;
    buttonSound();
    switch (countPress(arrAnswer, inLoad, inB)) {
    case OrderPress::Right:
        break;
    case OrderPress::Wrong:
        inLoad = 0;
        break;
    case OrderPress::Complete:
        // The answer is all in: there is nothing left to judge, and the picture stays.
        return;
    }
    Image* picture = mImg.get();
    const Sprite* look = templateEntry(*this, "arrSprite", arrSprite, inLoad);
    if (picture && look) picture->sprite = *look;
}

} // namespace qv
