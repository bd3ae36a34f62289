/*
 * Supplies the pattern toggle and a stricter size check to the board in GS50, whose start() and
 * btnGames() call them.
 */
#include "levels/logic/toggle_grids/gs51.h"
#include <cmath>

namespace qv {

const std::vector<Cell> GS51::kScramble = {{1, 1}, {2, 2}, {3, 3}, {1, 3}};

void GS51::changeVector(Cell c) {
    // Offsets are rounded before the cast, which alone would cut 0.9999 to 0.
    for (Vec2 offset : arrPosActive)
        flip(c + Cell{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y))});
}

void GS51::onDestroy() {
    GS50::onDestroy();
    arrPosActive.clear();
}

bool GS51::boardFits() {
    if (!GS50::boardFits()) return false;
    // The scramble reaches column 3 and row 3.
    return needInRange(*this, "inX", inX, 4, 64) && needInRange(*this, "inY", inY, 4, 64);
}

} // namespace qv
