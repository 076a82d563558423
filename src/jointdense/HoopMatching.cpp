/*
 * Finds the counterpart of a hoop group or entity: one that agrees in shape and place but differs
 * in position type, in steel or in both. Small comparisons of two groups are combined into the
 * adapter's predicates, which are passed as function pointers to two shared searches over a
 * cluster. The entity search first picks groups by such a predicate, then compares the entities in
 * them. The analyzer applies the predicates to its recorded hoop infos instead.
 */
#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"
#include "jointdense/KRSCleanJointDenseRestorer.h"
#include "straightbar/common/Numbers_p.h"

// One hoop of a section is spread over several groups: one for each position type and each steel.

using Adapter = KRSCalcJointDenseBarSettingAdapter;
using Group = NXBBarLineGroup;

namespace {

using GroupTest = bool (*)(const Group *, const Group *);
using EntityTest = bool (*)(const HoopEntity *, const HoopEntity *);

// Gives false when either group is null. The predicates below call it first, because the
// comparisons of steel and position type read both groups unchecked.
bool haveSameShapeAndPlace(const Group *a, const Group *b)
{
    return a && b && a->getFloorNum() == b->getFloorNum() && a->getIsZJSR() == b->getIsZJSR()
           && a->getRowNo() == b->getRowNo() && a->getStartHookId() == b->getStartHookId()
           && a->getEndHookId() == b->getEndHookId() && a->getSGDId() == b->getSGDId()
           && a->isHoop() == b->isHoop() && a->getBarPicParam() == b->getBarPicParam()
           && a->getSpecialHookFormula() == b->getSpecialHookFormula();
}

// Equal diameters of different bar level count as different steel.
bool haveSameSteel(const Group *a, const Group *b)
{
    return a->getDiameterID() == b->getDiameterID() && a->getBarLevel() == b->getBarLevel();
}

bool haveSamePosType(const Group *a, const Group *b)
{
    return a->getBarPosType() == b->getBarPosType();
}

bool haveSameSides(const HoopEntity *a, const HoopEntity *b)
{
    return a && b
           && compareWithTolerance(a->getBSideLength(), b->getBSideLength(), znt::g_DistEpsilon)
                  == 0
           && compareWithTolerance(a->getHSideLength(), b->getHSideLength(), znt::g_DistEpsilon)
                  == 0;
}

// Empty ranges are passed over: if the first two are empty and the third has hoops, the result is
// the hoop at index 0 of the third.
const Hoop *firstHoopLineItem(const HoopEntity &entity)
{
    for (int i = 0; i < entity.getHoopRangeCount(); ++i) {
        if (const KRSEdoHoopRange &range = *entity.getHoopRange(i); !isEmpty(range))
            return lowestHoopOf(range);
    }
    return nullptr;
}

// Touching is enough: 0 to 500 and 500 to 900 meet, 0 to 500 and 501 to 900 do not.
bool lastRangeMeetsFirst(const HoopEntity &lower, const HoopEntity &upper)
{
    const KRSEdoHoopRange *last = lower.getHoopRange(lower.getHoopRangeCount() - 1);
    const KRSEdoHoopRange *first = upper.getHoopRange(0);
    return last && first && overlap(last->getRange(), first->getRange());
}

// The predicates passed in also demand a position type other than that of the given group, so
// asking for the group's own type finds nothing.
Group *findGroup(const NXBBarLineCluster *cluster, const Group *like, GroupTest isAlike,
                 int posType)
{
    for (Group *group : hoopGroupsOf(cluster)) {
        if (group->getBarPosType() == posType && isAlike(group, like))
            return group;
    }
    return nullptr;
}

HoopEntity *findEntity(const NXBBarLineCluster *cluster, const HoopEntity *like,
                       GroupTest isGroupAlike, EntityTest isAlike)
{
    if (!like)
        return nullptr;
    for (const Group *group : hoopGroupsOf(cluster)) {
        if (!isGroupAlike(group, like->getOwnerGroup()))
            continue;
        for (HoopEntity *candidate : entitiesOf(*group)) {
            if (isAlike(candidate, like))
                return candidate;
        }
    }
    return nullptr;
}

bool isInCounterpartOf(const Group *group, int posType, const HoopEntity &entity)
{
    const Group *own = entity.getOwnerGroup();
    return Adapter::isSameHoopBarLineGroupNoPosType(own, group) && own->getBarPosType() == posType;
}

} // namespace

// The position types must differ here; they are not merely ignored. A group is therefore no match
// for itself.
bool Adapter::isSameHoopBarLineGroupNoPosType(const Group *a, const Group *b)
{
    return haveSameShapeAndPlace(a, b) && haveSameSteel(a, b) && !haveSamePosType(a, b);
}

bool Adapter::isSameHoopBarLineGroupNoDiameter(const Group *a, const Group *b)
{
    return haveSameShapeAndPlace(a, b) && !haveSameSteel(a, b) && haveSamePosType(a, b);
}

bool Adapter::isSameHoopBarLineGroupNoDiameterNoPosType(const Group *a, const Group *b)
{
    return haveSameShapeAndPlace(a, b) && !haveSameSteel(a, b) && !haveSamePosType(a, b);
}

bool Adapter::isSameHoopBarLineEntity(const Entity *a, const Entity *b)
{
    if (!haveSameSides(a, b))
        return false;
    // The reference points have two coordinates and are compared without the hoops' heights. An
    // entity without hoops matches nothing here.
    const Hoop *ofA = firstHoopLineItem(*a);
    const Hoop *ofB = firstHoopLineItem(*b);
    return ofA && ofB && isSamePlace(ofA->getRefPoint(), ofB->getRefPoint());
}

// Works from the extents of ranges rather than from hoops, so entities whose ranges are empty can
// match too. Either entity may be the lower one, hence both orders. The sides are checked first
// because that also rejects null.
bool Adapter::isSameHoopBarLineEntityIncludeEmptyBarItem(const Entity *a, const Entity *b)
{
    return haveSameSides(a, b) && (lastRangeMeetsFirst(*a, *b) || lastRangeMeetsFirst(*b, *a));
}

HoopEntity *Adapter::findMatchEntity(const Entity *entity) const
{
    return findEntity(m_cluster, entity, isSameHoopBarLineGroupNoPosType, isSameHoopBarLineEntity);
}

HoopEntity *Adapter::findMatchEntityIncludeEmptyBarItem(const Entity *entity) const
{
    return findEntity(m_cluster, entity, isSameHoopBarLineGroupNoPosType,
                      isSameHoopBarLineEntityIncludeEmptyBarItem);
}

Group *Adapter::findMatchGroup(const Group *group, int posType) const
{
    return findGroup(m_cluster, group, isSameHoopBarLineGroupNoPosType, posType);
}

// The entity must not be null, as its group is read unchecked. Entities that are not in
// m_hoopInfos are not found, even when the cluster holds them.
HoopEntity *KRSCalcJointDenseBarAnalyzer::findMatchEntity(const Entity *entity, int posType) const
{
    for (const KRSIntHoopBarInfo &info : m_hoopInfos) {
        if (isInCounterpartOf(entity->getOwnerGroup(), posType, *info.entity)
            && Adapter::isSameHoopBarLineEntity(info.entity, entity)) {
            return info.entity;
        }
    }
    return nullptr;
}

Group *KRSCalcJointDenseBarAnalyzer::findMatchGroup(const Group *group, int posType) const
{
    for (const KRSIntHoopBarInfo &info : m_hoopInfos) {
        if (isInCounterpartOf(group, posType, *info.entity))
            return info.entity->getOwnerGroup();
    }
    return nullptr;
}

Group *KRSCleanJointDenseRestorer::findMatchGroupButDiffLevelDiam(const Group *group,
                                                                  int posType) const
{
    return findGroup(m_cluster, group, Adapter::isSameHoopBarLineGroupNoDiameterNoPosType, posType);
}

// The position type stays the same here and the steel differs. A null entity gives null.
HoopEntity *
KRSCleanJointDenseRestorer::findSimilarEntityButDiffLevelDiam(const Entity *entity) const
{
    return findEntity(m_cluster, entity, Adapter::isSameHoopBarLineGroupNoDiameter,
                      Adapter::isSameHoopBarLineEntity);
}
