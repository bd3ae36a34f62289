#include "levels/logic/press_order/gs30.h"

namespace qv {

void GS30::start() {
    reloadData();
    const int buttons = static_cast<int>(arrValue.size());
    // Every button needs a meaning of its own, and there are only four.
    if (!needInRange(*this, "the count of arrValue", buttons, 0, kMeanings)) {
        mBroken = true;
        return;
    }
    // One shuffle deals each button a different meaning: a fresh arrangement each visit.
    arrValue = shuffledOrder(world(), buttons);
    // A meaning no button has would make its step unreachable; a step with no mark, unseen.
    needAllInRange(*this, "arrAnswer", arrAnswer, 0, buttons - 1);
    needAtLeast(*this, "arrAnswer", arrAnswer, arrObj.size());
}

void GS30::btnGames(int inB) {
    if (!playing() || mBroken) return;
    if (inI >= static_cast<int>(arrObj.size())) return;
    const int* meaning = templateEntry(*this, "arrValue", arrValue, inB);
    if (!meaning) return;
    if (countPress(arrAnswer, inI, *meaning) != OrderPress::Right) {
        buttonSound();
        reloadData();
        return;
    }
    if (Object* mark = templateEntry(*this, "arrObj", arrObj, inI - 1)) mark->setActive(true);
    if (inI < static_cast<int>(arrObj.size()))
        levelSound0();
    else
        reportWin();
}

void GS30::reloadData() {
    inI = 0;
    hideAll(arrObj);
}

void GS30::onDestroy() {
    arrObj.clear();
    arrAnswer.clear();
    arrValue.clear();
}

} // namespace qv
