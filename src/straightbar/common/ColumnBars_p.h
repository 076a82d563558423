/*
 * Reads the stored bars of a column, loads the column's section through an editor, and sets or
 * tests single bars. A section has to be loaded before its point bars can be looked up by id; a
 * point bar then gives a stored bar its pile state and place. The tests for closed ends read the
 * stored links, bends and dowels alone and need no section.
 */
#pragma once

#include "host/section/PVLSBEAppService.h"
#include "straightbar/common/KRSColumnCommon.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

using BarCommon = KRSColumnStraightBarCommon;

/// In the store's order; none for a null column.
inline QVector<IKRSColumnStraightBar *> barsOf(const IHDWElementDrawObj *column)
{
    return column ? KRSColumnStraightBarManager::instance()->findByOwnerId(column->id())
                  : QVector<IKRSColumnStraightBar *>();
}

/// The element's section, which lives as long as the editor; null when it has none.
inline PVLSBESectionBarEO *loadSection(PVLSBEAppService &editor, const IHDWElement *element)
{
    editor.syncSectionBarData(element, nullptr, nullptr, true);
    return editor.getSectionBarEO();
}

/// The editor takes ids as 16-bit numbers.
inline NXBSBEPointBarEO *pointBarById(const PVLSBESectionBarEO *section, int sectionBarId)
{
    return section ? section->getPointBarByID(qint16(sectionBarId)) : nullptr;
}

inline bool isHighPile(const NXBSBEPointBarEO &pointBar)
{
    // Only the first point of the section bar counts, as it does for the place.
    return pointBar.pileState(0) == NXBSBEPointBarEO::HighPile;
}

inline void placeOnPointBar(IKRSColumnStraightBar &bar, const NXBSBEPointBarEO &pointBar,
                            const IHDWElementDrawObj *column)
{
    bar.setInsertPt(
        KRSColumnCommon::sectionBarPointToModelInsertPoint(pointBar.getPoint(0), column));
}

inline void unlinkBothEnds(IKRSColumnStraightBar &bar)
{
    bar.clearUpConnect();
    bar.clearDownConnect();
}

// Neither this test nor the one for the lower end checks for null, so callers do that first.
inline bool isUpperEndClosed(const IKRSColumnStraightBar *bar)
{
    return bar->hasUpStraightBar() || bar->hasTopBend();
}

inline bool isLowerEndClosed(const IKRSColumnStraightBar *bar)
{
    return bar->hasDownStraightBar() || bar->hasDowelBar();
}
