#pragma once

/// How a straight bar's end is spliced, as the bar stores it.
namespace BarJointType {

inline constexpr int None = -1;
inline constexpr int Lap = 0;
inline constexpr int PressureWeld = 3;
inline constexpr int StraightThread = 5;
/// Straight-thread couplers with a left-hand thread on the upper bar, or on the lower one.
inline constexpr int LeftHandThreadAbove = 10;
inline constexpr int LeftHandThreadBelow = 11;

} // namespace BarJointType

namespace krs {

/// The same in the terms of the calculation model, which tell the two ends of a bar apart. The
/// splice itself belongs to the upper bar; the lower one is only prepared for it.
enum class EnPNQJointType : int {
    Lap = 0,
    StraightThread = 1,
    LeftHandThreadAbove = 2,
    LeftHandThreadBelow = 3,
    ReducingStraightThread = 12,
    ReducingLeftHandThreadAbove = 13,
    ReducingLeftHandThreadBelow = 14,
    None = 15,
    PressureWeld = 19,
    RightHandThreadTop = 100,
    LeftHandThreadTop = 101,
};

} // namespace krs
