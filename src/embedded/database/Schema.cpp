#include "embedded/database/StoredStreams_p.h"
#include "embedded/database/Table_p.h"

namespace embedded {
namespace {

using F = znt::CDBField;

TableSchema columnStraightBar()
{
    return {L"ColumnStraightBar",
            {
                {L"ID", F::Int64},
                {L"OwnerID", F::Int64},
                {L"SBEBarID", F::Integer},
                {L"SBEBarType", F::Integer},
                {L"BarLevel", F::Integer, L"钢筋级别"},
                {L"InsertPt", F::Vector2d},
                {L"CalcBarLevel", F::Integer},
                {L"CalcDiamDiffMode", F::Integer},
                {L"CalcDiameter", F::Double},
                {L"CalcIsHighPile", F::Bool},
                {L"CalcSettings", F::Stream, L"", calcSettingsFaults},
                {L"CuttingLengthRoundType", F::Integer},
                {L"CuttingLenUnitType", F::Integer},
                {L"DiamDiffMode", F::Integer},
                {L"Diameter", F::Double, L"直径"},
                {L"DownCalcDiamDiffMode", F::Integer},
                {L"UpStraightBarID", F::Int64},
                {L"DownStraightBarID", F::Int64},
                {L"GraphLengthRoundType", F::Integer},
                {L"GraphLenUnitType", F::Integer},
                {L"IsHighLowPileSwitch", F::Bool},
                {L"IsHighPile", F::Bool, L"高桩"},
                {L"jointAdjustLength", F::Double},
                {L"JointLength", F::Double},
                {L"JointType", F::Integer},
                {L"LeftJointType", F::Integer},
                {L"LeftLines3D", F::Stream, L"", curveListFaults},
                {L"LowerDiameter", F::Double},
                {L"MainLines3D", F::Stream, L"", curveListFaults},
                {L"PostionNo", F::Integer, L"位置号"},
                {L"RightJointType", F::Integer},
                {L"RightLines3D", F::Stream, L"", curveListFaults},
                {L"UpperDiameter", F::Double},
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
