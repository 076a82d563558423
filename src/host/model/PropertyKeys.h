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
inline constexpr wchar_t DisplayData[] = L"DisplayData";
inline constexpr wchar_t EdgeInfoBody[] = L"EdgeInfoBody";

// Dimensions of a shape, in millimetres.
inline constexpr wchar_t TopElev[] = L"TopElev";
inline constexpr wchar_t BottomElev[] = L"BottomElev";
inline constexpr wchar_t StartPtTopElev[] = L"StartPtTopElev";
inline constexpr wchar_t EndPtTopElev[] = L"EndPtTopElev";
inline constexpr wchar_t SectionWidth[] = L"SectionWidth";
inline constexpr wchar_t SectionHeight[] = L"SectionHeight";

// On an element: the type of the composite component that it is a piece of.
inline constexpr wchar_t CompositeType[] = L"CompositeType";

// The automatic values of a column, and the tops of the bands that they measure.
inline constexpr wchar_t ColumnBeamHeight[] = L"ColumnBeamHeight";
inline constexpr wchar_t ColumnFoundationThickness[] = L"ColumnFoundationThickness";
inline constexpr wchar_t BeamTopElev[] = L"BeamTopElev";
inline constexpr wchar_t FoundationTopElev[] = L"FoundationTopElev";

// Looks.
inline constexpr wchar_t FillColor[] = L"FillColor";

// Numbers.
inline constexpr wchar_t CodeNumber[] = L"CodeNumber";

// A construction zone's place in the order of building.
inline constexpr wchar_t SequenceNumber[] = L"SN";

// Columns.
inline constexpr wchar_t SectionTypeId[] = L"SectionTypeID";
inline constexpr wchar_t BottomAndLeftPileState[] = L"BottomAndLeftPileState";
inline constexpr wchar_t IsHighPile[] = L"IsHighPile";
inline constexpr wchar_t IsPileStateCopy[] = L"IsPileStateCopy";
inline constexpr wchar_t CalcClassification[] = L"CalcClassification";
inline constexpr wchar_t ColumnHoopClassification[] = L"ColumnHoopClassification";

} // namespace PropertyKey
