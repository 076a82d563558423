/*
 * Helpers for geometry in the plan: outlines of circles and of strips along a curve, nearest
 * points, positions relative to boxes and lines, movements, and the cast of a curve from one frame
 * into another. Polygons have straight edges here, so round shapes are approximated by corners
 * that lie on the true curve. The searches for a nearest point rest on closestOnSegment, while
 * rotating and mirroring go through CTransform2d.
 */
#include "host/geometry/Algorithms2d.h"

#include "embedded/geometry/Outlines_p.h"

#include <array>

using embedded::closestOnSegment;
using znt::CVec2d;

namespace {

// Six corners to a quarter make 24 to a circle, 15 degrees apart.
constexpr std::size_t CornersPerQuarter = 6;
using UnitCircle = std::array<CVec2d, 4 * CornersPerQuarter>;

/// Built by quarter turns, which keeps the corners on the axes exact.
UnitCircle makeUnitCircle()
{
    UnitCircle circle;
    for (std::size_t i = 0; i < CornersPerQuarter; ++i)
        circle[i] = znt::directionAt(znt::Pi / 2 * double(i) / CornersPerQuarter);
    // Turning (x, y) by a quarter gives (-y, x). Corner 6 comes from corner 0 and corner 12 from
    // corner 6, so this loop has to run upwards and after the first one.
    for (std::size_t i = CornersPerQuarter; i < circle.size(); ++i)
        circle[i] = {-circle[i - CornersPerQuarter].y, circle[i - CornersPerQuarter].x};
    return circle;
}

} // namespace

CVec2d embedded::closestOnSegment(const CVec2d &start, const CVec2d &end, const CVec2d &point)
{
    const CVec2d along = end - start;
    const double reach = (point - start).Dot(along);
    // The reach is the projection times the segment's length, hence the comparison with the
    // squared length below. A segment without length has reach 0 and returns here, before the
    // division by that square.
    if (reach <= 0)
        return start;
    if (reach >= along.SqrLength())
        return end;
    // Takes away the part of the offset that is across the segment. From (0, 0) to (10, 0) with
    // the point (4, 3), the cross product is 30 and the squared length 100, so (0, 10) * 0.3 is
    // subtracted, which leaves (4, 0).
    return point - CVec2d{-along.y, along.x} * (along.Cross(point - start) / along.SqrLength());
}

znt::CLoop embedded::outlineAlong(const znt::CCurve2d &axis, double width,
                                  std::size_t edgesPerCurvedSide)
{
    const std::size_t steps = axis.Type() == znt::CCurve2d::Line ? 1 : edgesPerCurvedSide;
    znt::CLoop corners(2 * (steps + 1));
    for (std::size_t i = 0; i <= steps; ++i) {
        const double at = axis.Range().min + axis.Range().Length() * double(i) / double(steps);
        const CVec2d tangent = axis.TangentAt(at);
        const CVec2d toTheLeft = CVec2d{-tangent.y, tangent.x} * (width / 2);
        corners[i] = axis.PointAt(at) - toTheLeft;
        // The right side fills the loop from the front and the left side from the back, so the
        // corners run round counter-clockwise. A line from (0, 0) to (10, 0) of width 2 gives (0,
        // -1), (10, -1), (10, 1), (0, 1).
        corners[corners.size() - 1 - i] = axis.PointAt(at) + toTheLeft;
    }
    return corners;
}

znt::CRefPtr<znt::CPolygon> KRSGeoCommon::createCircle(double radius, const CVec2d &centre)
{
    static const UnitCircle unitCircle = makeUnitCircle();
    znt::CLoop corners(unitCircle.begin(), unitCircle.end());
    for (CVec2d &corner : corners)
        corner = centre + corner * radius;
    return znt::makeRef<znt::CPolygon>(std::move(corners));
}

CVec2d KRSGeo2DAlgorithm::getPolyCenterPt(const znt::CPolygon &polygon)
{
    // The middle of the bounding box, not the centroid; for an L-shaped outline it can lie
    // outside.
    return polygon.Box().Center();
}

void KRSPolygonAlgorithm::LoopToPts(const znt::CLoop &loop, std::vector<CVec2d> &points, int)
{
    points = loop; // no edge is curved
}

znt::CRefPtr<znt::CPolygon>
KRSGeoPositionAlgorithm::createPolygonByAxisLine(const znt::CCurve2d &axis, double width)
{
    // Written as a negation so that a length or width that is not a number is refused too.
    if (!(axis.Length() > znt::g_DistEpsilon && width > znt::g_DistEpsilon))
        return nullptr;
    return znt::makeRef<znt::CPolygon>(embedded::outlineAlong(axis, width, 4 * CornersPerQuarter));
}

void KRSMove2dAlgorithm::move(CVec2d &point, const CVec2d &offset)
{
    point = point + offset;
}

void KRSRotate2dAlgorithm::rotate(CVec2d &point, const CVec2d &centre, double angle)
{
    point = znt::CTransform2d::Rotation(centre, angle).MapPoint(point);
}

void KRSRotate2dAlgorithm::rotate(znt::CCurve2d &curve, const CVec2d &centre, double angle)
{
    curve.Transform(znt::CTransform2d::Rotation(centre, angle));
}

void KRSMirror2dAlgorithm::mirror(CVec2d &point, const znt::CLine2d &axis)
{
    point = znt::CTransform2d::Mirror(axis.StartPoint(), axis.EndVt()).MapPoint(point);
}

KRSPosition2dAlgorithm::PointPosition
KRSPosition2dAlgorithm::pointBoxPosition(const CVec2d &point, const znt::CBox2d &box)
{
    const auto isIn = [&point](const znt::CBox2d &b) {
        return point.x >= b.min.x && point.x <= b.max.x && point.y >= b.min.y && point.y <= b.max.y;
    };
    // The border is a band that reaches g_DistEpsilon to either side of the box's edges.
    if (!isIn(box.Grown(znt::g_DistEpsilon)))
        return PointOutside;
    return isIn(box.Grown(-znt::g_DistEpsilon)) ? PointInside : PointOnBorder;
}

bool KRSPosition2dAlgorithm::isParallel(const znt::CCurve2d &a, const znt::CCurve2d &b,
                                        double angleTolerance, double leastLength)
{
    const CVec2d alongA = a.EndPoint() - a.StartPoint();
    const CVec2d alongB = b.EndPoint() - b.StartPoint();
    // Curves are compared by their chords, and a chord no longer than leastLength counts as
    // parallel to anything. The cross product of two unit vectors is the sine of their angle; its
    // absolute value makes opposite directions parallel as well.
    return std::min(alongA.Length(), alongB.Length()) <= leastLength
           || std::abs(alongA.Unit().Cross(alongB.Unit())) <= std::sin(angleTolerance);
}

CVec2d KRSPosition2dAlgorithm::closestPointTo(const znt::CPolygon &polygon, const CVec2d &point,
                                              int &edge)
{
    const znt::CLoop &corners = polygon.GetLoop(0);
    CVec2d closest = point;
    double least = std::numeric_limits<double>::infinity();
    // Stays so for a polygon without corners, for which the point itself is returned.
    edge = NoEdge;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CVec2d foot = closestOnSegment(corners[i], corners[(i + 1) % corners.size()], point);
        // Of two edges equally near, as at a shared corner, the one with the lower index is kept.
        if (const double distance = (foot - point).SqrLength(); distance < least) {
            least = distance;
            closest = foot;
            edge = int(i);
        }
    }
    return closest;
}

double hdw::distanceToCurve(const CVec2d &point, const znt::CLine2d &line, bool bounded)
{
    const double toTheLeft = line.EndVt().Cross(point - line.StartPoint());
    if (!bounded)
        return toTheLeft;
    const CVec2d foot = closestOnSegment(line.StartPoint(), line.EndPoint(), point);
    // The distance to the bounded line, signed by the side: positive on the left. For a line from
    // (0, 0) to (10, 0) and the point (13, 4) the foot is (10, 0) and the result 5.
    return std::copysign((point - foot).Length(), toTheLeft);
}

znt::CRefPtr<znt::CCurve2d> znt::OrientProjectCurve2d(const CCoord3d &from, const CCurve2d *curve,
                                                      const CCoord3d &to, const CVec3d &direction,
                                                      bool keepPoint)
{
    if (!curve)
        return nullptr;
    // An axis is a direction, so it is cast from a frame moved to the target's origin. The shift
    // between the two origins then enters the cast position alone.
    const auto castAxis = [&](const CVec2d &axis) {
        return OrientProjectVector2d({to.origin, from.xAxis, from.yAxis}, axis, to, direction);
    };
    const CRefPtr<CCurve2d> cast = curve->Clone();
    cast->Transform(
        {OrientProjectVector2d(from, {}, to, direction), castAxis({1, 0}), castAxis({0, 1})});
    // A curve seen along its own direction shrinks to a point, which is dropped unless the caller
    // asks to keep it.
    return keepPoint || cast->Length() > g_DistEpsilon ? cast : nullptr;
}
