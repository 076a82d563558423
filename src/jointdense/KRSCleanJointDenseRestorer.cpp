#include "jointdense/KRSCleanJointDenseRestorer.h"

#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"

using Restorer = KRSCleanJointDenseRestorer;

Restorer::KRSCleanJointDenseRestorer(IHDWService *service, NXBBarLineCluster *cluster)
    : m_service(service), m_cluster(cluster)
{}

KRSCleanJointDenseRestorer::~KRSCleanJointDenseRestorer() = default;

void Restorer::restore()
{
    if (!init())
        return;
    clearJointDenseRange();
    restoreLocationBars();
}

bool Restorer::init()
{
    IHDWElementDrawObj *column = columnOf(m_service, m_cluster);
    if (!column)
        return false;
    m_adapter =
        std::make_unique<KRSCalcJointDenseBarSettingAdapter>(column, m_cluster, nullptr, nullptr);
    return m_adapter->initData();
}

/// An entity without a lap range was never densified, or has been restored already: its ranges
/// keep the extents that the host or the user gave them.
void Restorer::clearJointDenseRange()
{
    for (const auto &[entity, sbeId] : hoopEntitiesOf(m_cluster)) {
        if (findRangeOf(*entity, Position::JointDense))
            doClearJointDenseRange(entity, sbeId);
    }
}

void Restorer::doClearJointDenseRange(Entity *entity, int sbeId)
{
    mergeHoopRange(entity);
    const std::vector<Range *> ranges = rangesOf(*entity);
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        if ((*range)->position() != Position::JointDense)
            continue;
        const std::vector<Hoop *> hoops = hoopsOf(**range);
        for (auto hoop = hoops.rbegin(); hoop != hoops.rend(); ++hoop) {
            if (const Position zone = toRangePosition((*hoop)->position()); isLayoutZone(zone))
                rebuidHoopRange(zone, entity, (*range)->removeLineItemOnlyIndex(*hoop), sbeId);
        }
        entity->removeHoopRange(*range); // with the inserted hoops
    }

    // Alternating hoops too: the extents that they had, or none for a zone that lost its range,
    // would let a later densification take hoops into the wrong range.
    for (const auto &[zone, range] : m_slots)
        updateRange(range, zone);
    entity->sortHoopRange();
    m_slots.clear();
}

/// The last range of each zone takes the hoops of the others.
void Restorer::mergeHoopRange(Entity *entity)
{
    m_slots.clear();
    const std::vector<Range *> ranges = rangesOf(*entity);
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        if (isLayoutZone((*range)->position()))
            doMergeHoopRange((*range)->position(), *range, entity);
    }
}

void Restorer::doMergeHoopRange(EnColumnHoopPosition position, Range *range, Entity *entity)
{
    Range *kept = m_slots.try_emplace(position, range).first->second;
    if (kept == range)
        return;
    while (!isEmpty(*range))
        kept->addLineItem(range->removeLineItemOnlyIndex(range->getLineItemCount() - 1));
    entity->removeHoopRange(range);
}

void Restorer::rebuidHoopRange(EnColumnHoopPosition position, Entity *entity,
                               std::unique_ptr<KRSHoopBarLineItem> item, int sbeId)
{
    Range *&kept = m_slots[position];
    if (!kept)
        kept = addRange(*entity, position, {}, spacingOf(position, *m_adapter, sbeId));
    kept->addLineItem(std::move(item));
}

void Restorer::updateRange(Range *range, EnColumnHoopPosition position) const
{
    if (!range || !m_adapter)
        return;
    range->setRange(ordered(m_adapter->getHoopCalcRange(position)));
    range->sortLineItems();
}

void Restorer::adjustRangeInterval()
{
    if (!m_adapter)
        return;
    for (const KRSIntHoopBarInfo &info : hoopEntitiesOf(m_cluster)) {
        for (Range *range : rangesOf(*info.entity)) {
            if (!isEmpty(*range))
                setLowEnd(*range, m_adapter->getHoopCalcRange(range->position()).min);
        }
    }
}

EnColumnHoopPosition Restorer::toRangePosition(EnColumnHoopLinePosition position)
{
    return position;
}

void Restorer::clearMapRange()
{
    // The ranges belong to their entity, so it is there that they are deleted.
    const std::vector<KRSIntHoopBarInfo> entities = hoopEntitiesOf(m_cluster);
    for (const auto &[zone, range] : std::exchange(m_slots, {})) {
        for (const KRSIntHoopBarInfo &info : entities) {
            if (info.entity->removeHoopRange(range))
                break;
        }
    }
}
