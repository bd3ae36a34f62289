#pragma once
// Level 47: a number pyramid of ten cells, each above the bottom row the sum of the two below
// it. Some cells are given; the open ones show "?" and are a dial row of digits: a press
// counts one up, from 0 on its first press, 9 back to 0. The press after which no cell is
// open and every sum holds wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS47 : public DialRow {
public:
    /// Cell i's text is entry i; ten entries. Rows from the bottom: 0-3, 4-6, 7-8, 9.
    std::vector<Handle<Text>> arrText;
    /// Whether the player may change cell i.
    std::vector<bool> arrIsActive;

    /// Every cell shows its given number or "?"; the button sound after the test, on presses that do not win.
    GS47() : DialRow({.drawnAtStart = true, .sound = DialSound::UnlessWon}) {}

    static void describe(TypeBuilder<GS47>& t) {
        describeRow(t);
        t.field("arrText", &GS47::arrText);
        t.field("arrIsActive", std::function<bool(GS47&, const nlohmann::json&, FieldContext&)>(&GS47::readIsActive));
        t.handler("btnGames", &GS47::btnGames);
    }

    /// Checks the ten cells, their texts and flags, and shows every cell. Given numbers may be
    /// above 9 and open cells hold a negative mark, so the values are not held to the digits.
    void start() override;
    /// Bound to the button of cell inB; a cell the player may not change ignores it, silently.
    void btnGames(int inB);
    void onDestroy() override;

    /// No cell is open and every cell above the bottom row is the sum of the two below it.
    static bool pyramidHolds(const std::vector<int>& c);

private:
    int faceCount() const override { return kDigitFaces; }
    bool showFace(std::size_t i) override { return showText(*this, "arrText", arrText, i, cellLabel(arrValue[i])); }
    bool solved() const override { return pyramidHolds(arrValue); }
    /// A list of flags, read entry by entry (a list of bool has no element to parse into).
    static bool readIsActive(GS47& level, const nlohmann::json& j, FieldContext& ctx);
};

} // namespace qv
