/*
 * Turns the host's access by index into plain lists, going from cluster to groups, entities,
 * ranges and hoops, and builds lookups on them. The lists hold borrowed pointers; the objects stay
 * with their containers. The functions that add a range, group or entity move it into its
 * container and return a plain pointer to it.
 */
#include "jointdense/Hoops_p.h"

#include "host/model/IHDWModel.h"
#include "host/model/IHDWService.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"

namespace {

// A null part or one of another class fails the cast and is left out, so an index in the list can
// differ from the owner's: if part 1 of 0 to 2 is dropped, part 2 sits at index 1. Code that pairs
// entities with ids therefore has to count in the group itself.
template<typename Wanted, typename Owner, typename Part>
std::vector<Wanted *> partsOf(const Owner &owner, int count, Part *(Owner::*partAt)(int) const)
{
    std::vector<Wanted *> parts;
    parts.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        if (auto *part = dynamic_cast<Wanted *>((owner.*partAt)(i)))
            parts.push_back(part);
    }
    return parts;
}

} // namespace

IHDWElementDrawObj *columnOf(IHDWService *service, const NXBBarLineCluster *cluster)
{
    IHDWModel *model = service ? service->model() : nullptr;
    return model && cluster ? model->drawObjTable()->findDrawObj(cluster->getEDOID()) : nullptr;
}

// An empty group is of no type, so one fresh from addGroupLike is not listed until it has an
// entity.
bool isGroupOf(int entityType, const NXBBarLineGroup &group)
{
    return group.getCount() > 0 && group.getEntity(0)->entityType() == entityType;
}

std::vector<NXBBarLineGroup *> groupsOf(int entityType, const NXBBarLineCluster *cluster)
{
    std::vector<NXBBarLineGroup *> groups;
    for (int i = 0; cluster && i < cluster->getCount(); ++i) {
        if (NXBBarLineGroup *group = cluster->getGroup(i); isGroupOf(entityType, *group))
            groups.push_back(group);
    }
    return groups;
}

std::vector<NXBBarLineGroup *> hoopGroupsOf(const NXBBarLineCluster *cluster)
{
    return groupsOf(NXBCustomBarLineEntity::HoopEntity, cluster);
}

std::vector<HoopEntity *> entitiesOf(const NXBBarLineGroup &group)
{
    return partsOf<HoopEntity>(group, group.getCount(), &NXBBarLineGroup::getEntity);
}

std::vector<HoopRange *> rangesOf(const HoopEntity &entity)
{
    // The owner type is named because the accessor belongs to the base class while the entity is
    // of the derived one; deduction would arrive at two different types.
    return partsOf<HoopRange, KRSHoopBarLineEntity>(entity, entity.getHoopRangeCount(),
                                                    &KRSHoopBarLineEntity::getHoopRange);
}

std::vector<Hoop *> hoopsOf(const KRSEdoHoopRange &range)
{
    return partsOf<Hoop>(range, range.getLineItemCount(), &KRSEdoHoopRange::getLineItem);
}

Hoop *lowestHoopOf(const KRSEdoHoopRange &range)
{
    return dynamic_cast<Hoop *>(range.getLineItem(0));
}

Hoop *highestHoopOf(const KRSEdoHoopRange &range)
{
    return dynamic_cast<Hoop *>(range.getLineItem(range.getLineItemCount() - 1));
}

HoopRange *findRangeOf(const HoopEntity &entity, Position position)
{
    for (HoopRange *range : rangesOf(entity)) {
        if (range->position() == position)
            return range;
    }
    return nullptr;
}

QStringList sectionBarIdsOf(const KRSColumnBarLineGroup &group)
{
    // Empty parts take up no place: in "12;;15" the 15 has index 1.
    return group.SBEBarIds().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString sectionBarIdTextOf(const HoopEntity &entity)
{
    const auto *group = dynamic_cast<const KRSColumnBarLineGroup *>(entity.getOwnerGroup());
    for (int i = 0; group && i < group->getCount(); ++i) {
        if (group->getEntity(i) == &entity)
            return sectionBarIdsOf(*group).value(i);
    }
    return {};
}

std::vector<KRSIntHoopBarInfo> hoopEntitiesOf(const NXBBarLineCluster *cluster)
{
    std::vector<KRSIntHoopBarInfo> found;
    for (const NXBBarLineGroup *anyGroup : hoopGroupsOf(cluster)) {
        const auto *group = dynamic_cast<const KRSColumnBarLineGroup *>(anyGroup);
        if (!group)
            continue;
        const QStringList ids = sectionBarIdsOf(*group);
        for (int i = 0; i < group->getCount(); ++i) {
            // With the ids "7;9" and three entities, the third index is past the end of the list:
            // value gives an empty string, which toInt turns into 0.
            if (auto *entity = dynamic_cast<HoopEntity *>(group->getEntity(i)))
                found.push_back({entity, ids.value(i).toInt()});
        }
    }
    return found;
}

// doSplitHoopRange asks this before it splits, so a range already made JointDense is not split
// again by a later zone.
bool isLayoutZone(Position position)
{
    return position == Position::Node || position == Position::HighDense
           || position == Position::Loose || position == Position::LowDense;
}

std::optional<znt::CIntervald> extentOf(Position zone, const KRSColumnClusterCalcData *data)
{
    // Missing data is mapped to Unknown, which leads to the default case, so data is not read when
    // it is null.
    switch (data ? zone : Position::Unknown) {
    case Position::Node:
        return data->getNodeRange();
    case Position::HighDense:
        return data->getHighDenseRange();
    case Position::Loose:
        return data->getLooseRange();
    case Position::LowDense:
        return data->getLowDenseRange();
    default:
        return std::nullopt;
    }
}

double spacingOf(Position zone, const KRSCalcJointDenseBarSettingAdapter &settings, int sbeId)
{
    return zone == Position::Loose ? settings.hoopBarLooseSpace(sbeId)
                                   : settings.hoopBarDenseSpace(sbeId);
}

KRSColumnClusterCalcData *calcDataOf(const NXBBarLineCluster *cluster)
{
    return cluster ? dynamic_cast<KRSColumnClusterCalcData *>(cluster->getCalcData().get())
                   : nullptr;
}

HoopRange *donorRangeOf(const HoopEntity *entity)
{
    if (!entity)
        return nullptr;
    for (HoopRange *range : rangesOf(*entity)) {
        if (!isEmpty(*range) && range->position() != Position::UpFundation
            && range->position() != Position::InFundation) {
            return range;
        }
    }
    return nullptr;
}

HoopRange *addRange(HoopEntity &entity, Position position, const znt::CIntervald &interval,
                    double spacing)
{
    auto range = std::make_unique<HoopRange>(interval);
    range->setPosition(position);
    range->setSpacing(spacing);
    // The pointer has to be taken before the move, which leaves range null.
    HoopRange *added = range.get();
    entity.addHoopRange(std::move(range));
    return added;
}

NXBBarLineGroup *addGroupLike(const NXBBarLineGroup &model, int posType, NXBBarLineCluster &cluster)
{
    std::unique_ptr<NXBBarLineGroup> group = model.clone();
    group->assign(model, false);
    // Set after assign, so that the model's position type cannot replace the requested one.
    group->setBarPosType(posType);
    return cluster.addGroup(std::move(group));
}

HoopEntity *addEntityLike(const HoopEntity &model, NXBBarLineGroup &group)
{
    auto entity = createEntityObject(model.entityType(), &group);
    entity->assign(model);
    return static_cast<HoopEntity *>(group.addEntity(std::move(entity)));
}

std::optional<int> roundedToInt(double value)
{
    // Half is added away from zero, then the fraction is cut off: 2.5 becomes 3, -2.5 becomes -3,
    // and 2.4 goes through 2.9 to 2.
    const double rounded = std::trunc(value > 0 ? value + 0.5 : value - 0.5);
    // Checked before the cast, since converting a double beyond the int range is undefined. NaN
    // fails both comparisons and so gives nothing.
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
        return int(rounded);
    return std::nullopt;
}
