/*
 * Supplies what the column mark base needs to write one text: the string, the anchor and whether
 * the display item is on. The base drives the calls: isVisible asks isTextVisible, and
 * acceptStream asks getText and then getInsertPoint. The units add no data of their own; strings
 * and anchors come from the shared Texts functions, and the base holds the item being streamed.
 * Size and alignment stay at the base defaults.
 */
#pragma once

#include "display/units/MarkUnitBases.h"

// One unit for each mark of a column. KRSColumnTextCommon describes the marks.

class KRSMODEL_EXPORT KRSColumnLockMrakDisplayUnit : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    // When there is a node to fill, an empty string ends the streaming before getInsertPoint is
    // called, so the anchor matters only for a column that has this text.
    QString getText(Column *column) const override { return Texts::textOfLockState(column); }
    Point getInsertPoint(Column *column) const override
    {
        // Turns the flat anchor into the vertex type of the text node. A result that is not finite
        // makes the streamer empty the node.
        return at(Texts::insertPtOfLockState(column));
    }
    bool isTextVisible(Column *column) const override;
};

class KRSMODEL_EXPORT KRSColumnFullMrakDisplayUnit : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    QString getText(Column *column) const override { return Texts::textOfFullMark(column); }
    Point getInsertPoint(Column *column) const override
    {
        return at(Texts::insertPtOfFullMark(column));
    }
    bool isTextVisible(Column *column) const override;
};

class KRSMODEL_EXPORT KRSColumnBottomLeftPileStateMrakDisplayUnit
    : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    QString getText(Column *column) const override
    {
        return Texts::textOfBottomLeftPileState(column);
    }
    Point getInsertPoint(Column *column) const override
    {
        return at(Texts::insertPtOfBottomLeftPileState(column));
    }
    bool isTextVisible(Column *column) const override;
};

// Has its own text, anchor and display item, apart from those of the bottom left pile state, so
// either mark can show without the other.
class KRSMODEL_EXPORT KRSColumnPileStateCopyMrakDisplayUnit
    : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    QString getText(Column *column) const override { return Texts::textOfPileStateCopy(column); }
    Point getInsertPoint(Column *column) const override
    {
        return at(Texts::insertPtOfPileStateCopy(column));
    }
    bool isTextVisible(Column *column) const override;
};

class KRSMODEL_EXPORT KRSColumnStraightClassificationMrakDisplayUnit
    : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    QString getText(Column *column) const override
    {
        return Texts::textOfStraightClassification(column);
    }
    Point getInsertPoint(Column *column) const override
    {
        return at(Texts::insertPtOfStraightClassification(column));
    }
    bool isTextVisible(Column *column) const override;
};

class KRSMODEL_EXPORT KRSColumnNumberDisplayUnit : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    QString getText(Column *column) const override { return Texts::textOfColumnNumber(column); }
    Point getInsertPoint(Column *column) const override
    {
        return at(Texts::insertPtOfColumnNumber(column));
    }
    using KRSColumnTextMrakDisplayUnitBase::getColor;
    // Overriding this overload would hide the one with a display type, hence the using declaration
    // above. The base version with the type forwards to this one, so the number's colour is used
    // in each display type.
    int getColor(Column *column) const override { return Texts::colorOfColumnNumber(column); }
    bool isTextVisible(Column *column) const override;
};

// Switched separately from the straight classification, with an anchor of its own.
class KRSMODEL_EXPORT KRSColumnHoopClassificationMrakDisplayUnit
    : public KRSColumnTextMrakDisplayUnitBase
{
public:
    using KRSColumnTextMrakDisplayUnitBase::KRSColumnTextMrakDisplayUnitBase;

protected:
    QString getText(Column *column) const override
    {
        return Texts::textOfHoopClassification(column);
    }
    Point getInsertPoint(Column *column) const override
    {
        return at(Texts::insertPtOfHoopClassification(column));
    }
    bool isTextVisible(Column *column) const override;
};
