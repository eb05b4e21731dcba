/*
 * Checks 4x4 matrices against the vector and quaternion operations they are meant to stand for. A
 * table of position, rotation and scale sets is composed with TRS, then inverted, applied to
 * points and taken apart again. Separate tests pin down the storage layout, multiplication order,
 * the divide by w and the inverse of general and singular matrices. Tolerances follow the size of
 * the numbers, because float error grows with them.
 */
#include "engine/math/Matrix4x4.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
// Prints by row as matrices are usually written, although the elements are stored by column.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    for (int row = 0; row < 4; ++row) {
        *os << (row == 0 ? "[" : " ") << m(row, 0) << " " << m(row, 1) << " " << m(row, 2) << " " << m(row, 3)
            << (row == 3 ? "]" : ";");
    }
}

namespace {

// Angles are in degrees. The scale must have no zero part, since the inverse test divides by the
// smallest one; flattened transforms belong in the singular test.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Readable test names in the test runner's listing.
void PrintTo(const TrsCase& c, std::ostream* os) {
    *os << "T(" << c.position.x << "," << c.position.y << "," << c.position.z << ") R(" << c.euler.x << ","
        << c.euler.y << "," << c.euler.z << ") S(" << c.scale.x << "," << c.scale.y << "," << c.scale.z << ")";
}

// A new mirrored entry should have its minus sign on x alone. A matrix does not tell which axis
// was flipped, and two negative axes look like a half turn, so the decomposition test could not
// get such a scale back.
const TrsCase kTransforms[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, -2.0f, 3.0f}, {30.0f, 45.0f, 60.0f}, {1.0f, 1.0f, 1.0f}},
    {{-50.0f, 12.5f, 0.25f}, {-10.0f, 200.0f, 5.0f}, {2.0f, 0.5f, 3.0f}},
    {{1000.0f, 2000.0f, -3000.0f}, {80.0f, -30.0f, 170.0f}, {0.01f, 10.0f, 1.0f}},
    {{0.0f, 1.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {-1.0f, 2.0f, 1.5f}},  // mirrored
    {{3.0f, 3.0f, 3.0f}, {15.0f, 25.0f, 35.0f}, {1e-6f, 1e-6f, 1e-6f}},  // a tween starting from nothing
};

class Matrix4x4TrsTest : public testing::TestWithParam<TrsCase> {};

TEST_P(Matrix4x4TrsTest, InverseUndoesTheTransform) {
    const TrsCase& t = GetParam();
    Matrix4x4 m = Matrix4x4::TRS(t.position, Quaternion::Euler(t.euler), t.scale);
    Matrix4x4 inverse = m.inverse();
    Matrix4x4 product = m * inverse;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::identity()[i], 1e-3f) << "element " << i;
    Vector3 point(0.7f, -1.3f, 2.2f);
    Vector3 moved = m.MultiplyPoint3x4(point);
    // The rounding of `moved` grows by the inverse's largest scale on the way back.
    float smallestScale = Mathf::Min(Mathf::Abs(t.scale.x), Mathf::Min(Mathf::Abs(t.scale.y), Mathf::Abs(t.scale.z)));
    // 1.2e-7 is about the spacing of floats at 1. For the scale of 1e-6 the moved point is about
    // 5.2 from the origin, so the tolerance is near 3 units: the position swamps the scaled point,
    // and little of it can be recovered.
    float tolerance = 4.0f * 1.2e-7f * (1.0f + moved.magnitude()) / smallestScale;
    EXPECT_LT((inverse.MultiplyPoint3x4(moved) - point).magnitude(), tolerance);
}

TEST_P(Matrix4x4TrsTest, MultipliesPointsAsScaleThenRotateThenTranslate) {
    const TrsCase& t = GetParam();
    Quaternion rotation = Quaternion::Euler(t.euler);
    Matrix4x4 m = Matrix4x4::TRS(t.position, rotation, t.scale);
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-2.0f, 3.0f, 0.5f}};
    for (const Vector3& p : points) {
        // The expected point is worked out without a matrix, so a mistake in TRS cannot cancel
        // itself out.
        Vector3 expected = t.position + rotation * Vector3::Scale(t.scale, p);
        Vector3 expectedDirection = rotation * Vector3::Scale(t.scale, p);
        // With w at 1 the translation column is added in full, and the bottom row of a TRS matrix
        // hands w back as 1.
        Vector4 via4 = m * Vector4(p, 1.0f);
        // Relative to the size of the answer: float keeps about seven digits.
        float tolerance = 1e-6f * (1.0f + expected.magnitude());
        EXPECT_LT((m.MultiplyPoint(p) - expected).magnitude(), tolerance);
        EXPECT_LT((m.MultiplyPoint3x4(p) - expected).magnitude(), tolerance);
        EXPECT_LT((ToVector3(via4) - expected).magnitude(), tolerance);
        EXPECT_FLOAT_EQ(via4.w, 1.0f);
        // Directions leave out the position, so they get a tolerance of their own; one based on
        // the moved point would be far too loose for distant positions.
        EXPECT_LT((m.MultiplyVector(p) - expectedDirection).magnitude(), 1e-6f * (1.0f + expectedDirection.magnitude()));
    }
    // The product reads from right to left: scale acts first and translation last.
    EXPECT_EQ(m, Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(t.scale));
}

TEST_P(Matrix4x4TrsTest, DecomposesIntoPositionRotationAndScale) {
    const TrsCase& t = GetParam();
    Quaternion rotation = Quaternion::Euler(t.euler);
    Matrix4x4 m = Matrix4x4::TRS(t.position, rotation, t.scale);
    EXPECT_EQ(m.GetPosition(), t.position);
    Vector3 scale = m.lossyScale();
    // The relative part serves ordinary scales and the 1e-7 is a floor. For a scale of 1e-6 that
    // floor dominates and allows about a tenth of the value.
    EXPECT_NEAR(scale.x, t.scale.x, 1e-5f * Mathf::Abs(t.scale.x) + 1e-7f);
    EXPECT_NEAR(scale.y, t.scale.y, 1e-5f * Mathf::Abs(t.scale.y) + 1e-7f);
    EXPECT_NEAR(scale.z, t.scale.z, 1e-5f * Mathf::Abs(t.scale.z) + 1e-7f);
    EXPECT_EQ(m.rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(Matrix4x4Test, Matrix4x4TrsTest, testing::ValuesIn(kTransforms));

TEST(Matrix4x4Test, StoresColumnByColumn) {
    // Member names give the row and then the column, and the flat index is row + 4 * column: m03
    // is element 12, m31 is element 7 and m20 is element 2.
    Matrix4x4 m = Matrix4x4::Translate(Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(m.m03, 5.0f);
    EXPECT_EQ(m.m13, 6.0f);
    EXPECT_EQ(m.m23, 7.0f);
    EXPECT_EQ(m[12], 5.0f);
    EXPECT_EQ(m(1, 3), 6.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(5.0f, 6.0f, 7.0f, 1.0f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 5.0f));

    m.SetColumn(1, Vector4(9.0f, 8.0f, 7.0f, 6.0f));
    EXPECT_EQ(m.m01, 9.0f);
    EXPECT_EQ(m.m31, 6.0f);
    EXPECT_EQ(m[7], 6.0f);
    m[2] = 4.0f;
    EXPECT_EQ(m.m20, 4.0f);
    // Replaces the whole row, including the 4 just written to m20 and the 7 left in m23 by the
    // translation, as the next two checks confirm.
    m.SetRow(2, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(m.GetColumn(0), Vector4(1.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(m.m23, 4.0f);
    EXPECT_EQ(m.transpose().GetRow(1), m.GetColumn(1));
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_EQ(Matrix4x4(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ProductAppliesTheRightOperandFirst) {
    Matrix4x4 translate = Matrix4x4::Translate(Vector3(10.0f, 0.0f, 0.0f));
    Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // The quarter turn takes (1, 0, 0) to (0, 1, 0) before the shift by 10. In the other order the
    // point is first moved to (11, 0, 0) and then turned to (0, 11, 0).
    EXPECT_EQ((translate * rotate).MultiplyPoint(Vector3::right()), Vector3(10.0f, 1.0f, 0.0f));
    EXPECT_EQ((rotate * translate).MultiplyPoint(Vector3::right()), Vector3(0.0f, 11.0f, 0.0f));
    EXPECT_EQ(rotate * Matrix4x4::identity(), rotate);
    // A rotation's inverse is its transpose.
    EXPECT_EQ(rotate.inverse(), rotate.transpose());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    // w picks up z: a bare perspective divide.
    Matrix4x4 m = Matrix4x4::identity();
    // With this bottom row w equals z, here 2, so MultiplyPoint halves each coordinate.
    // MultiplyPoint3x4 ignores the row, which makes it right only for matrices whose bottom row is
    // 0, 0, 0, 1.
    m.m32 = 1.0f;
    m.m33 = 0.0f;
    EXPECT_EQ(m.MultiplyPoint(Vector3(2.0f, 4.0f, 2.0f)), Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(2.0f, 4.0f, 2.0f)), Vector3(2.0f, 4.0f, 2.0f));
    EXPECT_EQ(m * Vector4(2.0f, 4.0f, 2.0f, 1.0f), Vector4(2.0f, 4.0f, 2.0f, 2.0f));
}

TEST(Matrix4x4Test, InverseOfAGeneralMatrix) {
    // The arguments are columns, so the bottom row is 0.25, -0.5, 1, 2. An inverse that took a
    // shortcut for plain transforms would fail here.
    Matrix4x4 m({2.0f, 0.5f, -1.0f, 0.25f}, {1.0f, 3.0f, 0.0f, -0.5f}, {0.0f, -2.0f, 4.0f, 1.0f},
                {5.0f, 1.0f, -3.0f, 2.0f});
    Matrix4x4 product = m * m.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::identity()[i], 1e-5f) << "element " << i;
    EXPECT_EQ(m.inverse().inverse(), m);
    // The determinants of a matrix and its inverse are reciprocals, which ties the two methods
    // together.
    EXPECT_NEAR(m.determinant() * m.inverse().determinant(), 1.0f, 1e-5f);
}

TEST(Matrix4x4Test, SingularMatricesInvertToZero) {
    // A fixed cut-off on the determinant cannot pass both this table and kTransforms: the last
    // matrix here has one near 7e-15 in size and must be refused, while the transform scaled by
    // 1e-6 has one near 1e-18 and must still invert. The test for singularity has to take the size
    // of the elements into account.
    const Matrix4x4 singular[] = {
        Matrix4x4::zero(),
        Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f)),
        Matrix4x4::TRS(Vector3(4.0f, 5.0f, 6.0f), Quaternion::Euler(10.0f, 20.0f, 30.0f), Vector3::zero()),
        // The third column is the sum of the first two.
        Matrix4x4({1.0f, 2.0f, 3.0f, 4.0f}, {0.5f, -1.0f, 2.0f, 0.0f}, {1.5f, 1.0f, 5.0f, 4.0f},
                  {7.0f, 8.0f, 9.0f, 1.0f}),
        // Two equal columns whose determinant rounds to about -7e-15 instead of 0.
        Matrix4x4({-1.51267028f, -1.75654268f, -2.75621557f, -2.24648809f},
                  {1.16894197f, -0.355140924f, -2.43869114f, -2.69119668f},
                  {-1.51267028f, -1.75654268f, -2.75621557f, -2.24648809f},
                  {-0.280966282f, -0.259000778f, -2.12777901f, -2.82074261f}),
    };
    for (const Matrix4x4& m : singular) {
        SCOPED_TRACE(testing::PrintToString(m));
        Matrix4x4 inverse = m.inverse();
        // The zeros are compared exactly, so a caller can recognise a failed inverse by comparing
        // it with zero().
        for (int i = 0; i < 16; ++i) EXPECT_EQ(inverse[i], 0.0f) << "element " << i;
    }
}

}  // namespace
}  // namespace engine
