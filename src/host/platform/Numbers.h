#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// To the nearest whole number, halves away from zero. Values beyond the range give its nearest
/// end, and NaN gives 0.
inline int doubleToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return int(std::clamp<double>(std::round(value), Limits::min(), Limits::max()));
}

namespace hdw {

constexpr bool isLessAndEqual(double a, double b, double tolerance)
{
    return a <= b || a - b <= tolerance;
}

} // namespace hdw
