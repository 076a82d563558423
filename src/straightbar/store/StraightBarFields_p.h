/*
 * Ties each field of the straight bar table to a number, a stored name and an index in the host's
 * table. The value of a BarField is its position in BarFieldNames, and BarFieldIndexes looks up
 * all the names once on construction, so that later access is a mere array read. An enumerator and
 * its name therefore have to be added, moved or removed together.
 */
#pragma once

#include "host/database/CDBTable.h"

#include <array>

inline constexpr wchar_t StraightBarTableName[] = L"ColumnStraightBar";

enum class BarField : std::size_t {
    ID,
    OwnerID,
    SBEBarID,
    SBEBarType,
    BarLevel,
    InsertPt,
    CalcBarLevel,
    CalcDiamDiffMode,
    CalcDiameter,
    CalcIsHighPile,
    CalcSettings,
    CuttingLengthRoundType,
    CuttingLenUnitType,
    DiamDiffMode,
    Diameter,
    DownCalcDiamDiffMode,
    UpStraightBarID,
    DownStraightBarID,
    GraphLengthRoundType,
    GraphLenUnitType,
    IsHighLowPileSwitch,
    IsHighPile,
    JointAdjustLength,
    JointLength,
    JointType,
    LeftJointType,
    LeftLines3D,
    LowerDiameter,
    MainLines3D,
    PostionNo,
    RightJointType,
    RightLines3D,
    UpperDiameter,
    HasDowelBar,
    HasTopBend,
    HasDowelBarAnchor,
};

/// In the order of BarField. The spellings are those of stored projects.
inline constexpr std::array BarFieldNames{
    L"ID",
    L"OwnerID",
    L"SBEBarID",
    L"SBEBarType",
    L"BarLevel",
    L"InsertPt",
    L"CalcBarLevel",
    L"CalcDiamDiffMode",
    L"CalcDiameter",
    L"CalcIsHighPile",
    L"CalcSettings",
    L"CuttingLengthRoundType",
    L"CuttingLenUnitType",
    L"DiamDiffMode",
    L"Diameter",
    L"DownCalcDiamDiffMode",
    L"UpStraightBarID",
    L"DownStraightBarID",
    L"GraphLengthRoundType",
    L"GraphLenUnitType",
    L"IsHighLowPileSwitch",
    L"IsHighPile",
    L"jointAdjustLength",
    L"JointLength",
    L"JointType",
    L"LeftJointType",
    L"LeftLines3D",
    L"LowerDiameter",
    L"MainLines3D",
    L"PostionNo",
    L"RightJointType",
    L"RightLines3D",
    L"UpperDiameter",
    L"HasDowelBar",
    L"HasTopBend",
    L"HasDowelBarAnchor",
};
// Catches a missing or surplus name as long as HasDowelBarAnchor stays last, but not two names in
// the wrong order: BarField::InsertPt is 5, so its name has to be the sixth.
static_assert(BarFieldNames.size() == std::size_t(BarField::HasDowelBarAnchor) + 1);

constexpr std::wstring_view nameOf(BarField field)
{
    return BarFieldNames[std::size_t(field)];
}

/// Where the host's table has each field.
class BarFieldIndexes
{
public:
    explicit BarFieldIndexes(const znt::CDBTable &table)
    {
        // The indexes are read only here, so they describe the table as it was on construction.
        for (std::size_t i = 0; i < BarFieldNames.size(); ++i)
            m_indexes[i] = table.fieldIndex(BarFieldNames[i]);
    }

    int operator[](BarField field) const { return m_indexes[std::size_t(field)]; }

private:
    std::array<int, BarFieldNames.size()> m_indexes{};
};
