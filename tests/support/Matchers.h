/*
 * Makes failed expectations print strings and points readably, and matches points with a
 * tolerance.
 */
#pragma once

#include "host/geometry/Vectors.h"

#include <QString>

#include <gmock/gmock.h>

// GoogleTest finds PrintTo through the namespace of the printed type, here the global one.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QString operator""_qs(const char *text, std::size_t size)
{
    return QString::fromUtf8(text, int(size));
}

namespace znt {

inline void PrintTo(const CVec2d &point, std::ostream *out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CVec3d &point, std::ostream *out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

} // namespace znt

/// Points within a millionth of a millimetre.
MATCHER_P2(IsAt, x, y, "")
{
    // The casts let tests pass whole numbers, which the braces would refuse as narrowing.
    return (arg - znt::CVec2d{double(x), double(y)}).Length() < 1e-6;
}

MATCHER_P3(IsAt3d, x, y, z, "")
{
    return (arg - znt::CVec3d{double(x), double(y), double(z)}).Length() < 1e-6;
}
