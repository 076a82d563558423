// A bar against its column's outline, and one column against another.

#include "host/geometry/Algorithms2d.h"
#include "host/geometry/Algorithms3d.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/ColumnGeometry_p.h"

#include <optional>

using Bar = IKRSColumnStraightBar;
using znt::CVec2d;

namespace {

/// A shorter vector has no direction.
constexpr double NoLength = std::numeric_limits<double>::epsilon();
// For comparison with squared lengths, which saves taking the root.
constexpr double NoSquaredLength = NoLength * NoLength;
constexpr double AxisOverhang = 5.0; // mm

/// Columns whose centres are further apart are different columns, whatever their outlines.
constexpr double SameColumnOffset = 10.0;         // mm
// Squared, so bars may be up to 0.01 mm apart.
constexpr double SamePlaceSquaredDistance = 1e-4; // mm²

// The edge index starts as NoEdge, and the search has to replace it for the point to count.
// Otherwise the result is empty, which callers must handle.
std::optional<CVec2d> closestPointOf(const znt::CPolygon &outline, const CVec2d &point)
{
    int edge = KRSPosition2dAlgorithm::NoEdge;
    const CVec2d closest = KRSPosition2dAlgorithm::closestPointTo(outline, point, edge);
    return edge == KRSPosition2dAlgorithm::NoEdge ? std::nullopt : std::optional(closest);
}

// The direction is brought to length 1 so that the range along the line is in millimetres: a
// length of 300 gives a face from 0 to 305. A way without direction becomes the zero vector
// instead of being divided by zero.
znt::CRefPtr<znt::CSurface> cylinderAlong(const CVec2d &start, const CVec2d &way, double length)
{
    const CVec2d direction = way.Length() < NoLength ? CVec2d() : way / way.Length();
    return KRSCylinderBuilder::createByLine(
        znt::CLine3d(atElevation(start, 0), atElevation(direction, 0), {0, length + AxisOverhang}));
}

znt::CRefPtr<znt::CSurface> cylinderTowardsCentre(const znt::CPolygon &outline, CVec2d point)
{
    const CVec2d centre = KRSGeo2DAlgorithm::getPolyCenterPt(outline);
    // A bar at the very centre has no direction towards it, so the face starts from the nearest
    // point of the outline instead. If there is none, the point stays where it is.
    if ((point - centre).SqrLength() <= NoSquaredLength)
        point = closestPointOf(outline, point).value_or(point);
    return cylinderAlong(point, centre - point, (centre - point).Length());
}

// The direction runs from the nearest point of the outline to the bar. A bar lying on the outline
// leaves no direction, and the result is then null.
znt::CRefPtr<znt::CSurface> cylinderSquareToSide(const znt::CPolygon &outline, const CVec2d &point)
{
    const std::optional<CVec2d> onSide = closestPointOf(outline, point);
    if (!onSide || (point - *onSide).SqrLength() <= NoSquaredLength)
        return nullptr;
    // Only the direction matters to a projection; the length is that of stored faces.
    return cylinderAlong(point, point - *onSide, point.Length());
}

bool hasSameOutline(const znt::CPolygon &candidate, const znt::CPolygon &outline)
{
    // The centres of the bounding boxes give the shift. Outlines 8 mm apart are still compared,
    // those 12 mm apart are not.
    const CVec2d offset = candidate.Box().Center() - outline.Box().Center();
    if (offset.Length() > SameColumnOffset)
        return false;
    // A copy is shifted, because the outline is still needed in its place for the next candidates.
    const znt::CRefPtr<znt::CPolygon> moved = outline.Clone();
    moved->Translate(offset);
    return KRSPosition2dAlgorithm::polyPolyPosition(&candidate, moved.get())
           == KRSPosition2dAlgorithm::PolygonsCoincide;
}

} // namespace

znt::CRefPtr<znt::CSurface> KRSColumnStraightBarCommon::proCylinder(const Bar *bar)
{
    const auto outline = outlineOf(bar ? bar->ownerEdo() : nullptr, false);
    if (!outline)
        return nullptr;
    // The bar is not null from here on, since a null bar has no owner and so no outline.
    const CVec2d point = KRSGeo2DAlgorithm::getPolyCenterPt(*bar->worldPoly());
    return bar->SBEBarType() == NXBSBEPointBarEO::CornerBar ? cylinderTowardsCentre(*outline, point)
                                                            : cylinderSquareToSide(*outline, point);
}

IHDWElementDrawObj *KRSColumnCommon::checkIsSameColumn(const QList<IHDWElementDrawObj *> &columns,
                                                       const IHDWElementDrawObj *column)
{
    const auto outline = outlineOf(column);
    if (!outline)
        return nullptr;
    for (IHDWElementDrawObj *candidate : columns) {
        if (const auto other = outlineOf(candidate); other && hasSameOutline(*other, *outline))
            return candidate;
    }
    return nullptr;
}

bool KRSColumnCommon::isColumnStraightBarSamePostionByMove(CVec2d offset,
                                                           const IHDWElementDrawObj *a,
                                                           const IHDWElementDrawObj *b)
{
    // A missing column counts as a match, and so does a column `a` without bars, because none_of
    // holds for an empty list. Bars that only `b` has are not looked at.
    if (!a || !b)
        return true;
    const QVector<Bar *> bars = barsOf(a);
    return std::none_of(bars.begin(), bars.end(), [&](const Bar *bar) {
        const Bar *partner = BarCommon::findStraightBarFromColumnBySBEId(bar->SBEBarId(), b);
        const CVec2d moved = BarCommon::straightBarWorldInsertPoint(bar) + offset;
        return !partner
               || (BarCommon::straightBarWorldInsertPoint(partner) - moved).SqrLength()
                      > SamePlaceSquaredDistance;
    });
}
