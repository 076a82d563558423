/*
 * The constructor derives the whole solid from the definition: it places the axis in the world,
 * widens it to an outline and bounds that by a bottom and a top plane. Later reads return the
 * stored results. An edit copies the definition, changes the copy and builds a new shape from it,
 * so the prism, body and box keep matching their definition.
 */
#include "embedded/model/SectionLineSolidShape.h"

#include "embedded/geometry/Outlines_p.h"
#include "host/geometry/Algorithms2d.h"
#include "host/model/PropertyKeys.h"

namespace embedded {
namespace {

using Definition = SectionLineSolidShape::Definition;

// Both dimensions() and withDimension() walk this table, so a new row is at once readable and
// writable.
constexpr std::pair<std::wstring_view, double Definition::*> Measures[] = {
    {PropertyKey::StartPtTopElev, &Definition::topAtStart},
    {PropertyKey::EndPtTopElev, &Definition::topAtEnd},
    {PropertyKey::SectionWidth, &Definition::width},
    {PropertyKey::SectionHeight, &Definition::height},
};

/// A curved side becomes this many edges, which keeps a quarter circle of 6 m within 0.5 mm.
constexpr std::size_t EdgesPerCurvedSide = 64;

znt::CPrism sweep(const Definition &shape)
{
    const znt::CRefPtr<znt::CCurve2d> axis =
        znt::OrientProjectCurve2d(shape.frame, shape.axis.get(), {}, znt::WorldUp, true);
    // Without a projected axis the prism stays empty.
    if (!axis)
        return {};
    // The same depth comes off both ends, so the bottom runs parallel to the top: tops of 3000 and
    // 3200 with a height of 500 give a bottom from 2500 to 2700.
    const auto planeBelowTop = [&](double depth) {
        return znt::CIncline{atElevation(axis->StartPoint(), shape.topAtStart - depth),
                             atElevation(axis->EndPoint(), shape.topAtEnd - depth)};
    };
    return {znt::makeRef<znt::CPolygon>(outlineAlong(*axis, shape.width, EdgesPerCurvedSide)),
            planeBelowTop(shape.height), planeBelowTop(0)};
}

} // namespace

ShapePtr SectionLineSolidShape::make(Definition definition)
{
    return std::make_shared<SectionLineSolidShape>(std::move(definition));
}

// Each member is built from the one before it, so their order of declaration in the class matters.
SectionLineSolidShape::SectionLineSolidShape(Definition definition)
    : m_definition(std::move(definition)), m_prism(sweep(m_definition)),
      m_body(znt::CBody::Create(m_prism)), m_box(m_body ? m_body->Box() : znt::CBox3d())
{}

znt::CRefPtr<const znt::CCurve2d> SectionLineSolidShape::baseLine(bool) const
{
    const znt::CCurve2d *axis = m_definition.axis.get();
    // The straight chord between the ends, also when the axis is curved.
    return axis ? znt::makeRef<znt::CLine2d>(axis->StartPoint(), axis->EndPoint()) : nullptr;
}

ShapePtr SectionLineSolidShape::withFrame(const znt::CCoord3d &frame) const
{
    Definition moved = m_definition;
    // The tops are elevations and do not follow the frame by themselves. A frame raised from 0 to
    // 300 takes a top of 3000 to 3300. The old origin must be read before the frame is replaced.
    const double lift = frame.origin.z - moved.frame.origin.z;
    moved.topAtStart += lift;
    moved.topAtEnd += lift;
    moved.frame = frame;
    return make(std::move(moved));
}

std::vector<Shape::Dimension> SectionLineSolidShape::dimensions() const
{
    std::vector<Dimension> all;
    all.reserve(std::size(Measures));
    for (const auto &[name, measure] : Measures)
        all.push_back({name, m_definition.*measure});
    return all;
}

ShapePtr SectionLineSolidShape::withDimension(std::wstring_view name, double value) const
{
    Definition stretched = m_definition;
    for (const auto &[key, measure] : Measures) {
        if (key == name)
            stretched.*measure = value;
    }
    return make(std::move(stretched));
}

} // namespace embedded
