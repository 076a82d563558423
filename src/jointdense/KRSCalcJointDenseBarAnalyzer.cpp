/*
 * Turns the laps of a column's vertical bars into separate height zones and drives the
 * densification of its hoops there. analyse() first runs the checks that can end the run, then
 * gathers the hoop entities and the lap zones, and then works on the hoops. The steps hand their
 * results on through members, so their order is fixed.
 */
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "host/geometry/Algorithms3d.h"
#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"

using Analyzer = KRSCalcJointDenseBarAnalyzer;

namespace {

/// A formula that gives less is taken for a mistake: no concrete would pass between the hoops.
constexpr int LeastBaseSpace = 30; // mm

// A lap is the stretch that ends at the splice: position 1500 and joint length 600 give 900 to
// 1500 along the bar. The heights are ordered since a bar line may run downwards.
void appendLapZones(const KRSStraightBarLineEntity &bar, std::vector<znt::CIntervald> &zones)
{
    for (const IKRSBreakPtInfo &splice : bar.vBreakPts()) {
        if (splice.jointType() != krs::EnPNQJointType::Lap)
            continue;
        int segment = 0;
        const auto heightAt = [&](int length) {
            return KRSPosition3dAlgorithm::pointAtIntLength(bar.barlines(), length, segment, 1.0).z;
        };
        zones.push_back(ordered(
            {heightAt(splice.position() - splice.jointLength()), heightAt(splice.position())}));
    }
}

/// Each zone joins the earliest one that it touches.
void mergeZones(std::vector<znt::CIntervald> &zones)
{
    // Going backwards lets a widened zone, which has a lower index, be tested again later. With
    // 0-10, 20-30 and 8-22, the last widens the first to 0-22, which then takes in 20-30, leaving
    // 0-30.
    for (std::size_t i = zones.size(); i-- > 1;) {
        const auto zone = zones.begin() + std::ptrdiff_t(i);
        const auto earlier = std::find_if(
            zones.begin(), zone, [zone](const auto &other) { return overlap(other, *zone); });
        if (earlier != zone) {
            *earlier = {std::min(earlier->min, zone->min), std::max(earlier->max, zone->max)};
            zones.erase(zone);
        }
    }
}

} // namespace

// Relies on the declaration order in the class: getColumnEdo() reads m_service and m_cluster, and
// the adapter takes m_columnEdo.
Analyzer::KRSCalcJointDenseBarAnalyzer(IHDWService *service, NXBBarLineCluster *cluster,
                                       PVLSBEAppService *sbeService)
    : m_service(service), m_cluster(cluster), m_columnEdo(getColumnEdo()),
      m_adapter(std::make_unique<KRSCalcJointDenseBarSettingAdapter>(m_columnEdo, cluster, service,
                                                                     sbeService))
{}

KRSCalcJointDenseBarAnalyzer::~KRSCalcJointDenseBarAnalyzer() = default;

void Analyzer::analyse()
{
    if (!isNeedCalcJointDense())
        return;
    dump();
    if (!init())
        return;
    initHoopBarInfo();
    collectJointDenseRange();
    if (m_jointZones.empty())
        return;

    initLocationBarInfo();
    dump();
    splitHoopRange();
    addJointDenseBar();
    adjustLocationBar();
    updateRemark();
    dump();
}

IHDWElementDrawObj *Analyzer::getColumnEdo() const
{
    return columnOf(m_service, m_cluster);
}

bool Analyzer::isNeedCalcJointDense() const
{
    const KRSColumnCalcSettingService settings(m_columnEdo);
    return m_columnEdo && settings.getValueByCalcID(CalcSettingId::JointDenseEnabled).toInt() == 1;
}

bool Analyzer::init()
{
    // The formula is evaluated only after initData() has succeeded. A missing spacing, -1, fails
    // the limit too.
    return m_adapter->initData() && calcJointDenseBaseSpace() >= LeastBaseSpace;
}

int Analyzer::calcJointDenseBaseSpace() const
{
    return m_cluster ? m_adapter->getJointDenseBaseSpace() : -1;
}

void Analyzer::initHoopBarInfo()
{
    for (const auto &[entity, sbeId] : hoopEntitiesOf(m_cluster))
        doInitHoopBarInfo(entity, sbeId);
}

void Analyzer::doInitHoopBarInfo(Entity *entity, int sbeId)
{
    const std::vector<Range *> ranges = rangesOf(*entity);
    const auto canBeSplit = [](const Range *range) {
        return !isEmpty(*range) && isLayoutZone(range->position());
    };
    // One range with hoops in a layout zone is enough to list the entity.
    if (std::any_of(ranges.begin(), ranges.end(), canBeSplit))
        m_hoopInfos.push_back({entity, sbeId});
}

void Analyzer::collectJointDenseRange()
{
    std::vector<znt::CIntervald> zones;
    // Without laps m_jointZones stays empty, which ends analyse().
    if (!collectStraightBarsJointRange(zones))
        return;
    mergeZones(zones);
    m_jointZones = std::move(zones);
}

bool Analyzer::collectStraightBarsJointRange(std::vector<znt::CIntervald> &zones) const
{
    for (const NXBBarLineGroup *group :
         groupsOf(NXBCustomBarLineEntity::StraightBarEntity, m_cluster)) {
        for (int i = 0; i < group->getCount(); ++i) {
            if (const auto *bar = dynamic_cast<KRSStraightBarLineEntity *>(group->getEntity(i)))
                appendLapZones(*bar, zones);
        }
    }
    return !zones.empty();
}
