/*
 * Produces repeatable pseudo-random numbers from a 32-bit seed and serves them through two
 * process-wide streams, one shared and one for sounds. A seed is spread over four state words,
 * each draw steps those words once, and the float and integer ranges are built from such draws.
 * The order and number of calls therefore decide what later calls on the same stream return.
 */
#include "engine/core/Random.h"

#include "engine/core/StaticState.h"

#include <algorithm>

namespace engine {
namespace {

// Advances `state` through the reference, so a second call on the same variable gives the next
// value.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must lie between 1 and 31: a shift by 32 bits is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// The sound stream's seed differs from the shared one's, so the two never run in step.
constexpr uint32_t kSoundStreamSalt = 0x50D5A17Eu;

RandomSource& SoundStream() {
    static RandomSource source(RandomSource::kDefaultSeed ^ kSoundStreamSalt);
    static const StaticStateReset reset("engine::Random sounds",
                                        [] { source.InitState(RandomSource::kDefaultSeed ^ kSoundStreamSalt); });
    return source;
}

RandomSource& Shared() {
    static RandomSource source;
    static const StaticStateReset reset("engine::Random", [] { source.InitState(RandomSource::kDefaultSeed); });
    return source;
}

}  // namespace

void RandomSource::InitState(uint32_t seed) {
    uint64_t mix = seed;
    const uint64_t a = SplitMix64(mix);
    const uint64_t b = SplitMix64(mix);
    _state[0] = static_cast<uint32_t>(a);
    _state[1] = static_cast<uint32_t>(a >> 32);
    _state[2] = static_cast<uint32_t>(b);
    _state[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would only ever produce zeros.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

uint32_t RandomSource::NextUInt() {
    // Taken from the state before it is stepped. The xors below feed each other, so their order is
    // part of the sequence.
    const uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float RandomSource::value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(static_cast<double>(NextUInt() >> 8) / 16777215.0);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference of two ints can overflow an int.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-and-shift with rejection of the biased low products, so every value is equally likely.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    if (static_cast<uint32_t>(product) < span) {
        // This is 2^32 mod span. For a span of 6 it is 4, so products whose low word is 0 to 3 are
        // drawn again.
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    const double t = value();
    const double result = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    // Rounding to float must not step outside the bounds.
    return std::clamp(static_cast<float>(result), std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

// Reseeds both streams, so one seed fixes the sounds as well.
void Random::InitState(uint32_t seed) {
    Shared().InitState(seed);
    SoundStream().InitState(seed ^ kSoundStreamSalt);
}
RandomSource& Random::Sounds() { return SoundStream(); }
float Random::value() { return Shared().value(); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }

}  // namespace engine
