/*
 * Lays out a column's hoops by height and stores them in a cluster as groups for shaft, node and
 * foundation. layOutHoops() divides the column into zones, takes the hoops of its section or makes
 * one from the outline, and places each in the building. Every placed hoop is then repeated up the
 * zones by fill(), gathered by addGroup(), and finally counted by recountHoops(), which also
 * serves clusters whose hoops have changed later. Hoops that cannot be placed and groups without
 * hoops are left out.
 */
#include "host/calc/BarPosTypes.h"
#include "host/calc/KRSHoopBarLineEntity.h"
#include "host/calc/NXBBarLineCluster.h"
#include "host/calc/PVLProjSettingFacade.h"
#include "host/calc/TBarInfos.h"
#include "sample/Detailing.h"
#include "straightbar/common/KRSColumnCommon.h"

#include <stdexcept>

namespace sample {
namespace {

using Layout = KRSColumnClusterCalcData::HoopLayout;
using Position = EnColumnHoopPosition;
using Path = std::vector<znt::CVec2d>;

/// From a face of the concrete to the axis of the outer hoop.
constexpr double HoopInset = 30; // mm
/// From the floor to the first hoop, and from the last one to the top.
constexpr double EndClearance = 50;      // mm
constexpr double LeastDenseLength = 500; // mm
/// Both hooks together.
constexpr double HookDiameters = 24;
constexpr int HoopPicture = 195;

/// One hoop of the section, as it lies in the building.
struct PlacedHoop
{
    int sectionBarId;
    TColumnHoopBarInfo2009 steel;
    znt::CVec2d size;
    KRSHoopBarLineItem::Path path;
};

// Divides the height, from the bottom up, into low dense, loose, high dense and node. A column
// from 0 to 3000 with a node of 600 has a shaft of 2400: dense up to 500, loose to 1900, dense to
// 2400, and the node above.
Layout layoutOf(const znt::CBox3d &box, const Detailing &detailing, const QString &format)
{
    Layout layout{format, box.min.z, box.max.z};
    // Capped at half the height, so that the shaft is never shorter than the node.
    layout.beamHeight = std::min(detailing.nodeHeight, (layout.top - layout.bottom) / 2);
    const double beamBottom = layout.top - layout.beamHeight;
    const double shaft = beamBottom - layout.bottom;
    // A sixth of the shaft, but at least 500 and at most a third. The last limit wins on short
    // shafts and keeps the loose zone from turning inside out.
    layout.upDenseLength = std::min(std::max(LeastDenseLength, shaft / 6), shaft / 3);
    // With foundation hoops the low zone takes the full third, 800 instead of 500 for a shaft of
    // 2400.
    layout.downDenseLength = detailing.foundationHoops > 0 ? shaft / 3 : layout.upDenseLength;

    layout.lowDense = {layout.bottom, layout.bottom + layout.downDenseLength};
    layout.highDense = {beamBottom - layout.upDenseLength, beamBottom};
    layout.loose = {layout.lowDense.max, layout.highDense.min};
    layout.node = {beamBottom, layout.top};
    return layout;
}

/// A closed path that keeps its distance from the inside of the outline.
Path outerHoopOf(const znt::CLoop &outline)
{
    const std::size_t count = outline.size();
    // Its sign tells which way round the outline runs: positive is anticlockwise.
    double twiceArea = 0;
    for (std::size_t i = 0; i < count; ++i)
        twiceArea += outline[i].Cross(outline[(i + 1) % count]);
    // The unit normal of an edge. The left side is the inner one on an anticlockwise outline, and
    // the sign of the area flips it for a clockwise one.
    const auto inwardsOfEdge = [&](std::size_t i) {
        const znt::CVec2d along = (outline[(i + 1) % count] - outline[i % count]).Unit();
        return znt::CVec2d{-along.y, along.x} * std::copysign(1.0, twiceArea);
    };

    Path path;
    // Goes one step past the last corner, which repeats the first and closes the path. An empty
    // outline gives an empty path, which place() turns down.
    for (std::size_t i = 0; count > 0 && i <= count; ++i) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping at i = 0.
        const znt::CVec2d before = inwardsOfEdge(i + count - 1);
        const znt::CVec2d after = inwardsOfEdge(i);
        // Moves the corner so that it is HoopInset from both edges. At a right angle the dot
        // product is 0 and the corner moves 30 along each normal; on a straight run it is 1, and
        // the doubled normal is halved again.
        path.push_back(outline[i % count] + (before + after) * HoopInset / (1 + before.Dot(after)));
    }
    return path;
}

/// Nothing for a hoop without a path, or whose specification does not parse.
std::optional<PlacedHoop> place(const embedded::LineBar &hoop, const IHDWElementDrawObj &column)
{
    TColumnHoopBarInfo2009 steel;
    try {
        steel.setAsString(hoop.specification);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }

    znt::CBox2d box;
    Path path;
    for (const znt::CVec2d &corner : hoop.path) {
        // The box is measured in section coordinates, so the hoop keeps its own width and height
        // however the column is turned in plan.
        box.Include(corner);
        const znt::CVec2d local =
            KRSColumnCommon::sectionBarPointToModelInsertPoint(corner, &column);
        path.push_back(column.shape()->coordinate(true).WorldPoint(local).Vec2());
    }
    if (path.size() < 2
        || !std::all_of(path.begin(), path.end(), std::mem_fn(&znt::CVec2d::IsFinite)))
        return std::nullopt;
    // The path is shared: every hoop that fill() makes from this one refers to the same points and
    // differs in height.
    return PlacedHoop{hoop.id, steel, box.max - box.min, std::make_shared<Path>(std::move(path))};
}

/// Evenly spaced hoops. The one on the border of two zones belongs to the denser or upper zone.
std::unique_ptr<KRSColumnEdoHoopRange> fill(Position zone, const znt::CIntervald &extent,
                                            const Layout &layout, const PlacedHoop &hoop)
{
    auto range = std::make_unique<KRSColumnEdoHoopRange>(extent);
    range->setPosition(zone);
    // This is the nominal spacing. The hoops themselves may stand closer, since the zone is
    // divided into equal gaps.
    range->setSpacing(zone == Position::Loose ? hoop.steel.getSpace2() : hoop.steel.getSpace1());

    // The clearances count from the ends of the column, so zones inside it keep their full extent.
    const double from = std::max(extent.min, layout.bottom + EndClearance);
    const double to = std::min(extent.max, layout.top - EndClearance);
    // A zone that the clearances use up yields a range without hoops, which addGroup() passes on
    // as null.
    if (!(to > from))
        return range;
    // Rounded up, so that no gap exceeds the spacing: 450 at 100 gives 5 gaps of 90.
    const int gaps = int(std::ceil((to - from) / range->spacing()));
    // Decides who owns a border hoop. The low dense zone keeps its upper one, so the loose zone
    // starts at i = 1; the high dense zone leaves its last to the node. A zone cut short by the
    // top clearance keeps its last, as none follows. The column of 3000 gets 6, 6, 5 and 7 hoops
    // at spacings of 100 and 200.
    const bool hasLast = zone == Position::LowDense || to < extent.max || zone == Position::Node;
    for (int i = zone == Position::Loose ? 1 : 0; i < (hasLast ? gaps + 1 : gaps); ++i) {
        // The last height is taken as it is, free of rounding from the division.
        const double height = i == gaps ? to : from + (to - from) * i / gaps;
        range->addLineItem(std::make_unique<KRSColumnHoopBarLineItem>(hoop.path, height, zone));
    }
    return range;
}

/// Takes the first hoops of a range, though never its last one. They keep their zone.
std::unique_ptr<KRSColumnEdoHoopRange> splitOffFoundation(KRSColumnEdoHoopRange &lowest, int count)
{
    auto range = std::make_unique<KRSColumnEdoHoopRange>();
    range->setPosition(Position::UpFundation);
    range->setSpacing(lowest.spacing());
    // Read before the loop, because setRange() replaces it there.
    const znt::CIntervald whole = lowest.getRange();
    // With 9 hoops from 50 to 800 and a count of 3, those at 50, 143.75 and 237.5 move over. The
    // foundation range then ends at 237.5, and the low one starts at 331.25. A count of 0 returns
    // an empty range.
    while (range->getLineItemCount() < count && lowest.getLineItemCount() > 1) {
        range->setRange({whole.min, lowest.getLineItem(0)->height()});
        range->addLineItem(lowest.removeLineItemOnlyIndex(0));
        lowest.setRange({lowest.getLineItem(0)->height(), whole.max});
    }
    return range;
}

// Puts the ranges into one entity of one group. A range without hoops goes in as null, so that the
// others keep their places.
template<typename... Range>
void addGroup(NXBBarLineCluster &cluster, int posType, const PlacedHoop &hoop, Range... ranges)
{
    const double diameter = hoop.steel.getDiameter1();
    const auto *diameters =
        PVLProjSettingFacade::instance()->jointBarSettingsService()->barLevelDiamInfo();
    auto group =
        std::make_unique<KRSColumnBarLineGroup>(diameters->mapDiameterToID(diameter), &cluster);
    auto entity = std::make_unique<KRSColumnHoopBarLineEntity>(group.get());
    entity->setBSideLength(hoop.size.x);
    entity->setHSideLength(hoop.size.y);
    (entity->addHoopRange(ranges->getLineItemCount() > 0 ? std::move(ranges) : nullptr), ...);
    // Without a hoop in any range the group is dropped here and never reaches the cluster.
    if (entity->calcHoopBarCount() == 0)
        return;
    // Measured before the entity is moved into the group. The first range has to hold a hoop,
    // which is why splitOffFoundation() leaves one behind. A square hoop with sides of 440 and a
    // diameter of 8 gives 1760 + 24 * 8 = 1952.
    const double length =
        entity->getHoopRange(0)->getLineItem(0)->lineLength() + HookDiameters * diameter;
    group->addEntity(std::move(entity));

    group->setBarPosType(posType);
    group->setBarLevel(hoop.steel.getBarLevel1());
    group->setSBEBarIds(QString::number(hoop.sectionBarId));
    group->setBarPicID(HoopPicture);
    group->setBarPicParam(
        QStringLiteral("B=%1;H=%2").arg(qRound(hoop.size.x)).arg(qRound(hoop.size.y)));
    group->setLenExpr(QString::number(qRound(length)));
    cluster.addGroup(std::move(group));
}

/// The shaft comes first: a foundation range is restored from the first group with the same hoop.
void addGroups(NXBBarLineCluster &cluster, const PlacedHoop &hoop, const Layout &layout,
               int foundationHoops)
{
    auto lowDense = fill(Position::LowDense, layout.lowDense, layout, hoop);
    // Has to happen before the low range is moved into the shaft group.
    auto foundation = splitOffFoundation(*lowDense, foundationHoops);
    addGroup(cluster, BarPosType::ShaftHoop, hoop, std::move(lowDense),
             fill(Position::Loose, layout.loose, layout, hoop),
             fill(Position::HighDense, layout.highDense, layout, hoop));
    addGroup(cluster, BarPosType::NodeHoop, hoop, fill(Position::Node, layout.node, layout, hoop));
    addGroup(cluster, BarPosType::FoundationHoop, hoop, std::move(foundation));
}

} // namespace

void layOutHoops(embedded::Project &project, const IHDWElementDrawObj &column,
                 const Detailing &detailing, NXBBarLineCluster &cluster)
{
    std::optional<embedded::Section> section = project.sections().load(column.ownerElementId());
    if (!section || !column.shape() || !column.shape()->box(true).IsValid())
        return;

    QString format = QLatin1String(KRSColumnClusterCalcData::PlaceAsSection);
    // A section without hoops gets a single one along its outline, with the id 0 and the steel
    // from the detailing.
    if (section->lineBars.empty()) {
        format = detailing.hoops;
        section->lineBars.push_back({0, outerHoopOf(section->outline), format});
    }
    const Layout layout = layoutOf(column.shape()->box(true), detailing, format);
    // The layout is put into the data before updateCalcData() runs on it.
    auto data = std::make_shared<KRSColumnClusterCalcData>();
    data->setHoopLayout(layout);
    cluster.setCalcData(std::move(data));
    cluster.updateCalcData(&column);

    for (const embedded::LineBar &lineBar : section->lineBars) {
        if (const std::optional<PlacedHoop> hoop = place(lineBar, column))
            addGroups(cluster, *hoop, layout, detailing.foundationHoops);
    }
    recountHoops(cluster);
}

void recountHoops(NXBBarLineCluster &cluster)
{
    for (int i = 0; i < cluster.getCount(); ++i) {
        auto *group = dynamic_cast<KRSColumnBarLineGroup *>(cluster.getGroup(i));
        if (!group || !group->isHoop())
            continue;
        for (int j = 0; j < group->getCount(); ++j) {
            if (auto *hoops = dynamic_cast<KRSHoopBarLineEntity *>(group->getEntity(j))) {
                // The hoop data is refreshed before anything is counted, and the new count is set
                // before the remark and the count expression are built.
                hoops->refreshHoopDataA();
                hoops->refreshHoopDataB();
            }
        }
        group->setBarsCount(group->calcHoopBarCount());
        group->buildRemarkInfoForDenseHoop();
        group->updateCountExprForDensHoop();
    }
}

} // namespace sample
