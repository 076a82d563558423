#pragma once

#include "host/geometry/Boxes.h"
#include "host/geometry/CGeometry.h"
#include "host/geometry/CTransform2d.h"

namespace znt {

class KRSHOST_EXPORT CCurve2d : public CGeometry
{
public:
    enum CurveType { Line = 1, Arc = 2, Circle = 3, Ellipse = 4 };

    virtual CurveType Type() const = 0;
    virtual CIntervald Range() const = 0;
    virtual CVec2d PointAt(double parameter) const = 0;
    /// A unit vector in the direction of travel.
    virtual CVec2d TangentAt(double parameter) const = 0;
    virtual double Length() const = 0;
    virtual CRefPtr<CCurve2d> Clone() const = 0;
    virtual void Transform(const CTransform2d &transform) = 0;

    CVec2d StartPoint() const { return PointAt(Range().min); }
    CVec2d EndPoint() const { return PointAt(Range().max); }
    CVec2d EndVt() const { return TangentAt(Range().max); }
};

/// A segment; its parameter is the distance from its start.
class KRSHOST_EXPORT CLine2d final : public CCurve2d
{
public:
    CLine2d(const CVec2d &start, const CVec2d &end);
    CLine2d(const CVec2d &origin, const CVec2d &direction, const CIntervald &range);

    CurveType Type() const override;
    CIntervald Range() const override;
    CVec2d PointAt(double parameter) const override;
    CVec2d TangentAt(double parameter) const override;
    double Length() const override;
    CRefPtr<CCurve2d> Clone() const override;
    void Transform(const CTransform2d &transform) override;

private:
    Kind StoredKind() const override;
    std::vector<double> StoredNumbers() const override;

    CVec2d m_start;
    CVec2d m_end;
};

/// The points centre + u cos t + v sin t for t from 0 to the sweep: a circular arc, or the
/// elliptic one that it becomes when seen at a slant.
class KRSHOST_EXPORT CArc2d final : public CCurve2d
{
public:
    /// A negative sweep runs clockwise.
    CArc2d(const CVec2d &centre, double radius, double startAngle, double sweep);
    CArc2d(const CVec2d &centre, const CVec2d &u, const CVec2d &v, double sweep);

    CurveType Type() const override;
    CIntervald Range() const override;
    CVec2d PointAt(double parameter) const override;
    CVec2d TangentAt(double parameter) const override;
    double Length() const override;
    CRefPtr<CCurve2d> Clone() const override;
    void Transform(const CTransform2d &transform) override;

private:
    Kind StoredKind() const override;
    std::vector<double> StoredNumbers() const override;
    CVec2d velocityAt(double parameter) const;

    CVec2d m_centre;
    CVec2d m_u;
    CVec2d m_v;
    double m_sweep;
};

using Curve2dList = std::vector<CRefPtr<CCurve2d>>;

} // namespace znt
