#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

/// A tolerance of 0 stands for the rounding noise of the value.
inline double effectiveTolerance(double value, double tolerance)
{
    constexpr double Noise = 1e-12;
    return tolerance == 0 ? std::max(Noise, std::abs(value * Noise)) : tolerance;
}

/// 1 when a exceeds b by more than the tolerance, -1 the other way round or with a NaN, else 0.
inline int compareWithTolerance(double a, double b, double tolerance)
{
    tolerance = effectiveTolerance(a, tolerance);
    if (a > b)
        return a - b > tolerance ? 1 : 0;
    return a == b || b - a <= tolerance ? 0 : -1;
}

/// Cuts off the fraction. Values beyond the range give its nearest end, and NaN gives 0. The range
/// is symmetric, so that the result can always be negated.
inline int saturatedInt(double value)
{
    constexpr double Most = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : int(std::clamp(value, -Most, Most));
}

/// To the nearest whole number; halves go up.
inline int roundHalfUp(double value)
{
    return saturatedInt(std::floor(value + 0.5));
}

/// A stable sort for short lists that, unlike std::sort, is safe with a comparison within
/// tolerances, which is no strict weak ordering.
template<typename List, typename Less>
void sortWithTolerance(List &list, Less less)
{
    for (auto next = list.begin(); next != list.end(); ++next) {
        for (auto at = next; at != list.begin() && less(*at, *std::prev(at)); --at)
            std::iter_swap(at, std::prev(at));
    }
}
