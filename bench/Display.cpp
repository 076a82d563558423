#include "sample/Display.h"

#include "bench/Tower.h"
#include "sample/Detailing.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"

namespace {

/// The bars are linked and marked, and the middle floor is the current one. It is calculated, so
/// that it shows its lengths as well.
void Draw(benchmark::State &state)
{
    Tower tower(state);
    const int current = tower.building.size().floors / 2;
    {
        const embedded::Edit edit = tower.project.edit();
        KRSColumnStraightBarAutoMarkOperation::autoMark(sample::LinkRadius,
                                                        tower.building.columns());
        for (IHDWElementDrawObj *column : tower.building.columnsOn(current))
            sample::calculateColumn(tower.project, *column, sample::detailingOf(*column));
    }
    tower.project.setCurrentFloor(tower.building.floor(current));
    embedded::Viewer &viewer = tower.project.viewer();
    viewer.setView(sample::fullViewOfAllFloors(tower.project));

    const double before = heapInUse();
    sample::addDisplayUnits(viewer);
    state.counters["scene_bytes_per_bar"] = (heapInUse() - before) / double(state.range(0));

    for ([[maybe_unused]] auto run : state)
        viewer.redrawAll();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
KRS_STAGE(Draw);

} // namespace
