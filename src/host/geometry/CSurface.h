#pragma once

#include "host/geometry/Curves3d.h"

namespace znt {

class KRSHOST_EXPORT CSurface : public CGeometry
{
public:
    /// The curve in the surface's own two coordinates.
    virtual CRefPtr<CCurve2d> Project(const CCurve3d &curve) const = 0;
};

/// A cylinder in the general sense: the sheet that a segment, its axis, sweeps when it is moved up
/// and down. The first coordinate runs along the axis in plan, the second one upwards.
class KRSHOST_EXPORT CCylinder final : public CSurface
{
public:
    explicit CCylinder(const CLine3d &axis);

    const CLine3d &Axis() const { return m_axis; }
    CRefPtr<CCurve2d> Project(const CCurve3d &curve) const override;

private:
    Kind StoredKind() const override;
    std::vector<double> StoredNumbers() const override;

    CLine3d m_axis;
};

} // namespace znt
