/*
 * Finishes or resets the bar ends of whole columns. Marking first tries to link each column's bars
 * upwards and then downwards, and only then closes the ends still without a partner, because
 * closeOpenEnds goes by the links alone. Clearing removes links and marks together.
 */
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"

#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"

using Bar = IKRSColumnStraightBar;

namespace {

void closeOpenEnds(Bar &bar)
{
    if (!bar.hasUpStraightBar())
        bar.setHasTopBend(true);
    if (!bar.hasDownStraightBar())
        bar.setHasDowelBar(true);
}

void openEnds(Bar &bar)
{
    unlinkBothEnds(bar);
    bar.setHasTopBend(false);
    bar.setHasDowelBar(false);
    bar.setHasDowelBarAnchor(false);
}

} // namespace

void KRSColumnStraightBarAutoMarkOperation::autoMark(double radius,
                                                     const QList<IHDWElementDrawObj *> &columns)
{
    for (const IHDWElementDrawObj *column : columns) {
        const QVector<Bar *> stored = barsOf(column);
        const std::vector<Bar *> bars(stored.begin(), stored.end());
        for (const bool upFirst : {true, false}) {
            // With marking on, a mismatch would also mark the partner in the neighbouring column,
            // whereas closeOpenEnds below touches this column's bars only.
            KRSColumnStraightBarConnectOperation::autoConnectStraightBar(
                bars, radius, /*showProgress=*/false, upFirst, /*markOnMismatch=*/false);
        }
        for (Bar *bar : bars)
            closeOpenEnds(*bar);
    }
}

void KRSColumnStraightBarAutoMarkOperation::clearMark(const QList<IHDWElementDrawObj *> &columns)
{
    for (const IHDWElementDrawObj *column : columns) {
        for (Bar *bar : barsOf(column))
            openEnds(*bar);
    }
}
