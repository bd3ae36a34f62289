#pragma once
// Level 51: level 50's light grid with a pattern toggle: a press flips the cells at the
// template's offsets from it, skipping those off the board, and the scramble is always the
// same four presses. Those lie up to column 3 and row 3, so a smaller board is refused: its
// scramble would lose the flips that fall off it and might leave a board with no way back.
#include "levels/logic/toggle_grids/gs50.h"
#include <vector>

namespace qv {

class GS51 : public GS50 {
public:
    /// The pattern, as offsets (dx, dy) from the pressed cell, applied in list order; the
    /// pressed cell flips only when (0, 0) is listed.
    std::vector<Vec2> arrPosActive;

    static void describe(TypeBuilder<GS51>& t) {
        describeGrid(t);
        t.field("arrPosActive", &GS51::arrPosActive);
    }

    void changeVector(Cell c) override;
    void onDestroy() override;

    /// The fixed scramble, in order.
    static const std::vector<Cell> kScramble;

protected:
    bool boardFits() override;
    std::vector<Cell> scrambleCells() override { return kScramble; }
};

} // namespace qv
