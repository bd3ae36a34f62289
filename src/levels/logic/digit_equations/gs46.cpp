#include "levels/logic/digit_equations/gs46.h"

namespace qv {

namespace {
constexpr std::size_t kCells = 9;
}

void GS46::start() {
    if (!needAtLeast(*this, "arrValue", arrValue, kCells)) return;
    needAtLeast(*this, "arrText", arrText, kCells);
    needAllInRange(*this, "arrValue", arrValue, 0, kDigitFaces - 1);
    for (std::size_t i = 0; i < arrText.size() && i < arrValue.size(); ++i)
        if (Text* text = arrText[i].get()) text->text = cellLabel(arrValue[i]);
}

void GS46::btnGames(int inB) {
    if (!playing() || isWin) return;
    if (!countCellUp(*this, arrValue, arrText, inB)) return;
    if (arrValue.size() >= kCells && equationsHold(arrValue)) {
        isWin = true;
        reportWin();
    } else {
        buttonSound();
    }
}

void GS46::onDestroy() {
    arrText.clear();
    arrValue.clear();
}

bool GS46::equationsHold(const std::vector<int>& c) {
    if (c.size() < kCells) return false;
    const bool shareFirst = c[0] == c[1] && c[1] == c[2] && c[2] == c[5] && c[5] == c[8];
    const bool shareSecond = c[3] == c[4] && c[4] == c[6];
    return shareFirst && shareSecond && c[0] + c[1] == 10 && c[2] * c[3] + c[4] == 12 && c[5] * c[6] - c[7] * c[8] == 5;
}

} // namespace qv
