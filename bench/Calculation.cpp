#include "bench/Tower.h"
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

} // namespace
