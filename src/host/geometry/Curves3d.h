#pragma once

#include "host/geometry/CCoord3.h"
#include "host/geometry/Curves2d.h"

namespace znt {

class KRSHOST_EXPORT CCurve3d : public CGeometry
{
public:
    virtual double Length() const = 0;
    /// The point at a distance along the curve from its start.
    virtual CVec3d PointAt(double distance) const = 0;
    virtual CRefPtr<CCurve3d> Clone() const = 0;
    /// The same points, travelled from the end to the start.
    virtual CRefPtr<CCurve3d> Reversed() const = 0;
    /// The curve as seen on the xy plane of a coordinate system, in that system.
    virtual CRefPtr<CCurve2d> Projected(const CCoord3d &plane) const = 0;

    CVec3d StartPoint() const { return PointAt(0); }
    CVec3d EndPoint() const { return PointAt(Length()); }
};

class KRSHOST_EXPORT CLine3d final : public CCurve3d
{
public:
    CLine3d(const CVec3d &start, const CVec3d &end);
    CLine3d(const CVec3d &origin, const CVec3d &direction, const CIntervald &range);

    double Length() const override;
    CVec3d PointAt(double distance) const override;
    CRefPtr<CCurve3d> Clone() const override;
    CRefPtr<CCurve3d> Reversed() const override;
    CRefPtr<CCurve2d> Projected(const CCoord3d &plane) const override;

private:
    Kind StoredKind() const override;
    std::vector<double> StoredNumbers() const override;

    CVec3d m_start;
    CVec3d m_end;
};

/// The points centre + u cos t + v sin t for t from 0 to the sweep; u and v are square to each
/// other and as long as the radius.
class KRSHOST_EXPORT CArc3d final : public CCurve3d
{
public:
    CArc3d(const CVec3d &centre, const CVec3d &u, const CVec3d &v, double sweep);

    double Length() const override;
    CVec3d PointAt(double distance) const override;
    CRefPtr<CCurve3d> Clone() const override;
    CRefPtr<CCurve3d> Reversed() const override;
    CRefPtr<CCurve2d> Projected(const CCoord3d &plane) const override;

private:
    Kind StoredKind() const override;
    std::vector<double> StoredNumbers() const override;

    CVec3d m_centre;
    CVec3d m_u;
    CVec3d m_v;
    double m_sweep;
};

using Curve3dList = std::vector<CRefPtr<CCurve3d>>;

} // namespace znt
