#include "host/geometry/CGeometry.h"

#include "embedded/geometry/NumberText_p.h"
#include "host/database/WDbArchiveImpl.h"
#include "host/geometry/CSurface.h"

namespace znt {
namespace {

using Numbers = std::array<double, 10>;
using Geometry = CRefPtr<CGeometry>;

CVec2d vec2(const Numbers &n, std::size_t first)
{
    return {n[first], n[first + 1]};
}

CVec3d vec3(const Numbers &n, std::size_t first)
{
    return {n[first], n[first + 1], n[first + 2]};
}

struct Format
{
    CGeometry::Kind kind;
    std::string_view name;
    std::size_t numberCount;
    Geometry (*make)(const Numbers &);
};

constexpr Format Formats[] = {
    {CGeometry::Kind::Line2d, "Line2d", 4,
     [](const Numbers &n) -> Geometry { return makeRef<CLine2d>(vec2(n, 0), vec2(n, 2)); }},
    {CGeometry::Kind::Arc2d, "Arc2d", 7,
     [](const Numbers &n) -> Geometry {
         return makeRef<CArc2d>(vec2(n, 0), vec2(n, 2), vec2(n, 4), n[6]);
     }},
    {CGeometry::Kind::Line3d, "Line3d", 6,
     [](const Numbers &n) -> Geometry { return makeRef<CLine3d>(vec3(n, 0), vec3(n, 3)); }},
    {CGeometry::Kind::Arc3d, "Arc3d", 10,
     [](const Numbers &n) -> Geometry {
         return makeRef<CArc3d>(vec3(n, 0), vec3(n, 3), vec3(n, 6), n[9]);
     }},
    // An axis whose length squared is beyond the largest number has no direction, and one longer
    // than the largest number would be written back without a start: such a cylinder is none.
    {CGeometry::Kind::Cylinder, "Cylinder", 6,
     [](const Numbers &n) -> Geometry {
         if (!std::isfinite((vec3(n, 3) - vec3(n, 0)).SqrLength()))
             return nullptr;
         return makeRef<CCylinder>(CLine3d(vec3(n, 0), vec3(n, 3)));
     }},
};

template<typename Key>
const Format *findFormat(Key Format::*member, Key key)
{
    const auto *found = std::find_if(std::begin(Formats), std::end(Formats),
                                     [&](const Format &format) { return format.*member == key; });
    return found == std::end(Formats) ? nullptr : found;
}

/// Nothing where the numbers cannot be read; where they can, the geometry that they make, which is
/// null where they make none.
template<typename NextNumber>
std::optional<Geometry> read(const Format *format, NextNumber nextNumber)
{
    if (!format)
        return std::nullopt;
    Numbers numbers{};
    for (std::size_t i = 0; i < format->numberCount; ++i) {
        const std::optional<double> number = nextNumber();
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        numbers[i] = *number;
    }
    return format->make(numbers);
}

} // namespace

std::string CGeometry::AsString() const
{
    std::string text(findFormat(&Format::kind, StoredKind())->name);
    for (const double number : StoredNumbers())
        text.append(1, ' ').append(embedded::numberToText(number));
    return text;
}

CRefPtr<CGeometry> CGeometry::LoadFromStr(std::string_view text)
{
    const Format *format = findFormat(&Format::name, embedded::takeWord(text));
    const std::optional<Geometry> geometry =
        read(format, [&] { return embedded::numberFromText<double>(embedded::takeWord(text)); });
    return text.empty() ? geometry.value_or(nullptr) : nullptr;
}

void CGeometry::SerializeNormal(WDbArchiveImpl &archive) const
{
    archive.WriteInt(int(StoredKind()));
    for (const double number : StoredNumbers())
        archive.WriteDouble(number);
}

CRefPtr<CGeometry> CGeometry::CreateGeometry(WDbArchiveImpl &archive)
{
    const Format *format = findFormat(&Format::kind, Kind(archive.ReadInt()));
    const std::optional<Geometry> geometry =
        read(format, [&] { return std::optional(archive.ReadDouble()); });
    // What follows a geometry that its numbers do not make is read all the same.
    if (!geometry)
        archive.SetFailed();
    return archive.HasFailed() ? nullptr : *geometry;
}

} // namespace znt
