#pragma once
// Places the active children of its object in a grid of equal cells, left to right and
// top to bottom from the top-left corner of the object's rectangle.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
#include <vector>

namespace qv {

class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};  ///< width and height of a cell, in this object's units
    Vec2 spacing{0, 0};       ///< gap between columns (x) and between rows (y)
    int columns = 1;          ///< cells per row, at least 1
    Vec2 padding{0, 0};       ///< left and top margin inside the rectangle
    /// Sets this object's height to fit the rows (top padding, the rows and their gaps, and the
    /// top padding again below), so that a scroll view's content grows with its children.
    bool fitHeight = false;

    /// Lays the children out now: each active child gets top-left anchors, the cell's size and
    /// the anchored position that puts its rectangle on its cell (its pivot, scale and rotation
    /// are kept). Inactive and destroyed children are skipped and take no cell.
    void layout();
    /// Lays out again only when the children (added, removed, reordered, shown or hidden) or
    /// the settings above changed since the last layout; cheap enough to call every frame.
    /// Returns whether it laid out.
    bool layoutIfChanged();
    /// Height that fits `count` children with the current settings.
    float heightFor(int count) const;

    void start() override { layout(); }
    void update(float) override { layoutIfChanged(); }
    static void describe(TypeBuilder<GridLayout>& t);

private:
    struct Seen {
        Handle<Object> child;
        bool active;
    };
    bool changed() const;
    struct Settings {
        Vec2 cellSize, spacing, padding;
        int columns = 0;
        bool fitHeight = false;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() const { return {cellSize, spacing, padding, columns, fitHeight}; }
    std::vector<Seen> seen_;
    Settings laidOutWith_;
    bool laidOut_ = false;
};

} // namespace qv
