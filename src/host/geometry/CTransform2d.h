#pragma once

#include "host/geometry/Vectors.h"

namespace znt {

/// An affine map of the plane, given by the images of the origin and of the two axes.
struct CTransform2d
{
    CVec2d origin;
    CVec2d xAxis{1, 0};
    CVec2d yAxis{0, 1};

    static CTransform2d Translation(const CVec2d &offset) { return {offset}; }
    static CTransform2d Rotation(const CVec2d &centre, double angle)
    {
        const CVec2d x = directionAt(angle);
        return About(centre, x, {-x.y, x.x});
    }
    static CTransform2d Mirror(const CVec2d &through, const CVec2d &direction)
    {
        const CVec2d d = direction.Unit();
        return About(through, d * (2 * d.x) - CVec2d{1, 0}, d * (2 * d.y) - CVec2d{0, 1});
    }

    CVec2d MapVector(const CVec2d &vector) const { return xAxis * vector.x + yAxis * vector.y; }
    CVec2d MapPoint(const CVec2d &point) const { return origin + MapVector(point); }

private:
    static CTransform2d About(const CVec2d &fixed, const CVec2d &x, const CVec2d &y)
    {
        return {fixed - x * fixed.x - y * fixed.y, x, y};
    }
};

} // namespace znt
