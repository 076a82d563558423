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

// What a member is, and the ids of the drawing objects that it is tied to.
inline constexpr wchar_t Type[] = L"Type";
inline constexpr wchar_t Type1[] = L"Type1";
inline constexpr wchar_t InnerOuterFlag[] = L"InnerOuterFlag";
inline constexpr wchar_t Position[] = L"Position";
inline constexpr wchar_t RelaColumn[] = L"RelaColumn";
inline constexpr wchar_t RelaWall[] = L"RelaWall";

// Beams.
inline constexpr wchar_t SpanCount[] = L"SpanCount";
inline constexpr wchar_t Checked[] = L"Checked";
inline constexpr wchar_t BeamCalcResultChecked[] = L"BeamCalcResultChecked";

// The automatic values of a column, and the tops of the bands that they measure.
inline constexpr wchar_t ColumnBeamHeight[] = L"ColumnBeamHeight";
inline constexpr wchar_t ColumnFoundationThickness[] = L"ColumnFoundationThickness";
inline constexpr wchar_t BeamTopElev[] = L"BeamTopElev";
inline constexpr wchar_t FoundationTopElev[] = L"FoundationTopElev";

// Looks.
inline constexpr wchar_t FillColor[] = L"FillColor";

// Numbers.
inline constexpr wchar_t CodeNumber[] = L"CodeNumber";
inline constexpr wchar_t CodeNumberPre[] = L"CodeNumberPre";
inline constexpr wchar_t CodeNumberContent[] = L"CodeNumberContent";
inline constexpr wchar_t CodeNumberAfter[] = L"CodeNumberAfter";
inline constexpr wchar_t SlabTemperatureBarNumber[] = L"SlabTemperatureBarNumber";
inline constexpr wchar_t SlabTemperatureBarNumberContent[] = L"SlabTemperatureBarNumberContent";
inline constexpr wchar_t SlabDistributedBarNumber[] = L"SlabDistributedBarNumber";
inline constexpr wchar_t ReinforcementBarOwnerSlab[] = L"ReinforcementBarOwnerSlab";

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
