/*
 * Describes a prism by a small definition and keeps the geometry derived from it. To change a
 * shape, copy its definition, alter the copy and pass it to make(); the derived fields are
 * computed only for a new object.
 */
#pragma once

#include "embedded/model/Shape.h"

namespace embedded {

/// An upright prism that stands on the xy plane of its frame, such as a column.
class KRSHOST_EXPORT PointSolidShape final : public IHDWPointSolidShape, public Shape
{
public:
    // Project::addSolid fills the first three fields by position, so their order must stay.
    struct Definition
    {
        znt::CRefPtr<const znt::CPolygon> profile;
        znt::CCoord3d frame;
        // An absolute elevation, not a height; the base is the z of the frame's origin.
        double topElevation = 0;
        // In the profile's coordinates; the point that mirroring and turning leave in place.
        znt::CVec2d insertPoint = {};
        // In the frame's coordinates; where the insert point ends up.
        znt::CVec2d placementPoint = {};
        double angle = 0;
        bool isMirrored = false;
    };

    static ShapePtr make(Definition definition);
    explicit PointSolidShape(Definition definition);

    const Definition &definition() const { return m_definition; }

    // The flag is ignored here and in the accessors below that take one.
    const znt::CBox3d &box(bool) const override { return m_box; }
    znt::CRefPtr<const znt::CPolygon> planPolygon(bool) const override { return m_outline; }
    const znt::CCoord3d &coordinate(bool) const override { return m_definition.frame; }
    znt::CRefPtr<znt::CBody> body(bool) const override;
    znt::CRefPtr<const znt::CPolygon> profilePolygon(bool) const override;
    znt::CVec2d localInsertPoint(bool) const override { return m_definition.insertPoint; }
    bool isMirrored() const override { return m_definition.isMirrored; }
    double rotationAngle() const override { return m_definition.angle; }
    znt::CVec2d placementPoint() const override { return m_definition.placementPoint; }

    // The shape is its own host view, which lets Project cast a host shape back to this class and
    // read its definition.
    const IHDWShape &hostShape() const override { return *this; }
    znt::CPrism prism() const override;
    ShapePtr withFrame(const znt::CCoord3d &frame) const override;
    std::vector<Dimension> dimensions() const override;
    ShapePtr withDimension(std::wstring_view name, double value) const override;

private:
    znt::CBox3d m_box;
    Definition m_definition;
    znt::CRefPtr<const znt::CPolygon> m_outline;
    /// Made when it is first asked for.
    mutable znt::CRefPtr<znt::CBody> m_body;
};

} // namespace embedded
