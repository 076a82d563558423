/*
 * Lists the project's two tables as plain data, with the rules that some stored values have to
 * meet. Small helpers build the recurring kinds of field, so that lengths share one check and
 * links name their counterpart. A check returns null for a good value, or else a phrase that reads
 * on from the field's name. Table builds its fields in the order given here, so "ID", an Int64,
 * has to stay first: a new record gets its id in field 0.
 */
#include "embedded/database/StoredStreams_p.h"
#include "embedded/database/Table_p.h"

#include <cmath>

namespace embedded {
namespace {

using F = znt::CDBField;

/// A length in mm. A field that holds none reads as 0.
const char *lengthFault(std::optional<double> length)
{
    if (!length || (std::isfinite(*length) && *length >= 0))
        return nullptr;
    // Minus infinity gets the first phrase. NaN, for which every comparison with 0 fails, gets the
    // second.
    return *length < 0 ? "is negative" : "is not a finite number";
}

/// Every bar stands in a column, which owns it; ids count from 1.
const char *ownerFault(std::optional<double> id)
{
    // Unlike a length, an id that is absent is a fault, as are 0 and -1.
    return id && *id >= 1 ? nullptr : "names no column";
}

FieldSchema length(const wchar_t *name, const wchar_t *description = L"")
{
    // The null fills the place of the check for streams; the one for numbers comes after it.
    return {name, F::Double, description, nullptr, lengthFault};
}

/// The bar below or above, which has to link back; -1 is none.
FieldSchema link(const wchar_t *name, const wchar_t *linkedBackBy)
{
    // If bar 7 names bar 9 in "UpStraightBarID", bar 9 has to name bar 7 in "DownStraightBarID".
    return {name, F::Int64, L"", nullptr, nullptr, linkedBackBy};
}

TableSchema columnStraightBar()
{
    // Fields with no function beside them, such as "jointAdjustLength", get no check of their
    // value from this list, so a negative adjustment is not reported by it.
    return {L"ColumnStraightBar",
            {
                {L"ID", F::Int64},
                {L"OwnerID", F::Int64, L"", nullptr, ownerFault},
                {L"SBEBarID", F::Integer},
                {L"SBEBarType", F::Integer},
                {L"BarLevel", F::Integer, L"钢筋级别"},
                {L"InsertPt", F::Vector2d},
                {L"CalcBarLevel", F::Integer},
                {L"CalcDiamDiffMode", F::Integer},
                length(L"CalcDiameter"),
                {L"CalcIsHighPile", F::Bool},
                {L"CalcSettings", F::Stream, L"", calcSettingsFaults},
                {L"CuttingLengthRoundType", F::Integer},
                {L"CuttingLenUnitType", F::Integer},
                {L"DiamDiffMode", F::Integer},
                length(L"Diameter", L"直径"),
                {L"DownCalcDiamDiffMode", F::Integer},
                link(L"UpStraightBarID", L"DownStraightBarID"),
                link(L"DownStraightBarID", L"UpStraightBarID"),
                {L"GraphLengthRoundType", F::Integer},
                {L"GraphLenUnitType", F::Integer},
                {L"IsHighLowPileSwitch", F::Bool},
                {L"IsHighPile", F::Bool, L"高桩"},
                {L"jointAdjustLength", F::Double},
                {L"JointLength", F::Double},
                {L"JointType", F::Integer},
                {L"LeftJointType", F::Integer},
                {L"LeftLines3D", F::Stream, L"", curveListFaults},
                length(L"LowerDiameter"),
                {L"MainLines3D", F::Stream, L"", curveListFaults},
                {L"PostionNo", F::Integer, L"位置号"},
                {L"RightJointType", F::Integer},
                {L"RightLines3D", F::Stream, L"", curveListFaults},
                length(L"UpperDiameter"),
                {L"HasDowelBar", F::Bool, L"插筋"},
                {L"HasTopBend", F::Bool, L"顶部弯折"},
                {L"HasDowelBarAnchor", F::Bool},
            }};
}

TableSchema sectionBarModel()
{
    return {L"SBEBarModel",
            {{L"ID", F::Int64},
             {L"ElementID", F::Int64},
             {L"BarModel", F::Stream, L"", sectionFaults}}};
}

} // namespace

std::vector<TableSchema> projectSchema()
{
    return {columnStraightBar(), sectionBarModel()};
}

} // namespace embedded
