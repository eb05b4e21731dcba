/*
 * Builds 4x4 transforms from position, rotation and scale, combines and inverts them, and reads
 * scale and rotation back out. Matrices act on column vectors: the first three columns hold the
 * scaled axes and the fourth the translation. TRS gets its axes from RotationColumns, and Rotate
 * goes through TRS, while determinant and inverse share the expansion in Adjugate. lossyScale and
 * rotation belong together, since a mirror is reported in the scale's x and left out of the
 * rotation.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

// Relative to the product of the column lengths (the largest a determinant can be), below
// this the matrix is singular up to rounding.
constexpr double kSingularRatio = 1e-14;

// The upper 3x3 of a rotation, as columns.
void RotationColumns(const Quaternion& q, Vector3& column0, Vector3& column1, Vector3& column2) {
    // The formulas hold for a unit quaternion; nothing here normalises it, so another length would
    // skew the axes. For 90 degrees about z, z and w are about 0.7071 and column0 becomes (0, 1,
    // 0): x is sent to y.
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    column0 = {1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
    column1 = {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
    column2 = {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
}

// Takes in all four rows, as the determinant bound used by inverse needs the whole column, not
// just its 3x3 part.
double ColumnLength(const Matrix4x4& m, int column) {
    double sum = 0.0;
    for (int row = 0; row < 4; ++row) sum += static_cast<double>(m(row, column)) * m(row, column);
    return std::sqrt(sum);
}

// Cofactor expansion in double: the adjugate (transposed cofactors) into `adjugate`,
// returning the determinant. Indexes are row + 4 * column.
double Adjugate(const Matrix4x4& matrix, double adjugate[16]) {
    double m[16];
    // Widened before multiplying, because the sums below subtract products of similar size and
    // float would lose much of the difference.
    for (int i = 0; i < 16; ++i) m[i] = matrix[i];
    double* inv = adjugate;

    // Each entry is a signed 3x3 determinant, the cofactor of the transposed position, so that the
    // matrix times this result is the determinant times identity. An index or sign changed in one
    // entry breaks the inverse, and the determinant too if it lies in the row 0, 4, 8, 12.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    // Expands along the first column: m[0] to m[3] run down it, while inv[0], inv[4], inv[8] and
    // inv[12] run across the adjugate's first row.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Vector3 c0, c1, c2;
    RotationColumns(rotation, c0, c1, c2);
    // Scaling whole columns means that a point is scaled first, then rotated, then moved. A zero
    // scale on an axis leaves a zero column, and the matrix has no inverse.
    return {Vector4(c0 * scale.x, 0.0f), Vector4(c1 * scale.y, 0.0f), Vector4(c2 * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 m = identity();
    m.m03 = offset.x;
    m.m13 = offset.y;
    m.m23 = offset.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    // Only the diagonal is written below, so this relies on a default-constructed matrix being
    // zero elsewhere.
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    m.m33 = 1.0f;
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    Vector3 result = MultiplyPoint3x4(point);
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    // The perspective divide. With a bottom row of 0, 0, 0, 1 w is 1 and the point is unchanged by
    // it; a w of 0 gives no finite point.
    return result * (1.0f / w);
}

float Matrix4x4::determinant() const {
    double adjugate[16];
    return static_cast<float>(Adjugate(*this, adjugate));
}

Matrix4x4 Matrix4x4::inverse() const {
    double adjugate[16];
    double det = Adjugate(*this, adjugate);
    double bound = 1.0;
    // Measuring against the column lengths makes the test independent of scale: a uniform scale of
    // 0.001 without translation has determinant 1e-9, but the bound is 1e-9 as well, so it still
    // inverts.
    for (int column = 0; column < 4; ++column) bound *= ColumnLength(*this, column);
    // Written as a negated "greater" so that a NaN determinant and a zero column, where both sides
    // are 0, also take this exit. Callers see a matrix that cannot be inverted as the zero matrix.
    if (!(std::fabs(det) > kSingularRatio * bound)) return zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result[i] = static_cast<float>(adjugate[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
    }
    return result;
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 c0(m00, m10, m20), c1(m01, m11, m21), c2(m02, m12, m22);
    // The triple product is negative when the axes are mirrored. Which axis was flipped cannot be
    // told from the matrix, so x takes the sign: a scale of (2, -3, 4) reads back as (-2, 3, 4),
    // and two negative axes read back as positive.
    float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 up(m01, m11, m21), forward(m02, m12, m22);
    // Divided out here rather than left to LookRotation, which would take a tiny (tweened
    // from zero) scale for no direction at all.
    if (float length = up.magnitude(); length > 0.0f) up /= length;
    // The length test avoids 0 / 0; an axis scaled to exactly zero stays a zero vector.
    if (float length = forward.magnitude(); length > 0.0f) forward /= length;
    // A proper rotation is fixed by where it sends forward and up; rebuilding right from them
    // also divides out the mirror that lossyScale gives to x.
    return Quaternion::LookRotation(forward, up);
}

// The product applies b first and then a, so a parent's matrix goes on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Each entry is row of a times column of b. Writing to a separate result keeps the
            // operands intact while they are still being read.
            result(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) +
                                  a(row, 3) * b(3, column);
        }
    }
    return result;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        // Equality is decided column by column, and is as strict or as tolerant as Vector4's own
        // comparison.
        if (a.GetColumn(column) != b.GetColumn(column)) return false;
    }
    return true;
}

}  // namespace engine
