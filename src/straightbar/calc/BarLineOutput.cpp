/*
 * Writes the inter bars of the last calculation into a cluster: an inter bar becomes a group, and
 * each of its 3D paths becomes an entity of that group. Construction zone and diameter table are
 * looked up once for the whole column. Splices are placed by their distance along the path, which
 * starts at the bottom end. Old groups are not cleared here, so clearBarLine3d has to run first,
 * or the column would hold its straight bars twice.
 */
#include "host/calc/IKRSProject.h"
#include "host/calc/KRSColumnInterBar.h"
#include "host/calc/KRSConstructSetting.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "host/calc/NXBBarLineCluster.h"
#include "host/calc/PVLProjSettingFacade.h"
#include "host/geometry/Algorithms3d.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"
#include "straightbar/common/Numbers_p.h"

using InterBar = KRSColumnInterStraightBar;

namespace {

/// The host lists dowels under a heading of their own.
constexpr int DowelSubId = 5;
constexpr int PlainSubId = 0;

// The defaults stand for a column in no zone. The highest int as number lets a zone with a lower
// number win the first comparison in zoneOf.
struct Zone
{
    qint64 id = NoId;
    int number = std::numeric_limits<int>::max();
};

/// A column on the border of construction zones goes with the one that is built first.
Zone zoneOf(const IHDWElementDrawObj *column, IHDWService *service)
{
    // The lowest sequence number wins, and the lower id breaks a tie, so the order in which the
    // zones arrive does not matter. Zones with id 9 and number 2, id 4 and number 2, and id 7 and
    // number 3 give id 4.
    Zone first;
    for (const auto *zone : KRSConstructSetting(service).getSaneFloorIntSGDEdos(column)) {
        const int number = zone->properties()->getInt(PropertyKey::SequenceNumber);
        if (number < first.number || (number == first.number && zone->id() <= first.id))
            first = {zone->id(), number};
    }
    return first;
}

void describe(KRSColumnBarLineGroup &group, const InterBar &bar, const Zone &zone)
{
    group.setSubID(bar.straightBarType() == InterBar::DowelPart ? DowelSubId : PlainSubId);
    group.setIsZJSR(false);
    group.setBarLevel(bar.barLevel());
    group.setUserDefPic(false);
    // Without a picture the group keeps the picture id that it was made with.
    if (const IKRSBarPic *picture = bar.barPic())
        group.setBarPicID(picture->picId());
    group.setBarPicParam(bar.params());
    group.setBarsCount(bar.barCount());
    group.setCountExpr(bar.barCountExpr());
    group.setLenExpr(bar.formula());
    group.setRemark(bar.remark());
    group.setBarType(bar.straightBarType());
    group.setBarPosType(bar.barPosType());
    group.setEdoIds(bar.toEdoIds());
    group.setSBEBarIds(bar.toSBEBarIDs());
    group.setSGDId(zone.id);
    group.setSGDOrderNumber(zone.number);
}

KRSBreakPtInfo spliceAt(int position, const InterBar &bar, const znt::Curve3dList &path)
{
    KRSBreakPtInfo splice;
    splice.setPosition(position);
    splice.setAdjustLength(roundHalfUp(bar.jointAdjustLength()));
    int segment = -1;
    splice.setPoint(KRSPosition3dAlgorithm::pointAtLength(path, position, segment, 1.0));
    return splice;
}

KRSBreakPtInfo bottomSplice(const InterBar &bar, const znt::Curve3dList &path)
{
    // The adjustment is part of the splice: with an adjustment of 20 and a joint length of 500,
    // the splice point lies 520 along the path and the joint length is 520 too. The sum is rounded
    // once, so position and length agree.
    const int length = roundHalfUp(bar.jointAdjustLength() + bar.jointLength());
    KRSBreakPtInfo splice = spliceAt(length, bar, path);
    splice.setJointLength(length);
    splice.setJointType(bar.PNQLeftJointType());
    splice.setEndSide(IKRSBreakPtInfo::BottomEnd);
    splice.setDiffDiameter(bar.leftDiffDiameter());
    return splice;
}

/// Its length counts with the bar above.
KRSBreakPtInfo topSplice(const InterBar &bar, const znt::Curve3dList &path)
{
    KRSBreakPtInfo splice =
        spliceAt(roundHalfUp(KRSCurve3dListAlgorithm::getTotalLength(path)), bar, path);
    splice.setJointLength(0);
    splice.setJointType(bar.PNQRightJointType());
    splice.setEndSide(IKRSBreakPtInfo::TopEnd);
    return splice;
}

// The index selects the path and also the ids of the bar, the one below and the one above. Those
// three lists therefore need an entry for every path in vLines3d.
void addEntity(NXBBarLineGroup &group, InterBar &bar, std::size_t index)
{
    const znt::Curve3dList &path = bar.vLines3d()[index];
    auto entity = std::make_unique<KRSColumnStraightBarLineEntity>(
        &group, path, std::vector<KRSBarLabelInfo>(), true);
    // Joint::None means that nothing is spliced at this end, and an empty path has no point to put
    // a splice on.
    if (bar.PNQLeftJointType() != krs::EnPNQJointType::None && !path.empty())
        entity->vBreakPts().push_back(bottomSplice(bar, path));
    if (bar.PNQRightJointType() != krs::EnPNQJointType::None && !path.empty())
        entity->vBreakPts().push_back(topSplice(bar, path));
    entity->setStartBendLength(bar.startBend());
    entity->setEndBendLength(bar.endBend());
    entity->generateStartAnchorInfo(bar.startAnchor(), QString::number(bar.startAnchor()));
    entity->generateEndAnchorInfo(bar.endAnchor(), QString::number(bar.endAnchor()));
    entity->setPreSegId(bar.getPreEdoId()[index]);
    entity->setSegId(bar.EDOIDs()[index]);
    entity->setNextSegId(bar.getNextEdoId()[index]);
    group.addEntity(std::move(entity));
}

} // namespace

void KRSColumnStraightBarAnalyzer::saveToLines3d(const IHDWElementDrawObj *column,
                                                 NXBBarLineCluster *cluster) const
{
    const Zone zone = zoneOf(column, m_project->service());
    const NXBBarLevelDiamInfo *diameters =
        PVLProjSettingFacade::instance()->jointBarSettingsService()->barLevelDiamInfo();

    for (int i = 0; i < m_interBars->size(); ++i) {
        // The cast is unchecked. It holds because the calculation fills m_interBars with straight
        // inter bars and nothing else.
        auto &bar = static_cast<InterBar &>(*m_interBars->at(i));
        auto described = std::make_unique<KRSColumnBarLineGroup>(
            diameters->mapDiameterToID(bar.diameter()), cluster);
        describe(*described, bar, zone);

        // The cluster takes the group over and `described` is empty afterwards, so the index and
        // the entities go through the group that addGroup returns.
        NXBBarLineGroup &group = *cluster->addGroup(std::move(described));
        group.setCalculatorIndex(group.getGroupID());
        // An inter bar that got no path, because its bar had no calculation details, still has its
        // group, but no entities in it.
        for (std::size_t path = 0; path < bar.vLines3d().size(); ++path)
            addEntity(group, bar, path);
    }
}
