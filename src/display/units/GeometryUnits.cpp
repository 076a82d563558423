/*
 * Draws extra line work for the bars of a column: bands to the bars above, dowels and top bends.
 * The base class turns the current itemIndex into a bar and answers colour, width, tag and
 * geometry from it; the derived units supply the lines and the display item with its floor rule.
 * Count and lookup must agree on the same bar list, since each index below getMultipleCount stands
 * for one item. A missing bar is an accepted case in each of these answers.
 */
#include "display/units/GeometryUnits.h"

#include "display/Colors_p.h"
#include "display/DisplayItems.h"
#include "display/units/UnitRules_p.h"
#include "host/geometry/Algorithms2d.h"

using Base = KRSColumnStraightBarGeoDisplayUnitBase;

namespace {

constexpr double ConnectionWidth = 5; // mm

} // namespace

bool Base::isVisible(Column *column, HDWDisplayType type) const
{
    return isGeoVisible(column) && showsBars(*column, type) && suitsHighlight(options, *column);
}

qint64 Base::getTagID(Column *column, HDWDisplayType) const
{
    Bar *bar = getStraightBarByMultipleIndex(column);
    // The default of getTagIDByMultipleItem is 0 as well, so a unit has to override it for its
    // lines to carry a tag.
    return bar ? getTagIDByMultipleItem(bar) : 0;
}

int Base::getColor(Column *column, HDWDisplayType type) const
{
    Bar *bar = getStraightBarByMultipleIndex(column);
    if (!bar)
        return Color::Grey;
    // The last value allows the lightness shift, which is left out in Plan.
    return mixedColor(displayBuilder(), *column,
                      {getColorByMultipleItem(bar), highlightColorFor(options),
                       isHighlighted(*column, *bar), type != HDWDisplayType::Plan});
}

int Base::getMultipleCount(Column *column, HDWDisplayType) const
{
    return barCountOf(*column);
}

void Base::acceptStream(znt::CPrimitiveRenderable *renderable, char *&, Column *column,
                        HDWDisplayType, HDWAcceptStreamCases cases)
{
    // Vertices change only on a Build pass; a pass for state alone keeps the lines already there.
    if (!renderable || !cases.testFlag(HDWAcceptStreamCase::Build))
        return;
    if (auto *indexed = dynamic_cast<znt::CMultiIndexRenderable *>(renderable)) {
        // Done before the bar is looked up, so an item that has lost its bar does not keep its
        // former lines.
        indexed->ClearVertexAndIndexData();
        indexed->SetGeometryDataType(znt::CMultiIndexRenderable::PositionsOnly);
    }
    if (Bar *bar = getStraightBarByMultipleIndex(column))
        renderable->SetVertexArray(getVertexArray(bar), true);
}

int Base::getLineWidth(Column *column, HDWDisplayType) const
{
    Bar *bar = getStraightBarByMultipleIndex(column);
    return bar ? getLineWidthByMultipleItem(bar) : 0;
}

int Base::getColorByMultipleItem(Bar *) const
{
    return Color::White;
}

IKRSColumnStraightBar *Base::getStraightBarByMultipleIndex(Column *column) const
{
    return barAt(*column, itemIndex);
}

znt::VertexArray KRSColumnStraightBarConnectDisplayUnit::getVertexArray(Bar *bar) const
{
    // Either step can yield null: without a bar above there is no axis, and without an axis no
    // band. Both end in an empty vertex array.
    const auto axis = bar->hasUpStraightBar() ? bar->upConnectWorldLine() : nullptr;
    const auto band =
        axis ? KRSGeoPositionAlgorithm::createPolygonByAxisLine(*axis, ConnectionWidth) : nullptr;
    return band ? linesOf(*band) : znt::VertexArray();
}

bool KRSColumnStraightBarConnectDisplayUnit::isGeoVisible(Column *column) const
{
    // Connections follow the LeadingUp rule, while dowels and top bends are tied to CurrentFloor.
    return isItemShown(displayContext(), DisplayItem::Connections, FloorRule::LeadingUp, *column);
}

znt::VertexArray KRSColumnStraightBarDowelDisplayUnit::getVertexArray(Bar *bar) const
{
    return bar->hasDowelBar() ? linesOf(bar->dowelBarWorldLines()) : znt::VertexArray();
}

bool KRSColumnStraightBarDowelDisplayUnit::isGeoVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::Dowels, FloorRule::CurrentFloor, *column);
}

znt::VertexArray KRSColumnStraightBarTopBendDisplayUnit::getVertexArray(Bar *bar) const
{
    return bar->hasTopBend() ? linesOf(bar->topBendWorldLines()) : znt::VertexArray();
}

bool KRSColumnStraightBarTopBendDisplayUnit::isGeoVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::TopBends, FloorRule::CurrentFloor, *column);
}
