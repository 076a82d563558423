/*
 * Binds each mark of a straight bar to a display unit that the view can ask for text, anchor,
 * colour, size, alignment and visibility. The units hold no copy of the bar's data: each answer is
 * fetched from the shared text class when it is asked for, so it follows the bar. What a unit does
 * not override comes from its base class. The two length units also keep the piece, and the row,
 * that they were built for.
 */
#pragma once

#include "display/units/MarkUnitBases.h"

// One unit for each mark of a straight bar. KRSColumnStraightBarTextCommon describes the marks.

class KRSMODEL_EXPORT KRSColumnStraightBarDiamDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    using KRSColumnStraightBarTextMrakDisplayUnitBase::KRSColumnStraightBarTextMrakDisplayUnitBase;

protected:
    QString getText(Bar *bar) const override { return Texts::textOfDiameter(bar); }
    Point getInsertPoint(Bar *bar) const override { return at(Texts::insertPtOfDiameter(bar)); }
    // Takes the bar's own fill colour and so needs a bar, whereas the text and the anchor also
    // accept null.
    int getColorByMultipleItem(Bar *bar) const override { return bar->fillColor(); }
    float getSize(Bar *) const override { return Texts::textSizeScaleOfDiameter(); }
    Alignment getAlignment(Bar *) const override { return Texts::textAlignmentOfDiameter(); }
    bool isTextVisible(Column *column) const override;
};

// Colour and alignment both depend on how the bar above compares with this one, so they can change
// when that neighbour changes.
class KRSMODEL_EXPORT KRSColumnStraightBarUpDiamDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    using KRSColumnStraightBarTextMrakDisplayUnitBase::KRSColumnStraightBarTextMrakDisplayUnitBase;

protected:
    QString getText(Bar *bar) const override { return Texts::textOfUpDiam(bar); }
    Point getInsertPoint(Bar *bar) const override { return at(Texts::insertPtOfUpDiam(bar)); }
    int getColorByMultipleItem(Bar *bar) const override { return Texts::colorOfUpDiam(bar); }
    float getSize(Bar *) const override { return Texts::textSizeScaleOfUpDownDiam(); }
    // The one alignment here that is worked out from the bar, because this text can stand at the
    // left or at the top of the symbol.
    Alignment getAlignment(Bar *bar) const override { return Texts::textAlignmentOfUpDiam(bar); }
    bool isTextVisible(Column *column) const override;
};

// Stands at the bottom of the symbol in each case, so a fixed alignment is enough; text and colour
// still follow the bar below.
class KRSMODEL_EXPORT KRSColumnStraightBarDownDiamDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    using KRSColumnStraightBarTextMrakDisplayUnitBase::KRSColumnStraightBarTextMrakDisplayUnitBase;

protected:
    QString getText(Bar *bar) const override { return Texts::textOfDownDiam(bar); }
    Point getInsertPoint(Bar *bar) const override { return at(Texts::insertPtOfDownDiam(bar)); }
    int getColorByMultipleItem(Bar *bar) const override { return Texts::colorOfDownDiam(bar); }
    float getSize(Bar *) const override { return Texts::textSizeScaleOfUpDownDiam(); }
    Alignment getAlignment(Bar *) const override { return Texts::textAlignmentOfDownDiam(); }
    bool isTextVisible(Column *column) const override;
};

// Leaves colour and size to the base class.
class KRSMODEL_EXPORT KRSColumnStraightBarDowelAnchorDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    using KRSColumnStraightBarTextMrakDisplayUnitBase::KRSColumnStraightBarTextMrakDisplayUnitBase;

protected:
    QString getText(Bar *bar) const override { return Texts::textOfDowelAnchor(bar); }
    Point getInsertPoint(Bar *bar) const override { return at(Texts::insertPtOfDowelAnchor(bar)); }
    Alignment getAlignment(Bar *) const override { return Texts::textAlignmentOfDowelAnchor(); }
    bool isTextVisible(Column *column) const override;
};

// Shares the top of the symbol with the upper diameter, from which its anchor is shifted sideways.
// The colour is the base's.
class KRSMODEL_EXPORT KRSColumnStraightBarPileStateChangedDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    using KRSColumnStraightBarTextMrakDisplayUnitBase::KRSColumnStraightBarTextMrakDisplayUnitBase;

protected:
    QString getText(Bar *bar) const override { return Texts::textOfPileStateChanged(bar); }
    Point getInsertPoint(Bar *bar) const override
    {
        return at(Texts::insertPtOfPileStateChanged(bar));
    }
    float getSize(Bar *) const override { return Texts::textSizeScaleOfPileStateChanged(); }
    Alignment getAlignment(Bar *) const override
    {
        return Texts::textAlignmentOfPileStateChanged();
    }
    bool isTextVisible(Column *column) const override;
};

// Overrides the colour but neither size nor alignment, which are the base's.
class KRSMODEL_EXPORT KRSColumnStraightBarPostionNoDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    using KRSColumnStraightBarTextMrakDisplayUnitBase::KRSColumnStraightBarTextMrakDisplayUnitBase;

protected:
    QString getText(Bar *bar) const override { return Texts::textOfPostionNo(bar); }
    Point getInsertPoint(Bar *bar) const override { return at(Texts::insertPtOfPostionNo(bar)); }
    int getColorByMultipleItem(Bar *bar) const override { return Texts::colorOfPostionNo(bar); }
    bool isTextVisible(Column *column) const override;
};

/// The cutting length of one piece. Further arguments of the constructor are for the host.
class KRSMODEL_EXPORT KRSColumnStraightBarBreakLengthDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    // Declared here rather than inherited, as the piece has to be set. It is not checked: a number
    // other than 0 or 1 leads to an empty text, which is no mark.
    KRSColumnStraightBarBreakLengthDisplayUnit(int piece, HDWDisplayUnitOptions unitOptions, ...);

protected:
    QString getText(Bar *bar) const override { return Texts::textOfBreakLength(bar, m_piece); }
    Point getInsertPoint(Bar *bar) const override
    {
        // The anchor depends on the number of pieces too, so the first length moves from the
        // middle to the left once the bar has a second one.
        return at(Texts::insertPtOfBreakLength(bar, m_piece));
    }
    int getColorByMultipleItem(Bar *bar) const override { return Texts::colorOfBreakLength(bar); }
    bool isTextVisible(Column *column) const override;

private:
    // 0 for the lower piece and 1 for the upper one, as in the Piece enum.
    int m_piece;
};

/// One row of the detail of one piece. Further arguments of the constructor are for the host.
class KRSMODEL_EXPORT KRSColumnStraightBarDetailLengthDisplayUnit
    : public KRSColumnStraightBarTextMrakDisplayUnitBase
{
public:
    // One unit shows one row, so the whole detail of a bar in two pieces takes 2 * 5 = 10 units. A
    // row number outside the enum gives an empty text.
    KRSColumnStraightBarDetailLengthDisplayUnit(int piece, int row,
                                                HDWDisplayUnitOptions unitOptions, ...);

protected:
    QString getText(Bar *bar) const override
    {
        // May be empty for a valid row, for instance the top bend of a piece that goes on into a
        // bar above.
        return Texts::textOfDetailLength(bar, m_piece, m_row);
    }
    Point getInsertPoint(Bar *bar) const override
    {
        return at(Texts::insertPtOfDetailLength(bar, m_piece, m_row));
    }
    int getColorByMultipleItem(Bar *bar) const override
    {
        // Sets the main length apart from the bends, anchorages and joints, which share the common
        // mark colour.
        return m_row == Texts::MainLengthRow ? Texts::colorOfMainLine(bar) : Texts::textMarkColor();
    }
    bool isTextVisible(Column *column) const override;

private:
    int m_piece;
    // Counted from the top down, as in DetailRow. It selects the text and also sets how far below
    // the first row the mark stands.
    int m_row;
};
