/*
 * Builds column sections, checks their points and turns them into the bytes of a stream and back.
 * The stored form has no tags or version: what a write helper puts out, the read helper of the
 * same name takes in the same order, so the two have to change together. toStream() writes four
 * lists, each a count followed by its items, and fromStream() reads them in that order. A failed
 * read discards the whole section, whereas points that are not finite cost only the items they
 * belong to, or a point bar its place.
 */
#include "embedded/section/Section.h"

#include "host/database/WDbArchiveImpl.h"

namespace embedded {
namespace {

using Archive = znt::WDbArchiveImpl;

template<typename List, typename WriteItem>
void writeList(Archive &archive, const List &items, WriteItem writeItem)
{
    archive.WriteInt(int(items.size()));
    for (const auto &item : items)
        writeItem(archive, item);
}

/// Grows with the items that are really there, whatever the count claims.
template<typename ReadItem>
auto readList(Archive &archive, ReadItem readItem)
{
    std::vector<decltype(readItem(archive))> items;
    // A count of zero or less gives an empty list. Failure is tested before each item, so the item
    // during which reading fails is still appended; fromStream() then discards the section as a
    // whole.
    for (int left = archive.ReadInt(); left > 0 && !archive.HasFailed(); --left)
        items.push_back(readItem(archive));
    return items;
}

void writePoint(Archive &archive, const znt::CVec2d &point)
{
    archive.WriteDouble(point.x);
    archive.WriteDouble(point.y);
}

znt::CVec2d readPoint(Archive &archive)
{
    // Braces evaluate their elements from left to right, so x is read before y, as written.
    // Arguments in parentheses would have no fixed order.
    return {archive.ReadDouble(), archive.ReadDouble()};
}

void writePointBar(Archive &archive, const PointBar &bar)
{
    archive.WriteInt(bar.id);
    // The flag tells the reader whether two coordinates follow; a bar that is not placed stores
    // none.
    archive.WriteBool(bar.point.has_value());
    if (bar.point)
        writePoint(archive, *bar.point);
    archive.WriteDouble(bar.diameter);
    for (const int value : {bar.posIndex, bar.pileState, bar.bizType, int(bar.level)})
        archive.WriteInt(value);
}

PointBar readPointBar(Archive &archive)
{
    PointBar bar;
    bar.id = archive.ReadInt();
    if (archive.ReadBool())
        bar.point = readPoint(archive);
    bar.diameter = archive.ReadDouble();
    for (int *value : {&bar.posIndex, &bar.pileState, &bar.bizType})
        *value = archive.ReadInt();
    // The fourth number of the run that writePointBar() writes in one loop. It is read apart
    // because an enum cannot be filled through a pointer to int.
    bar.level = TNXBBarLevel(archive.ReadInt());
    return bar;
}

void writeLineBar(Archive &archive, const LineBar &bar)
{
    archive.WriteInt(bar.id);
    writeList(archive, bar.path, writePoint);
    // The text is stored as a list of UTF-16 units, one integer each, so a character outside the
    // basic plane takes two entries.
    writeList(archive, bar.specification, [](Archive &to, QChar c) { to.WriteInt(c.unicode()); });
}

LineBar readLineBar(Archive &archive)
{
    LineBar bar;
    bar.id = archive.ReadInt();
    bar.path = readList(archive, readPoint);
    const auto text =
        readList(archive, [](Archive &from) { return QChar(ushort(from.ReadInt())); });
    bar.specification = QString(text.data(), int(text.size()));
    return bar;
}

void writeSideLine(Archive &archive, const PVLSBESideLine &side)
{
    writePoint(archive, side.line.StartPoint());
    writePoint(archive, side.line.EndPoint());
    archive.WriteBool(side.carriesOuterBars);
}

PVLSBESideLine readSideLine(Archive &archive)
{
    // Named values fix the order of the reads. As arguments of the line's constructor the two
    // calls could run in either order and swap the ends.
    const znt::CVec2d start = readPoint(archive);
    const znt::CVec2d end = readPoint(archive);
    return {znt::CLine2d(start, end), archive.ReadBool()};
}

bool isFinite(const znt::CVec2d &point)
{
    return point.IsFinite();
}

bool allFinite(const std::vector<znt::CVec2d> &points)
{
    return std::all_of(points.begin(), points.end(), isFinite);
}

bool hasFiniteEnds(const PVLSBESideLine &side)
{
    return isFinite(side.line.StartPoint()) && isFinite(side.line.EndPoint());
}

} // namespace

// Each side contributes its first corner and the bars after it, but not its end, which is the
// first bar of the next side. So no corner is doubled: with 3 bars per side there are 2 gaps and 4
// * 2 = 8 bars.
Section Section::rectangular(double width, double depth, int barsPerSide, double diameter)
{
    Section section{rectangle(width, depth)};
    // The inset is taken off at both faces, hence twice: a width of 400 leaves 300 between the
    // centres of the corner bars.
    const znt::CLoop corners = rectangle(width - 2 * BarInset, depth - 2 * BarInset);
    const int gaps = barsPerSide - 1;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const znt::CVec2d start = corners[side];
        // The modulo leads the last side back to the first corner.
        const znt::CVec2d end = corners[(side + 1) % corners.size()];
        section.sideLines.push_back({znt::CLine2d(start, end), true});
        for (int i = 0; i < gaps; ++i) {
            const int index = int(section.pointBars.size());
            // With 2 gaps on a side of 300, the bars stand at 0 and 150 from its start. The id
            // counts from 1 and the position index from 0. As the number of bars is even, the last
            // one is a low pile, and the alternation also holds where the ring closes.
            section.pointBars.push_back(
                {index + 1, start + (end - start) * i / gaps, diameter, index,
                 index % 2 == 0 ? NXBSBEPointBarEO::HighPile : NXBSBEPointBarEO::LowPile,
                 i == 0 ? NXBSBEPointBarEO::CornerBar : NXBSBEPointBarEO::SideBar});
        }
    }
    return section;
}

znt::CLoop Section::rectangle(double width, double depth)
{
    const double x = width / 2;
    const double y = depth / 2;
    return {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
}

bool Section::hasFinitePoints() const
{
    // Empty lists pass, and so does a bar that is not placed, since it has no point to check.
    return allFinite(outline)
           && std::all_of(pointBars.begin(), pointBars.end(),
                          [](const PointBar &bar) { return !bar.point || isFinite(*bar.point); })
           && std::all_of(lineBars.begin(), lineBars.end(),
                          [](const LineBar &bar) { return allFinite(bar.path); })
           && std::all_of(sideLines.begin(), sideLines.end(), hasFiniteEnds);
}

znt::CRefPtr<znt::CStream> Section::toStream() const
{
    znt::WMemStream memory;
    Archive archive(memory);
    writeList(archive, outline, writePoint);
    writeList(archive, pointBars, writePointBar);
    writeList(archive, lineBars, writeLineBar);
    writeList(archive, sideLines, writeSideLine);
    return znt::makeRef<znt::CStream>(memory.Bytes());
}

std::optional<Section> Section::fromStream(const znt::CStream *stream,
                                           std::vector<std::string> *faults)
{
    const auto note = [faults](std::string fault) {
        if (faults)
            faults->push_back(std::move(fault));
    };
    // A missing stream adds no fault, unlike a damaged one.
    if (!stream)
        return std::nullopt;
    znt::WMemStream memory(stream->bytes());
    Archive archive(memory);
    // The braces make the four reads run from left to right, which has to match both the order in
    // toStream() and the order of the members in the struct.
    Section section{readList(archive, readPoint), readList(archive, readPointBar),
                    readList(archive, readLineBar), readList(archive, readSideLine)};
    // One check after all reads is enough, because the lists stop growing once the archive has
    // failed and nothing read so far is handed out.
    if (archive.HasFailed()) {
        note("is damaged");
        return std::nullopt;
    }
    // Surplus bytes are reported but do not reject the section.
    if (memory.Remaining() > 0)
        note("has " + std::to_string(memory.Remaining())
             + (memory.Remaining() == 1 ? " byte" : " bytes") + " after its end");
    section.leaveOutWhatIsNotFinite(note);
    return section;
}

template<typename Note>
void Section::leaveOutWhatIsNotFinite(Note note)
{
    // Removes the items and returns their number as text, so the calls below change the section
    // while they put together the phrase for the note. The note therefore has to be called even
    // when nobody collects faults.
    const auto leaveOut = [](auto &items, auto isKept) {
        // The stable partition keeps the remaining points in sequence, on which the shape of an
        // outline or path depends. The count is taken before erasing, which makes the iterator
        // invalid.
        const auto kept = std::stable_partition(items.begin(), items.end(), isKept);
        const auto count = std::to_string(items.end() - kept);
        items.erase(kept, items.end());
        return count;
    };
    constexpr const char *NotFinite = " not finite, left out";
    if (!allFinite(outline))
        note("has outline points" + std::string(NotFinite) + ": " + leaveOut(outline, isFinite));
    for (PointBar &bar : pointBars) {
        if (bar.point && !isFinite(*bar.point)) {
            note("has point bar " + std::to_string(bar.id)
                 + " at a point that is no finite number, read as not placed");
            // Only the place is dropped; the bar keeps its id, diameter and other values.
            bar.point.reset();
        }
    }
    for (LineBar &bar : lineBars) {
        if (!allFinite(bar.path))
            note("has line bar " + std::to_string(bar.id) + " with path points" + NotFinite + ": "
                 + leaveOut(bar.path, isFinite));
    }
    if (!std::all_of(sideLines.begin(), sideLines.end(), hasFiniteEnds))
        note("has side lines with ends" + std::string(NotFinite) + ": "
             + leaveOut(sideLines, hasFiniteEnds));
}

} // namespace embedded
