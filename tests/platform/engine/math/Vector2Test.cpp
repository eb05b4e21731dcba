/*
 * Checks two-dimensional vector arithmetic, angles and movement with 3-4-5 triangles and other
 * values that are easy to work by hand. Vector comparisons here are approximate; the first test
 * sets the bounds of that tolerance, and the others rely on it.
 */
#include "engine/math/Vector2.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

namespace {

TEST(Vector2Test, EqualityToleratesRoundingOnly) {
    // The two offsets bracket the tolerance: 5e-6 counts as rounding and 2e-5 as a difference.
    // Both are well above the float spacing near 1, so neither is lost in the addition.
    EXPECT_EQ(Vector2(1.0f, 2.0f), Vector2(1.0f + 5e-6f, 2.0f));
    EXPECT_NE(Vector2(1.0f, 2.0f), Vector2(1.0f + 2e-5f, 2.0f));
    EXPECT_FALSE(Vector2(1.0f, 2.0f) != Vector2(1.0f, 2.0f));
}

TEST(Vector2Test, Arithmetic) {
    Vector2 v(3.0f, -4.0f);
    EXPECT_EQ(v + Vector2(1.0f, 1.0f), Vector2(4.0f, -3.0f));
    EXPECT_EQ(v - Vector2(1.0f, 1.0f), Vector2(2.0f, -5.0f));
    EXPECT_EQ(-v, Vector2(-3.0f, 4.0f));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(v / 2.0f, Vector2(1.5f, -2.0f));
    EXPECT_EQ(Vector2::Scale(v, Vector2(2.0f, 3.0f)), Vector2(6.0f, -12.0f));
    EXPECT_FLOAT_EQ(Vector2::Dot(v, Vector2(2.0f, 1.0f)), 2.0f);
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(v, Vector2::zero()), 5.0f);
    // Min and Max work per component, so the result (0, -4) mixes both inputs.
    EXPECT_EQ(Vector2::Min(v, Vector2(0.0f, 0.0f)), Vector2(0.0f, -4.0f));
    EXPECT_EQ(Vector2::Max(v, Vector2(0.0f, 0.0f)), Vector2(3.0f, 0.0f));
}

TEST(Vector2Test, NormalizedIsZeroBelowTheDirectionThreshold) {
    EXPECT_EQ(Vector2(3.0f, -4.0f).normalized(), Vector2(0.6f, -0.8f));
    // A length of 1e-6 is too short to give a direction and yields zero, while 2e-5 is enough for
    // a full unit vector. The cut-off lies between them.
    EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector2(2e-5f, 0.0f).normalized(), Vector2::right());
    Vector2 v(0.0f, 7.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector2::up());
}

TEST(Vector2Test, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2(-2.0f, 0.0f)), 180.0f);
    // A zero vector has no direction, and the angle is reported as exactly 0 rather than NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    // Counter-clockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f);
    // Turning from up towards (1, 1) is clockwise, hence the minus sign.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2(1.0f, 1.0f)), -45.0f, 1e-4f);
}

TEST(Vector2Test, LerpClampsAndMoveTowardsStopsAtTarget) {
    Vector2 a(0.0f, 0.0f), b(10.0f, 20.0f);
    EXPECT_EQ(Vector2::Lerp(a, b, 0.25f), Vector2(2.5f, 5.0f));
    EXPECT_EQ(Vector2::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2.0f), Vector2(20.0f, 40.0f));
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4). A step of 6 reaches the
    // target without overshooting.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(3.0f, 4.0f), 1.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(3.0f, 4.0f), 6.0f), Vector2(3.0f, 4.0f));
    // Length 5 cut to 2.5 halves both components and keeps the direction; a limit above the length
    // changes nothing.
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 2.5f), Vector2(1.5f, 2.0f));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 6.0f), Vector2(3.0f, 4.0f));
}

}  // namespace
}  // namespace engine
