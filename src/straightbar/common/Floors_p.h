#pragma once

#include "host/model/IHDWEObject.h"

/// Colours have red in the lowest byte, then green, then blue.
namespace FloorColor {

inline constexpr int Below = 0x3ACBFA;
inline constexpr int Above = 0x6B6FFB;

} // namespace FloorColor

/// Tells the floors next to the current one apart by colour; all others get the usual one.
inline int colorByFloor(const IHDWFloor *floor, const IHDWFloor *current, int usualColor)
{
    if (!floor || !current || floor == current)
        return usualColor;
    if (floor == current->lowerFloor())
        return FloorColor::Below;
    return floor == current->upperFloor() ? FloorColor::Above : usualColor;
}
