/*
 * Works out which part of the unit square a fill leaves visible and emits it as triangles.
 * fillTriangles first asks fillRect for a single rectangle and splits that into two triangles;
 * only a partial radial fill goes on to the fan in addRadial.
 */
#include "platform/render/fill_shape.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

// Two triangles sharing the lo-hi diagonal, both counter-clockwise.
static void addQuad(Vec2 lo, Vec2 hi, std::vector<Vec2>& out) {
    out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the unit square.
static Vec2 edgePoint(float degrees) {
    float rad = degrees * float(std::numbers::pi) / 180.f;
    Vec2 dir{std::cos(rad), std::sin(rad)};
    // Stretches the larger component to 0.5. For a unit vector that component is at least about
    // 0.707, so the division is sound; 45 degrees gives (1, 1).
    float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return Vec2{0.5f, 0.5f} + dir * reach;
}

static void addRadial(float amount, int origin, bool clockwise, std::vector<Vec2>& out) {
    // Origins are edge midpoints: bottom, right, top, left.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[origin < 0 || origin > 3 ? 0 : origin];
    float sign = clockwise ? -1.f : 1.f;
    float sweep = amount * 360.f;
    // The fan needs a vertex at every corner it passes, or its edges would cut the corners off.
    std::vector<float> offsets{0};
    // Starts are multiples of 90 degrees, so corners lie at these offsets in either direction. An
    // amount of 0.25 sweeps 90 and yields offsets 0, 45, 90: two triangles. The strict test avoids
    // an empty triangle when the sweep ends on a corner.
    for (float corner : {45.f, 135.f, 225.f, 315.f})
        if (corner < sweep) offsets.push_back(corner);
    offsets.push_back(sweep);
    const Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < offsets.size(); ++i)
        out.insert(out.end(), {centre, edgePoint(start + sign * offsets[i]), edgePoint(start + sign * offsets[i + 1])});
}

bool fillRect(FillMethod method, float amount, int origin, Vec2& lo, Vec2& hi) {
    lo = {0, 0};
    hi = {1, 1};
    if (method == FillMethod::None) return true;
    amount = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
    if (amount <= 0) return false;
    switch (method) {
    case FillMethod::Horizontal:
        // An amount of 0.25 leaves x from 0.75 to 1 for origin 1, and from 0 to 0.25 for any
        // other.
        if (origin == 1) lo.x = 1 - amount;
        else hi.x = amount;
        return true;
    case FillMethod::Vertical:
        if (origin == 1) lo.y = 1 - amount;
        else hi.y = amount;
        return true;
    case FillMethod::Radial:
        return amount >= 1;
    case FillMethod::None:
        break;
    }
    return true;
}

void fillTriangles(FillMethod method, float amount, int origin, bool clockwise, std::vector<Vec2>& out) {
    out.clear();
    amount = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
    Vec2 lo, hi;
    // A false result means either empty or partly radial; the amount test tells them apart, and an
    // empty fill leaves `out` empty.
    if (fillRect(method, amount, origin, lo, hi)) addQuad(lo, hi, out);
    else if (method == FillMethod::Radial && amount > 0) addRadial(amount, origin, clockwise, out);
}

} // namespace qv
