#pragma once

#include <cstdint>

namespace engine {

// A seedable stream of pseudo-random numbers: xoshiro128** seeded through splitmix64. Every
// step is integer arithmetic or correctly rounded IEEE arithmetic, so a seed gives the same
// sequence on every platform and standard library.
class RandomSource {
public:
    static constexpr uint32_t kDefaultSeed = 0x5EED2025u;

    RandomSource() : RandomSource(kDefaultSeed) {}
    explicit RandomSource(uint32_t seed) { InitState(seed); }

    void InitState(uint32_t seed);
    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [minInclusive, maxExclusive); answers minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform between the two bounds, both included (either order).
    float Range(float minInclusive, float maxInclusive);

private:
    uint32_t _state[4] = {};
};

// The app's one shared source of randomness. It starts from RandomSource::kDefaultSeed, so a
// test run repeats; the app's runner seeds it from the clock, and the test fixture's reset
// brings the default seed back. Main thread only: it is not guarded.
class Random {
public:
    static void InitState(uint32_t seed);
    static float value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);

    // A second stream for what is only heard (a sound's clip and pitch), seeded with the shared
    // one: a sound added to or taken from a scene never shifts what the game deals.
    static RandomSource& Sounds();
};

}  // namespace engine
