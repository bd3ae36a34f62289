/*
 * Each press writes its button number into arrValue at inL and shows the light of the same index;
 * the press that fills the last place has the code compared with arrAnswer, and a mismatch
 * schedules reload().
 */
#include "levels/logic/press_order/gs43.h"

namespace qv {

void GS43::start() {
    needAtLeast(*this, "arrValue", arrValue, arrLight.size());
    needAtLeast(*this, "arrAnswer", arrAnswer, arrLight.size());
    reload();
}

void GS43::btnGames(int inB) {
    if (!playing()) return;
    // A complete code waits for its verdict's reset; presses until then are not entered.
    if (inL >= codeLength()) return;
    int* entered = templateEntry(*this, "arrValue", arrValue, inL);
    Object* light = templateEntry(*this, "arrLight", arrLight, inL);
    if (!entered || !light) return;
    *entered = inB;
    light->setActive(true);
    ++inL;
    if (inL < codeLength()) {
        buttonSound();
        return;
    }
    // arrValue may be longer than the code, so only its first codeLength() entries are judged:
    // with 4 lights and 6 values, entries 0 to 3.
    const std::vector<int> code(arrValue.begin(), arrValue.begin() + codeLength());
    if (showsAnswer(code, arrAnswer)) {
        reportWin();
        return;
    }
    buttonSound();
    invoke("reload", 1.0f);
}

void GS43::reload() {
    inL = 0;
    hideAll(arrLight);
}

void GS43::onDestroy() {
    arrLight.clear();
    arrValue.clear();
    arrAnswer.clear();
}

} // namespace qv
