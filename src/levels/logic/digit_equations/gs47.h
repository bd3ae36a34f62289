#pragma once
// Level 47: a number pyramid of ten cells, each above the bottom row the sum of the two below
// it. Some cells are given; the open ones show "?" and count up from 0 when pressed. The press
// after which no cell is open and every sum holds wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS47 : public Component {
public:
    /// Cell i's text is entry i; ten entries. Rows from the bottom: 0-3, 4-6, 7-8, 9.
    std::vector<Handle<Text>> arrText;
    /// The cells' values: the given numbers, and a negative mark for each open cell.
    std::vector<int> arrValue;
    /// Whether the player may change cell i.
    std::vector<bool> arrIsActive;

    static void describe(TypeBuilder<GS47>& t) {
        t.field("arrText", &GS47::arrText).field("arrValue", &GS47::arrValue);
        t.field("arrIsActive", std::function<bool(GS47&, const nlohmann::json&, FieldContext&)>(&GS47::readIsActive));
        t.handler("btnGames", &GS47::btnGames);
    }

    void start() override;
    /// Bound to the button of cell inB.
    void btnGames(int inB);
    void onDestroy() override;

    /// No cell is open and every cell above the bottom row is the sum of the two below it.
    static bool pyramidHolds(const std::vector<int>& c);

private:
    /// A list of flags, read entry by entry (a list of bool has no element to parse into).
    static bool readIsActive(GS47& level, const nlohmann::json& j, FieldContext& ctx);
};

} // namespace qv
