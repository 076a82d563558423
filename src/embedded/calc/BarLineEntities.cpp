/*
 * Creates bar line entities by type number and turns the curves of straight bars into polylines.
 * The polylines are built on the first barFace() call and kept, so whatever changes the curves
 * afterwards must clear them, as assign() does.
 */
#include "host/calc/KRSHoopBarLineEntity.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "host/calc/NXBBarLineGroup.h"

namespace {

/// Into how many chords a curve that is not straight is divided.
constexpr int ChordsPerArc = 8;

} // namespace

int NXBCustomBarLineEntity::getDiameter() const
{
    return m_group ? qRound(m_group->getRealDiameter()) : 0;
}

const std::vector<NXBCustomBarLineEntity::Polyline> &NXBCustomBarLineEntity::barFace() const
{
    // An empty face counts as not yet built, so an entity without lines runs buildBarFace() on
    // each call.
    if (m_face.empty())
        m_face = buildBarFace();
    return m_face;
}

std::unique_ptr<NXBCustomBarLineEntity> createEntityObject(int entityType, NXBBarLineGroup *group)
{
    if (entityType == NXBCustomBarLineEntity::HoopEntity)
        return std::make_unique<KRSColumnHoopBarLineEntity>(group);
    if (entityType == NXBCustomBarLineEntity::StraightBarEntity) {
        return std::make_unique<KRSColumnStraightBarLineEntity>(
            group, znt::Curve3dList(), std::vector<KRSBarLabelInfo>(), false);
    }
    // Callers must be ready for null, the answer to any other type number.
    return nullptr;
}

KRSStraightBarLineEntity::KRSStraightBarLineEntity(NXBBarLineGroup *group, znt::Curve3dList lines,
                                                   std::vector<KRSBarLabelInfo> labels,
                                                   bool copyLines)
    : NXBCustomBarLineEntity(group)
{
    m_data.lines = std::move(lines);
    m_data.labels = std::move(labels);
    if (!copyLines)
        return;
    // The clones keep later changes to the caller's curves away from this entity.
    for (auto &line : m_data.lines)
        line = line->Clone();
}

void KRSStraightBarLineEntity::assign(const NXBCustomBarLineEntity &source)
{
    // The equal type is what makes the static_cast below valid; a source of another type changes
    // nothing.
    if (source.entityType() != entityType())
        return;
    m_data = static_cast<const KRSStraightBarLineEntity &>(source).m_data;
    clearBarFace();
}

void KRSStraightBarLineEntity::generateStartAnchorInfo(double length, const QString &text)
{
    m_data.startAnchor = {length, text};
}

void KRSStraightBarLineEntity::generateEndAnchorInfo(double length, const QString &text)
{
    m_data.endAnchor = {length, text};
}

std::vector<NXBCustomBarLineEntity::Polyline> KRSStraightBarLineEntity::buildBarFace() const
{
    std::vector<Polyline> face;
    for (const auto &line : m_data.lines) {
        const znt::CVec3d start = line->StartPoint();
        // A curve that starts where the last one ended continues its polyline, and a gap opens a
        // new one. Lines from 0 to 100, 100 to 200 and 300 to 400 along one axis give two
        // polylines, of three and two points.
        if (face.empty() || (face.back().back() - start).Length() > znt::g_DistEpsilon)
            face.push_back({start});
        const int chords = dynamic_cast<const znt::CLine3d *>(line.get()) ? 1 : ChordsPerArc;
        // Points are spaced by length and the start is already there: an arc of 80 mm adds points
        // at 10, 20 and so on up to 80, a line only its end.
        for (int i = 1; i <= chords; ++i)
            face.back().push_back(line->PointAt(line->Length() * i / chords));
    }
    return face;
}
