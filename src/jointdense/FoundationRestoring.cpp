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

/// The host ends a foundation range at its highest hoop, and the hoops of its steel further up are
/// those of the column.
bool isWithin(const HoopRange &foundation, const Hoop &hoop)
{
    return hoop.height() <= ordered(foundation.getRange()).max;
}

HoopEntity *findEntityAtPlace(const NXBBarLineGroup &group, const HoopEntity &like)
{
    for (HoopEntity *entity : entitiesOf(group)) {
        if (KRSCalcJointDenseBarSettingAdapter::isSameHoopBarLineEntity(entity, &like))
            return entity;
    }
    return nullptr;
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
        } else if (Group *partner = findPartnerAtPlace(*a.entity)) {
            doRestoreLocationBarsDiverseLevelDiam2(a.range, a.entity, partner);
        } else {
            doRestoreLocationBarsSameLevelDiam(a.range, a.entity);
        }
    }
}

/// The shaft group of the other steel at the entity's place. The groups of two places may be
/// alike but for their hoops, and a place without a shaft of the other steel has only one.
Restorer::Group *Restorer::findPartnerAtPlace(const Entity &entity) const
{
    for (Group *group : hoopGroupsOf(m_cluster)) {
        if (group->getBarPosType() == BarPosType::ShaftHoop
            && KRSCalcJointDenseBarSettingAdapter::isSameHoopBarLineGroupNoDiameterNoPosType(
                group, entity.getOwnerGroup())
            && findEntityAtPlace(*group, entity)) {
            return group;
        }
    }
    return nullptr;
}

void Restorer::doRestoreLocationBarsSameLevelDiam(Range *range, Entity *entity)
{
    // Found while the range still has hoops: a range that had lent all of its own holds inserted
    // hoops alone, and without them no entity is at its place any more.
    const Entity *match = m_adapter->findMatchEntity(entity);
    const int total = range->getLineItemCount();
    deleteDenseAddBar(range);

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
    // The partner's hoops at this place lie in its loose zone, or in every zone where two
    // diameters alternate.
    const KRSLocationRangeItem loose = getFirstMatchRangeItem(partner, Position::Loose);
    Entity *source = loose.entity ? loose.entity : findEntityAtPlace(*partner, *entity);
    if (!source)
        return;
    Entity *match = m_adapter->findMatchEntity(entity);
    const int total = range->getLineItemCount();
    if (!clearFoundationRange(range, match) || !match)
        return;
    refillFoundationRange(range, match, total);
    const Range *donor = donorRangeOf(source);
    if (range->getLineItemCount() >= total || !donor)
        return;

    // The rest is of the partner's steel, and so needs a foundation group of its own. It belongs
    // to the section bar of the partner's hoop at this place alone, as the group that the
    // densification removed did.
    Group *group = addGroupLike(*partner, BarPosType::FoundationHoop, *m_cluster);
    if (auto *ofColumn = dynamic_cast<KRSColumnBarLineGroup *>(group))
        ofColumn->setSBEBarIds(sectionBarIdTextOf(*source));
    Entity *made = addEntityLike(*source, *group);
    made->removeAllHoopRanges();
    Range *rest = addRange(*made, Position::UpFundation, range->getRange(), donor->spacing());
    while (range->getLineItemCount() + rest->getLineItemCount() < total) {
        Range *from = donorRangeOf(source);
        if (!from)
            break;
        moveLowestHoop(*from, *rest);
    }
    if (const Hoop *highest = highestHoopOf(*rest))
        rest->setRange({rest->getRange().min, highest->height()});
}

void Restorer::doRestoreLocationBarsDiverseLevelDiam(Range *rangeA, Entity *entityA, Range *rangeB,
                                                     Entity *entityB, int sbeId)
{
    const auto held = [=] { return rangeA->getLineItemCount() + rangeB->getLineItemCount(); };
    const int total = held();
    Entity *matchA = m_adapter->findMatchEntity(entityA);
    Entity *matchB = m_adapter->findMatchEntity(entityB);
    const bool isChangedA = clearFoundationRange(rangeA, matchA);
    const bool isChangedB = clearFoundationRange(rangeB, matchB);
    if (!isChangedA && !isChangedB)
        return;
    refillFoundationRange(rangeA, matchA, total - rangeB->getLineItemCount());
    refillFoundationRange(rangeB, matchB, total - rangeA->getLineItemCount());
    if (held() >= total || m_adapter->isSeparaeOneByOne(sbeId))
        return;

    // What the two ranges do not cover is made up for zone by zone.
    KRSLocationRangeItem low{rangeA, entityA};
    KRSLocationRangeItem loose{rangeB, entityB};
    if (zoneOf(*low.range) != Position::LowDense)
        std::swap(low, loose);
    if (zoneOf(*low.range) != Position::LowDense || zoneOf(*loose.range) != Position::Loose)
        return;
    const auto fill = [&](const auto &target, const auto &other, Position zone) {
        return moveBarItemFromRelatedHoopRange(target.range, target.entity, other.range, zone,
                                               total);
    };
    if (!fill(loose, low, Position::Loose))
        return;
    if (held() < total)
        fill(low, loose, Position::HighDense);
}

/// Takes out the inserted hoops, and gives the hoops of the column above the range back to the
/// match. Whether it changed the range.
bool Restorer::clearFoundationRange(Range *range, Entity *match) const
{
    const int before = range->getLineItemCount();
    deleteDenseAddBar(range);
    bool isChanged = range->getLineItemCount() < before;
    for (const Hoop *hoop : hoopsOf(*range)) {
        if (!match || isWithin(*range, *hoop) || !isLayoutZone(hoop->position()))
            continue;
        Range *home = findRangeOf(*match, hoop->position());
        if (!home) {
            // As a range that the densification makes for a zone: the spacing of the zone.
            const int sbeId = sectionBarIdTextOf(*match).toInt();
            home = addRange(*match, hoop->position(),
                            ordered(m_adapter->getHoopCalcRange(hoop->position())),
                            spacingOf(hoop->position(), *m_adapter, sbeId));
            match->sortHoopRange();
        }
        home->addLineItem(range->removeLineItemOnlyIndex(hoop));
        isChanged = true;
    }
    return isChanged;
}

/// From the bottom of the match, as far as the range reaches and until it holds `most` hoops.
void Restorer::refillFoundationRange(Range *range, Entity *match, int most)
{
    while (range->getLineItemCount() < most) {
        Range *donor = donorRangeOf(match);
        const Hoop *lowest = donor ? lowestHoopOf(*donor) : nullptr;
        if (!lowest || !isWithin(*range, *lowest))
            return;
        moveLowestHoop(*donor, *range);
    }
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
