/*
 * Packs a list of curves into a stream and reads it back. The layout is a count followed by a
 * length and a text for each curve, with numbers as 32-bit little-endian integers. Reading
 * consumes a view from the front and, when data runs out, keeps the curves obtained so far.
 */
#include "straightbar/store/CurveListStream_p.h"

#include <QtEndian>

#include <optional>

namespace {

constexpr double ShortestStoredCurve = 0.5; // mm

void appendNumber(QByteArray &bytes, qint32 number)
{
    const qint32 stored = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

std::optional<qint32> takeNumber(std::string_view &bytes)
{
    if (bytes.size() < sizeof(qint32))
        return std::nullopt;
    const auto number = qFromLittleEndian<qint32>(bytes.data());
    bytes.remove_prefix(sizeof(qint32));
    return number;
}

std::optional<std::string_view> takeText(std::string_view &bytes)
{
    const std::optional<qint32> claimed = takeNumber(bytes);
    // A negative length becomes 0 and yields an empty text, which decode() passes over; a length
    // of 10 with 6 bytes left fails and ends the reading.
    const auto length = std::size_t(std::max(claimed.value_or(0), 0));
    if (!claimed || length > bytes.size())
        return std::nullopt;
    const std::string_view text = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return text;
}

} // namespace

znt::CRefPtr<znt::CStream> CurveListStream::encode(const std::vector<znt::CCurve3d *> &curves)
{
    // The texts are gathered first because the count precedes them and must leave out skipped
    // curves: lengths 0.2, 0.5 and 80 give a count of 2.
    std::vector<std::string> texts;
    for (const znt::CCurve3d *curve : curves) {
        if (curve && !(curve->Length() < ShortestStoredCurve))
            texts.push_back(curve->AsString());
    }

    QByteArray bytes;
    appendNumber(bytes, qint32(texts.size()));
    for (const std::string &text : texts) {
        appendNumber(bytes, qint32(text.size()));
        bytes.append(text.data(), int(text.size()));
    }
    return znt::makeRef<znt::CStream>(std::move(bytes));
}

znt::Curve3dList CurveListStream::decode(const znt::CStream *stream)
{
    if (!stream || stream->size() <= 0)
        return {};

    std::string_view bytes(stream->data(), std::size_t(stream->size()));
    znt::Curve3dList curves;
    for (qint32 left = takeNumber(bytes).value_or(0); left > 0; --left) {
        const std::optional<std::string_view> text = takeText(bytes);
        if (!text)
            break;
        if (text->empty())
            continue;
        // A text that does not yield a 3D curve is dropped, so the result can be shorter than the
        // stored count.
        if (auto curve = znt::refCast<znt::CCurve3d>(znt::CGeometry::LoadFromStr(*text)))
            curves.push_back(std::move(curve));
    }
    return curves;
}
