/*
 * Checks the seeded generator RandomSource and the shared static Random built on it. The first
 * tests pin the raw sequence and its restart, the next ones check the bounds and spread of value()
 * and both Range forms, and the last two cover the shared state. Since the sources use fixed
 * seeds, even the statistical checks give the same result on each run. Comparisons between two
 * sources depend on making the same calls in the same order, because each draw moves a source on.
 */
#include "engine/core/Random.h"

#include "engine/core/StaticState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Takes the source by reference, so a second call continues the sequence where the first one
// stopped.
std::vector<uint32_t> Draw(RandomSource& source, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(source.NextUInt());
    return values;
}

// Pinned outputs: a seed must give this sequence on every platform and standard library.
TEST(RandomSourceTest, SeedGivesAPinnedSequence) {
    struct Case {
        uint32_t seed;
        std::vector<uint32_t> first;
    };
    const std::vector<Case> cases = {
        {0, {0xDEC9045Du, 0x9A089D75u, 0xAB77D362u, 0xC3E16405u}},
        {1, {0x650941BAu, 0x54D30301u, 0x25D2F321u, 0x3FABDCA9u}},
        {RandomSource::kDefaultSeed, {0xDC489EB9u, 0xB09FC9DDu, 0x0D888C2Eu, 0x1C524698u}},
    };
    for (const auto& c : cases) {
        RandomSource source(c.seed);
        EXPECT_EQ(Draw(source, 4), c.first) << c.seed;
    }
    RandomSource byDefault;
    // A source built without a seed must match the third case, the one for kDefaultSeed.
    EXPECT_EQ(Draw(byDefault, 4), cases[2].first);
}

TEST(RandomSourceTest, InitStateRestartsTheSequence) {
    RandomSource source(42);
    const std::vector<uint32_t> first = Draw(source, 50);
    source.InitState(42);
    // Also shows that the constructor and InitState treat a seed alike, as the first 50 values
    // came from the constructor.
    EXPECT_EQ(Draw(source, 50), first);
    source.InitState(43);
    EXPECT_NE(Draw(source, 50), first);
}

TEST(RandomSourceTest, ValueStaysInTheClosedUnitInterval) {
    RandomSource source(7);
    // The extremes start at the opposite ends so that the draws push them outwards. With 20000
    // even draws about 20 should fall below 0.001.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = source.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomSourceTest, IntRangeKeepsItsBoundsAndHitsEveryValue) {
    struct Case {
        int min;
        int max;
    };
    const std::vector<Case> cases = {{0, 1}, {-2, 3}, {10, 16}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    RandomSource source(11);
    for (const auto& c : cases) {
        // Widened before subtracting: INT_MAX - INT_MIN is 4294967295, which does not fit an int.
        const int64_t span = int64_t{c.max} - c.min;
        std::vector<int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int v = source.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
        }
        // Only small ranges can be covered in 3000 draws. The maximum is excluded, so -2..3 has a
        // span of 5 and must give exactly -2, -1, 0, 1 and 2.
        if (span <= 8) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), span) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomSourceTest, IntRangeAnswersMinWhenEmpty) {
    RandomSource source(3);
    EXPECT_EQ(source.Range(5, 5), 5);
    // Reversed bounds are not swapped, unlike in the float form: the first argument is the answer.
    EXPECT_EQ(source.Range(5, 2), 5);
    EXPECT_EQ(source.Range(-1, INT_MIN), -1);
}

TEST(RandomSourceTest, IntRangeIsEvenlySpread) {
    RandomSource source(5);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[source.Range(0, 6)];
    for (int count : counts) {
        // An even spread gives 60000 / 6 = 10000 per value, and the limits allow 5 percent either
        // way.
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomSourceTest, FloatRangeIncludesBothBoundsInEitherOrder) {
    struct Case {
        float a;
        float b;
    };
    // Includes reversed bounds, a tiny interval where rounding could step over an edge, and equal
    // bounds, which must answer exactly 4.
    const std::vector<Case> cases = {{0.0f, 1.0f}, {-3.5f, 2.25f}, {10.0f, -10.0f}, {1e-7f, 2e-7f}, {4.0f, 4.0f}};
    RandomSource source(9);
    for (const auto& c : cases) {
        const float lo = std::min(c.a, c.b);
        const float hi = std::max(c.a, c.b);
        for (int i = 0; i < 5000; ++i) {
            const float v = source.Range(c.a, c.b);
            ASSERT_GE(v, lo) << c.a << ".." << c.b;
            ASSERT_LE(v, hi) << c.a << ".." << c.b;
        }
    }
}

TEST(RandomTest, SharedSourceFollowsItsSeedAndResetsToTheDefault) {
    Random::InitState(1234);
    // The twin has to repeat each call below in step with the shared source; one extra draw on
    // either side would shift all later values.
    RandomSource twin(1234);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), twin.Range(0, 1000));
        EXPECT_EQ(Random::value(), twin.value());
        EXPECT_EQ(Random::Range(-1.0f, 1.0f), twin.Range(-1.0f, 1.0f));
    }

    // The reset must bring back the default seed, not the 1234 set above.
    StaticState::ResetAll();
    RandomSource fresh;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::value(), fresh.value());
}

// What is only heard draws from a stream of its own: draws from it never move the shared one,
// and a seed repeats both.
TEST(RandomTest, TheSoundStreamNeverShiftsTheSharedOneAndFollowsTheSeed) {
    Random::InitState(77);
    std::vector<int> plain, heard;
    for (int i = 0; i < 10; ++i) plain.push_back(Random::Range(0, 1000));
    Random::InitState(77);
    std::vector<int> sounds;
    for (int i = 0; i < 10; ++i) {
        // Drawn between the shared draws: if both used one stream, heard would get only every
        // second number and differ from plain.
        sounds.push_back(Random::Sounds().Range(0, 1000));
        heard.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(heard, plain);
    Random::InitState(77);
    // Seeding the shared source restarts the sound stream too, though no shared draws are made in
    // between this time.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Sounds().Range(0, 1000), sounds[static_cast<size_t>(i)]);
    EXPECT_NE(sounds, plain) << "the two streams do not run in step";
}

}  // namespace
}  // namespace engine
