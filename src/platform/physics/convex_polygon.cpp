#include "platform/physics/convex_polygon.h"
#include <cmath>

namespace qv {

static float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::string convexPolygonProblem(const std::vector<Vec2>& points, float minDistance) {
    const size_t n = points.size();
    if (n < 3 || n > kMaxPolygonPoints) return "a polygon needs 3 to 8 points";
    for (Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "the points must be finite";
    float twiceArea = 0;
    for (size_t i = 0; i < n; ++i) twiceArea += cross(points[i], points[(i + 1) % n]);
    if (twiceArea == 0) return "the points enclose no area";
    const float winding = twiceArea > 0 ? 1.f : -1.f;
    // Every other corner strictly inside every edge: this rules out dents, crossings (a star
    // has edges with corners on both sides), repeated corners and corners in line.
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = points[i], edge = points[(i + 1) % n] - a;
        float length = edge.length();
        if (length <= minDistance || length == 0) return "two points are too close together";
        for (size_t k = 0; k < n; ++k) {
            if (k == i || k == (i + 1) % n) continue;
            float distance = winding * cross(edge, points[k] - a) / length;
            if (!(distance > minDistance)) return "the points do not make a convex polygon";
        }
    }
    return {};
}

} // namespace qv
