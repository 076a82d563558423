#pragma once

#include "host/view/HDWDisplayUnit.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

/// Draws a few lines for each bar of a column.
class KRSMODEL_EXPORT KRSColumnStraightBarGeoDisplayUnitBase : public HDWGeometryDisplayUnit
{
public:
    using HDWGeometryDisplayUnit::HDWGeometryDisplayUnit;

protected:
    using Bar = IKRSColumnStraightBar;
    using Column = IHDWElementDrawObj;

    bool isBasePart() const override { return true; }
    bool isVisible(Column *column, HDWDisplayType type) const override;
    // An item without a bar is grey and has no lines, no width and no tag.
    qint64 getTagID(Column *column, HDWDisplayType type) const override;
    int getColor(Column *column, HDWDisplayType type) const override;
    bool isMultiple() const override { return true; }
    int getMultipleCount(Column *column, HDWDisplayType type) const override;
    void acceptStream(znt::CPrimitiveRenderable *renderable, char *&stream, Column *column,
                      HDWDisplayType type, HDWAcceptStreamCases cases) override;
    int getLineWidth(Column *column, HDWDisplayType type) const override;

    virtual znt::VertexArray getVertexArray(Bar *bar) const = 0;
    virtual int getColorByMultipleItem(Bar *bar) const;
    virtual int getLineWidthByMultipleItem(Bar *) const { return 2; }
    virtual qint64 getTagIDByMultipleItem(Bar *) const { return 0; }
    /// Whether the unit's display item is on, and shows on the column's floor.
    virtual bool isGeoVisible(Column *column) const = 0;

    /// The bar of the current item, or null.
    Bar *getStraightBarByMultipleIndex(Column *column) const;
};

/// A band from each bar to the one that continues it.
class KRSMODEL_EXPORT KRSColumnStraightBarConnectDisplayUnit
    : public KRSColumnStraightBarGeoDisplayUnitBase
{
public:
    using KRSColumnStraightBarGeoDisplayUnitBase::KRSColumnStraightBarGeoDisplayUnitBase;

protected:
    znt::VertexArray getVertexArray(Bar *bar) const override;
    bool isGeoVisible(Column *column) const override;
};

/// An arrow where a bar starts from a dowel.
class KRSMODEL_EXPORT KRSColumnStraightBarDowelDisplayUnit
    : public KRSColumnStraightBarGeoDisplayUnitBase
{
public:
    using KRSColumnStraightBarGeoDisplayUnitBase::KRSColumnStraightBarGeoDisplayUnitBase;

protected:
    znt::VertexArray getVertexArray(Bar *bar) const override;
    bool isGeoVisible(Column *column) const override;
};

/// A cross where a bar ends in a bend.
class KRSMODEL_EXPORT KRSColumnStraightBarTopBendDisplayUnit
    : public KRSColumnStraightBarGeoDisplayUnitBase
{
public:
    using KRSColumnStraightBarGeoDisplayUnitBase::KRSColumnStraightBarGeoDisplayUnitBase;

protected:
    znt::VertexArray getVertexArray(Bar *bar) const override;
    bool isGeoVisible(Column *column) const override;
};
