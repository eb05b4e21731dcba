/*
 * Checks quaternion arithmetic against rotations small enough to work out by hand, with angles in
 * degrees and left-handed axes. Many tests build an expected value through Quaternion::Euler, so
 * the early tests tie Euler to plain vectors and to AngleAxis products before the later ones lean
 * on it. EXPECT_EQ on quaternions and vectors goes through their own operator==, which tolerates
 * rounding and takes q and -q as equal. EXPECT_EQ on a bare float is exact.
 */
#include "engine/math/Quaternion.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

// googletest finds PrintTo by argument-dependent lookup, so both overloads sit in namespace engine
// beside the types rather than in the unnamed namespace below. Without them a failure would not
// show readable components.
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

namespace {

// Degrees apart on the circle, so 359.9999 matches 0.
float CircleDistance(float a, float b) { return Mathf::Abs(Mathf::DeltaAngle(a, b)); }

TEST(QuaternionTest, DefaultIsIdentity) {
    EXPECT_EQ(Quaternion(), Quaternion::identity());
    EXPECT_EQ(Quaternion() * Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(QuaternionTest, RotatesVectorsLeftHanded) {
    // The euler field holds degrees about x, y and z; input is the vector before the turn and
    // expected the vector after it.
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        {{0.0f, 180.0f, 0.0f}, Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
        // z applies first, then x, then y: right -> up (z), up stays under y.
        {{0.0f, 90.0f, 90.0f}, Vector3::right(), Vector3::up()},
        // forward -> down (x), down stays under y.
        {{90.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        // up -> left (z), left -> forward under y.
        {{0.0f, 90.0f, 90.0f}, Vector3::up(), Vector3::forward()},
        {{90.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_EQ(q * c.input, c.expected);
        // A product applies its rightmost factor first, so this spells out z, then x, then y.
        // Swapping two factors would still pass the single-axis rows; the rows with two angles
        // catch it.
        EXPECT_EQ(q, Quaternion::AngleAxis(c.euler.y, Vector3::up()) * Quaternion::AngleAxis(c.euler.x, Vector3::right()) *
                         Quaternion::AngleAxis(c.euler.z, Vector3::forward()));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Inputs may lie outside one turn: 725 must come back near 5 and -400 near 320. The rows at
    // 89, -89 and 89.9 come close to the locked pose at 90 without reaching it.
    const Vector3 angles[] = {
        {0.0f, 0.0f, 0.0f},      {10.0f, 20.0f, 30.0f},   {45.0f, 0.0f, 0.0f},      {0.0f, 270.0f, 0.0f},
        {0.0f, 0.0f, 359.0f},    {-30.0f, -60.0f, -90.0f}, {89.0f, 120.0f, 200.0f}, {-89.0f, 300.0f, 45.0f},
        {60.0f, 179.0f, 181.0f}, {15.5f, 725.0f, -400.0f}, {1e-3f, 0.0f, 0.0f},     {89.9f, 10.0f, 20.0f},
        // Just below 0: wraps to a float that must not round up to 360.
        {-1e-6f, 0.0f, -1e-6f},
    };
    for (const Vector3& input : angles) {
        SCOPED_TRACE(testing::Message() << "(" << input.x << ", " << input.y << ", " << input.z << ")");
        Quaternion q = Quaternion::Euler(input);
        Vector3 euler = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(euler[axis], 0.0f);
            EXPECT_LT(euler[axis], 360.0f);
        }
        // Compared on the circle because the result is wrapped: an input of -30 reads back as 330,
        // which is 0 degrees away from it but 360 away by subtraction.
        EXPECT_LT(CircleDistance(euler.x, input.x), 0.05f);
        EXPECT_LT(CircleDistance(euler.y, input.y), 0.05f);
        EXPECT_LT(CircleDistance(euler.z, input.z), 0.05f);
        EXPECT_EQ(Quaternion::Euler(euler), q);
    }
}

TEST(QuaternionTest, EulerAnglesOfEquivalentAndLockedRotationsStillRebuildThem) {
    // x beyond 90 comes back as another triple naming the same rotation; at +-90 y and z share
    // an axis and z reads 0.
    const Vector3 angles[] = {
        {120.0f, 30.0f, 40.0f}, {200.0f, 10.0f, 0.0f}, {90.0f, 30.0f, 40.0f},
        {-90.0f, 30.0f, 40.0f}, {270.0f, 0.0f, 15.0f}, {89.999f, 5.0f, 50.0f},
    };
    // For example (120, 30, 40) is the same rotation as (60, 210, 220): x becomes 180 - x while y
    // and z each gain 180. The input angles therefore cannot be compared directly, and the rebuilt
    // rotation is compared instead.
    for (const Vector3& input : angles) {
        SCOPED_TRACE(testing::Message() << "(" << input.x << ", " << input.y << ", " << input.z << ")");
        Quaternion q = Quaternion::Euler(input);
        Vector3 euler = q.eulerAngles();
        // x is kept within 90 degrees of level, and after wrapping into one turn that range reads
        // as 0 to 90 or 270 to 360.
        EXPECT_TRUE(euler.x <= 90.0f || euler.x >= 270.0f) << euler.x;
        EXPECT_EQ(Quaternion::Euler(euler), q);
        EXPECT_EQ(Quaternion::Euler(euler) * Vector3(0.3f, -0.5f, 0.8f), q * Vector3(0.3f, -0.5f, 0.8f));
    }
    // At x = 90 the z turn acts about down, so just y - z matters: 30 and 40 collapse to y = -10,
    // read as 350, with z = 0. At x = -90 the sum matters instead, so 200 and -70 give y = 130.
    // The zero is compared exactly.
    EXPECT_EQ(Quaternion::Euler(90.0f, 30.0f, 40.0f).eulerAngles().z, 0.0f);
    EXPECT_EQ(Quaternion::Euler(-90.0f, 200.0f, -70.0f).eulerAngles().z, 0.0f);
    EXPECT_EQ(Quaternion::Euler(90.0f, 0.0f, 123.0f).eulerAngles().z, 0.0f);
    // Locked by another path, where the elements z is read from are only rounding noise.
    Quaternion lookingUp = Quaternion::LookRotation(Vector3::up(), Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(lookingUp.eulerAngles().z, 0.0f);
    EXPECT_EQ(Quaternion::Euler(lookingUp.eulerAngles()), lookingUp);
}

TEST(QuaternionTest, EqualityTreatsNegatedQuaternionsAsTheSameRotation) {
    Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // Rotating a vector uses the quaternion twice, so the two signs cancel and both name one
    // rotation.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // The tolerance must still tell one degree apart. The dot product of two such unit quaternions
    // is cos(0.5 degrees), about 0.99996.
    EXPECT_NE(q, Quaternion::Euler(10.0f, 20.0f, 31.0f));
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(33.0f, -71.0f, 128.0f);
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    // Not unit length: the inverse still composes to the identity.
    Quaternion scaled(q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f);
    Quaternion product = scaled * Quaternion::Inverse(scaled);
    // The inverse has to divide the conjugate by the squared length, here 4. The conjugate alone
    // would give w = 4, and a conjugate merely scaled to unit length would give w = 2.
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
    // A zero quaternion has no length to divide by, so identity stands in for its inverse.
    EXPECT_EQ(Quaternion::Inverse(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quaternion::identity());
}

TEST(QuaternionTest, NormalizeAndAngleAxis) {
    // Scaled to unit length this is (0, 0.7071, 0, 0.7071). The parts are the sine and cosine of
    // half the angle, 45 degrees, hence a 90 degree turn about y.
    Quaternion q(0.0f, 2.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(Quaternion::Dot(q.normalized(), q.normalized()), 1.0f);
    EXPECT_EQ(q.normalized(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity());
    // The axis does not need to be unit length; a zero axis is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::zero()), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(70.0f, Vector3(1.0f, 1.0f, 0.0f))),
                70.0f, 1e-3f);
}

TEST(QuaternionTest, InterpolationTakesTheShortArc) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f));
    // Slerp clamps t to 1 and stops at the target, while SlerpUnclamped below carries on at the
    // same rate to 180 degrees.
    EXPECT_EQ(Quaternion::Slerp(from, to, 2.0f), to);
    EXPECT_EQ(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The negated target is the same rotation and must not send the turn the long way.
    Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    EXPECT_EQ(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // Lerp and Slerp agree at the midpoint by symmetry, which is why t = 0.5 can share one
    // expected value.
    EXPECT_EQ(Quaternion::Lerp(from, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));

    Quaternion lerped = Quaternion::Lerp(from, Quaternion::Euler(0.0f, 60.0f, 0.0f), 0.3f);
    // A straight line between unit quaternions cuts inside the sphere. Here the squared length
    // would be 0.49 + 0.09 + 0.42 * cos(30 degrees), about 0.944, so Lerp has to normalize its
    // result.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::Lerp(from, to, -1.0f), from);
    // Nearly equal ends take the straight-line path and must not divide by ~0.
    Quaternion close = Quaternion::Euler(0.0f, 0.01f, 0.0f);
    EXPECT_EQ(Quaternion::Slerp(from, close, 0.5f), Quaternion::Euler(0.0f, 0.005f, 0.0f));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::Euler(0.0f, 0.0f, 0.0f);
    Quaternion to = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    Quaternion step = Quaternion::RotateTowards(from, to, 10.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 10.0f, 1e-3f);
    EXPECT_EQ(step, Quaternion::Euler(0.0f, 0.0f, 10.0f));
    // A step larger than the 90 degrees left lands on the target instead of passing it. The next
    // check covers a remaining angle of zero, where there is no direction to step in.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3::right(), Vector3::up()},
        {Vector3(1.0f, 2.0f, 3.0f), Vector3(-3.0f, 0.5f, 2.0f)},
        {Vector3::forward(), Vector3(0.0f, 0.0f, 4.0f)},  // same direction
        {Vector3::forward(), Vector3::back()},            // opposite
        {Vector3::right(), Vector3(-2.0f, 0.0f, 0.0f)},   // opposite, along the fallback axis
        {Vector3(1.0f, 1.0f, 1.0f), Vector3(-1.0f, -1.0f, -1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ", " << c.from.z << ") -> (" << c.to.x
                                        << ", " << c.to.y << ", " << c.to.z << ")");
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Both sides are normalized because a rotation keeps length: the lengths of from and to
        // must not affect the result.
        EXPECT_EQ(q * c.from.normalized(), c.to.normalized());
        // The turn must be no larger than the angle between the two directions, which rules out a
        // rotation that lands correctly but adds a twist about the target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.01f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationFacesForwardAndKeepsUpUpright) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // With left as the up hint the view rolls 90 degrees about z, the turn that carries up onto
    // left.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::left()), Quaternion::Euler(0.0f, 0.0f, 90.0f));

    // The last direction is almost straight down. Its small z part is what still decides the roll.
    const Vector3 directions[] = {{1.0f, 2.0f, 3.0f}, {-4.0f, -1.0f, 0.5f}, {0.0f, -1.0f, 1e-3f}};
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        Quaternion q = Quaternion::LookRotation(direction * 3.0f);
        EXPECT_EQ(q * Vector3::forward(), direction.normalized());
        Vector3 up = q * Vector3::up();
        // The up hint need not be perpendicular to the direction, but the rotated up must be. It
        // also must not flip below the horizon, which the check after this one covers.
        EXPECT_NEAR(Vector3::Dot(up, direction.normalized()), 0.0f, 1e-5f);
        EXPECT_GE(up.y, 0.0f);
        // No roll: the rotated right stays level.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
    }
    // Looking along up leaves the roll open: forward must still land, by the shortest turn.
    for (const Vector3& direction : {Vector3::up(), Vector3::down(), Vector3(1.0f, 1.0f, 0.0f)}) {
        // Passing a multiple of the direction as up makes the two parallel, so the hint says
        // nothing about roll.
        Quaternion q = Quaternion::LookRotation(direction, direction * 2.0f);
        EXPECT_EQ(q * Vector3::forward(), direction.normalized());
        // The three directions have z = 0, so each lies exactly 90 degrees from forward and the
        // shortest turn is 90. A larger angle would mean added roll.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

}  // namespace
}  // namespace engine
