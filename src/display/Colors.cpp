/*
 * Moves a colour's lightness so that it stands out, and remembers each result. The colour is split
 * into hue, saturation and lightness, only the lightness is changed, and the channels are put
 * together again under the old alpha byte. Hue is a part of a full turn, and wrapped brings it
 * back into 0 to 1 wherever a sum or difference may leave it.
 */
#include "display/Colors.h"

#include "straightbar/common/Numbers_p.h"

#include <unordered_map>

namespace {

// Parts of the colour circle. They have six places and no more, which shows in some results.
constexpr double Sixth = 0.166667;
constexpr double Third = 0.333333;
constexpr double TwoThirds = 0.666667;

constexpr double FullChannel = 255;
constexpr quint32 AlphaMask = 0xFF000000;
constexpr std::size_t ExpectedColorCount = 100;

/// Each from 0 to 1.
struct Hsl
{
    double hue;
    double saturation;
    double lightness;
};

bool isSame(double a, double b)
{
    return std::abs(a - b) <= std::numeric_limits<double>::epsilon();
}

// Corrects by one turn at most, which is enough for hues from -1 to 2: -0.1 becomes 0.9.
double wrapped(double hue)
{
    if (hue < 0)
        return hue + 1;
    return hue > 1 ? hue - 1 : hue;
}

double hueOf(double red, double green, double blue, double max, double spread)
{
    // Grey has no hue, and the divisions below need a spread other than zero.
    if (isSame(spread, 0))
        return 0;
    if (isSame(max, red))
        return (green - blue) * Sixth / spread;
    if (isSame(max, green))
        return (blue - red) * Sixth / spread + Third;
    return (red - green) * Sixth / spread + TwoThirds;
}

Hsl toHsl(int color)
{
    // Red is the lowest byte, and toRgb puts it back there.
    const double red = quint8(color) / FullChannel;
    const double green = quint8(color >> 8) / FullChannel;
    const double blue = quint8(color >> 16) / FullChannel;
    const auto [min, max] = std::minmax({red, green, blue});

    Hsl hsl{wrapped(hueOf(red, green, blue, max, max - min)), 0, (min + max) * 0.5};
    // Black and white keep a saturation of 0, since the divisor would be zero for them.
    if (!isSame(hsl.lightness, 0) && !isSame(hsl.lightness, 1))
        hsl.saturation =
            (max - min) / (hsl.lightness < 0.5 ? 2 * hsl.lightness : 2 - 2 * hsl.lightness);
    return hsl;
}

// Over one turn the channel rises to high, stays there, falls back and then rests at low. Red and
// blue use the same curve as green, a third of a turn to either side.
double channelAt(double hue, double low, double high)
{
    if (hue < Sixth)
        return low + (high - low) * 6 * hue;
    if (hue < 0.5)
        return high;
    return hue < TwoThirds ? low + (high - low) * 6 * (TwoThirds - hue) : low;
}

quint32 toRgb(const Hsl &hsl)
{
    const double s = hsl.saturation;
    const double l = hsl.lightness;
    const double high = l < 0.5 ? (s + 1) * l : (s + l) - s * l;
    const double low = 2 * l - high;
    const auto channel = [&](double hue) {
        return quint32(roundHalfUp(channelAt(wrapped(hue), low, high) * FullChannel));
    };
    return channel(hsl.hue - Third) << 16 | channel(hsl.hue) << 8 | channel(hsl.hue + Third);
}

/// The upper half of the range goes to 0.2..0.4, the lower half to 0.3..0.6.
double shifted(double lightness)
{
    // White goes from 1 to 1 - (0.3 + 0.3) = 0.4, so 0xFFFFFF becomes 0x666666, each channel being
    // 0.4 * 255 = 102.
    return lightness > 0.5 ? lightness - ((lightness - 0.5) * 0.3 * 2 + 0.3)
                           : lightness + (0.3 - lightness * 0.2 * 2);
}

} // namespace

int shiftColorLightness(int color)
{
    // The count only sizes the table at the start; it is no limit. The key includes alpha, so the
    // same colour with another alpha has its own entry.
    static std::unordered_map<int, int> results(ExpectedColorCount);
    const auto [result, isNew] = results.try_emplace(color);
    if (isNew) {
        Hsl hsl = toHsl(color);
        hsl.lightness = shifted(hsl.lightness);
        result->second = int((quint32(color) & AlphaMask) | toRgb(hsl));
    }
    return result->second;
}
