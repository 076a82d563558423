/*
 * Lines and arcs in space share one scheme: PointAt() takes a distance along the curve, with 0 at
 * the start and Length() at the end. Projected() builds the 2D counterpart in a plane's axes, and
 * StoredKind() with StoredNumbers() gives the type and the bare numbers that describe the curve.
 */
#include "host/geometry/Curves3d.h"

namespace znt {
namespace {

CVec2d seenOn(const CCoord3d &plane, const CVec3d &vector)
{
    return {vector.Dot(plane.xAxis), vector.Dot(plane.yAxis)};
}

} // namespace

CLine3d::CLine3d(const CVec3d &start, const CVec3d &end) : m_start(start), m_end(end) {}

CLine3d::CLine3d(const CVec3d &origin, const CVec3d &direction, const CIntervald &range)
    : CLine3d(origin + direction * range.min, origin + direction * range.max)
{}

double CLine3d::Length() const
{
    return (m_end - m_start).Length();
}

CVec3d CLine3d::PointAt(double distance) const
{
    // The end comes back as stored, free of rounding. A line of zero length is also answered here
    // at distance 0, before a direction is needed.
    return distance == Length() ? m_end : m_start + (m_end - m_start).Unit() * distance;
}

CRefPtr<CCurve3d> CLine3d::Clone() const
{
    return makeRef<CLine3d>(*this);
}

CRefPtr<CCurve3d> CLine3d::Reversed() const
{
    return makeRef<CLine3d>(m_end, m_start);
}

CRefPtr<CCurve2d> CLine3d::Projected(const CCoord3d &plane) const
{
    return makeRef<CLine2d>(seenOn(plane, m_start - plane.origin),
                            seenOn(plane, m_end - plane.origin));
}

CGeometry::Kind CLine3d::StoredKind() const
{
    return Kind::Line3d;
}

std::vector<double> CLine3d::StoredNumbers() const
{
    return {m_start.x, m_start.y, m_start.z, m_end.x, m_end.y, m_end.z};
}

// A negative sweep becomes positive with v flipped, which traces the same points: a sweep of -π/2
// ends at centre - v either way. Length() relies on the sweep not being negative.
CArc3d::CArc3d(const CVec3d &centre, const CVec3d &u, const CVec3d &v, double sweep)
    : m_centre(centre), m_u(u), m_v(sweep < 0 ? -v : v), m_sweep(std::abs(sweep))
{}

double CArc3d::Length() const
{
    return m_u.Length() * m_sweep;
}

CVec3d CArc3d::PointAt(double distance) const
{
    const double radius = m_u.Length();
    const double angle = radius > 0 ? distance / radius : 0;
    return m_centre + m_u * std::cos(angle) + m_v * std::sin(angle);
}

CRefPtr<CCurve3d> CArc3d::Clone() const
{
    return makeRef<CArc3d>(*this);
}

CRefPtr<CCurve3d> CArc3d::Reversed() const
{
    const CVec2d end = directionAt(m_sweep);
    // The new u points to the old end, and the new v back along the arc. For a quarter turn, u and
    // v simply change places.
    return makeRef<CArc3d>(m_centre, m_u * end.x + m_v * end.y, m_u * end.y - m_v * end.x, m_sweep);
}

CRefPtr<CCurve2d> CArc3d::Projected(const CCoord3d &plane) const
{
    // Only the centre is a position. u and v are directions, so the plane's origin is not
    // subtracted from them.
    return makeRef<CArc2d>(seenOn(plane, m_centre - plane.origin), seenOn(plane, m_u),
                           seenOn(plane, m_v), m_sweep);
}

CGeometry::Kind CArc3d::StoredKind() const
{
    return Kind::Arc3d;
}

std::vector<double> CArc3d::StoredNumbers() const
{
    return {m_centre.x, m_centre.y, m_centre.z, m_u.x, m_u.y, m_u.z, m_v.x, m_v.y, m_v.z, m_sweep};
}

} // namespace znt
