#include "host/calc/BarPosTypes.h"
#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"
#include "jointdense/KRSCleanJointDenseRestorer.h"

using Restorer = KRSCleanJointDenseRestorer;

namespace {

/// The source then begins at the hoop that has become its lowest.
void moveLowestHoop(HoopRange &source, HoopRange &target)
{
    target.addLineItem(source.removeLineItemOnlyIndex(0));
    if (!isEmpty(source))
        setLowEnd(source, source.getLineItem(0)->height());
}

/// The zone that a foundation range lies in. Only the loose zone can have had nothing but
/// inserted hoops in it.
Position zoneOf(const HoopRange &range)
{
    if (isEmpty(range))
        return Position::Loose;
    const Hoop *lowest = lowestHoopOf(range);
    return lowest ? lowest->position() : Position::Unknown;
}

} // namespace

void Restorer::restoreLocationBars()
{
    if (!m_adapter)
        return;
    QList<KRSLocationRangeItem> items;
    for (const auto &[entity, sbeId] : hoopEntitiesOf(m_cluster)) {
        for (Range *range : rangesOf(*entity)) {
            if (range->position() == Position::UpFundation && !isEmpty(*range))
                items.append({range, entity, sbeId});
        }
    }
    makeRangeItemCouple(items);
    doRestoreLocationBars();
}

/// An item that has become the second of a couple is emptied.
void Restorer::makeRangeItemCouple(QList<KRSLocationRangeItem> &items)
{
    for (const KRSLocationRangeItem &item : items) {
        if (!item.entity)
            continue;
        const Entity *similar = findSimilarEntityButDiffLevelDiam(item.entity);
        if (!similar) {
            m_couples.push_back({item, {}});
            continue;
        }
        for (KRSLocationRangeItem &other : items) {
            if (other.entity == similar)
                m_couples.push_back({item, std::exchange(other, {})});
        }
    }
}

void Restorer::doRestoreLocationBars()
{
    for (const auto &[a, b] : m_couples) {
        if (b.entity) {
            doRestoreLocationBarsDiverseLevelDiam(a.range, a.entity, b.range, b.entity, a.sbeBarId);
        } else if (Group *partner = findMatchGroupButDiffLevelDiam(a.entity->getOwnerGroup(),
                                                                   BarPosType::ShaftHoop)) {
            doRestoreLocationBarsDiverseLevelDiam2(a.range, a.entity, partner);
        } else {
            doRestoreLocationBarsSameLevelDiam(a.range, a.entity);
        }
    }
}

void Restorer::doRestoreLocationBarsSameLevelDiam(Range *range, Entity *entity)
{
    const int total = range->getLineItemCount();
    deleteDenseAddBar(range);

    const Entity *match = m_adapter->findMatchEntity(entity);
    while (range->getLineItemCount() < total) {
        Range *donor = donorRangeOf(match);
        if (!donor)
            return;
        range->setRange({range->getRange().min, donor->getLineItem(0)->height()});
        moveLowestHoop(*donor, *range);
    }
}

void Restorer::doRestoreLocationBarsDiverseLevelDiam2(Range *range, Entity *entity, Group *partner)
{
    const KRSLocationRangeItem loose = getFirstMatchRangeItem(partner, Position::Loose);
    if (!loose.range)
        return;
    const int total = range->getLineItemCount();
    const auto isFull = [=] { return range->getLineItemCount() >= total; };

    deleteDenseAddBar(range);
    if (isFull()
        || !moveBarItemFromRelatedHoopRange(range, entity, nullptr, Position::LowDense, total)
        || isFull()) {
        return;
    }

    // The rest is of the partner's steel, and so needs a foundation group of its own.
    Group *group = addGroupLike(*partner, BarPosType::FoundationHoop, *m_cluster);
    addEntityLike(*loose.entity, *group);
    Range *rest = getFirstMatchRangeItem(group, Position::Loose).range;
    if (!rest)
        return;
    while (!isEmpty(*rest))
        rest->removeLineItem(rest->getLineItem(0));
    rest->setRange(range->getRange());
    rest->setPosition(Position::UpFundation);
    moveBarItem(rest, loose.range, range->getLineItemCount(), total);
}

void Restorer::doRestoreLocationBarsDiverseLevelDiam(Range *rangeA, Entity *entityA, Range *rangeB,
                                                     Entity *entityB, int sbeId)
{
    if (m_adapter->isSeparaeOneByOne(sbeId))
        return;
    const auto held = [=] { return rangeA->getLineItemCount() + rangeB->getLineItemCount(); };
    const int total = held();
    deleteDenseAddBar(rangeA);
    deleteDenseAddBar(rangeB);

    KRSLocationRangeItem low{rangeA, entityA};
    KRSLocationRangeItem loose{rangeB, entityB};
    if (zoneOf(*low.range) != Position::LowDense)
        std::swap(low, loose);
    if (zoneOf(*low.range) != Position::LowDense || zoneOf(*loose.range) != Position::Loose)
        return;

    // From the bottom up; both dense zones are of one steel.
    const auto fill = [&](const auto &target, const auto &other, Position zone) {
        return moveBarItemFromRelatedHoopRange(target.range, target.entity, other.range, zone,
                                               total);
    };
    if (!fill(low, loose, Position::LowDense))
        return;
    if (held() < total && !fill(loose, low, Position::Loose))
        return;
    if (held() < total)
        fill(low, loose, Position::HighDense);
}

void Restorer::deleteDenseAddBar(Range *range)
{
    for (const Hoop *hoop : hoopsOf(*range)) {
        if (hoop->position() == Position::JointDense)
            range->removeLineItem(hoop);
    }
}

/// The range of that zone which holds all the hoops of the group.
Restorer::KRSLocationRangeItem Restorer::getFirstMatchRangeItem(const Group *group,
                                                                EnColumnHoopPosition position)
{
    for (Entity *entity : entitiesOf(*group)) {
        for (Range *range : rangesOf(*entity)) {
            if (range->position() == position && !isEmpty(*range)
                && range->getLineItemCount() == group->calcHoopBarCount()) {
                return {range, entity};
            }
        }
    }
    return {};
}

/// Until the target and `other` further hoops make the total, as far as the source can give.
void Restorer::moveBarItem(Range *target, Range *source, int other, int total)
{
    while (other + target->getLineItemCount() < total && !isEmpty(*source))
        moveLowestHoop(*source, *target);
}

/// From one zone of the entity that holds the same hoop further up; false when there is none.
bool Restorer::moveBarItemFromRelatedHoopRange(Range *target, const Entity *entity,
                                               const Range *partner, EnColumnHoopPosition position,
                                               int total)
{
    const Entity *match = isEmpty(*target) ? m_adapter->findMatchEntityIncludeEmptyBarItem(entity)
                                           : m_adapter->findMatchEntity(entity);
    if (!match)
        return false;
    for (Range *source : rangesOf(*match)) {
        if (source->position() == position)
            moveBarItem(target, source, partner ? partner->getLineItemCount() : 0, total);
    }

    const Group *donors = match->getOwnerGroup();
    if (position == Position::Loose && donors->calcHoopBarCount() == 0)
        m_removedGroups.push_back(m_cluster->removeGroup(donors));
    return true;
}
