#pragma once

#include "host/geometry/CSurface.h"

class KRSHOST_EXPORT KRSCurve3dListAlgorithm
{
public:
    static double getTotalLength(const znt::Curve3dList &curves);
    /// Turns the path round: the order of the curves and the direction of each.
    static void reverse(znt::Curve3dList &curves);
};

class KRSHOST_EXPORT KRSPosition3dAlgorithm
{
public:
    /// The point at `length` times `factor` along a path, or the path's nearer end; the origin for
    /// an empty path. `segment` is set to the index of the curve that it lies on, or to -1.
    static znt::CVec3d pointAtLength(const znt::Curve3dList &path, double length, int &segment,
                                     double factor);
    static znt::CVec3d pointAtIntLength(const znt::Curve3dList &path, int length, int &segment,
                                        double factor)
    {
        return pointAtLength(path, length, segment, factor);
    }
};

class KRSHOST_EXPORT KRSCylinderBuilder
{
public:
    /// Null for an axis that has no length in plan.
    static znt::CRefPtr<znt::CSurface> createByLine(const znt::CLine3d &axis);
    /// Null without a surface or curve, and, unless `keepPoint`, when the curve shows as a point.
    static znt::CRefPtr<znt::CCurve2d> projSurfaceLine(const znt::CSurface *surface,
                                                       const znt::CCurve3d *curve, bool keepPoint);
};
