/*
 * Checks the scalar helpers for rounding, interpolation, angles, wrapping, damping and powers of
 * two, mostly at their edges: ties, NaN and infinity, empty ranges and values beyond the int
 * range. Most tests are independent calls on pure functions. SmoothDamp is the exception, since it
 * carries a velocity from call to call, so a parameterised test steps it over many frames and
 * checks each one.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, ConstantsAreTheEngineValues) {
    EXPECT_FLOAT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // EXPECT_FLOAT_EQ allows a few float steps of difference, so zero would pass the line above;
    // this one rules it out.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Epsilon is the smallest positive float, so half of it cannot be represented and becomes 0.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathfTest, RoundingIsHalfToEven) {
    struct Case {
        float input;
        float expected;
    };
    // Ties go to the even neighbour: 0.5 and 2.5 go down to 0 and 2, while 1.5 and 3.5 go up to 2
    // and 4. Values just off a tie round to the nearest whole number as usual.
    const Case cases[] = {
        {0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},   {-0.5f, 0.0f},  {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {0.49f, 0.0f}, {0.51f, 1.0f},  {2.4999f, 2.0f}, {-2.51f, -3.0f}, {7.0f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Mathf::Round(c.input), c.expected);
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected));
    }
}

TEST(MathfTest, ToIntConversionsSaturateInsteadOfOverflowing) {
    // Converting an out-of-range float to int is undefined behaviour in C++, so the limits have to
    // be applied before the cast. NaN has no nearest int and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive as well.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, InterpolationClampsAndHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // A descending range works too: (12.5 - 20) / (10 - 20) is 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would divide 0 by 0, so the answer is fixed at 0 instead of NaN.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The weight is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, times the range of
    // 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, AnglesWrapTheShortWayRound) {
    struct Case {
        // The delta is target minus current, brought above -180 and up to 180. From 350 to 10 the
        // raw -340 becomes 20, and an exact half turn stays at +180.
        float current, target, delta;
    };
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},
        {0.0f, -90.0f, -90.0f},  {720.0f, 30.0f, 30.0f}, {-170.0f, 170.0f, -20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
    // The result continues from the current angle and is not wrapped: 350 plus half of 20 is 360,
    // not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // Within reach: lands on the target as given, not on an equivalent angle.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    // A plain fmod would keep the sign and give -1; Repeat stays from 0 up to, but not including,
    // the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(360.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
    // The value climbs to 2 and comes back over a cycle of 4, so 2.5 is 0.5 past the top and gives
    // 1.5. Time 5.0 is 1 into the next cycle.
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-0.5f, 2.0f), 0.5f);
}

TEST(MathfTest, MoveTowardsNeverPassesTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The last step is cut short, so the result equals the target exactly and callers can test for
    // arrival with ==.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    // The tolerance grows with the operands: a gap of 0.5 passes at a million, while 0.00001 fails
    // at 1. Near zero a tiny absolute floor remains, wide enough for Epsilon but not for 1e-30.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

// Steps a spring at a fixed frame time and checks it settles on the target without ever
// passing it, and without exceeding maxSpeed.
struct DampCase {
    // An infinite maxSpeed means no speed limit.
    float from, to, smoothTime, maxSpeed, deltaTime;
    float initialVelocity = 0.0f;
};

class SmoothDampTest : public testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTest, ConvergesWithoutOvershoot) {
    const DampCase c = GetParam();
    float value = c.from;
    // SmoothDamp reads this velocity and writes it back, so the same variable has to be passed on
    // each frame.
    float velocity = c.initialVelocity;
    // Multiplying by the direction lets one set of comparisons serve rising and falling cases:
    // going from 10 to -5, a value of -6 gives (-6 + 5) * -1 = 1, which is past the target.
    float direction = c.to > c.from ? 1.0f : -1.0f;
    float previous = value;
    for (int frame = 0; frame < 2000; ++frame) {
        value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
        ASSERT_TRUE(std::isfinite(value));
        ASSERT_LE((value - c.to) * direction, 0.0f) << "passed the target at frame " << frame;
        // The small allowance covers rounding once the value has practically settled.
        ASSERT_GE((value - previous) * direction, -1e-6f) << "moved backwards at frame " << frame;
        // The speed check is for springs starting at rest. It bites where maxSpeed is finite: 50
        // at 60 frames a second allows about 0.83 a frame.
        if (c.initialVelocity == 0.0f) {
            ASSERT_LE(std::fabs(value - previous), c.maxSpeed * c.deltaTime * 1.0001f + 1e-5f) << "frame " << frame;
        }
        previous = value;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

// In the long-frame case one step is twenty times the smoothing time. The last two start with a
// velocity towards the target that would carry them past it.
INSTANTIATE_TEST_SUITE_P(MathfTest, SmoothDampTest,
                         testing::Values(DampCase{0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
                                         DampCase{10.0f, -5.0f, 0.5f, Mathf::Infinity, 1.0f / 30.0f},
                                         // A frame far longer than the smoothing time.
                                         DampCase{0.0f, 1.0f, 0.05f, Mathf::Infinity, 1.0f},
                                         // A zero smoothing time still moves, and still stops.
                                         DampCase{0.0f, 3.0f, 0.0f, Mathf::Infinity, 1.0f / 60.0f},
                                         DampCase{0.0f, 100.0f, 0.2f, 50.0f, 1.0f / 60.0f},
                                         // Still rushing towards a target that moved close.
                                         DampCase{0.0f, 1.0f, 0.3f, Mathf::Infinity, 0.1f, 100.0f},
                                         DampCase{5.0f, 4.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f, -300.0f}));

TEST(MathfTest, SmoothDampStopsDeadAtATargetItWouldPass) {
    // At 100 a second the first 0.1 s frame would run far beyond 1. The value must land on the
    // target, and the velocity must be cleared so that the next frame does not carry on past it.
    float velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampWithZeroFrameTimeStaysPut) {
    // Dividing a zero movement by a zero frame time would give NaN, which the equality checks on
    // value and velocity would catch.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 0.0f);
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // The next power is the smallest one not below the value, and 1 for zero or less. The closest
    // power goes up on a tie: 6 lies midway between 4 and 8 and gives 8, while 11 is nearer to 8
    // than to 16.
    const Case cases[] = {
        {-4, false, 1, 1}, {0, false, 1, 1},    {1, true, 1, 1},        {2, true, 2, 2},
        {3, false, 4, 4},  {5, false, 8, 4},    {6, false, 8, 8},       {12, false, 16, 16},
        {13, false, 16, 16}, {11, false, 16, 8}, {1000, false, 1024, 1024}, {1 << 30, true, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
    // The true answer, 2 to the 31st, does not fit in an int, so the largest power that does is
    // returned.
    EXPECT_EQ(Mathf::NextPowerOfTwo(INT_MAX), 1 << 30);
}

}  // namespace
}  // namespace engine
