#pragma once

#include "host/HostExport.h"

/// How something is painted, packed into three words. Colours have red in the lowest byte, then
/// green, then blue.
struct HDWStateSet
{
    enum Flag : quint32 {
        DepthTest = 1U << 24,
        EnvironmentLight = 1U << 25,
        DepthTestAlwaysPasses = 1U << 26,
        TwoSided = 1U << 27,
    };
    enum FillStyle { Hollow = 0, Solid = 1 };

    /// The opacity in per cent in the lowest byte, and the colour without its alpha above it.
    quint32 colorWord = 0;
    int polygonOffset = 0;
    /// From the lowest byte up: line style, line width in pixels, fill style, flags.
    quint32 flagWord = 0;

    void setColor(int color, int opacity) { colorWord = quint32(color) << 8 | quint8(opacity); }
    void setLineWidth(int pixels) { setByte(LineWidthShift, pixels); }
    void setFillStyle(int style) { setByte(FillStyleShift, style); }
    void setFlag(Flag flag, bool on) { flagWord = on ? flagWord | flag : flagWord & ~flag; }

    int color() const { return int(colorWord >> 8); }
    int opacity() const { return quint8(colorWord); }
    int lineWidth() const { return quint8(flagWord >> LineWidthShift); }
    int fillStyle() const { return quint8(flagWord >> FillStyleShift); }

private:
    static constexpr int LineWidthShift = 8;
    static constexpr int FillStyleShift = 16;

    void setByte(int shift, int value)
    {
        flagWord = (flagWord & ~(0xFFU << shift)) | quint32(quint8(value)) << shift;
    }
};

namespace znt {

/// A render state that all who look alike share.
class CStateSet
{
public:
    explicit CStateSet(const HDWStateSet &words) : m_words(words) {}

    const HDWStateSet &Words() const { return m_words; }

private:
    HDWStateSet m_words;
};

} // namespace znt

class KRSHOST_EXPORT HDWStateSetManager
{
public:
    /// It lasts as long as the process. Unless `create`, null for a state that is not in use yet.
    static const znt::CStateSet *getViewStateSet(const HDWStateSet &state, bool create);
};
