#pragma once
// Random choices of the levels, from the world's one seeded generator, so a run with the
// same seed plays the same.
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace qv {

/// An integer from `low` to `high` with `high` excluded (one of n entries: 0 to n - 1);
/// `low` when the range is empty or the world has no generator.
inline int randomInt(const World& world, int low, int high) {
    Random* random = world.system<Random>();
    return random ? random->range(low, high) : low;
}

/// A real from `low` to `high`, both included; `low` when the world has no generator.
inline float randomReal(const World& world, float low, float high) {
    Random* random = world.system<Random>();
    return random ? random->range(low, high) : low;
}

} // namespace qv
