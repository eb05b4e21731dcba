#pragma once

#include <cassert>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors (M * v). mRC is the element at row R, column C;
// the fields are laid out column by column, and index = row + 4 * column.
// Default-constructed is the zero matrix; use identity() for a neutral transform.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    // index = row + 4 * column, in [0, 16).
    float& operator[](int index);
    float operator[](int index) const;
    float& operator()(int row, int column) { return (*this)[row + 4 * column]; }
    float operator()(int row, int column) const { return (*this)[row + 4 * column]; }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    // Column and row indexes are in [0, 4).
    Vector4 GetColumn(int index) const {
        return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
    }
    Vector4 GetRow(int index) const {
        return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
    }
    void SetColumn(int index, const Vector4& column) {
        (*this)(0, index) = column.x;
        (*this)(1, index) = column.y;
        (*this)(2, index) = column.z;
        (*this)(3, index) = column.w;
    }
    void SetRow(int index, const Vector4& row) {
        (*this)(index, 0) = row.x;
        (*this)(index, 1) = row.y;
        (*this)(index, 2) = row.z;
        (*this)(index, 3) = row.w;
    }
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    // A point through the full matrix, divided by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point through an affine matrix: faster, ignores the bottom row.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& point) const {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // A direction: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& vector) const {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
                m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    // The rotation of the upper 3x3 once lossyScale is divided out.
    Quaternion rotation() const;
    // Column lengths of the upper 3x3; x is negative when the 3x3 mirrors.
    Vector3 lossyScale() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

constexpr Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Approximate, column by column as Vector4 compares.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

namespace detail {
// Named fields by index, so indexing stays well defined without pointer arithmetic.
inline constexpr float Matrix4x4::*kMatrixElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};
}  // namespace detail

inline float& Matrix4x4::operator[](int index) {
    assert(index >= 0 && index < 16);
    return this->*detail::kMatrixElements[index & 15];
}

inline float Matrix4x4::operator[](int index) const {
    assert(index >= 0 && index < 16);
    return this->*detail::kMatrixElements[index & 15];
}

}  // namespace engine
