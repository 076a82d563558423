#pragma once

#include "host/geometry/Vectors.h"

#include <algorithm>
#include <limits>

namespace znt {

template<typename T>
struct CInterval
{
    T min = 0;
    T max = 0;

    constexpr T Length() const { return max - min; }
    constexpr T Middle() const { return (min + max) / 2; }

    friend constexpr bool operator==(CInterval a, CInterval b)
    {
        return a.min == b.min && a.max == b.max;
    }
};

/// An axis-parallel rectangle. A default one is empty and grows with Include().
template<typename T>
struct CBox2
{
    static constexpr T Far = std::numeric_limits<T>::max();

    CVec2<T> min{Far, Far};
    CVec2<T> max{-Far, -Far};

    constexpr CVec2<T> Center() const { return (min + max) / 2; }
    constexpr CBox2 Grown(T margin) const
    {
        return {min - CVec2<T>{margin, margin}, max + CVec2<T>{margin, margin}};
    }
    constexpr void Include(const CVec2<T> &point)
    {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
};

/// An axis-parallel box. A default one is not valid.
template<typename T>
struct CBox3
{
    static constexpr T Far = std::numeric_limits<T>::max();

    CVec3<T> min{Far, Far, Far};
    CVec3<T> max{-Far, -Far, -Far};

    /// Finite, and inverted on no axis.
    bool IsValid() const
    {
        return min.IsFinite() && max.IsFinite() && min.x <= max.x && min.y <= max.y
               && min.z <= max.z;
    }
    constexpr CBox3 Grown(T margin) const
    {
        const CVec3<T> step{margin, margin, margin};
        return {min - step, max + step};
    }
    /// The same extent in plan between two other elevations.
    constexpr CBox3 WithElevations(T bottom, T top) const
    {
        return {{min.x, min.y, bottom}, {max.x, max.y, top}};
    }
};

using CIntervald = CInterval<double>;
using CBox2d = CBox2<double>;
using CBox3d = CBox3<double>;

} // namespace znt
