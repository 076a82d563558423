#include "bench/Tower.h"
#include "host/calc/NXBBarLineCluster.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "sample/Detailing.h"
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"

namespace {

/// Marked, and calculated once, so that every run replaces an earlier result.
struct CalculatedTower : Tower
{
    explicit CalculatedTower(const benchmark::State &state) : Tower(state)
    {
        const embedded::Edit edit = project.edit();
        KRSColumnStraightBarAutoMarkOperation::autoMark(sample::LinkRadius, building.columns());
        for (IHDWElementDrawObj *column : building.columns())
            sample::calculateColumn(project, *column, sample::detailingOf(*column));
    }
};

void Calculate(benchmark::State &state)
{
    CalculatedTower tower(state);
    KRSColumnStraightBarAnalyzer analyzer(&tower.project, false);
    timeEdit(state, tower.project, [&] {
        for (IHDWElementDrawObj *column : tower.building.columns())
            analyzer.calculate(column, false);
    });
}
KRS_STAGE(Calculate);

/// The clusters are not saved, so that every run starts from the hoops as they were laid out.
void Densify(benchmark::State &state)
{
    CalculatedTower tower(state);
    IKRSClusterStore &store = *tower.project.clusterStore();
    timeEdit(state, tower.project, [&] {
        for (const IHDWElementDrawObj *column : tower.building.columns()) {
            const auto cluster = store.createCluster(column->id(), column->elementType());
            KRSCalcJointDenseBarAnalyzer(&tower.project, cluster.get(), nullptr).analyse();
        }
    });
}
KRS_STAGE(Densify);

} // namespace
