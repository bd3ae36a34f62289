#pragma once
// Random numbers for the game, from one seeded generator (--seed) so a run repeats.
#include <cstdint>
#include <random>

namespace qv {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : seed_(seed), gen_(seed) {}
    void seed(std::uint64_t s) {
        seed_ = s;
        gen_.seed(s);
    }
    /// The seed the generator last started from (not where it stands now).
    std::uint64_t seedValue() const { return seed_; }

    /// The seed of stream `stream` of a run seeded with `seed`: a generator of its own for
    /// one part of the game (a level), so that what other parts draw does not move it.
    /// Neighbouring streams and seeds give unrelated numbers (splitmix64 finaliser).
    static std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t stream) {
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (stream + 1);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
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
    std::uint64_t seed_;
    std::mt19937_64 gen_;
};

} // namespace qv
