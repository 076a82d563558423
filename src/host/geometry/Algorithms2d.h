#pragma once

#include "host/geometry/CCoord3.h"
#include "host/geometry/CPolygon.h"
#include "host/geometry/Curves2d.h"

class KRSGeoMath
{
public:
    static bool isLess(double a, double b, double tolerance) { return b - a > tolerance; }
    static bool isGreater(double a, double b, double tolerance) { return a - b > tolerance; }
};

class KRSHOST_EXPORT KRSGeoCommon
{
public:
    /// A regular polygon with a corner at each quarter, so that it has the box of the true circle.
    static znt::CRefPtr<znt::CPolygon> createCircle(double radius, const znt::CVec2d &centre);
};

class KRSHOST_EXPORT KRSGeo2DAlgorithm
{
public:
    /// The centre of the polygon's box.
    static znt::CVec2d getPolyCenterPt(const znt::CPolygon &polygon);
};

class KRSHOST_EXPORT KRSPolygonAlgorithm
{
public:
    /// The corners, and that many points along each curved edge.
    static void LoopToPts(const znt::CLoop &loop, std::vector<znt::CVec2d> &points,
                          int pointsPerCurve);
};

class KRSHOST_EXPORT KRSGeoPositionAlgorithm
{
public:
    /// A band of the given full width with the curve along its middle; null without an area.
    static znt::CRefPtr<znt::CPolygon> createPolygonByAxisLine(const znt::CCurve2d &axis,
                                                               double width);
};

class KRSHOST_EXPORT KRSMove2dAlgorithm
{
public:
    static void move(znt::CVec2d &point, const znt::CVec2d &offset);
};

class KRSHOST_EXPORT KRSRotate2dAlgorithm
{
public:
    static void rotate(znt::CVec2d &point, const znt::CVec2d &centre, double angle);
    static void rotate(znt::CCurve2d &curve, const znt::CVec2d &centre, double angle);
};

class KRSHOST_EXPORT KRSMirror2dAlgorithm
{
public:
    static void mirror(znt::CVec2d &point, const znt::CLine2d &axis);
};

class KRSHOST_EXPORT KRSPosition2dAlgorithm
{
public:
    enum PointPosition { PointInside = 1, PointOnBorder = 2, PointOutside = 3 };
    enum PolygonPosition {
        PolygonsInvalid = -1,
        PolygonsApart = 1, ///< no common area; they may touch
        PolygonsOverlap = 2,
        PolygonsCoincide = 7,
    };
    static constexpr int NoEdge = -1;

    /// A point that is not a number is outside.
    static PointPosition pointBoxPosition(const znt::CVec2d &point, const znt::CBox2d &box);
    static PolygonPosition polyPolyPosition(const znt::CPolygon *a, const znt::CPolygon *b);
    /// Whether the lines between the ends of two curves run the same way, or opposite ways, within
    /// an angle (rad). One no longer than `leastLength` has no direction, and suits any other.
    static bool isParallel(const znt::CCurve2d &a, const znt::CCurve2d &b, double angleTolerance,
                           double leastLength);
    /// The nearest point of the outline. `edge` is set to the edge that it lies on, or to NoEdge.
    static znt::CVec2d closestPointTo(const znt::CPolygon &polygon, const znt::CVec2d &point,
                                      int &edge);
};

namespace znt {

/// What OrientProjectVector2d() does to a point. Null without a curve, and, unless `keepPoint`,
/// when it shows as a point.
KRSHOST_EXPORT CRefPtr<CCurve2d> OrientProjectCurve2d(const CCoord3d &from, const CCurve2d *curve,
                                                      const CCoord3d &to, const CVec3d &direction,
                                                      bool keepPoint);

} // namespace znt

namespace hdw {

/// Positive to the left of the line. Unless `bounded`, the line counts as endless.
KRSHOST_EXPORT double distanceToCurve(const znt::CVec2d &point, const znt::CLine2d &line,
                                      bool bounded);

} // namespace hdw
