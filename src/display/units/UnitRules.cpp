/*
 * Answers what the display units ask in common: whether a column's item or bars are to be drawn in
 * a view, which colour they get, and which line vertices outline them. Visibility joins the view's
 * enabled item ids with a floor rule, while colour follows from the column's selection, highlight
 * and colour flag. The line functions choose their tolerances by the size of what they mesh.
 * Nothing is stored here: the answers are read anew from the view, the column and the bar
 * manager's single instance.
 */
#include "display/units/UnitRules_p.h"

#include "display/Colors.h"
#include "display/Colors_p.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

using Option = HDWDisplayUnitOption;

namespace {

// For a host without a manager of mesh parameters.
constexpr double MeshDistance = 50;           // mm
constexpr double MeshAngle = 0.3490658503988; // rad

bool areShown(const IHDWViewState &view, std::initializer_list<const IHDWFloor *> floors)
{
    QSet<const IHDWFloor *> shown;
    view.shownFloors(shown);
    // A null floor counts as not shown. Callers rely on this, because the neighbour of the lowest
    // or highest floor may be missing.
    return std::all_of(floors.begin(), floors.end(),
                       [&shown](const IHDWFloor *floor) { return floor && shown.contains(floor); });
}

bool meetsFloorRule(const IHDWViewState &view, FloorRule rule, const IHDWFloor *floor)
{
    if (rule == FloorRule::AnyFloor)
        return true;
    const IHDWFloor *current = view.currentFloor();
    if (!current)
        return false;
    // In single-floor mode the wider rules shrink to the current floor, without a look at the set
    // of shown floors.
    if (rule == FloorRule::CurrentFloor || view.multiFloorMode() == 0)
        return floor == current;

    const IHDWFloor *below = current->lowerFloor();
    const IHDWFloor *above = current->upperFloor();
    // A column without a floor equals a missing neighbour here; areShown() then turns the null
    // down.
    if (rule == FloorRule::NearFloors)
        return (floor == below || floor == current || floor == above) && areShown(view, {floor});
    // With floors 1, 2 and 3 and floor 2 current, a column on 2 needs 2 and 3 shown, a column on 1
    // needs 1 and 2, and a column on 3 is left out.
    if (floor == current)
        return areShown(view, {current, above});
    return floor == below && areShown(view, {below, current});
}

znt::CMeshParameter mesherFor(const znt::CBox2d &planBox)
{
    // The constants hold unless a manager exists, whose tolerances then replace them.
    znt::CMeshParameter mesher(MeshDistance, MeshAngle, znt::CMeshParameter::AbsoluteEpsilon);
    if (const HDWMeshParamManager *manager = HDWMeshParamManager::m_pManager) {
        // The manager judges by a 3D box, so the plan box is laid flat at elevation 0.
        const znt::CBox3d box{atElevation(planBox.min, 0), atElevation(planBox.max, 0)};
        mesher.SetTolerances(manager->tolerances(HDWMeshParamManager::is2DCase(box),
                                                 HDWMeshParamManager::AnyElement,
                                                 HDWMeshParamManager::getMagnitude(box)));
    }
    return mesher;
}

/// Exact for a segment, and of the right magnitude for an arc.
znt::CBox2d roughBoxOf(const znt::CCurve2d &curve)
{
    znt::CBox2d box;
    const znt::CIntervald range = curve.Range();
    // An arc may reach beyond these three points. That is enough here, since the box only selects
    // tolerances and never bounds the drawing.
    for (const double at : {range.min, range.Middle(), range.max})
        box.Include(curve.PointAt(at));
    return box;
}

} // namespace

int barCountOf(const IHDWElementDrawObj &column)
{
    return KRSColumnStraightBarManager::instance()->straightBarCountByOwnerId(column.id());
}

IKRSColumnStraightBar *barAt(const IHDWElementDrawObj &column, int index)
{
    return KRSColumnStraightBarManager::instance()->straightBarItemByOwnerId(column.id(), index);
}

bool isItemShown(const IHDWDisplayContext &context, qint64 item, FloorRule rule,
                 const IHDWElementDrawObj &column)
{
    const IHDWViewState &view = *context.viewState();
    QSet<qint64> enabled;
    view.displayItems()->enabledItemIds(enabled);
    return enabled.contains(item) && meetsFloorRule(view, rule, column.floor());
}

bool showsBars(const IHDWElementDrawObj &column, HDWDisplayType type)
{
    return barCountOf(column) > 0 && type == HDWDisplayType::Plan;
}

bool suitsHighlight(HDWDisplayUnitOptions options, const IHDWElementDrawObj &column)
{
    // Options with both flags cover the column in either state; options with neither never do.
    return options.testFlag(isHighlighted(column) ? Option::WhenHighlighted : Option::WhenPlain);
}

bool isHighlighted(const IHDWElementDrawObj &column)
{
    return column.state()->isSelected() || column.state()->isHighlighted();
}

bool isHighlighted(const IHDWElementDrawObj &column, const IKRSColumnStraightBar &bar)
{
    return isHighlighted(column) || bar.isSelected();
}

int highlightColorFor(HDWDisplayUnitOptions options)
{
    return options.testFlag(Option::Overlay) ? Color::LightBlue : Color::Blue;
}

int mixedColor(const HDWDisplayBuilderEx &builder, IHDWElementDrawObj &column,
               const Coloring &coloring)
{
    // The highlight is tested first, so a highlighted column keeps its highlight colour even if
    // the lightness is to be shifted.
    if (coloring.isHighlighted)
        return builder.mixColor(&column, coloring.highlight, coloring.base);
    if (coloring.shiftsLightness) {
        const int shifted = shiftColorLightness(coloring.base);
        return builder.mixColor(&column, shifted, shifted);
    }
    // Without the colour flag, red takes the place of the base colour in the first argument only.
    return builder.mixColor(&column, column.state()->colorFlag() ? coloring.base : Color::Red,
                            coloring.base);
}

znt::VertexArray linesOf(const znt::CPolygon &polygon)
{
    znt::VertexArray vertices;
    mesherFor(polygon.Box()).PolygonToLines(polygon, vertices, 0.0);
    return vertices;
}

znt::VertexArray linesOf(const znt::Curve2dList &curves)
{
    znt::VertexArray vertices;
    // A mesher for each curve lets a small arc get tolerances of its own size, not those of a long
    // line in the same list.
    for (const auto &curve : curves)
        mesherFor(roughBoxOf(*curve)).Curve2dToLines(*curve, vertices, 0.0);
    return vertices;
}
