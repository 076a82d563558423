#pragma once

#include "host/geometry/Vectors.h"
#include "straightbar/ModelExport.h"
#include "straightbar/common/MarkStates.h"

#include <QList>

#include <functional>

class IHDWElementDrawObj;
class NXBSBEPointBarEO;
class PVLSBESectionBarEO;

/// Questions about a column and its straight bars as a whole. Any column may be null.
class KRSMODEL_EXPORT KRSColumnCommon
{
public:
    /// The columns that this one stands on, and those that stand on it.
    static QList<IHDWElementDrawObj *> findDownColumn(const IHDWElementDrawObj *column);
    static QList<IHDWElementDrawObj *> findUpperColumn(const IHDWElementDrawObj *column);

    /// From section coordinates to those of the column's shape; s_ptInvalid unless the shape is
    /// point-placed.
    static znt::CVec2d sectionBarPointToModelInsertPoint(const znt::CVec2d &sectionPoint,
                                                         const IHDWElementDrawObj *column);

    /// Numbers the bars around the section from 0 at the bottom left, one after another in the
    /// order of the section's own count, also where that skips. Bars that have no place in it
    /// follow in reading order.
    static void reCalcColumnStraightBarPostionNo(const IHDWElementDrawObj *column,
                                                 const PVLSBESectionBarEO *section);
    /// Numbers only those following bars.
    static void
    reCalcColumnInterStraightBarPostionNo(const IHDWElementDrawObj *column,
                                          const std::function<NXBSBEPointBarEO *(int)> &pointBarOf);
    /// Swaps all high and low piles unless the bottom-left bar is what the column asks for.
    static void reCalcColumnStraightBarPileState(const IHDWElementDrawObj *column,
                                                 const PVLSBESectionBarEO *section);
    /// True also when there is no such bar.
    static bool isColumnLeftBottomIsHighPile(const IHDWElementDrawObj *column);

    /// The state that all bars share; partly marked when they differ, unmarked without bars.
    static EnStraightBarMarkState judgeColumnMarkedState(const IHDWElementDrawObj *column);
    static EnColumnMarkedState judgeColumnMarkedAllState(const IHDWElementDrawObj *column);
    static bool isColumnAllDowel(const IHDWElementDrawObj *column);

    /// The first of the columns that has this column's outline at nearly the same place, or null.
    static IHDWElementDrawObj *checkIsSameColumn(const QList<IHDWElementDrawObj *> &columns,
                                                 const IHDWElementDrawObj *column);
    /// Whether each bar of `a`, moved by the offset, meets the bar of `b` with its section-bar id.
    static bool isColumnStraightBarSamePostionByMove(znt::CVec2d offset,
                                                     const IHDWElementDrawObj *a,
                                                     const IHDWElementDrawObj *b);
};
