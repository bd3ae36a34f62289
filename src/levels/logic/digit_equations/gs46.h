#pragma once
// Level 46: nine digit cells in three equations, the cells of one picture sharing one number.
// A press counts its cell up; the press after which every equation holds wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS46 : public Component {
public:
    /// Cell i's text is entry i; nine entries.
    std::vector<Handle<Text>> arrText;
    /// The nine cells' values, 0 to 9; the template's entries are the start values.
    std::vector<int> arrValue;
    /// The equations hold and the win has been reported.
    bool isWin = false;

    static void describe(TypeBuilder<GS46>& t) {
        t.field("arrText", &GS46::arrText).field("arrValue", &GS46::arrValue);
        t.handler("btnGames", &GS46::btnGames);
    }

    void start() override;
    /// Bound to the button of cell inB.
    void btnGames(int inB);
    void onDestroy() override;

    /// Cells 0, 1, 2, 5, 8 share one number and 3, 4, 6 another, and
    /// c0 + c1 = 10, c2 * c3 + c4 = 12, c5 * c6 - c7 * c8 = 5.
    static bool equationsHold(const std::vector<int>& c);
};

} // namespace qv
