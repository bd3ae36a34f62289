#include "levels/toolkit/level_random.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace qv {

namespace {

Random* generator(const World& world, const char* what) {
    Random* random = world.system<Random>();
    if (!random) log::error(std::string(what) + ": this world has no random generator; the lower bound is used");
    return random;
}

} // namespace

int randomInt(const World& world, int low, int high) {
    Random* random = generator(world, "randomInt");
    if (!random) return low;
    if (high <= low) {
        log::error("randomInt(" + std::to_string(low) + ", " + std::to_string(high) +
                   "): the range is empty (a list with no entries?); the lower bound is used");
        return low;
    }
    return random->range(low, high);
}

float randomReal(const World& world, float low, float high) {
    Random* random = generator(world, "randomReal");
    if (!random) return low;
    if (high < low) {
        log::error("randomReal(" + std::to_string(low) + ", " + std::to_string(high) +
                   "): the bounds are reversed; the lower bound is used");
        return low;
    }
    return random->range(low, high);
}

} // namespace qv
