/*
 * Rounds a length to a multiple of 1, 5 or 10, either up, down or to the nearest.
 */
#include "host/calc/KRSAdjustMantissa.h"

#include <algorithm>
#include <cmath>
#include <limits>

int KRSAdjustMantissa::adjustMantissa(int length) const
{
    const int unit = m_unitType == Centimetre ? 10 : m_unitType == FiveMillimetres ? 5 : 1;
    const double units = double(length) / unit;
    // Halves go up to the nearest: with unit 10, 125 gives 130 and -125 gives -120.
    const double rounded = m_roundType == Up     ? std::ceil(units)
                           : m_roundType == Down ? std::floor(units)
                                                 : std::floor(units + 0.5);
    // The limit keeps the product within int: 2147483647 rounded up to tens gives 2147483640.
    const int most = std::numeric_limits<int>::max() / unit;
    return int(std::clamp<double>(rounded, -most, most)) * unit;
}
