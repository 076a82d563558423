#include "bench/Tower.h"
#include "sample/Display.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

#include <limits>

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

/// Where the bars of one floor stand in plan.
std::vector<znt::CVec2d> placesOn(const Tower &tower, int floor)
{
    std::vector<znt::CVec2d> places;
    for (const IHDWElementDrawObj *column : tower.building.columnsOn(floor)) {
        for (const IKRSColumnStraightBar *bar : store().findByOwnerId(column->id()))
            places.push_back(KRSColumnStraightBarCommon::straightBarWorldInsertPoint(bar));
    }
    return places;
}

std::size_t nearestTo(const znt::CVec2d &place, const std::vector<znt::CVec2d> &places)
{
    std::size_t nearest = places.size();
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (const double distance = (places[i] - place).SqrLength(); distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

/// What automatic connection is measured against: each bar paired with the nearest bar of the
/// floor above by plan distance, and nothing more. The places of the same bars are taken into flat
/// arrays off the clock, and each is compared with every place of the floor above, so that the
/// time a bar grows with the bars of a floor. No record is read or written, and no diameter or
/// free partner is looked at.
void PlainPairing(benchmark::State &state)
{
    Tower tower(state);
    std::vector<std::vector<znt::CVec2d>> floors;
    for (int floor = 0; floor < tower.building.size().floors; ++floor)
        floors.push_back(placesOn(tower, floor));

    for ([[maybe_unused]] auto run : state) {
        for (std::size_t floor = 0; floor + 1 < floors.size(); ++floor) {
            for (const znt::CVec2d &place : floors[floor])
                benchmark::DoNotOptimize(nearestTo(place, floors[floor + 1]));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
KRS_STAGE(PlainPairing);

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
