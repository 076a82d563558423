/*
 * Works out the colour of a column's body in stages. A selected column in the 3D bar line mode and
 * the FixedColor option each end the work early, in that order. Otherwise the stored fill colour
 * may give way to a floor colour, then highlight and lightness are mixed in, and obliqueColor has
 * the last word.
 */
#include "display/units/KRSColumnDisplayUnit.h"

#include "display/Colors_p.h"
#include "display/units/UnitRules_p.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/Floors_p.h"

using Option = HDWDisplayUnitOption;

namespace {

// Takes the first fill colour found, asking the draw object before its element, and both before
// the related pair. A stored 0 counts as a colour; only an absent or null property moves the
// search on. Grey is the answer when no source has one.
int fillColorOf(const IHDWElementDrawObj &column)
{
    const IHDWElementDrawObj *related = column.relatedDrawObj();
    const IHDWEObject *const sources[] = {&column, column.element(), related,
                                          related ? related->element() : nullptr};
    for (const IHDWEObject *source : sources) {
        const IHDWProperties *values = source ? source->properties() : nullptr;
        if (values && values->has(PropertyKey::FillColor)
            && !values->isNull(PropertyKey::FillColor))
            return values->getInt(PropertyKey::FillColor);
    }
    return Color::Grey;
}

} // namespace

int KRSColumnDisplayUnit::getColor(IHDWElementDrawObj *column, HDWDisplayType type) const
{
    if (PVLBarLine3dDisplayAssistant::g_bBarLine3d
        && PVLBarLine3dDisplayAssistant::isSelected(column)) {
        return Color::White;
    }
    if (options.testFlag(Option::FixedColor))
        return fixedColor;

    const bool shiftsLightness = type != HDWDisplayType::Plan && type != HDWDisplayType::Print
                                 && !options.testFlag(Option::NoLightnessShift);
    // The floor colour goes in as the base colour, so highlighting is applied on top of it and not
    // replaced by it.
    const Coloring coloring{getColumnColor(fillColorOf(*column), column),
                            highlightColorFor(options), isHighlighted(*column), shiftsLightness};
    return obliqueColor(column, mixedColor(displayBuilder(), *column, coloring));
}

int KRSColumnDisplayUnit::getColumnColor(int color, IHDWElementDrawObj *column) const
{
    if (column->elementType() != ElementType::Column)
        return color;
    return colorByFloor(column->floor(), displayContext().viewState()->currentFloor(), color);
}
