/*
 * Switches the marks of a column on and off, one display item per unit. The column mark base calls
 * isTextVisible from its own isVisible and also demands a Plan view, so true here is needed but
 * not enough for a mark to be drawn. The answers differ in the display item alone:
 * FloorRule::AnyFloor is the same throughout.
 */
#include "display/units/ColumnMarkUnits.h"

#include "display/DisplayItems.h"
#include "display/units/UnitRules_p.h"

bool KRSColumnLockMrakDisplayUnit::isTextVisible(Column *column) const
{
    // The column is dereferenced here without a test, so callers must pass a non-null pointer.
    return isItemShown(displayContext(), DisplayItem::Lock, FloorRule::AnyFloor, *column);
}

bool KRSColumnFullMrakDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::FullMark, FloorRule::AnyFloor, *column);
}

bool KRSColumnBottomLeftPileStateMrakDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::BottomLeftPile, FloorRule::AnyFloor, *column);
}

bool KRSColumnPileStateCopyMrakDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::PileStateCopy, FloorRule::AnyFloor, *column);
}

bool KRSColumnStraightClassificationMrakDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::StraightClassification, FloorRule::AnyFloor,
                       *column);
}

bool KRSColumnNumberDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::ColumnNumber, FloorRule::AnyFloor, *column);
}

bool KRSColumnHoopClassificationMrakDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::HoopClassification, FloorRule::AnyFloor,
                       *column);
}
