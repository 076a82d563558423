// From a section's point bars to straight bars: their places, position numbers and piles.

#include "host/geometry/Algorithms2d.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/ColumnGeometry_p.h"
#include "straightbar/common/InvalidPoint.h"
#include "straightbar/common/Numbers_p.h"

using Bar = IKRSColumnStraightBar;

namespace {

/// The section type whose points are measured from the centre of the profile's box.
constexpr int CentredSectionType = 3;
constexpr double NoRotation = 1e-12; // rad
/// Bars this close in y stand in one row, and this close in x as well, at one place.
constexpr double RowTolerance = 1.0; // mm
// Holds the place of a bar outside the ring until numberInReadingOrder gives it a number after the
// ring's last.
constexpr int NoPosition = -1;

const IHDWPointSolidShape *pointShapeOf(const IHDWElementDrawObj *column)
{
    return column ? dynamic_cast<const IHDWPointSolidShape *>(column->shape()) : nullptr;
}

bool standsOnSideLine(const NXBSBEPointBarEO &pointBar, const PVLSBEPolygonManager &polygons)
{
    const double radius = pointBar.getDiameter(0) / 2;
    const double reach = radius + effectiveTolerance(radius, znt::g_DistEpsilon);
    const auto &sides = polygons.getSideLines();
    return std::any_of(sides.begin(), sides.end(), [&](const PVLSBESideLine &side) {
        return side.carriesOuterBars
               && std::abs(hdw::distanceToCurve(pointBar.getPoint(0), side.line, true)) <= reach;
    });
}

// Corner and side bars qualify by their type alone. A bar of another type qualifies only if the
// section still has its point bar and that touches one of the side lines for outer bars.
bool isInOuterRing(const Bar &bar, const PVLSBESectionBarEO *section)
{
    const int type = bar.SBEBarType();
    if (type == NXBSBEPointBarEO::CornerBar || type == NXBSBEPointBarEO::SideBar)
        return true;
    const NXBSBEPointBarEO *pointBar = pointBarById(section, bar.SBEBarId());
    return pointBar && section->polygonManager()
           && standsOnSideLine(*pointBar, *section->polygonManager());
}

/// Rows from the top down, each from left to right.
bool readingOrderLess(const Bar *first, const Bar *second)
{
    const znt::CVec2d a = BarCommon::straightBarWorldInsertPoint(first);
    const znt::CVec2d b = BarCommon::straightBarWorldInsertPoint(second);
    // With y values of 500.0 and 500.6 two bars share a row, so the one further left comes first.
    // If their x values are within 1 mm too, neither is less and the sort keeps their order.
    if (std::abs(a.y - b.y) <= RowTolerance)
        return b.x - a.x > RowTolerance;
    return a.y - b.y > RowTolerance;
}

void numberInReadingOrder(QVector<Bar *> bars, int firstNumber)
{
    // Comparing within a tolerance is not transitive: y values of 0, 0.8 and 1.6 match pairwise as
    // neighbours, but the first and last differ. That rules out std::sort here.
    sortWithTolerance(bars, readingOrderLess);
    for (Bar *bar : qAsConst(bars))
        bar->setPostionNo(firstNumber++);
}

/// The section's own indexes may have gaps, where point bars were taken out, and the count around
/// the section must not: the bars are counted 0, 1, ... in the order of their indexes.
QVector<Bar *> numberInSectionOrder(QVector<std::pair<int, Bar *>> indexed)
{
    // Being stable, the sort keeps bars that share an index in their incoming order. Indexes 0, 2
    // and 5 then become positions 0, 1 and 2.
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QVector<Bar *> ring;
    ring.reserve(indexed.size());
    for (const auto &indexAndBar : qAsConst(indexed)) {
        indexAndBar.second->setPostionNo(ring.size());
        ring.append(indexAndBar.second);
    }
    return ring;
}

void startCountAt(int start, const QVector<Bar *> &ring)
{
    // A start of 0 needs no shift, and a negative one belongs to a bar outside the ring, so the
    // count stays as it is.
    if (start <= 0)
        return;
    for (Bar *bar : ring) {
        // In a ring of 8 with start 3, bar 3 becomes 0 and bar 7 becomes 4, while bar 2 gives -1
        // and wraps round to 7.
        const int shifted = bar->postionNo() - start;
        bar->setPostionNo(shifted < 0 ? shifted + ring.size() : shifted);
    }
}

void reverseCount(const QVector<Bar *> &ring)
{
    for (Bar *bar : ring) {
        // Position 0 is the fixed point of the reversal; without this test it would become
        // ring.size(), which is out of range. In a ring of 8, 1 becomes 7 and 3 becomes 5.
        if (bar->postionNo() != 0)
            bar->setPostionNo(saturatedInt(double(ring.size()) - bar->postionNo()));
    }
}

} // namespace

// Works in the shape's local coordinates first and places the result in the model last. A column
// without a point shape, or a centred section without a profile, gives s_ptInvalid, which callers
// have to tell from a real point.
znt::CVec2d KRSColumnCommon::sectionBarPointToModelInsertPoint(const znt::CVec2d &sectionPoint,
                                                               const IHDWElementDrawObj *column)
{
    const IHDWPointSolidShape *shape = pointShapeOf(column);
    if (!shape)
        return s_ptInvalid;

    znt::CVec2d point = sectionPoint;
    if (column->properties()->getInt(PropertyKey::SectionTypeId) == CentredSectionType) {
        const auto profile = shape->profilePolygon(IHDWModel::g_bDefaultAutoCalc);
        if (!profile)
            return s_ptInvalid;
        point = point + profile->Box().Center();
    }

    const znt::CVec2d insert = shape->localInsertPoint(IHDWModel::g_bDefaultAutoCalc);
    // The mirror axis is the vertical line through the insertion point: with that at x = 100, a
    // point at x = 130 goes to x = 70.
    if (shape->isMirrored())
        KRSMirror2dAlgorithm::mirror(point, znt::CLine2d(insert, insert + znt::CVec2d{0, 1}));
    if (std::abs(shape->rotationAngle()) > NoRotation)
        KRSRotate2dAlgorithm::rotate(point, insert, shape->rotationAngle());
    // Mirroring and rotation leave the insertion point where it is, so this shift carries it
    // exactly to the placement point. Moving earlier would make both turn about the wrong place.
    KRSMove2dAlgorithm::move(point, shape->placementPoint() - insert);
    return point;
}

Bar *KRSColumnStraightBarCommon::createColumnStraightBar(const IHDWElementDrawObj *column,
                                                         const NXBSBEPointBarEO *pointBar)
{
    if (!column || !pointBar)
        return nullptr;
    Bar *bar = KRSColumnStraightBarManager::instance()->createStraightBar(column->id());
    if (!bar)
        return nullptr;

    placeOnPointBar(*bar, *pointBar, column);
    bar->setDiameter(pointBar->getDiameter(0));
    bar->setSBEBarId(pointBar->getSBEID());
    // This is the section's raw index, which may be negative or leave gaps;
    // reCalcColumnStraightBarPostionNo turns such indexes into a continuous count.
    bar->setPostionNo(pointBar->posIndex(0));
    bar->setIsHighPile(isHighPile(*pointBar));
    bar->setSBEBarType(pointBar->getPointBarBizType());
    bar->setBarLevel(int(pointBar->getBarLevel(0)));
    return bar;
}

// Height decides first, and x counts only when the two y values lie within the row tolerance. So a
// bar at (10, 0.9) comes before one at (50, 0.4).
bool KRSColumnStraightBarCommon::firstColumnStraightBarIsBottomLeft(const Bar *a, const Bar *b)
{
    const znt::CVec2d first = straightBarWorldInsertPoint(a);
    const znt::CVec2d second = straightBarWorldInsertPoint(b);
    if (KRSGeoMath::isLess(first.y, second.y, RowTolerance))
        return true;
    if (KRSGeoMath::isGreater(first.y, second.y, RowTolerance))
        return false;
    return KRSGeoMath::isLess(first.x, second.x, RowTolerance);
}

Bar *KRSColumnStraightBarCommon::calcBottomLeftColumnStraightBar(const QVector<Bar *> &bars,
                                                                 const PVLSBESectionBarEO *section)
{
    Bar *best = nullptr;
    for (Bar *bar : bars) {
        // The best bar is replaced only by one that clearly precedes it, so of several at one
        // place the first in the list wins. Without a bar in the outer ring the result is null.
        if (bar && isInOuterRing(*bar, section)
            && (!best || firstColumnStraightBarIsBottomLeft(bar, best))) {
            best = bar;
        }
    }
    return best;
}

// Reads the answer from the position numbers, not from the geometry, so it depends on the bars
// having been numbered before.
Bar *KRSColumnStraightBarCommon::findBottomLeftColumnStraightBar(const QVector<Bar *> &bars)
{
    const auto found = std::find_if(bars.begin(), bars.end(),
                                    [](const Bar *bar) { return bar && bar->postionNo() == 0; });
    return found == bars.end() ? nullptr : *found;
}

bool KRSColumnCommon::isColumnLeftBottomIsHighPile(const IHDWElementDrawObj *column)
{
    const QVector<Bar *> bars = barsOf(column);
    if (bars.isEmpty())
        return true;
    const Bar *bottomLeft = BarCommon::findBottomLeftColumnStraightBar(bars);
    // When no bar has number 0, the section's geometry decides instead. If that finds none either,
    // the answer is true, as for a column without bars.
    if (!bottomLeft) {
        PVLSBEAppService editor;
        if (const PVLSBESectionBarEO *section = loadSection(editor, column->element()))
            bottomLeft = BarCommon::calcBottomLeftColumnStraightBar(bars, section);
    }
    return !bottomLeft || bottomLeft->isHighPile();
}

void KRSColumnCommon::reCalcColumnStraightBarPostionNo(const IHDWElementDrawObj *column,
                                                       const PVLSBESectionBarEO *section)
{
    if (!section)
        return;
    const QVector<Bar *> bars = barsOf(column);
    const Bar *bottomLeft = BarCommon::calcBottomLeftColumnStraightBar(bars, section);
    if (!bottomLeft)
        return;

    QVector<std::pair<int, Bar *>> indexed;
    QVector<Bar *> extraBars;
    for (Bar *bar : bars) {
        // Bars whose point bar is no longer in the section are passed over and keep the number
        // they have.
        if (const NXBSBEPointBarEO *pointBar = pointBarById(section, bar->SBEBarId())) {
            if (const int index = pointBar->posIndex(0); index >= 0) {
                indexed.append({index, bar});
            } else {
                // Clearing the old number matters when this bar is the bottom left one:
                // startCountAt then receives -1 and leaves the ring alone.
                bar->setPostionNo(NoPosition);
                extraBars.append(bar);
            }
        }
    }

    const QVector<Bar *> ring = numberInSectionOrder(std::move(indexed));
    // The start must be read after numberInSectionOrder, which has just replaced the bottom left
    // bar's old number with its place in the ring.
    startCountAt(bottomLeft->postionNo(), ring);
    // Mirroring turns the direction of the count around. Reversing comes after the shift because
    // it keeps number 0 in place, and by now that is the starting bar.
    if (const IHDWPointSolidShape *shape = pointShapeOf(column); shape && shape->isMirrored())
        reverseCount(ring);
    // A ring of 8 uses 0 to 7, so the first extra bar gets 8.
    numberInReadingOrder(extraBars, ring.size());
}

void KRSColumnCommon::reCalcColumnInterStraightBarPostionNo(
    const IHDWElementDrawObj *column, const std::function<NXBSBEPointBarEO *(int)> &pointBarOf)
{
    if (!pointBarOf)
        return;
    int ringSize = 0;
    QVector<Bar *> extraBars;
    for (Bar *bar : barsOf(column)) {
        const NXBSBEPointBarEO *pointBar = pointBarOf(bar->SBEBarId());
        if (!pointBar)
            continue;
        // Bars of the ring are only counted and keep their numbers; the count tells where the
        // extra bars' numbers begin.
        if (pointBar->posIndex(0) < 0)
            extraBars.append(bar);
        else
            ++ringSize;
    }
    numberInReadingOrder(extraBars, ringSize);
}

void KRSColumnCommon::reCalcColumnStraightBarPileState(const IHDWElementDrawObj *column,
                                                       const PVLSBESectionBarEO *section)
{
    const QVector<Bar *> bars = barsOf(column);
    const Bar *bottomLeft = BarCommon::calcBottomLeftColumnStraightBar(bars, section);
    if (!bottomLeft)
        return;
    const bool wantsHighPile = column->properties()->getInt(PropertyKey::BottomAndLeftPileState)
                               == NXBSBEPointBarEO::HighPile;
    if (wantsHighPile == bottomLeft->isHighPile())
        return;
    // Flipping all bars keeps the pattern between them while the bottom left one reaches the
    // wanted state: high, low, high becomes low, high, low.
    for (Bar *bar : bars)
        bar->setIsHighPile(!bar->isHighPile());
}
