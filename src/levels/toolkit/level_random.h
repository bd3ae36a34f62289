#pragma once
// Random choices of the levels. A level on the board draws from its own stream, restarted
// from the run's seed (--seed) and the level number when it is placed, so one seed always
// plays one level the same way, whatever the adverts and particles draw (docs/levels.md).
// Off the board (a bare scene in a test) the world's generator is used.
//
// Every helper ends after a bounded number of draws: a "draw again until ..." of a level is
// written with one of these, never as an open loop.
#include "platform/engine/math.h"
#include <cstddef>
#include <functional>
#include <vector>

namespace qv {

class World;

/// An integer from `low` to `high` with `high` excluded (one of n entries: 0 to n - 1).
/// An empty range, or a world without a generator, is a set-up fault: it is logged as an
/// error and `low` is returned, so the level goes on.
int randomInt(const World& world, int low, int high);

/// A real from `low` to `high`, both included. `low` above `high`, or a world without a
/// generator, is logged as an error and `low` is returned.
float randomReal(const World& world, float low, float high);

/// 0 to n - 1 in random order (n - 1 draws; every order is as likely).
std::vector<int> shuffledOrder(const World& world, int n);

/// Rearranges `list` so that entry i is the one that stood at order[i].
template <class T>
void rearrange(std::vector<T>& list, const std::vector<int>& order) {
    std::vector<T> was = list;
    for (std::size_t i = 0; i < list.size() && i < order.size(); ++i) list[i] = was[static_cast<std::size_t>(order[i])];
}

/// Puts the entries of `list` in random order.
template <class T>
void shuffle(const World& world, std::vector<T>& list) {
    rearrange(list, shuffledOrder(world, static_cast<int>(list.size())));
}

/// An order of 0 to n - 1 in which no number is at its own index (one cycle through all of
/// them, n - 1 draws). Below 2 there is none: logged, and 0 to n - 1 in order is returned.
std::vector<int> orderNoneInPlace(const World& world, int n);

/// Moves every entry of `list` away from its index; a list of fewer than two is logged and
/// left as it is.
template <class T>
void shuffleNoneInPlace(const World& world, std::vector<T>& list) {
    rearrange(list, orderNoneInPlace(world, static_cast<int>(list.size())));
}

/// `k` different integers from 0 to n - 1, in the order drawn (k draws). Asking for more
/// than there are is logged and gives all n.
std::vector<int> distinctDraws(const World& world, int k, int n);

/// Calls `draw` until a point lies more than `distance` from `from` (x and y), at most
/// `tries` times, and returns that point. When no try gets that far the farthest point drawn
/// is returned and a warning says so: the template's range is too small for the rule.
Vec2 drawFartherThan(Vec2 from, float distance, const std::function<Vec2()>& draw, int tries = 32);

} // namespace qv
