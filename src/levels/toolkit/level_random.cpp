/*
 * Draws numbers, orders and points for levels. The generator helper prefers the board's level
 * stream and falls back to the world's Random; the shuffles and distinct draws go through
 * randomInt, swapping entries of a list that starts as 0 to n - 1. Bad ranges and counts are
 * logged and answered with a fallback, so callers need no error path. Changing the number or order
 * of draws changes what later calls get from the same seed.
 */
#include "levels/toolkit/level_random.h"
#include "core/game_broad.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include <numeric>
#include <utility>

namespace qv {

namespace {

Random* generator(const World& world, const char* what) {
    if (GameBroad* board = GameBroad::mGB.get()) return &board->levelRandom();
    Random* random = world.system<Random>();
    if (!random) log::error(std::string(what) + ": this world has no random generator; the lower bound is used");
    return random;
}

std::vector<int> inOrder(int n) {
    // A negative n is raised to 0 first, since the cast would turn it into a huge size.
    std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

int randomInt(const World& world, int low, int high) {
    Random* random = generator(world, "randomInt");
    if (!random) return low;
    // Returns before the generator is used, so an empty range takes no draw from the stream.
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
    // Equal bounds pass here, unlike in randomInt, because high itself can be drawn.
    if (high < low) {
        log::error("randomReal(" + std::to_string(low) + ", " + std::to_string(high) +
                   "): the bounds are reversed; the lower bound is used");
        return low;
    }
    return random->range(low, high);
}

// Fisher-Yates, drawn through randomInt so the order depends on the seed alone.
std::vector<int> shuffledOrder(const World& world, int n) {
    std::vector<int> order = inOrder(n);
    // The bound i + 1 lets an entry swap with itself and stay. For n = 3 the draws are from 0 to
    // 2, then from 0 to 1.
    for (int i = n - 1; i > 0; --i) std::swap(order[i], order[randomInt(world, 0, i + 1)]);
    return order;
}

// Sattolo's variant of the shuffle: each entry swaps with one strictly before it, which
// makes one cycle through all entries, so none stays put.
std::vector<int> orderNoneInPlace(const World& world, int n) {
    std::vector<int> order = inOrder(n);
    if (n < 2) {
        log::error("a shuffle with nothing in place needs at least 2 entries, not " + std::to_string(n) +
                   "; the order is kept");
        return order;
    }
    // The bound is i, not i + 1. For n = 3, draws of 0 and 0 turn 0 1 2 into 2 1 0 and then 1 2 0,
    // with no number at its own index.
    for (int i = n - 1; i > 0; --i) std::swap(order[i], order[randomInt(world, 0, i)]);
    return order;
}

// A partial shuffle: the first k places of a shuffled 0..n-1.
std::vector<int> distinctDraws(const World& world, int k, int n) {
    std::vector<int> pool = inOrder(n);
    if (k > n) {
        log::error("asked for " + std::to_string(k) + " different draws from " + std::to_string(n) +
                   " numbers; all " + std::to_string(std::max(n, 0)) + " are given");
        k = n;
    }
    // A negative k, asked for or taken over from n, becomes 0 and gives an empty list.
    k = std::max(k, 0);
    // Place i takes an entry from i onwards, so places already filled are not touched again and no
    // number comes twice.
    for (int i = 0; i < k; ++i) std::swap(pool[i], pool[randomInt(world, i, n)]);
    pool.resize(static_cast<std::size_t>(k));
    return pool;
}

Vec2 drawFartherThan(Vec2 from, float distance, const std::function<Vec2()>& draw, int tries) {
    Vec2 farthest = from;
    // Lies below any real distance, so the first point drawn becomes the farthest even when it
    // equals from.
    float best = -1;
    for (int i = 0; i < std::max(tries, 1); ++i) {
        Vec2 p = draw();
        float d = Vec2::distance(p, from);
        if (d > distance) return p;
        if (d > best) {
            best = d;
            farthest = p;
        }
    }
    log::warn("no point drawn in " + std::to_string(std::max(tries, 1)) + " tries lies farther than " +
              std::to_string(distance) + " from (" + std::to_string(from.x) + ", " + std::to_string(from.y) +
              "); the farthest, at " + std::to_string(best) + ", is used");
    return farthest;
}

} // namespace qv
