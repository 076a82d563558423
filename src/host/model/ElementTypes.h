#pragma once

#include <QtGlobal>

/// The host's element types that have a name here.
namespace ElementType {

inline constexpr qint64 Wall = 0;
inline constexpr qint64 Beam = 15;
inline constexpr qint64 Slab = 19;
inline constexpr qint64 SlabBar = 20;
inline constexpr qint64 Column = 25;
inline constexpr qint64 TieColumn = 26;
inline constexpr qint64 FoundationBeam = 47;
inline constexpr qint64 Footing = 48;
inline constexpr qint64 CompositeComponent = 124;
inline constexpr qint64 ConstructionZone = 200;

} // namespace ElementType
