/*
 * Keeps the set of selected bars and notes the column of each bar it marks, so that the redraw can
 * wait for the outermost endUpdate().
 */
#include "straightbar/store/KRSColumnStraightBarSelSet_p.h"

#include "straightbar/store/KRSColumnStraightBar_p.h"
#include "straightbar/store/RefreshColumns_p.h"

void KRSColumnStraightBarSelSet::endUpdate()
{
    // With two nested updates the depth goes 2, 1, 0, so only the second call redraws.
    if (--m_updateDepth <= 0)
        refreshColumns(m_touchedColumnIds, m_columns, &HDWModelViewer::refreshDisplayNodeState);
}

void KRSColumnStraightBarSelSet::selectBar(IKRSColumnStraightBar *bar)
{
    if (!bar)
        return;
    mark(*bar, true);
    m_selected.insert(bar);
}

void KRSColumnStraightBarSelSet::unselectBar(IKRSColumnStraightBar *bar)
{
    if (!bar)
        return;
    mark(*bar, false);
    m_selected.remove(bar);
}

void KRSColumnStraightBarSelSet::clearSelection()
{
    for (IKRSColumnStraightBar *bar : qAsConst(m_selected))
        mark(*bar, false);
    m_selected.clear();
}

void KRSColumnStraightBarSelSet::mark(IKRSColumnStraightBar &bar, bool selected)
{
    // A snapshot has no flag to set; only the set knows it.
    if (auto *stored = dynamic_cast<KRSColumnStraightBar *>(&bar))
        stored->setSelected(selected);
    m_touchedColumnIds.insert(bar.ownerId());
}
