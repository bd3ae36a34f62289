#pragma once
// A piece that tours a list of waypoints by position tweens, one leg at a time: each leg's
// completion method asks for the next leg, and the tour is over when the list is used up.
//
//   void move() { if (!nextLeg(*this, mRT->anchoredPosition(), arrPosTo, inL, 600, &GS57::move)) inL = 100; }
#include "levels/toolkit/level_tweens.h"
#include <vector>

namespace qv {

/// Starts the leg from `from` (where the piece stands) to waypoints[next] on `level`'s
/// tweens (board units, `speed` board units per second) with `onArrive` as its completion,
/// and moves `next` on by one. Returns false, and starts nothing, once `next` is past the
/// last waypoint (or below the first).
template <class C>
bool nextLeg(C& level, Vec2 from, const std::vector<Vec2>& waypoints, int& next, float speed, void (C::*onArrive)()) {
    if (next < 0 || static_cast<std::size_t>(next) >= waypoints.size()) return false;
    moveTween(level, {from, waypoints[static_cast<std::size_t>(next)], speed}, onArrive);
    ++next;
    return true;
}

} // namespace qv
