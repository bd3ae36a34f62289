#include "levels/logic/press_order/gs48.h"

namespace qv {

void GS48::start() {
    needAtLeast(*this, "arrGO", arrGO, arrAnswer.size());
    reload();
}

void GS48::btnGames(int inB) {
    if (!playing()) return;
    // A wrong press is met with silence: the revealed objects simply vanish.
    if (countPress(arrAnswer, inC, inB) != OrderPress::Right) {
        reload();
        return;
    }
    Object* shown = templateEntry(*this, "arrGO", arrGO, inC - 1);
    if (!shown) return;
    shown->setActive(true);
    if (inC < static_cast<int>(arrAnswer.size())) buttonSound();
    else reportWin();
}

void GS48::onDestroy() {
    arrGO.clear();
    arrAnswer.clear();
}

void GS48::reload() {
    inC = 0;
    hideAll(arrGO);
}

} // namespace qv
