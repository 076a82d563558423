#pragma once

/// Some marks have a full alpha byte and others none; a host may tell the two apart.
namespace Color {

inline constexpr int White = 0xFFFFFF;
inline constexpr int Grey = 0x808080;
inline constexpr int Red = 0x0000FF;
inline constexpr int Magenta = 0xFF00FF;
inline constexpr int SlateBlue = 0x8B3D48;
inline constexpr int Blue = 0xFF5D0D;
inline constexpr int LightBlue = 0xFFA87D;

inline constexpr int OpaqueWhite = int(0xFFFFFFFF);
inline constexpr int OpaqueGreen = int(0xFF00FF00);
inline constexpr int OpaqueMagenta = int(0xFFFF00FF);

} // namespace Color
