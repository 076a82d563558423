#pragma once

#include "embedded/model/Shape.h"

namespace embedded {

/// A rectangular section swept along a straight or curved axis, such as one part of a beam. Its
/// sides and ends are upright; its top is the plane that rises from the start to the end.
class KRSHOST_EXPORT SectionLineSolidShape final : public IHDWSectionLineSolidShape, public Shape
{
public:
    struct Definition
    {
        /// In the frame's xy plane.
        znt::CRefPtr<const znt::CCurve2d> axis;
        double width = 0;
        /// Measured upright, also on a slope.
        double height = 0;
        double topAtStart = 0;
        double topAtEnd = 0;
        znt::CCoord3d frame = {};
    };

    static ShapePtr make(Definition definition);
    explicit SectionLineSolidShape(Definition definition);

    const znt::CBox3d &box(bool) const override { return m_box; }
    znt::CRefPtr<const znt::CPolygon> planPolygon(bool) const override { return m_prism.outline; }
    const znt::CCoord3d &coordinate(bool) const override { return m_definition.frame; }
    znt::CRefPtr<znt::CBody> body(bool) const override { return m_body; }
    znt::CRefPtr<const znt::CCurve2d> axisLine(bool) const override { return m_definition.axis; }
    znt::CRefPtr<const znt::CCurve2d> baseLine(bool) const override;

    const IHDWShape &hostShape() const override { return *this; }
    znt::CPrism prism() const override { return m_prism; }
    ShapePtr withFrame(const znt::CCoord3d &frame) const override;
    std::vector<Dimension> dimensions() const override;
    ShapePtr withDimension(std::wstring_view name, double value) const override;

private:
    Definition m_definition;
    znt::CPrism m_prism;
    znt::CRefPtr<znt::CBody> m_body;
    znt::CBox3d m_box;
};

} // namespace embedded
