/*
 * Gives the straight bars of one column simple shapes and stores them as if calculated: steel,
 * joints, parameters, then the lines of the bar and its bends. Heights come from the column's
 * storey, and lapOf alone decides where two bars overlap, so that a lower bar ends exactly where
 * the lap of the bar above it does. setLines reads back the face that setParameters stored, so
 * their order matters.
 */
#include "host/calc/JointTypes.h"
#include "host/calc/KRSAdjustMantissa.h"
#include "sample/Detailing.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

namespace sample {
namespace {

using Bar = IKRSColumnStraightBar;
using BarCommon = KRSColumnStraightBarCommon;

constexpr double LapDiameters = 30;
/// From the start of a low lap to that of a high one, in lap lengths.
constexpr double Stagger = 1.3;
constexpr double TopBendDiameters = 12;
constexpr double FootLength = 150; // mm
/// The concrete under a foot and over a top bend.
constexpr double EndCover = 50; // mm

/// The floor and the top of the bar's column.
znt::CIntervald storeyOf(const Bar &bar)
{
    const IHDWElementDrawObj *column = bar.ownerEdo();
    // Without a column or its shape, callers get a default interval.
    if (!column || !column->shape())
        return {};
    const znt::CBox3d &box = column->shape()->box(true);
    return {box.min.z, box.max.z};
}

/// Where a bar runs beside the dowel or bar below it. The thinner of the two sets the length.
znt::CIntervald lapOf(const Bar &bar, const Detailing &detailing)
{
    const Bar *lower = BarCommon::downStraightBar(&bar);
    // A 25 mm bar over a 20 mm one laps by 30 * 20 = 600 mm. With no bar below, its own diameter
    // counts.
    const double length =
        LapDiameters * std::min(bar.diameter(), (lower ? *lower : bar).diameter());
    // With that lap of 600 mm, a high bar starts 1.3 * 600 = 780 mm further up than a low one,
    // which leaves 180 mm between the two laps.
    const double clearance = detailing.lapClearance + (bar.isHighPile() ? Stagger * length : 0);
    const znt::CIntervald storey = storeyOf(bar);
    // The start is held to the lower half of the storey, but the end is not limited.
    const double start = storey.min + std::min(clearance, storey.Length() / 2);
    return {start, start + length};
}

/// The direction within the face of the bends that leads into the column.
znt::CVec2d inwardsFrom(const Bar &bar, const znt::CVec2d &at, const znt::CSurface *face)
{
    // The cast also gives null for a null face, so a bar without a usable face bends along the x
    // axis.
    const auto *sheet = dynamic_cast<const znt::CCylinder *>(face);
    if (!sheet)
        return {1, 0};
    const znt::CVec2d along = (sheet->Axis().EndPoint() - sheet->Axis().StartPoint()).Vec2().Unit();
    const znt::CVec2d centre = bar.ownerEdo()->shape()->planPolygon(true)->Box().Center();
    // Turned round if it points away from the centre: at x = 200 with the centre at 0, (1, 0)
    // gives -200 and becomes (-1, 0).
    return along.Dot(centre - at) < 0 ? -along : along;
}

znt::CRefPtr<znt::CCurve3d> upright(const znt::CVec2d &at, double bottom, double top)
{
    return znt::makeRef<znt::CLine3d>(atElevation(at, bottom), atElevation(at, top));
}

znt::Curve3dList bendIf(bool isBent, const znt::CVec3d &start, const znt::CVec2d &leg)
{
    if (!isBent)
        return {};
    return {znt::makeRef<znt::CLine3d>(start, start + atElevation(leg, 0))};
}

bool isLappedBelow(const Bar &bar)
{
    // A dowel bar is a separate piece to lap with, unless it is an anchor, where the bar itself
    // runs down into the foundation.
    return bar.hasDowelBar() ? !bar.hasDowelBarAnchor() : bar.hasDownStraightBar();
}

void setSteel(Bar &bar)
{
    const Bar *lower = BarCommon::downStraightBar(&bar);
    const Bar *upper = BarCommon::upStraightBar(&bar);
    // Zero stands for no neighbour on that side.
    bar.setLowerDiameter(lower ? lower->diameter() : 0);
    bar.setUpperDiameter(upper ? upper->diameter() : 0);
    bar.setCalcDiameter(bar.diameter());
    bar.setCalcBarLevel(bar.barLevel());
    bar.setCalcIsHighPile(bar.isHighPile());
    bar.setCalcDiamDiffMode(bar.diamDiffMode());
    bar.setCuttingLengthUnitType(KRSAdjustMantissa::Centimetre);
    bar.setCuttingLengthRoundType(KRSAdjustMantissa::Up);
}

void setSplices(Bar &bar, const Detailing &detailing)
{
    bar.setLeftJointType(isLappedBelow(bar) ? BarJointType::Lap : BarJointType::None);
    bar.setRightJointType(bar.hasUpStraightBar() ? BarJointType::Lap : BarJointType::None);
    bar.setJointLength(isLappedBelow(bar) ? lapOf(bar, detailing).Length() : 0);
}

void setParameters(Bar &bar, const Detailing &detailing)
{
    KRSColumnStraightBarCalcParams &params = *bar.calcParams();
    params.setPropFace(BarCommon::proCylinder(&bar));
    params.setFloorBtmElev(storeyOf(bar).min);
    params.setFloorTopElev(storeyOf(bar).max);
    params.setBtmNodeHeight(bar.hasDowelBar() ? detailing.foundationDepth : 0);
    params.setTopNodeHeight(detailing.nodeHeight);
    bar.saveCalcParams();
}

void setLines(Bar &bar, const Detailing &detailing)
{
    const znt::CVec2d at = BarCommon::straightBarWorldInsertPoint(&bar);
    const znt::CIntervald storey = storeyOf(bar);
    const znt::CIntervald lap = lapOf(bar, detailing);
    const Bar *upper = BarCommon::upStraightBar(&bar);
    // With a bar above, this one runs to the end of that bar's lap: a floor at 3000, a clearance
    // of 50 and a lap of 750 give 3800. Otherwise it stops below the column's top by the cover.
    const double top = upper ? lapOf(*upper, detailing).max : storey.max - EndCover;
    // A foundation 600 deep puts the foot 550 below the floor. One thinner than the cover leaves
    // it at floor level, not above.
    const double foot = storey.min - std::max(0.0, detailing.foundationDepth - EndCover);

    znt::Curve3dList pieces;
    // One piece without a dowel, one piece from the foot up with an anchor, or else a dowel and a
    // bar that overlap over the lap.
    if (!bar.hasDowelBar())
        pieces = {upright(at, isLappedBelow(bar) ? lap.min : storey.min, top)};
    else if (bar.hasDowelBarAnchor())
        pieces = {upright(at, foot, top)};
    else
        pieces = {upright(at, foot, lap.max), upright(at, lap.min, top)};
    bar.saveMainLine3d(pieces);

    const znt::CVec2d inwards = inwardsFrom(bar, at, bar.calcParams()->proFace().get());
    // The foot points out of the column and the top bend into it. A bar that continues above gets
    // no top bend, whatever its flag says.
    bar.saveLeftBendLine3d(bendIf(bar.hasDowelBar(), atElevation(at, foot), -inwards * FootLength));
    bar.saveRightBendLine3d(bendIf(bar.hasTopBend() && !upper, atElevation(at, top),
                                   inwards * (TopBendDiameters * bar.diameter())));
}

} // namespace

// Laps are worked out from the neighbours' diameters, high or low position and storeys, not from
// their stored lines, so the columns may be shaped in any order once the bars are linked.
void shapeBars(embedded::Project &project, const IHDWElementDrawObj &column,
               const Detailing &detailing)
{
    const embedded::Edit edit = project.edit();
    for (Bar *bar : KRSColumnStraightBarManager::instance()->findByOwnerId(column.id())) {
        setSteel(*bar);
        setSplices(*bar, detailing);
        setParameters(*bar, detailing);
        setLines(*bar, detailing);
    }
}

} // namespace sample
