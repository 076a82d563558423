/*
 * Reads stored streams from end to end to find out whether they are whole, and puts what is wrong
 * into phrases. The values themselves are dropped; only the position reached and the kind of each
 * object count. Lists of curves are taken apart here by hand, settings go through the host's
 * archive, and sections are left to Section's own reader.
 */
#include "embedded/database/StoredStreams_p.h"

#include "embedded/section/Section.h"
#include "host/database/WDbArchiveImpl.h"
#include "host/geometry/CSurface.h"

#include <QtEndian>

#include <optional>
#include <string_view>

namespace embedded {
namespace {

// Takes a little-endian number off the front of the view, which moves on by four bytes. With fewer
// than four left it returns nothing and leaves the view as it was.
std::optional<qint32> takeNumber(std::string_view &bytes)
{
    if (bytes.size() < sizeof(qint32))
        return std::nullopt;
    const auto number = qFromLittleEndian<qint32>(bytes.data());
    bytes.remove_prefix(sizeof(qint32));
    return number;
}

std::string bytesAfter(std::size_t count, const char *what)
{
    return "has " + std::to_string(count) + (count == 1 ? " byte" : " bytes") + " after its "
           + what;
}

} // namespace

std::vector<std::string> curveListFaults(const QByteArray &bytes)
{
    // A field with no bytes has no lines, which is no fault; a count of 0 need not be written.
    if (bytes.isEmpty())
        return {};
    std::string_view rest(bytes.constData(), std::size_t(bytes.size()));
    const std::optional<qint32> count = takeNumber(rest);
    if (!count)
        return {"ends before its count of curves"};
    if (*count < 0)
        return {"gives " + std::to_string(*count) + " as its count of curves"};

    std::vector<std::string> faults;
    std::vector<int> noCurves;
    // Nothing is allocated from the count, and the loop ends at the first entry that is cut short,
    // so a huge count in a short stream does no harm.
    for (int entry = 1; entry <= *count; ++entry) {
        const std::optional<qint32> length = takeNumber(rest);
        if (!length || (*length > 0 && rest.size() < std::size_t(*length))) {
            faults.push_back("ends after " + std::to_string(entry - 1) + " of its "
                             + std::to_string(*count) + " curves");
            // What is left belongs to the broken entry, so it must not be reported again as bytes
            // after the last curve. With a count of 3 and a second entry that claims 50 bytes
            // where 10 remain, the one fault is "ends after 1 of its 3 curves".
            rest = {};
            break;
        }
        // A negative length counts as an empty text; cast unclamped, it would become a huge size.
        const std::string_view text = rest.substr(0, std::size_t(std::max(*length, 0)));
        rest.remove_prefix(text.size());
        if (!znt::refCast<znt::CCurve3d>(znt::CGeometry::LoadFromStr(text)))
            noCurves.push_back(entry);
    }
    if (!noCurves.empty()) {
        const std::string first = "curve " + std::to_string(noCurves.front());
        faults.insert(faults.begin(), "has " + std::to_string(noCurves.size()) + " of its "
                                          + std::to_string(*count)
                                          + " entries that are no 3D curve, the first " + first);
    }
    if (!rest.empty())
        faults.push_back(bytesAfter(rest.size(), "last curve"));
    return faults;
}

std::vector<std::string> calcSettingsFaults(const QByteArray &bytes)
{
    znt::WMemStream memory(bytes);
    znt::WDbArchiveImpl archive(memory);
    archive.ReadInt(); // the version, which every version reads alike
    std::vector<std::string> faults;
    // The flag says that there is no face, so false means that one follows. A failed read must not
    // lead on to reading a face.
    if (const bool hasNoFace = archive.ReadBool(); !hasNoFace && !archive.HasFailed()) {
        const auto face = znt::CGeometry::CreateGeometry(archive);
        if (!archive.HasFailed() && !znt::refCast<znt::CSurface>(face))
            faults.push_back("holds a face that is no surface");
    }
    // The floor's bottom and top, and the heights of the column's bottom and top nodes.
    constexpr int Levels = 4;
    // Read only to move past them, so that whatever remains lies after the last value.
    for (int level = 0; level < Levels; ++level)
        archive.ReadDouble();
    // Replaces a fault found earlier, since nothing read from a broken stream can be relied on.
    if (archive.HasFailed())
        return {"is damaged"};
    if (memory.Remaining() > 0)
        faults.push_back(bytesAfter(std::size_t(memory.Remaining()), "last value"));
    return faults;
}

std::vector<std::string> sectionFaults(const QByteArray &bytes)
{
    std::vector<std::string> faults;
    const auto stream = znt::makeRef<znt::CStream>(bytes);
    // The section is dropped; the faults that reading it reports are all that is wanted.
    Section::fromStream(stream.get(), &faults);
    return faults;
}

} // namespace embedded
