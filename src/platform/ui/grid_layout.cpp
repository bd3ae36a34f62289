/*
 * Assigns cells to children and works out the height they need. layout() does the placing and then
 * records the children it saw and the settings it used; layoutIfChanged() compares that record
 * with the present state and skips the work when they agree. Anything new that affects the placing
 * therefore has to join Settings or Seen, or a change to it goes unnoticed.
 */
#include "platform/ui/grid_layout.h"
#include "platform/engine/object.h"
#include <algorithm>

namespace qv {

// Seven children in 3 columns need (7 + 2) / 3 = 3 rows; with cells 100 high, spacing 10 and
// padding 5 that is 10 + 300 + 20 = 330. With no children only the padding remains.
float GridLayout::heightFor(int count) const {
    int cols = std::max(columns, 1);
    int rows = count <= 0 ? 0 : (count + cols - 1) / cols;
    return padding.y * 2 + float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y;
}

void GridLayout::layout() {
    Object& self = object();
    // `columns` is a public field that code can set to 0, which would otherwise divide by zero
    // below.
    const int cols = std::max(columns, 1);
    seen_.clear();
    int index = 0;
    for (auto& owned : self.children()) {
        Object& child = *owned;
        if (child.destroyed()) continue;
        // Hidden children are recorded too, so that changed() notices when one is shown.
        seen_.push_back({Handle<Object>(&child), child.activeSelf()});
        if (!child.activeSelf()) continue;
        int col = index % cols, row = index / cols;
        ++index;
        // Cell's top-left corner relative to this rectangle's top-left corner (y down is negative).
        Vec2 cellTopLeft{padding.x + float(col) * (cellSize.x + spacing.x),
                         -(padding.y + float(row) * (cellSize.y + spacing.y))};
        RectFields r = child.rect();
        r.anchorMin = r.anchorMax = {0, 1};
        r.sizeDelta = cellSize;
        // The anchored position places the pivot, not the corner: a centred pivot in a 100 by 100
        // cell adds (50, -50).
        r.anchoredPosition = cellTopLeft + Vec2{r.pivot.x * cellSize.x, -(1 - r.pivot.y) * cellSize.y};
        if (!(r.anchorMin == child.rect().anchorMin && r.anchorMax == child.rect().anchorMax &&
              r.sizeDelta == child.rect().sizeDelta && r.anchoredPosition == child.rect().anchoredPosition))
            child.setRect(r);
    }
    if (fitHeight) {
        const RectFields& r = self.rect();
        // The part of the height that comes from the anchors. With a height of 500 and a sizeDelta
        // of -100 it is 600, so fitting 330 needs a sizeDelta of -270.
        float fromAnchors = self.size().y - r.sizeDelta.y;
        float wanted = heightFor(index) - fromAnchors;
        if (wanted != r.sizeDelta.y) self.setSizeDelta({r.sizeDelta.x, wanted});
    }
    laidOut_ = true;
    laidOutWith_ = settings();
}

bool GridLayout::changed() const {
    const auto& kids = object().children();
    size_t i = 0;
    for (auto& owned : kids) {
        if (owned->destroyed()) continue;
        // Compares by position, so a reordering shows up as a different child in the same place.
        if (i >= seen_.size() || seen_[i].child.get() != owned.get() || seen_[i].active != owned->activeSelf())
            return true;
        ++i;
    }
    // Fewer children than recorded means that some were removed from the end.
    return i != seen_.size();
}

bool GridLayout::layoutIfChanged() {
    if (laidOut_ && laidOutWith_ == settings() && !changed()) return false;
    layout();
    return true;
}

void GridLayout::describe(TypeBuilder<GridLayout>& t) {
    t.field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("columns", [](GridLayout& g, const nlohmann::json& j, FieldContext& ctx) {
            int v = 0;
            if (!parseField(j, v, ctx)) return false;
            // Refused before the assignment, so a bad template value leaves `columns` unchanged.
            if (v < 1) return ctx.fail("a grid has at least 1 column");
            g.columns = v;
            return true;
        })
        .field("padding", &GridLayout::padding)
        .field("fitHeight", &GridLayout::fitHeight);
}

} // namespace qv
