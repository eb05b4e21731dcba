/*
 * Checks three-dimensional vector arithmetic, the handedness of the cross product, and conversions
 * between vectors of two, three and four components. The cross product test fixes the axis
 * convention that rotations depend on. Vector comparisons are approximate, and float comparisons
 * through EXPECT_EQ are exact.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/Vector4.h"

namespace engine {

inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

namespace {

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // The order right, up, forward is cyclic: crossing two neighbours gives the third. Swapping
    // the operands negates the result, as the last check shows with back.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3Test, Arithmetic) {
    Vector3 v(1.0f, -2.0f, 2.0f);
    EXPECT_EQ(v + Vector3::one(), Vector3(2.0f, -1.0f, 3.0f));
    EXPECT_EQ(v - Vector3::one(), Vector3(0.0f, -3.0f, 1.0f));
    EXPECT_EQ(-v, Vector3(-1.0f, 2.0f, -2.0f));
    EXPECT_EQ(3.0f * v, v * 3.0f);
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, -1.0f, 1.0f));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.0f, 3.0f, 4.0f)), Vector3(2.0f, -6.0f, 8.0f));
    // The length is the square root of 1 + 4 + 4, so the normalized components below are thirds.
    EXPECT_FLOAT_EQ(v.magnitude(), 3.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(v, Vector3::zero()), 3.0f);
    EXPECT_EQ(Vector3::Min(v, Vector3::zero()), Vector3(0.0f, -2.0f, 0.0f));
    EXPECT_EQ(Vector3::Max(v, Vector3::zero()), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(v.normalized(), Vector3(1.0f / 3.0f, -2.0f / 3.0f, 2.0f / 3.0f));
    // Too short to carry a direction, so the result is zero instead of a unit vector along y.
    EXPECT_EQ(Vector3(0.0f, 1e-6f, 0.0f).normalized(), Vector3::zero());
}

TEST(Vector3Test, EqualityIsApproximate) {
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f + 5e-6f, 3.0f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f + 2e-5f));
}

TEST(Vector3Test, AngleProjectAndMoves) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::up()), 90.0f);
    // The lengths differ on purpose: the angle must depend on direction alone.
    EXPECT_NEAR(Vector3::Angle(Vector3(1.0f, 1.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)), 45.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::down()), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);

    // The dot product 8 divided by the squared length 4 gives 2, and twice (0, 2, 0) is (0, 4, 0).
    // The length of the second argument therefore cancels out.
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 5.0f), Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f));
    // A zero axis has squared length 0, which cannot be divided by, so the projection is zero.
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 5.0f), Vector3::zero()), Vector3::zero());

    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(2.0f, 4.0f, 6.0f), 0.5f), Vector3(1.0f, 2.0f, 3.0f));
    // Lerp clamps a negative t to 0 and stays at the start; LerpUnclamped extrapolates backwards
    // past it.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(2.0f, 4.0f, 6.0f), -1.0f), Vector3::zero());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3(2.0f, 4.0f, 6.0f), -1.0f), Vector3(-2.0f, -4.0f, -6.0f));
    // The third argument is a distance, not a fraction: 4 units out of 10, and 40 stops at the
    // target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0.0f, 0.0f, 10.0f), 4.0f), Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0.0f, 0.0f, 10.0f), 40.0f), Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 0.0f, 10.0f), 2.0f), Vector3(0.0f, 0.0f, 2.0f));
}

TEST(Vector3Test, ConversionsDropOrZeroTheExtraComponent) {
    Vector2 flat = ToVector2(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 2.0f);
    EXPECT_EQ(ToVector3(Vector2(4.0f, 5.0f)), Vector3(4.0f, 5.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(4.0f, 5.0f)), Vector3(4.0f, 5.0f, 0.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    // The w of 9 is dropped, not divided by, so this is not a perspective divide.
    EXPECT_EQ(ToVector3(Vector4(1.0f, 2.0f, 3.0f, 9.0f)), Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace engine
