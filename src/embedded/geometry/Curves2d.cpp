/*
 * Lines and arcs in the plan, each with a parameter that starts at 0: the distance along a line,
 * the angle in radians on an arc. An arc is held as a centre and two vectors, u to its start and v
 * a quarter turn on, so a transform can make an ellipse of it without another class. The stored
 * numbers follow the order in which the constructors take them.
 */
#include "host/geometry/Curves2d.h"

namespace znt {

CLine2d::CLine2d(const CVec2d &start, const CVec2d &end) : m_start(start), m_end(end) {}

CLine2d::CLine2d(const CVec2d &origin, const CVec2d &direction, const CIntervald &range)
    : CLine2d(origin + direction * range.min, origin + direction * range.max)
{}

CCurve2d::CurveType CLine2d::Type() const
{
    return Line;
}

CIntervald CLine2d::Range() const
{
    return {0, Length()};
}

CVec2d CLine2d::PointAt(double parameter) const
{
    // Both ends exactly, also those of a line whose length overflows.
    if (parameter == 0)
        return m_start;
    return parameter == Length() ? m_end : m_start + TangentAt(parameter) * parameter;
}

CVec2d CLine2d::TangentAt(double) const
{
    return (m_end - m_start).Unit();
}

double CLine2d::Length() const
{
    return (m_end - m_start).Length();
}

CRefPtr<CCurve2d> CLine2d::Clone() const
{
    return makeRef<CLine2d>(*this);
}

void CLine2d::Transform(const CTransform2d &transform)
{
    m_start = transform.MapPoint(m_start);
    m_end = transform.MapPoint(m_end);
}

CGeometry::Kind CLine2d::StoredKind() const
{
    return Kind::Line2d;
}

std::vector<double> CLine2d::StoredNumbers() const
{
    return {m_start.x, m_start.y, m_end.x, m_end.y};
}

CArc2d::CArc2d(const CVec2d &centre, double radius, double startAngle, double sweep)
    : CArc2d(centre, directionAt(startAngle) * radius, directionAt(startAngle + Pi / 2) * radius,
             sweep)
{}

CArc2d::CArc2d(const CVec2d &centre, const CVec2d &u, const CVec2d &v, double sweep)
    : m_centre(centre), m_u(u), m_v(sweep < 0 ? -v : v), m_sweep(std::abs(sweep))
{}

CCurve2d::CurveType CArc2d::Type() const
{
    // Round means that u and v are equally long and at right angles; an ellipse stays Ellipse even
    // over a full turn.
    const bool isRound = std::abs(m_u.Length() - m_v.Length()) <= g_DistEpsilon
                         && std::abs(m_u.Unit().Dot(m_v.Unit())) <= g_AngleEpsilon;
    if (!isRound)
        return Ellipse;
    return m_sweep >= 2 * Pi - g_AngleEpsilon ? Circle : Arc;
}

CIntervald CArc2d::Range() const
{
    return {0, m_sweep};
}

CVec2d CArc2d::PointAt(double parameter) const
{
    return m_centre + m_u * std::cos(parameter) + m_v * std::sin(parameter);
}

CVec2d CArc2d::TangentAt(double parameter) const
{
    return velocityAt(parameter).Unit();
}

double CArc2d::Length() const
{
    if (Type() != Ellipse)
        return m_u.Length() * m_sweep;

    // An ellipse has no closed form.
    constexpr int Steps = 256;
    const double step = m_sweep / Steps;
    double length = 0;
    // Adds up the speed at the middle of each step times the step.
    for (int i = 0; i < Steps; ++i)
        length += velocityAt((i + 0.5) * step).Length() * step;
    return length;
}

CRefPtr<CCurve2d> CArc2d::Clone() const
{
    return makeRef<CArc2d>(*this);
}

void CArc2d::Transform(const CTransform2d &transform)
{
    m_centre = transform.MapPoint(m_centre);
    // u and v are offsets from the centre, so a translation must not move them.
    m_u = transform.MapVector(m_u);
    m_v = transform.MapVector(m_v);
}

CGeometry::Kind CArc2d::StoredKind() const
{
    return Kind::Arc2d;
}

std::vector<double> CArc2d::StoredNumbers() const
{
    // The sweep is not negative here, so reading it back does not flip v again.
    return {m_centre.x, m_centre.y, m_u.x, m_u.y, m_v.x, m_v.y, m_sweep};
}

CVec2d CArc2d::velocityAt(double parameter) const
{
    // The derivative of PointAt by its parameter.
    return m_v * std::cos(parameter) - m_u * std::sin(parameter);
}

} // namespace znt
