#include "platform/ui/rect_geometry.h"
#include <algorithm>
#include <cmath>

namespace qv {

Box localBox(const Object& object) {
    Vec2 size = object.size();
    Vec2 pivot = object.rect().pivot;
    return {-size.mul(pivot), size.mul(Vec2{1 - pivot.x, 1 - pivot.y})};
}

std::array<Vec2, 4> canvasCorners(const Object& object) {
    Box b = localBox(object);
    Affine m = object.localToCanvas();
    return {m.apply(b.min), m.apply({b.min.x, b.max.y}), m.apply(b.max), m.apply({b.max.x, b.min.y})};
}

Box boxIn(const Object& object, const Object& space) {
    Affine toSpace = space.localToCanvas().inverse() * object.localToCanvas();
    Box b = localBox(object);
    Vec2 corners[4] = {b.min, {b.min.x, b.max.y}, b.max, {b.max.x, b.min.y}};
    Box out{toSpace.apply(corners[0]), toSpace.apply(corners[0])};
    for (Vec2 c : corners) {
        Vec2 p = toSpace.apply(c);
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return out;
}

bool rectContains(const Object& object, Vec2 canvas) {
    Affine m = object.localToCanvas();
    // The inverse of a collapsed transform is meaningless, and such a rectangle covers nothing.
    if (std::fabs(m.determinant()) < 1e-9f) return false;
    // A tiny tolerance keeps points on an edge inside despite rounding in the inverse.
    Box b = localBox(object);
    Vec2 p = m.inverse().apply(canvas);
    const float eps = 1e-3f;
    return p.x >= b.min.x - eps && p.x <= b.max.x + eps && p.y >= b.min.y - eps && p.y <= b.max.y + eps;
}

} // namespace qv
