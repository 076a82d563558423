/*
 * Defines three defects of a column as constants, each with its message and a test: the first
 * judges the marking, the others look for a marked automatic value.
 */
#pragma once

#include "straightbar/common/KRSColumnCommon.h"
#include "upkeep/autovalues/AutoValue_p.h"

/// Something that the checker and the check rule both find wrong with a column.
struct ColumnDefect
{
    QStringView message;
    // A plain function pointer takes only lambdas without captures, so a test can depend on
    // nothing but the column.
    bool (*isFoundIn)(const IHDWElementDrawObj *column);
};

inline constexpr ColumnDefect NotFullyMarked{
    u"%1（ID 为 %2）柱子未完全标记", [](const IHDWElementDrawObj *column) {
        return KRSColumnCommon::judgeColumnMarkedState(column)
               != EnStraightBarMarkState::FullyMarked;
    }};

inline constexpr ColumnDefect SlopedTopBeam{
    u"%1（ID 为 %2）柱顶为斜梁的柱",
    [](const IHDWElementDrawObj *column) { return BeamHeightValue.isMarked(*column); }};

inline constexpr ColumnDefect UnevenFoundation{
    u"%1（ID 为 %2）柱底为基础不平的柱",
    [](const IHDWElementDrawObj *column) { return FoundationThicknessValue.isMarked(*column); }};
