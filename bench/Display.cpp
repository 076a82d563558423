#include "sample/Display.h"

#include "bench/Tower.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"

namespace {

/// The bars are linked and marked, and the middle floor is the current one.
void Draw(benchmark::State &state)
{
    Tower tower(state);
    {
        const embedded::Edit edit = tower.project.edit();
        KRSColumnStraightBarAutoMarkOperation::autoMark(sample::LinkRadius,
                                                        tower.building.columns());
    }
    tower.project.setCurrentFloor(tower.building.floor(tower.building.size().floors / 2));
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
