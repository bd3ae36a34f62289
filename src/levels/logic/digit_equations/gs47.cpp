#include "levels/logic/digit_equations/gs47.h"
#include <algorithm>

namespace qv {

namespace {
constexpr std::size_t kCells = 10;
}

void GS47::start() {
    // The sums stand in for an answer list, and the given numbers are no digits (15, 30) nor
    // the open cells' marks: the row's own start-up checks do not apply.
    if (!needAtLeast(*this, "arrValue", arrValue, kCells) || !needAtLeast(*this, "arrText", arrText, kCells) ||
        !needAtLeast(*this, "arrIsActive", arrIsActive, kCells)) {
        refuse("the ten cells are not all there");
        return;
    }
    drawRow();
}

void GS47::btnGames(int inB) {
    if (!playing()) return;
    std::optional<std::size_t> cell = templateIndex(*this, "arrIsActive", inB, arrIsActive.size());
    if (!cell || !arrIsActive[*cell]) return;
    DialRow::btnGames(inB);
}

void GS47::onDestroy() {
    DialRow::onDestroy();
    arrText.clear();
    arrIsActive.clear();
}

bool GS47::readIsActive(GS47& level, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list");
    level.arrIsActive.clear();
    for (const nlohmann::json& entry : j) {
        bool changeable = false;
        if (!parseField(entry, changeable, ctx)) return false;
        level.arrIsActive.push_back(changeable);
    }
    return true;
}

bool GS47::pyramidHolds(const std::vector<int>& c) {
    if (c.size() < kCells) return false;
    // An open cell's mark is no number: "?" never makes a sum come out right.
    if (std::any_of(c.begin(), c.begin() + kCells, [](int v) { return v < 0; })) return false;
    return c[4] == c[0] + c[1] && c[5] == c[1] + c[2] && c[6] == c[2] + c[3] && c[7] == c[4] + c[5] &&
           c[8] == c[5] + c[6] && c[9] == c[7] + c[8];
}

} // namespace qv
