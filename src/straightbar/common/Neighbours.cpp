// The columns and bars above and below.

#include "host/geometry/Algorithms2d.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/ColumnGeometry_p.h"
#include "straightbar/common/InvalidPoint.h"
#include "straightbar/common/Numbers_p.h"

using Bar = IKRSColumnStraightBar;

namespace {

// The search upwards is no mirror image of the search downwards. Stored projects were linked by
// these very values.
constexpr double WindowDepth = 3000;   // mm
// The gap keeps the column itself out of the window above it.
constexpr double WindowGapAbove = 10;  // mm
// A bar has to be nearer than the best one so far by more than this to win whatever its pile.
constexpr double NearerBelowBy = 1.0;  // mm
constexpr double NearerAboveBy = 0.9;  // mm
constexpr double EqualDistances = 0.9; // mm

// Compares heights only; that the columns meet in plan is left to the search window.
bool standsOn(const znt::CBox3d &upper, const znt::CBox3d &lower)
{
    return std::abs(lower.max.z - upper.min.z) <= StackingTolerance;
}

// The window is deep and finds more than the next floor, so `meets` then checks the exact height
// of each box.
template<typename Meets>
QList<IHDWElementDrawObj *> columnsIn(const znt::CBox3d &window, const IHDWDrawObjTable &table,
                                      Meets meets)
{
    QList<IHDWEObject *> found;
    table.queryInBox(found, columnElementTypes(), window, true, ColumnQueryTolerance);

    QList<IHDWElementDrawObj *> columns;
    for (IHDWEObject *object : qAsConst(found)) {
        // Objects of other types become null, and boxOf turns null into no box, so they drop out
        // in the next test.
        IHDWElementDrawObj *column = isColumnElementType(object) ? asDrawObj(object) : nullptr;
        if (const znt::CBox3d *box = boxOf(column); box && meets(*box))
            columns.append(column);
    }
    return columns;
}

// Ids are looked up in the store of the bar's own kind, so that work on snapshots does not reach
// stored bars.
Bar *linkedBar(const Bar &bar, qint64 id)
{
    const KRSColumnStraightBarManager *store = KRSColumnStraightBarManager::instance();
    return bar.isMemoryBar() ? store->findMemory(id) : store->find(id);
}

template<typename IsFree>
Bar *nearestOf(const QVector<Bar *> &candidates, const Bar &bar, double radius, double nearerBy,
               IsFree isFree)
{
    const znt::CVec2d point = BarCommon::straightBarWorldInsertPoint(&bar);
    Bar *nearest = nullptr;
    // Starts at the radius, so a bar of the other pile must be nearer than that by more than
    // `nearerBy`. One of the same pile may lie up to 0.9 mm beyond it.
    double best = radius;
    for (Bar *candidate : candidates) {
        if (!isFree(candidate))
            continue;
        const double distance =
            (BarCommon::straightBarWorldInsertPoint(candidate) - point).Length();
        // With a best distance of 30, a bar of the same pile at 30.5 replaces the best one
        // although it is further away, while one of the other pile needs less than 29 downwards or
        // 29.1 upwards. `best` moves along with each choice, so the order of the candidates
        // affects the result.
        if (best - distance > nearerBy
            || (std::abs(distance - best) <= EqualDistances
                && candidate->isHighPile() == bar.isHighPile())) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

} // namespace

QList<IHDWElementDrawObj *> KRSColumnCommon::findDownColumn(const IHDWElementDrawObj *column)
{
    const znt::CBox3d *box = boxOf(column);
    if (!box)
        return {};
    // For a column that starts at 3000 the window reaches from -2 up to 2998.
    const double windowTop = box->min.z - StackingTolerance;
    return columnsIn(box->WithElevations(windowTop - WindowDepth, windowTop),
                     *column->drawObjTable(),
                     [box](const znt::CBox3d &other) { return standsOn(*box, other); });
}

QList<IHDWElementDrawObj *> KRSColumnCommon::findUpperColumn(const IHDWElementDrawObj *column)
{
    const znt::CBox3d *box = boxOf(column);
    if (!box)
        return {};
    // Both limits count from the column's top: for a top at 3000 the window reaches from 3010 to
    // 6000.
    return columnsIn(box->WithElevations(box->max.z + WindowGapAbove, box->max.z + WindowDepth),
                     *column->drawObjTable(),
                     [box](const znt::CBox3d &other) { return standsOn(other, *box); });
}

znt::CVec2d KRSColumnStraightBarCommon::straightBarWorldInsertPoint(const Bar *bar)
{
    if (!bar)
        return s_ptInvalid;
    // Takes the insert point from the bar's own coordinate system to the world's, so that bars of
    // different columns can be compared.
    return znt::OrientProjectVector2d(bar->coordinate(), bar->insertPt(), znt::CCoord3d(),
                                      znt::WorldUp);
}

Bar *KRSColumnStraightBarCommon::upStraightBar(const Bar *bar)
{
    return bar && bar->hasUpStraightBar() ? linkedBar(*bar, bar->upStraightBarId()) : nullptr;
}

Bar *KRSColumnStraightBarCommon::downStraightBar(const Bar *bar)
{
    return bar && bar->hasDownStraightBar() ? linkedBar(*bar, bar->downStraightBarId()) : nullptr;
}

bool KRSColumnStraightBarCommon::IsUpAndDownStraightBar(Bar **a, Bar **b, bool swap)
{
    if (!a || !b || !*a || !*b)
        return false;
    const znt::CBox3d *boxA = boxOf((*a)->ownerEdo());
    const znt::CBox3d *boxB = boxOf((*b)->ownerEdo());
    if (!boxA || !boxB)
        return false;
    if (standsOn(*boxB, *boxA))
        return true;
    // Here `a` may still be the upper bar. With `a` from 3000 to 6000 and `b` from 0 to 3000 the
    // first test fails and this one passes, so a swap puts the lower bar in `a`.
    if (compareWithTolerance(boxA->min.z, boxB->max.z, StackingTolerance) != 0)
        return false;
    if (swap)
        std::swap(*a, *b);
    return true;
}

Bar *KRSColumnStraightBarCommon::findDownNearestBar(Bar *bar, double radius,
                                                    const BarFilter &accept)
{
    if (!bar)
        return nullptr;
    // `accept` is asked first, so it also sees bars whose upper end is closed. In the upward
    // search it sees only bars with a free lower end.
    const auto isFree = [&accept](Bar *below) {
        return (!accept || accept(below)) && !isUpperEndClosed(below);
    };
    return nearestOf(findDownColumnStraightBar(bar, radius), *bar, radius, NearerBelowBy, isFree);
}

Bar *KRSColumnStraightBarCommon::findUpNearestBar(Bar *bar, double radius, const BarFilter &accept)
{
    // Has to come before the search, which reads the bar's owner without a test.
    if (!bar)
        return nullptr;
    const auto isFree = [&accept](Bar *above) {
        return !isLowerEndClosed(above) && (!accept || accept(above));
    };
    return nearestOf(findUpColumnStraightBar(bar, radius), *bar, radius, NearerAboveBy, isFree);
}

Bar *KRSColumnStraightBarCommon::findStraightBarFromColumnBySBEId(int sectionBarId,
                                                                  const IHDWElementDrawObj *column)
{
    for (Bar *bar : barsOf(column)) {
        if (bar->SBEBarId() == sectionBarId)
            return bar;
    }
    return nullptr;
}

QVector<Bar *> KRSColumnStraightBarCommon::findDownColumnStraightBar(const Bar *bar, double radius)
{
    return findBarsNear(KRSColumnCommon::findDownColumn(bar->ownerEdo()), bar, radius);
}

QVector<Bar *> KRSColumnStraightBarCommon::findUpColumnStraightBar(const Bar *bar, double radius)
{
    return findBarsNear(KRSColumnCommon::findUpperColumn(bar->ownerEdo()), bar, radius);
}

QVector<Bar *> KRSColumnStraightBarCommon::findBarsNear(const QList<IHDWElementDrawObj *> &columns,
                                                        const Bar *bar, double radius)
{
    QVector<Bar *> bars;
    // Keeps the order of the columns and, within each, that of the store; nearestOf depends on it
    // when distances are nearly equal.
    for (const IHDWElementDrawObj *column : columns)
        bars += findStraightBarInRange(barsOf(column), bar, radius);
    return bars;
}

QVector<Bar *> KRSColumnStraightBarCommon::findStraightBarInRange(const QVector<Bar *> &bars,
                                                                  const Bar *bar, double radius)
{
    // A coarse choice by a box around the bar's outline. For a bar 20 wide and a radius of 50 it
    // reaches 60 from the centre to each side and about 85 to the corners, so nearestOf still has
    // to measure the distances. Points on the edge of the box count as inside.
    const znt::CBox2d range = bar->worldPoly()->Box().Grown(radius);
    QVector<Bar *> inRange;
    for (Bar *other : bars) {
        if (KRSPosition2dAlgorithm::pointBoxPosition(straightBarWorldInsertPoint(other), range)
            != KRSPosition2dAlgorithm::PointOutside) {
            inRange.append(other);
        }
    }
    return inRange;
}
