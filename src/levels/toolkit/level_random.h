#pragma once
// Random choices of the levels, from the world's one seeded generator, so a run with the
// same seed plays the same.
#include "platform/engine/math.h"

namespace qv {

class World;

/// An integer from `low` to `high` with `high` excluded (one of n entries: 0 to n - 1).
/// An empty range, or a world without a generator, is a set-up fault: it is logged as an
/// error and `low` is returned, so the level goes on.
int randomInt(const World& world, int low, int high);

/// A real from `low` to `high`, both included. `low` above `high`, or a world without a
/// generator, is logged as an error and `low` is returned.
float randomReal(const World& world, float low, float high);

} // namespace qv
