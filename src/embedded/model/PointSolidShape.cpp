/*
 * Places a flat profile in plan and raises it to an upright prism between two elevations. The
 * constructor derives outline and box from the definition once, and the body follows on demand. A
 * shape does not change its definition afterwards: the with... methods copy it, alter the copy and
 * make a new shape from that.
 */
#include "embedded/model/PointSolidShape.h"

#include "host/model/PropertyKeys.h"

namespace embedded {
namespace {

znt::CRefPtr<znt::CPolygon> placeProfile(const PointSolidShape::Definition &shape)
{
    using znt::CTransform2d;
    const znt::CCoord3d &frame = shape.frame;

    // The profile is shared and const, so the steps below work on a copy. Their order counts:
    // mirroring and turning use the insert point in profile coordinates, which holds only until
    // the translation carries it to the placement point. The frame comes last and leads from local
    // to plan coordinates.
    znt::CRefPtr<znt::CPolygon> outline = shape.profile->Clone();
    if (shape.isMirrored)
        outline->Transform(CTransform2d::Mirror(shape.insertPoint, {0, 1}));
    outline->Transform(CTransform2d::Rotation(shape.insertPoint, shape.angle));
    outline->Translate(shape.placementPoint - shape.insertPoint);
    outline->Transform({frame.origin.Vec2(), frame.xAxis.Vec2(), frame.yAxis.Vec2()});
    return outline;
}

} // namespace

ShapePtr PointSolidShape::make(Definition definition)
{
    return std::make_shared<PointSolidShape>(std::move(definition));
}

PointSolidShape::PointSolidShape(Definition definition) : m_definition(std::move(definition))
{
    // Read m_definition from here on, as the parameter has been moved from. Without a profile the
    // outline stays null and the box keeps its default.
    if (!m_definition.profile)
        return;
    m_outline = placeProfile(m_definition);
    m_box = {atElevation(m_outline->Box().min, m_definition.frame.origin.z),
             atElevation(m_outline->Box().max, m_definition.topElevation)};
}

znt::CRefPtr<znt::CBody> PointSolidShape::body(bool) const
{
    // The cached body cannot go stale, since the outline and elevations it is made from stay
    // fixed.
    if (!m_body)
        m_body = znt::CBody::Create(prism());
    return m_body;
}

znt::CRefPtr<const znt::CPolygon> PointSolidShape::profilePolygon(bool) const
{
    return m_definition.profile;
}

znt::CPrism PointSolidShape::prism() const
{
    return {m_outline, znt::CIncline::Level(m_definition.frame.origin.z),
            znt::CIncline::Level(m_definition.topElevation)};
}

ShapePtr PointSolidShape::withFrame(const znt::CCoord3d &frame) const
{
    Definition moved = m_definition;
    // The top is an absolute elevation and has to move along to keep the height: raising the
    // origin from 0 to 3000 takes a top of 3000 to 6000.
    moved.topElevation += frame.origin.z - moved.frame.origin.z;
    moved.frame = frame;
    return make(std::move(moved));
}

std::vector<Shape::Dimension> PointSolidShape::dimensions() const
{
    return {{PropertyKey::TopElev, m_definition.topElevation},
            {PropertyKey::BottomElev, m_definition.frame.origin.z}};
}

ShapePtr PointSolidShape::withDimension(std::wstring_view name, double value) const
{
    // Only one end moves, so the height changes: with a top of 3000, lowering the base from 0 to
    // -500 gives 3500. Any name other than TopElev sets the base.
    Definition stretched = m_definition;
    (name == PropertyKey::TopElev ? stretched.topElevation : stretched.frame.origin.z) = value;
    return make(std::move(stretched));
}

} // namespace embedded
