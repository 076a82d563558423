#pragma once

/// Names of properties. The spellings are those of stored projects.
namespace PropertyKey {

// Announced in drawing-object notifications.
inline constexpr wchar_t ElementId[] = L"ElementID";
inline constexpr wchar_t LocalCoordinate[] = L"LocalCorrdinate";
inline constexpr wchar_t Mirror[] = L"Mirror";
inline constexpr wchar_t Angle[] = L"Angle";
inline constexpr wchar_t WorldPoly[] = L"WorldPoly";
inline constexpr wchar_t OriginalBody[] = L"OriginalBody";
inline constexpr wchar_t BoundingBox[] = L"BoundingBox";

// Dimensions of a shape, in millimetres.
inline constexpr wchar_t TopElev[] = L"TopElev";
inline constexpr wchar_t BottomElev[] = L"BottomElev";

// Numbers.
inline constexpr wchar_t CodeNumber[] = L"CodeNumber";

// Columns.
inline constexpr wchar_t SectionTypeId[] = L"SectionTypeID";
inline constexpr wchar_t BottomAndLeftPileState[] = L"BottomAndLeftPileState";
inline constexpr wchar_t IsHighPile[] = L"IsHighPile";
inline constexpr wchar_t CalcClassification[] = L"CalcClassification";
inline constexpr wchar_t ColumnHoopClassification[] = L"ColumnHoopClassification";

} // namespace PropertyKey
