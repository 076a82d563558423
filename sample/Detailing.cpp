/*
 * Takes a column through its calculation and through the later passes that densify its hoops or
 * restore them. calculateColumn() builds a new cluster, whereas densifyColumn() and
 * restoreColumn() ask the cluster store for theirs and change nothing when it has none to give.
 * Each path ends with the cluster saved and the bar list committed.
 */
#include "sample/Detailing.h"

#include "host/calc/BarPosTypes.h"
#include "host/calc/NXBBarLineCluster.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "jointdense/KRSCleanJointDenseRestorer.h"
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

namespace sample {
namespace {

constexpr int GroundFloorFoundationHoops = 3;

// Replaces the hoops in the list by those of the cluster. Bars that are no hoops stay, and so do
// hoops marked as kept on rebuild.
void relistHoops(embedded::BarList &list, const NXBBarLineCluster &cluster)
{
    // Runs from the end, so that a removal does not shift the items still to be visited.
    for (int i = list.count() - 1; i >= 0; --i) {
        if (list.item(i)->hoopBarKind() != IKRSBar::NoHoop && !list.item(i)->isKeptOnRebuild())
            list.remove(i);
    }
    cluster.transformToBarsByBarPosType(&list, BarPosType::allHoops());
    list.commit();
}

} // namespace

Detailing detailingOf(IHDWElementDrawObj &column)
{
    Detailing detailing;
    // A result of zero or less leaves the default of Detailing in place.
    if (const int height = KRSColumnAutoCalcBeamHeight::GetBeamHeight(&column); height > 0)
        detailing.nodeHeight = height;
    if (const int depth = KRSColumnAutoCalcFoundationThickness::GetFoundationThickness(&column);
        depth > 0)
        detailing.foundationDepth = depth;
    // Columns above the lowest floor keep 0, and layOutHoops() then splits off no foundation
    // hoops.
    if (!column.floor()->lowerFloor())
        detailing.foundationHoops = GroundFloorFoundationHoops;
    return detailing;
}

void calculateColumn(embedded::Project &project, IHDWElementDrawObj &column,
                     const Detailing &detailing)
{
    embedded::BarList *list = project.bars(&column, true);
    if (!list)
        return;
    NXBBarLineCluster cluster(column.id());
    shapeBars(project, column, detailing);
    KRSColumnStraightBarAnalyzer(&project, false).calculate(&column, {}, &cluster, false);
    layOutHoops(project, column, detailing, cluster);
    // Has to follow layOutHoops(): before it the cluster has no hoops to put in place of the
    // removed ones.
    relistHoops(*list, cluster);
    project.clusterStore()->saveCluster(&cluster, false);
}

void densifyColumn(embedded::Project &project, const IHDWElementDrawObj &column)
{
    const auto cluster = project.clusterStore()->createCluster(column.id(), column.elementType());
    if (!cluster)
        return;
    KRSCalcJointDenseBarAnalyzer(&project, cluster.get(), nullptr).analyse();
    project.clusterStore()->saveCluster(cluster.get(), false);
    project.bars(&column, true)->commit();
}

void restoreColumn(embedded::Project &project, const IHDWElementDrawObj &column)
{
    const auto cluster = project.clusterStore()->createCluster(column.id(), column.elementType());
    if (!cluster)
        return;
    KRSCleanJointDenseRestorer(&project, cluster.get()).restore();
    // Counts and remarks are renewed first, so that both the list and the store receive the
    // restored state.
    recountHoops(*cluster);
    relistHoops(*project.bars(&column, true), *cluster);
    project.clusterStore()->saveCluster(cluster.get(), false);
}

} // namespace sample
