/*
 * Gives the default answers of display units on tags, priority, fill, transparency and text, and
 * draws an object's plan outline as lines. Most answers come from the object and from the settings
 * lent by attach(), so a unit has to be attached before it is asked for a priority or an offset.
 * Derived units replace single answers and inherit the others.
 */
#include "host/model/IHDWEObject.h"
#include "host/model/IHDWShape.h"
#include "host/view/Meshing.h"
#include "host/view/PVLDisplayUnits.h"

namespace {

constexpr int ConcreteTransparency = 85; // per cent
/// The kind goes into the top byte of a tag, which ids in practice leave free.
constexpr int TagKindShift = 56;

} // namespace

const HDWDrawObjHitConfig *HDWDrawObjHitConfig::instance()
{
    static const HDWDrawObjHitConfig config;
    return &config;
}

qint64 HDWDrawObjHitConfig::getTagID(qint64 id, Kind kind) const
{
    // Exclusive or is its own inverse, which lets getOrigID() use the same step. Id 5 with a kind
    // of value 1 becomes 0x0100000000000005, and the same kind turns it back into 5; another kind
    // would yield a different id.
    return id ^ (qint64(kind) << TagKindShift);
}

qint64 HDWDrawObjHitConfig::getOrigID(qint64 tag, Kind kind) const
{
    return getTagID(tag, kind);
}

HDWDisplayUnitBase::~HDWDisplayUnitBase() = default;

void HDWDisplayUnitBase::attach(const IHDWDisplayContext &context,
                                const IHDWDisplaySettings &settings,
                                const HDWDisplayBuilderEx &builder)
{
    // Only addresses are kept, so all three have to outlive the use of the unit.
    m_context = &context;
    m_settings = &settings;
    m_builder = &builder;
}

qint64 HDWDisplayUnit::getTagID(IHDWElementDrawObj *object, HDWDisplayType) const
{
    return object->id();
}

int HDWDisplayUnit::getPriority(IHDWElementDrawObj *object, HDWDisplayType) const
{
    return displaySettings().basePriority(object->elementType(),
                                          options.testFlag(HDWDisplayUnitOption::Overlay));
}

int HDWGeometryDisplayUnit::getPolyOffset(IHDWElementDrawObj *object, HDWDisplayType) const
{
    return displaySettings().basePolyOffset(object->elementType());
}

int HDWGeometryDisplayUnit::getFillStyle(IHDWElementDrawObj *, HDWDisplayType) const
{
    return HDWStateSet::Hollow;
}

int HDWTextDisplayUnit::getPriority(IHDWElementDrawObj *object, HDWDisplayType type) const
{
    // One less puts a text just in front of the lines of its own layer: 9999 against 10000 for a
    // column, and -1 for an overlay.
    return HDWDisplayUnit::getPriority(object, type) - 1;
}

std::wstring HDWTextDisplayUnit::getContent(IHDWElementDrawObj *, HDWDisplayType) const
{
    return m_item.text.toStdWString();
}

void HDWTextDisplayUnit::getParams(IHDWElementDrawObj *, HDWDisplayType, znt::CVec3f &position,
                                   znt::CVec3f &direction, znt::CVec3f &normal) const
{
    position = m_item.position;
    direction = m_item.direction;
    normal = m_item.normal;
}

int PVLGeoDisplayUnitForBarLine3D::getTransparent(IHDWElementDrawObj *, HDWDisplayType) const
{
    // NodeBuilder::stateOf() subtracts this from 100, which leaves an opacity of 15 before any
    // reduction for overlays.
    return ConcreteTransparency;
}

int PVLGeoDisplayUnitForBarLine3D::getFillStyle(IHDWElementDrawObj *, HDWDisplayType) const
{
    return HDWStateSet::Solid;
}

PVLGeoDisplayUnitCanUseBodyIn2dCase::PVLGeoDisplayUnitCanUseBodyIn2dCase(
    Filter filter, HDWDisplayUnitOptions unitOptions)
    : PVLGeoDisplayUnitForBarLine3D(unitOptions), m_filter(std::move(filter))
{}

bool PVLGeoDisplayUnitCanUseBodyIn2dCase::isVisible(IHDWElementDrawObj *object,
                                                    HDWDisplayType) const
{
    // Without a filter every object is visible.
    return !m_filter || m_filter(object);
}

void PVLGeoDisplayUnitCanUseBodyIn2dCase::acceptStream(znt::CPrimitiveRenderable *renderable,
                                                       char *&, IHDWElementDrawObj *object,
                                                       HDWDisplayType, HDWAcceptStreamCases cases)
{
    // Vertices are made only for a build; in other cases the renderable keeps those it has.
    if (!renderable || !cases.testFlag(HDWAcceptStreamCase::Build))
        return;
    znt::VertexArray vertices;
    const IHDWShape *shape = object->shape();
    // An object without a shape, or a shape without a plan polygon, gives an empty array, and
    // NodeBuilder::geometryOf() then makes no node.
    if (const auto outline = shape ? shape->planPolygon(true) : nullptr) {
        // The tolerances do not influence the result here, since PolygonToLines() goes straight
        // from corner to corner.
        const znt::CMeshParameter mesher(1, znt::Pi / 18, znt::CMeshParameter::AbsoluteEpsilon);
        mesher.PolygonToLines(*outline, vertices, 0);
    }
    renderable->SetVertexArray(vertices, true);
}

bool PVLBarLine3dDisplayAssistant::g_bBarLine3d = false;

bool PVLBarLine3dDisplayAssistant::isSelected(const IHDWElementDrawObj *object)
{
    return object->state()->isSelected();
}

int obliqueColor(const IHDWElementDrawObj *object, int color)
{
    const IHDWShape *shape = object->shape();
    // An upright object's z axis has no part in the plan, so any length there beyond the tolerance
    // means that it leans.
    const bool leans = shape && shape->coordinate(true).zAxis.Vec2().Length() > znt::g_AngleEpsilon;
    // Shifting halves all the colour bytes at once, and the mask clears the bit that each receives
    // from its neighbour, along with the top byte. So 0xFF8040 becomes 0x7F4020.
    return leans ? color >> 1 & 0x7F7F7F : color;
}
