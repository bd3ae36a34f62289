/*
 * Turns a template's vectors into grid cells, going on past a bad entry so that one call logs each
 * fault in the list.
 */
#include "levels/toolkit/grid_steps.h"
#include "levels/toolkit/template_checks.h"
#include <cmath>
#include <string>

namespace qv {

namespace {
/// Steps longer than this lie off every board a level can have.
constexpr float kLongest = 64;
}

std::optional<std::vector<Cell>> wholeSteps(const Component& owner, const char* list, const std::vector<Vec2>& steps,
                                            ZeroStep zero) {
    std::vector<Cell> cells;
    bool ok = true;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Vec2 s = steps[i];
        const std::string name = std::string(list) + "[" + std::to_string(i) + "]";
        // NaN fails too, as it never equals its own rounding, and what passes fits the int casts
        // below: (64, -1) is taken, (0.5, 0) and (65, 0) are not.
        if (std::fabs(s.x) > kLongest || std::fabs(s.y) > kLongest || s.x != std::round(s.x) || s.y != std::round(s.y)) {
            templateFault(owner, name + " is not a whole step of at most 64 cells");
            ok = false;
            continue;
        }
        const Cell c{static_cast<int>(s.x), static_cast<int>(s.y)};
        if (zero == ZeroStep::Refused && c == Cell{0, 0}) {
            templateFault(owner, name + " is (0, 0), a step that never leaves its cell");
            ok = false;
            continue;
        }
        cells.push_back(c);
    }
    // One bad entry voids the whole list; an empty list gives an empty result, not nothing.
    if (!ok) return std::nullopt;
    return cells;
}

} // namespace qv
