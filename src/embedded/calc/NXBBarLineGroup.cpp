/*
 * Owns the entities of one bar line group and derives figures and texts from them. An entity gets
 * its id and its pointer back to the group when it is added, and loses the pointer when it is
 * removed. The two text builders of the column group share one pass, runsOf, which merges
 * neighbouring hoop ranges in zones of one kind; each stores its text in the group before giving
 * it back.
 */
#include "host/calc/NXBBarLineGroup.h"

#include "embedded/calc/OwnedList_p.h"
#include "host/calc/BarPosTypes.h"
#include "host/calc/KRSHoopBarLineEntity.h"
#include "host/calc/PVLProjSettingFacade.h"

#include <QStringList>

namespace {

/// Hoops that follow each other in zones of one kind.
struct Run
{
    EnColumnHoopPosition position;
    int count;
};

// The cast rests on the reported type alone, so an entity that reports HoopEntity must really be a
// KRSHoopBarLineEntity. Null for other types, which the callers pass over.
const KRSHoopBarLineEntity *asHoops(const NXBCustomBarLineEntity *entity)
{
    const bool isHoop = entity->entityType() == NXBCustomBarLineEntity::HoopEntity;
    return isHoop ? static_cast<const KRSHoopBarLineEntity *>(entity) : nullptr;
}

// Merges only neighbours, also across entities: ranges of 5 and 3 hoops in one zone kind, 10 in a
// second and 4 in the first again give the counts 8, 10, 4.
std::vector<Run> runsOf(const NXBBarLineGroup &group)
{
    std::vector<Run> runs;
    for (int i = 0; i < group.getCount(); ++i) {
        const KRSHoopBarLineEntity *hoops = asHoops(group.getEntity(i));
        for (int j = 0; hoops && j < hoops->getHoopRangeCount(); ++j) {
            const auto *range = dynamic_cast<const KRSColumnEdoHoopRange *>(hoops->getHoopRange(j));
            // A range without items neither opens a run nor ends one, so 5 hoops, an empty range
            // of another kind and 3 hoops like the first still make one run of 8.
            if (!range || range->getLineItemCount() == 0)
                continue;
            if (runs.empty() || runs.back().position != range->position())
                runs.push_back({range->position(), 0});
            runs.back().count += range->getLineItemCount();
        }
    }
    return runs;
}

QLatin1String nameOf(EnColumnHoopPosition position)
{
    static constexpr const char *Names[] = {"other", "node",  "dense",   "loose",
                                            "lap",   "dense", "starter", "footing"};
    // Positions 2 and 5 share the name "dense" but stay separate runs, because runsOf compares
    // positions. A negative value wraps to a huge index and, like 8 or more, reads as "other".
    const auto index = std::size_t(position);
    return QLatin1String(Names[index < std::size(Names) ? index : 0]);
}

} // namespace

NXBBarLineGroup::NXBBarLineGroup(int diameterId, NXBBarLineCluster *cluster) : m_cluster(cluster)
{
    m_data.diameterId = diameterId;
}

NXBBarLineGroup::~NXBBarLineGroup() = default;

// The cluster stays as it is. Without entities only the data is taken over, and this group keeps
// the entities it had.
void NXBBarLineGroup::assign(const NXBBarLineGroup &source, bool withEntities)
{
    m_data = source.m_data;
    if (!withEntities)
        return;
    // Built aside, so that the source's entities are still there to read when a group is assigned
    // to itself.
    embedded::OwnedList<NXBCustomBarLineEntity> copies;
    for (const auto &entity : source.m_entities) {
        copies.push_back(createEntityObject(entity->entityType(), this));
        copies.back()->assign(*entity);
        // The copy keeps its source's id instead of getting a free one, so getEntityByID finds it
        // under the same number in both groups.
        copies.back()->m_id = entity->m_id;
    }
    m_entities = std::move(copies);
}

NXBCustomBarLineEntity *NXBBarLineGroup::getEntity(int index) const
{
    return embedded::itemAt(m_entities, index);
}

NXBCustomBarLineEntity *NXBBarLineGroup::getEntityByID(int id) const
{
    return embedded::itemWithId(m_entities, &NXBCustomBarLineEntity::m_id, id);
}

// The pointer given back stays good while the list grows, because the list holds pointers; it ends
// when the entity is destroyed, for instance when assign replaces the entities.
NXBCustomBarLineEntity *NXBBarLineGroup::addEntity(std::unique_ptr<NXBCustomBarLineEntity> entity)
{
    if (!entity)
        return nullptr;
    entity->m_group = this;
    // Chosen before the entity joins the list, so that an id left from another group does not
    // count as taken. Beside entities 1 and 3 it becomes 2.
    entity->m_id = embedded::lowestFreeId(m_entities, &NXBCustomBarLineEntity::m_id);
    return m_entities.emplace_back(std::move(entity)).get();
}

std::unique_ptr<NXBCustomBarLineEntity>
NXBBarLineGroup::remove(const NXBCustomBarLineEntity *entity)
{
    // The caller becomes the owner, and dropping the result destroys the entity. Its id is free
    // for the next one added.
    auto taken = embedded::takeOut(m_entities, entity);
    if (taken)
        taken->m_group = nullptr;
    return taken;
}

int NXBBarLineGroup::calcHoopBarCount() const
{
    int count = 0;
    for (const auto &entity : m_entities) {
        if (const KRSHoopBarLineEntity *hoops = asHoops(entity.get()))
            count += hoops->calcHoopBarCount();
    }
    return count;
}

double NXBBarLineGroup::getRealDiameter() const
{
    const auto *settings = PVLProjSettingFacade::instance()->jointBarSettingsService();
    return settings->barLevelDiamInfo()->mapIDToDiameter(m_data.diameterId);
}

bool NXBBarLineGroup::isHoop() const
{
    // Relies on the hoop types lying together in the enumeration, with both ends included.
    return m_data.posType >= BarPosType::FirstHoop && m_data.posType <= BarPosType::LastHoop;
}

// Gives an empty group with the same diameter and cluster; entities, remark and section bar ids
// come over only through assign.
std::unique_ptr<NXBBarLineGroup> KRSColumnBarLineGroup::clone() const
{
    return std::make_unique<KRSColumnBarLineGroup>(getDiameterID(), getOwnerCluster());
}

void KRSColumnBarLineGroup::assign(const NXBBarLineGroup &source, bool withEntities)
{
    NXBBarLineGroup::assign(source, withEntities);
    // Taken over even without entities. A source of another class has no such ids, and this group
    // then keeps its own.
    if (const auto *other = dynamic_cast<const KRSColumnBarLineGroup *>(&source))
        m_sectionBarIds = other->m_sectionBarIds;
}

// Runs of 8 dense and 10 loose hoops give "dense 8, loose 10"; without hoops the remark becomes
// empty.
QString KRSColumnBarLineGroup::buildRemarkInfoForDenseHoop()
{
    QStringList parts;
    for (const Run &run : runsOf(*this))
        parts.append(nameOf(run.position) + QLatin1Char(' ') + QString::number(run.count));
    setRemark(parts.join(QLatin1String(", ")));
    return getRemark();
}

// The same runs give "8+10", in the order of the remark.
QString KRSColumnBarLineGroup::updateCountExprForDensHoop()
{
    QStringList parts;
    for (const Run &run : runsOf(*this))
        parts.append(QString::number(run.count));
    setCountExpr(parts.join(QLatin1Char('+')));
    return getCountExpr();
}
