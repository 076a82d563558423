/*
 * Builds the plan symbols of a bar as new curves around its world insert point, on each call from
 * where the bar then stands. The marks are composed of short strokes at fixed distances and
 * directions from that point, while the link line also needs the insert point of the bar above. A
 * separate helper lends out the curves of a list as plain pointers.
 */
#include "straightbar/store/BarGeometry_p.h"

#include "host/geometry/Algorithms2d.h"
#include "straightbar/common/ColumnBars_p.h"

using znt::CLine2d;
using znt::CVec2d;
using znt::directionAt;

namespace {

// Symbols have one size, whatever the bar's diameter.
constexpr double Radius = 10;                    // mm
// A mark starts 5 mm from the centre and is 5 mm long, so it ends at 10 mm, on the rim of the
// circle.
constexpr double MarkOffset = 5;                 // mm, from the bar's centre to a mark
constexpr double MarkLength = 5;                 // mm
constexpr double BarbLength = 2.5;               // mm
// Compared with a squared length: an offset of (0.5, 0.5) gives 0.5 and counts as straight above,
// while (1, 1) gives 2 and gets a true link line.
constexpr double StraightAboveSquaredOffset = 1; // mm²

// Directions in plan (rad). The slanted ones are deliberately not exact eighths of a turn.
constexpr double North = 1.5707963267948966;
constexpr double South = 4.71238898038469;
// This is South plus 0.7854, and SouthWest is South minus 0.7854, the same slant as in the cross.
constexpr double SouthEast = 5.49778898038469;
constexpr double SouthWest = 3.9269889803846896;
constexpr double CrossSlant = 0.7854;

znt::CRefPtr<znt::CCurve2d> stroke(const CVec2d &start, double direction, double length)
{
    return znt::makeRef<CLine2d>(start, start + directionAt(direction) * length);
}

// Turns a clone, so the same curve can be passed in again for the opposite angle.
znt::CRefPtr<znt::CCurve2d> turnedAboutMiddle(const znt::CCurve2d &curve, double angle)
{
    znt::CRefPtr<znt::CCurve2d> turned = curve.Clone();
    KRSRotate2dAlgorithm::rotate(*turned, curve.PointAt(curve.Range().Middle()), angle);
    return turned;
}

} // namespace

// The pointers are valid only as long as the list keeps its curves. Null entries stay in, so
// positions match those in the list.
IKRSColumnStraightBar::BorrowedCurves borrowed(const znt::Curve3dList &curves)
{
    IKRSColumnStraightBar::BorrowedCurves pointers;
    pointers.reserve(curves.size());
    for (const auto &curve : curves)
        pointers.push_back(curve.get());
    return pointers;
}

znt::CRefPtr<znt::CPolygon> BarSymbol::circle(const IKRSColumnStraightBar &bar)
{
    return KRSGeoCommon::createCircle(Radius, BarCommon::straightBarWorldInsertPoint(&bar));
}

znt::CRefPtr<znt::CCurve2d> BarSymbol::lineToBarAbove(const IKRSColumnStraightBar &bar)
{
    const IKRSColumnStraightBar *above = BarCommon::upStraightBar(&bar);
    if (!above)
        return nullptr;
    const CVec2d start = BarCommon::straightBarWorldInsertPoint(&bar);
    const CVec2d end = BarCommon::straightBarWorldInsertPoint(above);
    // A link that runs straight up would not show in plan, so it gets a stroke instead.
    if ((end - start).SqrLength() <= StraightAboveSquaredOffset)
        return znt::makeRef<CLine2d>(start, CVec2d{1, 0}, znt::CIntervald{0, Radius});
    return znt::makeRef<CLine2d>(start, end);
}

znt::Curve2dList BarSymbol::dowelArrow(const IKRSColumnStraightBar &bar)
{
    // For a bar at (0, 0) the tip is at (0, -5). The shaft runs down to (0, -10) and the barbs to
    // about (1.77, -6.77) and (-1.77, -6.77), so the arrow points up at the bar.
    const CVec2d tip =
        BarCommon::straightBarWorldInsertPoint(&bar) + directionAt(-North) * MarkOffset;
    return {stroke(tip, SouthEast, BarbLength), stroke(tip, SouthWest, BarbLength),
            stroke(tip, South, MarkLength)};
}

znt::Curve2dList BarSymbol::topBendCross(const IKRSColumnStraightBar &bar)
{
    const CVec2d centre = BarCommon::straightBarWorldInsertPoint(&bar);
    // For a bar at (0, 0) this runs from (0, 5) to (0, 10); both copies turn about (0, 7.5), which
    // becomes the middle of the cross.
    const CLine2d upright(centre + directionAt(North) * MarkOffset,
                          centre + directionAt(North) * (MarkOffset + MarkLength));
    return {turnedAboutMiddle(upright, CrossSlant), turnedAboutMiddle(upright, -CrossSlant)};
}
