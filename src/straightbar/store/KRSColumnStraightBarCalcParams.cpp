/*
 * Stores the parameters as one fixed sequence of version, face flag, optional face and four
 * doubles, and reads them back in that same sequence into a temporary object.
 */
#include "straightbar/store/KRSColumnStraightBarCalcParams.h"

#include "host/database/WDbArchiveImpl.h"

namespace {

constexpr int StreamVersion = 1;

} // namespace

void KRSColumnStraightBarCalcParams::saveToStream(znt::CRefPtr<znt::CStream> &stream) const
{
    znt::WMemStream memory;
    znt::WDbArchiveImpl archive(memory);
    archive.WriteInt(StreamVersion);
    // Stored inverted: true means that no face follows and the doubles come next.
    archive.WriteBool(!m_face);
    if (m_face)
        m_face->SerializeNormal(archive);
    // Both elevations come before both node heights, unlike the order of the members;
    // LoadFromStream() has to read them in this order.
    for (const double value : {m_floorBottom, m_floorTop, m_bottomNodeHeight, m_topNodeHeight})
        archive.WriteDouble(value);
    stream = znt::makeRef<znt::CStream>(memory.Bytes());
}

void KRSColumnStraightBarCalcParams::LoadFromStream(const znt::CRefPtr<znt::CStream> &stream)
{
    if (!stream)
        return;
    znt::WMemStream memory(stream->bytes());
    znt::WDbArchiveImpl archive(memory);

    KRSColumnStraightBarCalcParams read;
    archive.ReadInt(); // every version has this layout
    if (const bool hasNoFace = archive.ReadBool(); !hasNoFace)
        read.m_face = znt::refCast<znt::CSurface>(znt::CGeometry::CreateGeometry(archive));
    read.m_floorBottom = archive.ReadDouble();
    read.m_floorTop = archive.ReadDouble();
    read.m_bottomNodeHeight = archive.ReadDouble();
    read.m_topNodeHeight = archive.ReadDouble();

    // One check after the last read covers the whole sequence.
    if (!archive.HasFailed())
        *this = read;
}
