/*
 * Runs presses through the dial row, with equations as its win test, and latches isWin once a
 * press ends play.
 */
#include "levels/logic/digit_equations/gs46.h"

namespace qv {

namespace {
constexpr std::size_t kCells = 9;
}

void GS46::checkSolution() const { needAtLeast(*this, "arrValue", arrValue, kCells); }

void GS46::checkFaces() const { needAtLeast(*this, "arrText", arrText, kCells); }

void GS46::btnGames(int inB) {
    if (isWin || !playing()) return;
    DialRow::btnGames(inB);
    // Played until now, so only this press's win can have ended play.
    isWin = !playing();
}

void GS46::onDestroy() {
    DialRow::onDestroy();
    arrText.clear();
}

// Only one set of digits passes: 5 + 5 = 10 makes the first number 5, 5 * 2 + 2 = 12 makes the
// second 2, and 5 * 2 - 1 * 5 = 5 leaves c[7] as 1.
bool GS46::equationsHold(const std::vector<int>& c) {
    if (c.size() < kCells) return false;
    const bool shareFirst = c[0] == c[1] && c[1] == c[2] && c[2] == c[5] && c[5] == c[8];
    const bool shareSecond = c[3] == c[4] && c[4] == c[6];
    return shareFirst && shareSecond && c[0] + c[1] == 10 && c[2] * c[3] + c[4] == 12 && c[5] * c[6] - c[7] * c[8] == 5;
}

} // namespace qv
