#pragma once

#include "display/texts/KRSColumnStraightBarTextCommon.h"
#include "display/texts/KRSColumnTextCommon.h"
#include "host/view/HDWDisplayUnit.h"

// A mark without a text or without an anchor empties its node, so it disappears when it no longer
// applies.

/// Writes one text for each bar of a column.
class KRSMODEL_EXPORT KRSColumnStraightBarTextMrakDisplayUnitBase : public HDWTextDisplayUnit
{
public:
    using HDWTextDisplayUnit::HDWTextDisplayUnit;

protected:
    using Alignment = znt::EnAnchorAlignment;
    using Bar = IKRSColumnStraightBar;
    using Column = IHDWElementDrawObj;
    using Point = znt::CVec3f;
    using Texts = KRSColumnStraightBarTextCommon;

    bool isBasePart() const override { return true; }
    bool isVisible(Column *column, HDWDisplayType type) const override;
    // An item without a bar is grey and of the usual size, and leaves its node as it is.
    int getColor(Column *column, HDWDisplayType type) const override;
    bool isMultiple() const override { return true; }
    int getMultipleCount(Column *column, HDWDisplayType type) const override;
    void acceptStream(znt::CText3DNode *node, char *&stream, Column *column, HDWDisplayType type,
                      HDWAcceptStreamCases cases) override;
    float getSizeScale(Column *column, HDWDisplayType type) const override;
    Alignment getAnchorAlignment(Column *, HDWDisplayType) const override;

    virtual QString getText(Bar *bar) const = 0;
    virtual Point getInsertPoint(Bar *bar) const = 0;
    virtual int getColorByMultipleItem(Bar *) const { return Texts::textMarkColor(); }
    virtual float getSize(Bar *) const { return Texts::textMarkSizeScale(); }
    virtual Alignment getAlignment(Bar *) const { return Texts::textMarkAnchorAlignment(); }
    /// Whether the unit's display item is on, and shows on the column's floor.
    virtual bool isTextVisible(Column *column) const = 0;

    /// The bar of the current item, or null.
    Bar *getStraightBarByMultipleIndex(Column *column) const;
    static Point at(const znt::CVec2d &anchor) { return znt::toVertex(anchor); }

private:
    friend struct MarkStreamer;
};

/// Writes one text for a column.
class KRSMODEL_EXPORT KRSColumnTextMrakDisplayUnitBase : public HDWTextDisplayUnit
{
public:
    using HDWTextDisplayUnit::HDWTextDisplayUnit;

protected:
    using Alignment = znt::EnAnchorAlignment;
    using Column = IHDWElementDrawObj;
    using Point = znt::CVec3f;
    using Texts = KRSColumnTextCommon;

    bool isBasePart() const override { return true; }
    bool isVisible(Column *column, HDWDisplayType type) const override;
    int getColor(Column *column, HDWDisplayType) const override { return getColor(column); }
    void acceptStream(znt::CText3DNode *node, char *&stream, Column *column, HDWDisplayType type,
                      HDWAcceptStreamCases cases) override;
    float getSizeScale(Column *column, HDWDisplayType) const override { return getSize(column); }
    Alignment getAnchorAlignment(Column *, HDWDisplayType) const override;

    virtual QString getText(Column *column) const = 0;
    virtual Point getInsertPoint(Column *column) const = 0;
    virtual int getColor(Column *) const { return Texts::textMarkColor(); }
    virtual float getSize(Column *) const { return Texts::textMarkSizeScale(); }
    virtual Alignment getAlignment(Column *) const { return Texts::textMarkAnchorAlignment(); }
    /// Whether the unit's display item is on.
    virtual bool isTextVisible(Column *column) const = 0;

    static Point at(const znt::CVec2d &anchor) { return znt::toVertex(anchor); }

private:
    friend struct MarkStreamer;
};
