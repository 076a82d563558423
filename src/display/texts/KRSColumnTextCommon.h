#pragma once

#include "host/view/SceneNodes.h"
#include "straightbar/ModelExport.h"

#include <QString>

class IHDWElementDrawObj;

/// What the marks of a column say and where they stand in plan. An empty text is no mark; without
/// an outline every anchor is s_ptInvalid. Any column may be null.
class KRSMODEL_EXPORT KRSColumnTextCommon
{
public:
    using Column = IHDWElementDrawObj;

    static QString textOfColumnNumber(const Column *column);
    static QString textOfBottomLeftPileState(const Column *column);
    /// WQBJ, BFBJ or WBJ: fully, partly or not marked.
    static QString textOfFullMark(const Column *column);
    static QString textOfLockState(const Column *column);
    static QString textOfPileStateCopy(const Column *column);
    static QString textOfStraightClassification(const Column *column);
    static QString textOfHoopClassification(const Column *column);

    // To the left of the outline.
    static znt::CVec2d insertPtOfColumnNumber(const Column *column);
    static znt::CVec2d insertPtOfBottomLeftPileState(const Column *column);
    // To the right of it, from its middle downwards.
    static znt::CVec2d insertPtOfLockState(const Column *column);
    static znt::CVec2d insertPtOfFullMark(const Column *column);
    static znt::CVec2d insertPtOfPileStateCopy(const Column *column);
    static znt::CVec2d insertPtOfStraightClassification(const Column *column);
    static znt::CVec2d insertPtOfHoopClassification(const Column *column);

    static int colorOfColumnNumber(const Column *column);
    static int textMarkColor();
    static float textMarkSizeScale() { return 0.3F; }
    static znt::EnAnchorAlignment textMarkAnchorAlignment();

private:
    static znt::CVec2d insertPtOfColumnLeftTop(const Column *column);
    static znt::CVec2d insertPtOfColumnLeftBottom(const Column *column);
    static znt::CVec2d insertPtOfColumnRightMiddle(const Column *column);
};
