/*
 * Decides when the marks of a straight bar are visible, and passes the extra constructor arguments
 * of the length units on to their base. Apart from the bar's own diameter, visibility goes through
 * one shared rule that combines a display item, a floor rule and the column.
 */
#include "display/units/BarMarkUnits.h"

#include "display/DisplayItems.h"
#include "display/units/UnitRules_p.h"

// Follows the switch for bars as a whole, for any element type. Neither the column nor its floor
// plays a part.
bool KRSColumnStraightBarDiamDisplayUnit::isTextVisible(Column *) const
{
    return displayContext().viewState()->displayItems()->isItemEnabled(
        DisplayItem::Bars, IHDWDisplayItemSet::AnyElementType, IHDWDisplayItemSet::WholeItem);
}

// The column is dereferenced for the shared rule, so it must not be null here or in the units
// below.
bool KRSColumnStraightBarUpDiamDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::UpperDiameters, FloorRule::CurrentFloor,
                       *column);
}

bool KRSColumnStraightBarDownDiamDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::LowerDiameters, FloorRule::CurrentFloor,
                       *column);
}

bool KRSColumnStraightBarDowelAnchorDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::DowelAnchors, FloorRule::CurrentFloor,
                       *column);
}

bool KRSColumnStraightBarPileStateChangedDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::PileChanges, FloorRule::CurrentFloor,
                       *column);
}

// Uses the wider floor rule, unlike the other marks that go through isItemShown.
bool KRSColumnStraightBarPostionNoDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::PositionNumbers, FloorRule::NearFloors,
                       *column);
}

KRSColumnStraightBarBreakLengthDisplayUnit::KRSColumnStraightBarBreakLengthDisplayUnit(
    int piece, HDWDisplayUnitOptions unitOptions, ...)
    : KRSColumnStraightBarTextMrakDisplayUnitBase(unitOptions), m_piece(piece)
{
    // A variadic list cannot be passed on as "...", so the base takes it as a va_list. va_start
    // has to name the last parameter before the dots, and va_end has to follow in this same
    // function.
    va_list further;
    va_start(further, unitOptions);
    setParams(further);
    va_end(further);
}

bool KRSColumnStraightBarBreakLengthDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::CuttingLengths, FloorRule::CurrentFloor,
                       *column);
}

KRSColumnStraightBarDetailLengthDisplayUnit::KRSColumnStraightBarDetailLengthDisplayUnit(
    int piece, int row, HDWDisplayUnitOptions unitOptions, ...)
    : KRSColumnStraightBarTextMrakDisplayUnitBase(unitOptions), m_piece(piece), m_row(row)
{
    // Starts after unitOptions, so piece and row are not part of what the base receives.
    va_list further;
    va_start(further, unitOptions);
    setParams(further);
    va_end(further);
}

bool KRSColumnStraightBarDetailLengthDisplayUnit::isTextVisible(Column *column) const
{
    return isItemShown(displayContext(), DisplayItem::DetailLengths, FloorRule::CurrentFloor,
                       *column);
}
