#pragma once
// Random numbers for the game, from one seeded generator (--seed) so a run repeats.
#include <cstdint>
#include <random>

namespace qv {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    /// An integer in [low, high); `low` when the range is empty.
    int range(int low, int high) {
        if (high <= low) return low;
        return std::uniform_int_distribution<int>(low, high - 1)(gen_);
    }
    /// A real in [low, high], both bounds included.
    float range(float low, float high) {
        if (high <= low) return low;
        // uniform_real_distribution excludes the top; widen by one ulp to include it.
        return std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1.0f))(gen_);
    }

private:
    std::mt19937_64 gen_;
};

} // namespace qv
