#include "host/calc/BarPosTypes.h"
#include "jointdense/DebugPrint_p.h"
#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"

using Adapter = KRSCalcJointDenseBarSettingAdapter;
using Analyzer = KRSCalcJointDenseBarAnalyzer;

namespace {

/// The group's ids as they were written, with the id of an entity that is about to be added. Where
/// entities have no id, they get their 0 in writing, or the first of them would take the new one.
QString withIdAppended(const KRSColumnBarLineGroup &group, int sbeId)
{
    QStringList ids = sectionBarIdsOf(group);
    if (ids.size() >= group.getCount())
        return group.SBEBarIds() + QStringLiteral(";%1").arg(sbeId);
    while (ids.size() < group.getCount())
        ids.append(QString::number(0));
    ids.append(QString::number(sbeId));
    return ids.join(QLatin1Char(';'));
}

} // namespace

// Before the densification: foundation ranges lend out their hoops.

void Analyzer::initLocationBarInfo()
{
    for (const auto &[entity, sbeId] : hoopEntitiesOf(m_cluster))
        doInitLocationBarInfo(entity, sbeId);
    pairLocationInfos();
}

void Analyzer::doInitLocationBarInfo(Entity *entity, int sbeId)
{
    Range *range = findHoopRange(entity, Position::UpFundation);
    if (!range || isEmpty(*range))
        return;

    KRSIntLocationInfo info;
    info.entityA = entity;
    info.refEntityA = findMatchEntity(entity, BarPosType::ShaftHoop);
    info.refEntity5A = findMatchEntity(entity, BarPosType::NodeHoop);
    if (!info.refEntityA)
        info.refEntityA = addReferenceEntity(entity, sbeId);
    info.rangeA = range;
    info.refPoint = range->getLineItem(0)->getRefPoint();
    info.z = range->getLineItem(0)->height();
    info.sbeId = sbeId;
    info.count = range->getLineItemCount();
    m_locationInfos.push_back(info);

    debugPrintW("Location Info:\n");
    debugPrintW("    Group: %d Entity: %d \n", entity->getOwnerGroup()->getGroupID(),
                entity->getID());
    debugPrintW("    Ref Group: %d Entity: %d \n", info.refEntityA->getOwnerGroup()->getGroupID(),
                info.refEntityA->getID());
    debugPrintW("    LocationCount: %d \n", info.count);

    lendHoops(info);
    sortHoopEntity(info.refEntityA);
}

HoopEntity *Analyzer::addReferenceEntity(const Entity *entity, int sbeId)
{
    NXBBarLineGroup *group = findMatchGroup(entity->getOwnerGroup(), BarPosType::ShaftHoop);
    const bool isNew = !group;
    if (isNew)
        group = addGroupLike(*entity->getOwnerGroup(), BarPosType::ShaftHoop, *m_cluster);
    if (auto *ofColumn = dynamic_cast<KRSColumnBarLineGroup *>(group))
        ofColumn->setSBEBarIds(isNew ? QString::number(sbeId) : withIdAppended(*ofColumn, sbeId));

    Entity *reference = addEntityLike(*entity, *group);
    reference->removeAllHoopRanges();
    m_hoopInfos.push_back({reference, sbeId});
    return reference;
}

/// Each hoop goes to a range of its own zone. One that belongs to no zone, such as a hoop that an
/// earlier run inserted, is deleted.
void Analyzer::lendHoops(const KRSIntLocationInfo &info)
{
    const std::vector<Hoop *> hoops = hoopsOf(*info.rangeA);
    for (auto hoop = hoops.rbegin(); hoop != hoops.rend(); ++hoop) {
        const Position zone = (*hoop)->position();
        auto taken = info.rangeA->removeLineItemOnlyIndex(*hoop);
        if (zone == Position::JointDense)
            continue;

        const bool toNode = zone == Position::Node && info.refEntity5A;
        Range *target = findHoopRange(toNode ? info.refEntity5A : info.refEntityA, zone);
        if (!target)
            target = newHoopRange(info.refEntityA, zone, info.sbeId);
        if (target) {
            target->addLineItem(std::move(taken));
            adjustRangeForLocationReverse(target);
        }
    }
}

void Analyzer::pairLocationInfos()
{
    for (std::size_t i = m_locationInfos.size(); i-- > 1;) {
        const auto info = m_locationInfos.begin() + std::ptrdiff_t(i);
        const auto earlier = std::find_if(m_locationInfos.begin(), info, [info](const auto &other) {
            return !other.entityB && isSamePlace(info->refPoint, other.refPoint)
                   && Adapter::isSameHoopBarLineGroupNoDiameter(info->entityA->getOwnerGroup(),
                                                                other.entityA->getOwnerGroup());
        });
        if (earlier != info) {
            takePartner(*earlier, *info);
            m_locationInfos.erase(info);
        }
    }
}

/// The lower of the two ranges becomes A.
void Analyzer::takePartner(KRSIntLocationInfo &info, KRSIntLocationInfo partner)
{
    const int sbeId = info.sbeId;
    if (!(partner.z > info.z))
        std::swap(info, partner);
    info.entityB = partner.entityA;
    info.refEntityB = partner.refEntityA;
    info.refEntity5B = partner.refEntity5A;
    info.rangeB = partner.rangeA;
    info.sbeId = sbeId;
    info.count += partner.count;
}

HoopRange *Analyzer::findHoopRange(const Entity *entity, EnColumnHoopPosition position)
{
    return findRangeOf(*entity, position);
}

HoopRange *Analyzer::newHoopRange(Entity *entity, EnColumnHoopPosition position, int sbeId) const
{
    const auto extent = extentOf(position, calcDataOf(m_cluster));
    return extent ? addRange(*entity, position, *extent, spacingOf(position, *m_adapter, sbeId))
                  : nullptr;
}

/// The range reaches down again to where its zone begins.
void Analyzer::adjustRangeForLocationReverse(Range *range) const
{
    if (const auto extent = extentOf(range->position(), calcDataOf(m_cluster)))
        setLowEnd(*range, extent->min);
}

// After it: they take as many back.

void Analyzer::adjustLocationBar()
{
    for (KRSIntLocationInfo &info : m_locationInfos) {
        if (info.entityB)
            doAdjustLocationBar2(&info, info.sbeId);
        else
            doAdjustLocationBar1(&info, info.sbeId);
    }
}

void Analyzer::doAdjustLocationBar1(KRSIntLocationInfo *info, int)
{
    if (!info->rangeA)
        return;
    fillUp(*info->rangeA, info->count, info->refEntityA);
    fillUp(*info->rangeA, info->count, info->refEntity5A);
}

void Analyzer::doAdjustLocationBar2(KRSIntLocationInfo *info, int)
{
    if (!info->rangeA || !info->rangeB)
        return;
    KRSEdoHoopRange &lower = *info->rangeA;
    KRSEdoHoopRange &upper = *info->rangeB;

    // First the lower steel, as far as it lies below the other.
    const Item *firstOfB = getFirstLineItem(info->refEntityB);
    const double border = firstOfB ? firstOfB->height() : std::numeric_limits<double>::infinity();
    while (lower.getLineItemCount() < info->count) {
        const Item *next = getFirstLineItem(info->refEntityA);
        if (!next || next->height() > border)
            break;
        lower.addLineItem(cutFirstLineItem(info->refEntityA));
    }

    // Then the other steel, and the first one again for what is still missing.
    fillUp(upper, info->count - lower.getLineItemCount(), info->refEntityB);
    fillUp(lower, info->count - upper.getLineItemCount(), info->refEntityA);
    fillUp(lower, info->count - upper.getLineItemCount(), info->refEntity5A);
}

/// Until the range holds `count` hoops, or the donor, which may be null, has none to spare.
void Analyzer::fillUp(KRSEdoHoopRange &range, int count, Entity *donor)
{
    while (range.getLineItemCount() < count) {
        std::unique_ptr<Item> hoop = cutFirstLineItem(donor);
        if (!hoop)
            return;
        range.addLineItem(std::move(hoop));
    }
}

Hoop *Analyzer::getFirstLineItem(const Entity *entity)
{
    const Range *donor = donorRangeOf(entity);
    return donor ? lowestHoopOf(*donor) : nullptr;
}

std::unique_ptr<Hoop> Analyzer::cutFirstLineItem(Entity *entity)
{
    Range *donor = donorRangeOf(entity);
    if (!donor || !lowestHoopOf(*donor))
        return nullptr;
    return std::unique_ptr<Item>(static_cast<Item *>(donor->removeLineItemOnlyIndex(0).release()));
}
