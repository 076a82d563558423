/*
 * Describes a cylinder by its axis and projects curves into a frame that stands upright along it.
 */
#include "host/geometry/CSurface.h"

namespace znt {

CCylinder::CCylinder(const CLine3d &axis) : m_axis(axis) {}

CRefPtr<CCurve2d> CCylinder::Project(const CCurve3d &curve) const
{
    const CVec3d start = m_axis.StartPoint();
    const CVec2d along = (m_axis.EndPoint() - start).Vec2().Unit();
    // The frame has x along the axis in the plan and y upwards; the last vector is across both.
    return curve.Projected({start, atElevation(along, 0), WorldUp, {along.y, -along.x, 0}});
}

CGeometry::Kind CCylinder::StoredKind() const
{
    return Kind::Cylinder;
}

std::vector<double> CCylinder::StoredNumbers() const
{
    const CVec3d start = m_axis.StartPoint();
    const CVec3d end = m_axis.EndPoint();
    return {start.x, start.y, start.z, end.x, end.y, end.z};
}

} // namespace znt
