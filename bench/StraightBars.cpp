#include "bench/Tower.h"
#include "sample/Display.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

namespace {

KRSColumnStraightBarManager &store()
{
    return *KRSColumnStraightBarManager::instance();
}

void BuildBars(benchmark::State &state)
{
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        const double before = heapInUse();
        state.ResumeTiming();

        auto tower = std::make_unique<Tower>(state);

        state.PauseTiming();
        tower->project.clearHistory();
        state.counters["bytes_per_bar"] = (heapInUse() - before) / double(state.range(0));
        tower.reset();
        returnFreedMemory();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
KRS_STAGE(BuildBars);

void BindStore(benchmark::State &state)
{
    Tower tower(state);
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        store().resetService(nullptr);
        returnFreedMemory();
        state.ResumeTiming();
        store().resetService(&tower.project);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
KRS_STAGE(BindStore);

/// Goes through the columns again and again, giving each a diameter that it does not have. All
/// floors are on display, so that each edit is drawn.
void SectionEdit(benchmark::State &state)
{
    Tower tower(state);
    tower.project.viewer().setView(sample::fullViewOfAllFloors(tower.project));
    sample::addDisplayUnits(tower.project.viewer());
    const embedded::Section sections[] = {sample::Building::section(28),
                                          sample::Building::section(20)};
    const QList<IHDWElementDrawObj *> &columns = tower.building.columns();
    int edits = 0;
    for ([[maybe_unused]] auto run : state) {
        const std::div_t next = std::div(edits++, columns.size());
        auto *column = static_cast<embedded::DrawObj *>(columns[next.rem]);
        tower.project.setSection(*column->element(), sections[next.quot % 2]);
    }
    state.SetItemsProcessed(state.iterations());
}
KRS_STAGE(SectionEdit);

void AutoConnect(benchmark::State &state)
{
    Tower tower(state);
    std::vector<IKRSColumnStraightBar *> bars;
    for (const IHDWElementDrawObj *column : tower.building.columns()) {
        const auto own = store().findByOwnerId(column->id());
        bars.insert(bars.end(), own.begin(), own.end());
    }
    const auto belowRoof =
        bars.size() - std::size_t(tower.building.columnsOn(0).size()) * sample::BarsPerColumn;

    timeEdit(state, tower.project, [&] {
        const auto links = KRSColumnStraightBarConnectOperation::autoConnectStraightBar(
            bars, sample::LinkRadius, false, true, false);
        if (links.size() != belowRoof)
            state.SkipWithError("Not every bar below the roof was linked.");
    });
}
KRS_STAGE(AutoConnect);

void AutoMark(benchmark::State &state)
{
    Tower tower(state);
    timeEdit(state, tower.project, [&] {
        KRSColumnStraightBarAutoMarkOperation::autoMark(sample::LinkRadius,
                                                        tower.building.columns());
    });
}
KRS_STAGE(AutoMark);

} // namespace
