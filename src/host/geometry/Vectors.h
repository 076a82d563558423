#pragma once

#include <cmath>

namespace znt {

inline constexpr double Pi = 3.14159265358979323846;

/// Lengths (mm) and angles (rad) that differ by no more than this are the same to the host.
inline constexpr double g_DistEpsilon = 1e-6;
inline constexpr double g_AngleEpsilon = 1e-9;

template<typename T>
struct CVec2
{
    T x = 0;
    T y = 0;

    constexpr T Dot(const CVec2 &other) const { return x * other.x + y * other.y; }
    constexpr T Cross(const CVec2 &other) const { return x * other.y - y * other.x; }
    constexpr T SqrLength() const { return Dot(*this); }
    T Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector stays as it is.
    CVec2 Unit() const { return SqrLength() > 0 ? *this / Length() : *this; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    friend constexpr CVec2 operator+(CVec2 a, CVec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CVec2 operator-(CVec2 a, CVec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr CVec2 operator-(CVec2 a) { return {-a.x, -a.y}; }
    friend constexpr CVec2 operator*(CVec2 a, T k) { return {a.x * k, a.y * k}; }
    friend constexpr CVec2 operator/(CVec2 a, T k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(CVec2 a, CVec2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(CVec2 a, CVec2 b) { return !(a == b); }
};

template<typename T>
struct CVec3
{
    T x = 0;
    T y = 0;
    T z = 0;

    /// The point or direction as seen in plan.
    constexpr CVec2<T> Vec2() const { return {x, y}; }
    constexpr T Dot(const CVec3 &other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr T SqrLength() const { return Dot(*this); }
    T Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector stays as it is.
    CVec3 Unit() const { return SqrLength() > 0 ? *this / Length() : *this; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    friend constexpr CVec3 operator+(CVec3 a, CVec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr CVec3 operator-(CVec3 a, CVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr CVec3 operator-(CVec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr CVec3 operator*(CVec3 a, T k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr CVec3 operator/(CVec3 a, T k) { return {a.x / k, a.y / k, a.z / k}; }
    friend constexpr bool operator==(CVec3 a, CVec3 b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(CVec3 a, CVec3 b) { return !(a == b); }
};

using CVec2d = CVec2<double>;
using CVec3d = CVec3<double>;
using CVec3f = CVec3<float>;

inline constexpr CVec3d WorldUp{0, 0, 1};

/// The unit vector at an angle (rad) from the x axis, counter-clockwise.
inline CVec2d directionAt(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

constexpr CVec3d atElevation(const CVec2d &point, double z)
{
    return {point.x, point.y, z};
}

} // namespace znt
