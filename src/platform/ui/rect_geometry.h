#pragma once
// Geometry of an object's rectangle: its extent in its own local space, its corners on
// the canvas and whether it contains a canvas point, for any rotation, scale and nesting.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include <array>

namespace qv {

/// An axis-aligned box in some space (min: bottom-left, max: top-right).
struct Box {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// The rectangle in its own local space: the pivot is the origin, one unit is one of its own units.
Box localBox(const Object& object);
/// The four corners on the canvas in reference pixels: bottom-left, top-left, top-right, bottom-right.
std::array<Vec2, 4> canvasCorners(const Object& object);
/// The rectangle of `object` as seen in `space`'s local space: the bounding box of its corners.
Box boxIn(const Object& object, const Object& space);
/// Whether a canvas point lies inside the (possibly rotated, scaled, nested) rectangle, edges
/// included. A rectangle squashed to nothing by a zero scale contains no point.
bool rectContains(const Object& object, Vec2 canvas);

} // namespace qv
