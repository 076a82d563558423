/*
 * Refreshes the count, remark and shape data of the hoop entities that m_hoopInfos and
 * m_locationInfos point to, then rebuilds the hoops in the column's bar list from the cluster. An
 * entity left without bars leaves its group, and a group left without entities leaves the cluster.
 * Both lists hold plain pointers and can name an entity twice, so removed entities are kept alive
 * in m_removedEntities.
 */
#include "host/calc/BarPosTypes.h"
#include "host/calc/IKRSProject.h"
#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "straightbar/calc/BarLists_p.h"

using Analyzer = KRSCalcJointDenseBarAnalyzer;

namespace {

QString remarkAbbreviation(Position position)
{
    // Indexed by the numeric value of Position, so the order has to follow that enum. A value of 8
    // or more, or a negative one, which turns huge as size_t, falls back to entry 0.
    static constexpr const char *ByPosition[] = {"未", "节", "密", "非", "绑", "密", "基上", "内"};
    const auto index = std::size_t(position);
    return QString::fromUtf8(ByPosition[index < std::size(ByPosition) ? index : 0]);
}

/// The entity takes its section-bar id along, so that the later ones keep theirs.
std::unique_ptr<NXBCustomBarLineEntity> takeOut(KRSColumnBarLineGroup &group,
                                                const HoopEntity *entity)
{
    // The ids run parallel to the group's entities, so the index has to be found before the entity
    // is removed. Taking the second entity out of "7;8;9" leaves "7;9".
    QStringList ids = sectionBarIdsOf(group);
    for (int i = 0; i < ids.size(); ++i) {
        if (group.getEntity(i) == entity) {
            ids.removeAt(i);
            group.setSBEBarIds(ids.join(QLatin1Char(';')));
            break;
        }
    }
    return group.remove(entity);
}

void relistHoops(IKRSBars &bars, const NXBBarLineCluster &cluster)
{
    removeBarsIf(bars, [](const IKRSBar &bar) {
        return bar.hoopBarKind() >= IKRSBar::FirstHoopKind
               && bar.hoopBarKind() <= IKRSBar::LastHoopKind && !bar.isKeptOnRebuild();
    });
    cluster.transformToBarsByBarPosType(&bars, BarPosType::allHoops());
}

} // namespace

void Analyzer::updateRemark()
{
    std::set<const NXBBarLineGroup *> recounted;
    for (const KRSIntHoopBarInfo &info : m_hoopInfos)
        updateEntityRemark(info.entity, recounted);
    for (const KRSIntLocationInfo &info : m_locationInfos) {
        updateEntityRemark(info.entityA, recounted);
        if (info.entityB)
            updateEntityRemark(info.entityB, recounted);
    }

    IKRSProject *project = GetKRSProjectExtra(m_service);
    if (IKRSBars *bars = project ? project->bars(m_columnEdo, true) : nullptr)
        relistHoops(*bars, *m_cluster);
}

void Analyzer::updateEntityRemark(Entity *entity, std::set<const NXBBarLineGroup *> &recounted)
{
    // An entity that has been removed at an earlier appearance has no group.
    auto *group = dynamic_cast<KRSColumnBarLineGroup *>(entity->getOwnerGroup());
    if (!group)
        return;

    group->setBarsCount(group->calcHoopBarCount());
    group->buildRemarkInfoForDenseHoop();
    if (recounted.insert(group).second)
        group->updateCountExprForDensHoop();
    entity->clearBarFace();
    entity->refreshHoopDataA();
    entity->refreshHoopDataB();

    if (entity->calcHoopBarCount() == 0)
        m_removedEntities.push_back(takeOut(*group, entity));
    if (group->getCount() == 0) {
        // The set compares addresses, so a group that is gone must not stay in it.
        recounted.erase(group);
        m_cluster->removeGroup(group);
    }
}

QString Analyzer::formatRemark(const Entity *entity)
{
    // Neighbouring ranges of one zone are added up, and empty ranges do not break the run. Ranges
    // of 3 and 2 at position 1, then 4 at position 2, give "节5+密4". A zone that returns after
    // another one starts a new part.
    QStringList parts;
    std::optional<Position> zone;
    int count = 0;
    for (const Range *range : rangesOf(*entity)) {
        if (isEmpty(*range))
            continue;
        if (zone != range->position()) {
            zone = range->position();
            count = 0;
            parts.append(QString());
        }
        count += range->getLineItemCount();
        parts.last() = remarkAbbreviation(*zone) + QString::number(count);
    }
    return parts.join(QLatin1Char('+'));
}
