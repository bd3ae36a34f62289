#pragma once
// Checks of polygon point lists before they reach Box2D, which asserts on bad ones.
#include "platform/engine/math.h"
#include <string>
#include <vector>

namespace qv {

/// Box2D's limit on the corners of one polygon.
constexpr size_t kMaxPolygonPoints = 8;

/// Empty when `points` (3 to 8 of them, in either winding) make a convex polygon in which
/// every corner stands at least `minDistance` off the line of every edge it is not on (so
/// no corner is repeated and no three are in line); else why not, in a sentence.
std::string convexPolygonProblem(const std::vector<Vec2>& points, float minDistance);

} // namespace qv
