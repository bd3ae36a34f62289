#pragma once
// Level 46: nine digit cells in three equations, the cells of one picture sharing one number.
// The cells are a dial row of digits: a press counts its cell up, 9 back to 0, and the press
// after which every equation holds wins. There is no answer list: the equations are the answer.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS46 : public DialRow {
public:
    /// Cell i's text is entry i; nine entries.
    std::vector<Handle<Text>> arrText;
    /// The equations hold and the win has been reported.
    bool isWin = false;

    /// Every cell shows its start value; the button sound after the test, on presses that do not win.
    GS46() : DialRow({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}

    static void describe(TypeBuilder<GS46>& t) {
        describeRow(t);
        t.field("arrText", &GS46::arrText);
        t.handler("btnGames", &GS46::btnGames);
    }

    /// Bound to the button of cell inB; nothing once the equations have held.
    void btnGames(int inB);
    void onDestroy() override;

    /// Cells 0, 1, 2, 5, 8 share one number and 3, 4, 6 another, and
    /// c0 + c1 = 10, c2 * c3 + c4 = 12, c5 * c6 - c7 * c8 = 5.
    static bool equationsHold(const std::vector<int>& c);

private:
    int faceCount() const override { return kDigitFaces; }
    bool showFace(std::size_t i) override { return showText(*this, "arrText", arrText, i, cellLabel(arrValue[i])); }
    bool solved() const override { return equationsHold(arrValue); }
    /// The equations need nine cells, each with its text; no answer list.
    void checkSolution() const override;
    void checkFaces() const override;
};

} // namespace qv
