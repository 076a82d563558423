/*
 * Keeps one group node per column, with a child for each bar that has an outline. A Build pass
 * recreates the children; a State pass walks the existing ones and finds each bar again through
 * the id in the child's tag. Both go through setRenderableState, so a new circle and a restyled
 * one get their look from the same rules. The options given to the constructor decide overlay,
 * depth test, lighting and sidedness.
 */
#include "display/units/KRSColumnStraightBarDisplayUnit.h"

#include "display/Colors_p.h"
#include "display/DisplayItems.h"
#include "display/units/UnitRules_p.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Numbers_p.h"

using Option = HDWDisplayUnitOption;
using Unit = KRSColumnStraightBarDisplayUnit;

namespace {

/// How far a highlighted bar comes to the front.
constexpr int HighlightPriorityStep = 2500;
constexpr int OverlayHighlightPriorityStep = 5000;

} // namespace

bool Unit::isVisible(Column *column, HDWDisplayType type) const
{
    return showsBars(*column, type)
           && isItemShown(displayContext(), DisplayItem::Bars, FloorRule::AnyFloor, *column)
           && suitsHighlight(m_options, *column);
}

std::unique_ptr<znt::CSceneNode> Unit::createNode(Column *, HDWDisplayType)
{
    // The group starts empty; refreshNode fills it on a Build pass.
    return std::make_unique<znt::CGroupNode>();
}

void Unit::refreshNode(znt::CSceneNode *node, Column *column, HDWDisplayType type, char *&,
                       HDWAcceptStreamCases cases)
{
    auto *group = dynamic_cast<znt::CGroupNode *>(node);
    // Build comes first, so when both flags are set the restyling meets the new children and not
    // the ones about to be cleared.
    if (group && cases.testFlag(HDWAcceptStreamCase::Build))
        build(*group, column, type);
    if (group && cases.testFlag(HDWAcceptStreamCase::State))
        restyle(*group, column, type);
}

int Unit::getColor(Column *column, Bar *bar, HDWDisplayType type) const
{
    // Highlighted bars turn light blue whatever the unit's options say.
    return mixedColor(displayBuilder(), *column,
                      {bar->fillColor(), Color::LightBlue, isHighlighted(*column, *bar),
                       type != HDWDisplayType::Plan});
}

int Unit::getPriority(Column *column, Bar *bar, HDWDisplayType) const
{
    const int base = displaySettings().basePriority(column->elementType(), isOverlay());
    if (!isHighlighted(*column, *bar))
        return base;
    // A smaller number means nearer the front. From a base of 10000, a highlighted bar gets 7500,
    // or 5000 on an overlay.
    return base - (isOverlay() ? OverlayHighlightPriorityStep : HighlightPriorityStep);
}

// Overlay and highlight each take off 1, so with a base of 3 a highlighted bar on an overlay gets
// 1 and a plain bar keeps 3.
int Unit::getPolyOffset(Column *column, Bar *bar, HDWDisplayType) const
{
    return displaySettings().basePolyOffset(column->elementType()) - (isOverlay() ? 1 : 0)
           - (isHighlighted(*column, *bar) ? 1 : 0);
}

bool Unit::depthTestAlwaysPass(Column *column, Bar *bar, HDWDisplayType type) const
{
    // Relies on the order of the enumerators: a display type added between Plan and HiddenLine
    // would count as a line drawing too.
    const bool isLineDrawing = type >= HDWDisplayType::Plan && type <= HDWDisplayType::HiddenLine;
    return isLineDrawing && isOverlay() && isHighlighted(*column, *bar);
}

void Unit::setRenderableState(Column *column, Bar *bar, znt::CRenderable *renderable,
                              HDWDisplayType type) const
{
    HDWStateSet state;
    // The fraction is passed as a whole number of hundredths, so 0.4 becomes 40.
    state.setColor(getColor(column, bar, type),
                   saturatedInt(100 * displaySettings().colorFraction(isOverlay(), type)));
    state.polygonOffset = getPolyOffset(column, bar, type);
    state.setLineWidth(bar->borderWidth());
    state.setFlag(HDWStateSet::DepthTest, !m_options.testFlag(Option::NoDepthTest));
    state.setFlag(HDWStateSet::EnvironmentLight, !m_options.testFlag(Option::NoEnvironmentLight));
    state.setFlag(HDWStateSet::DepthTestAlwaysPasses, depthTestAlwaysPass(column, bar, type));
    state.setFlag(HDWStateSet::TwoSided, m_options.testFlag(Option::TwoSided));

    renderable->SetStateSet(HDWStateSetManager::getViewStateSet(state, true));
    // Priority is set on the renderable itself, not through the state set, and only primitive
    // renderables take one.
    if (auto *primitives = dynamic_cast<znt::CPrimitiveRenderable *>(renderable))
        primitives->SetPriority(getPriority(column, bar, type));
}

void Unit::build(znt::CGroupNode &group, Column *column, HDWDisplayType type) const
{
    // Without this, a second Build pass would add another set of circles to the old one.
    group.Clear();
    const QVector<Bar *> bars = barsOf(column);
    for (Bar *bar : bars) {
        // A bar without an outline gets no child, so child positions need not match bar positions.
        // Restyling therefore goes by tag and not by index.
        const znt::CRefPtr<znt::CPolygon> outline = bar->worldPoly();
        if (!outline)
            continue;

        auto lines = std::make_unique<znt::CMultiIndexRenderable>(false);
        lines->SetGeometryDataType(znt::CMultiIndexRenderable::PositionsOnly);
        lines->SetPrimitiveType(znt::CRenderable::Lines);
        lines->SetVertexArray(linesOf(*outline), true);
        // Has to come before the move below, after which lines no longer holds the renderable.
        setRenderableState(column, bar, lines.get(), type);

        auto node = std::make_unique<znt::CVisualNode>();
        // The bar id is stored in encoded form. restyle decodes it with getOrigID and the same
        // StraightBar kind, so the two calls must change together.
        node->Tag().SetObjID(
            HDWDrawObjHitConfig::instance()->getTagID(bar->id(), HDWDrawObjHitConfig::StraightBar));
        node->AddRenderable(std::move(lines));
        group.AddChild(std::move(node));
    }
}

void Unit::restyle(const znt::CGroupNode &group, Column *column, HDWDisplayType type) const
{
    for (int child = 0; child < group.NumChildren(); ++child) {
        const auto *node = dynamic_cast<const znt::CVisualNode *>(group.GetChild(child));
        if (!node)
            continue;
        const qint64 id = HDWDrawObjHitConfig::instance()->getOrigID(
            node->Tag().GetObjID(), HDWDrawObjHitConfig::StraightBar);
        Bar *bar = KRSColumnStraightBarManager::instance()->find(id);
        // The test for bar sits in the loop condition, so a null result from find skips the
        // child's renderables.
        for (int i = 0; bar && i < node->GetRenderableCount(); ++i)
            setRenderableState(column, bar, node->GetRenderable(i), type);
    }
}
