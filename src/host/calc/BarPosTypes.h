#pragma once

#include <set>

/// Where in a column the bars of a group lie.
namespace BarPosType {

inline constexpr int Dowel = 1;
inline constexpr int MainBar = 2;

inline constexpr int FirstHoop = 3;
/// The first hoops above a foundation, which are fixed to the dowels before it is cast.
inline constexpr int FoundationHoop = 4;
/// Within the depth of the beams that the column carries.
inline constexpr int NodeHoop = 5;
/// Between the floor and the beams.
inline constexpr int ShaftHoop = 6;
inline constexpr int LastHoop = 8;

inline std::set<int> allHoops()
{
    std::set<int> types;
    for (int type = FirstHoop; type <= LastHoop; ++type)
        types.insert(type);
    return types;
}

} // namespace BarPosType
