#pragma once

#include "host/geometry/CPolygon.h"

namespace znt {

/// A plane that is not upright. It rises along the line through two of its points and is level
/// across that line; it is level altogether when the two are the same in plan.
struct CIncline
{
    CVec3d from;
    CVec3d to;

    static constexpr CIncline Level(double elevation)
    {
        return {{0, 0, elevation}, {0, 0, elevation}};
    }

    constexpr double ElevationAt(const CVec2d &point) const
    {
        const CVec2d run = (to - from).Vec2();
        if (run.SqrLength() <= g_DistEpsilon * g_DistEpsilon)
            return from.z;
        return from.z + (to.z - from.z) * ((point - from.Vec2()).Dot(run) / run.SqrLength());
    }
};

/// What lies between two planes over a plan outline.
struct CPrism
{
    CRefPtr<const CPolygon> outline;
    CIncline bottom;
    CIncline top;
};

/// A solid of upright prisms: one for a member, maybe several for what two members have in common.
/// It never changes.
class KRSHOST_EXPORT CBody final : public CRefCounted
{
public:
    /// Null unless the prism is finite and has a volume.
    static CRefPtr<CBody> Create(const CPrism &prism);
    explicit CBody(std::vector<CPrism> prisms);

    const std::vector<CPrism> &Prisms() const { return m_prisms; }
    const CBox3d &Box() const { return m_box; }

private:
    std::vector<CPrism> m_prisms;
    CBox3d m_box;
};

/// Faces that are no more than a thousandth of a millimetre apart, or into each other, touch.
class KRSHOST_EXPORT CPositionJudge
{
public:
    enum BodyPosition { BodiesOverlap = 0, BodiesTouch = 1, BodiesApart = 2 };
    enum PointPosition { PointInBody = 1, PointOnBody = 2, PointOffBody = 3 };

    /// Without `withContact`, bodies that only touch count as apart. So does a null body.
    static BodyPosition GetBodyPosition(const CBody *a, const CBody *b, bool withContact);
    static PointPosition GetPointBodyPosition(const CVec3d &point, const CBody *body);
};

} // namespace znt

class KRSHOST_EXPORT KRSBodyAlgorithm
{
public:
    /// The common body; null unless the two overlap.
    static znt::CRefPtr<znt::CBody> Intersect(const znt::CBody *a, const znt::CBody *b);
};
