#pragma once

#include "straightbar/common/MarkStates.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

/// In a calculation, a neighbour's diameter above this means that there is a neighbour.
inline constexpr double LeastRealDiameter = 2; // mm

inline bool isCalculatedWithBarAbove(const IKRSColumnStraightBar &bar)
{
    return bar.upperDiameter() > LeastRealDiameter;
}

inline bool isCalculatedWithBarBelow(const IKRSColumnStraightBar &bar)
{
    return bar.lowerDiameter() > LeastRealDiameter;
}

/// The mode of a bar under the given one, linked or not. Either may be null.
EnUpDiamMode upDiamModeUnder(const IKRSColumnStraightBar *bar, const IKRSColumnStraightBar *above);
