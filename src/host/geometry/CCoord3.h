#pragma once

#include "host/geometry/Vectors.h"

namespace znt {

/// A coordinate system with orthonormal axes. The default one is the world system.
template<typename T>
struct CCoord3
{
    CVec3<T> origin;
    CVec3<T> xAxis{1, 0, 0};
    CVec3<T> yAxis{0, 1, 0};
    CVec3<T> zAxis{0, 0, 1};

    constexpr CVec3<T> WorldPoint(const CVec2<T> &local) const
    {
        return origin + xAxis * local.x + yAxis * local.y;
    }

    friend constexpr bool operator==(const CCoord3 &a, const CCoord3 &b)
    {
        return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis
               && a.zAxis == b.zAxis;
    }
};

using CCoord3d = CCoord3<double>;

/// Casts a point of the xy plane of one system along a direction onto that of another.
inline CVec2d OrientProjectVector2d(const CCoord3d &from, const CVec2d &point, const CCoord3d &to,
                                    const CVec3d &direction)
{
    const CVec3d offset = from.WorldPoint(point) - to.origin;
    const CVec3d cast = offset - direction * (offset.Dot(to.zAxis) / direction.Dot(to.zAxis));
    return {cast.Dot(to.xAxis), cast.Dot(to.yAxis)};
}

} // namespace znt
