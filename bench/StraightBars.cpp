#include "bench/Tower.h"
#include "sample/Display.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <iterator>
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

/// The bars of the whole tower by plan place, and its columns in one search tree by floor, each as
/// the plan box of its bars widened by the search radius.
class TowerPlaces
{
public:
    TowerPlaces(const Tower &tower, double radius)
    {
        std::vector<Entry> entries;
        for (int floor = 0; floor < tower.building.size().floors; ++floor) {
            m_firstOfFloor.push_back(m_places.size());
            for (const IHDWElementDrawObj *column : tower.building.columnsOn(floor)) {
                const std::size_t first = m_places.size();
                for (const IKRSColumnStraightBar *bar : store().findByOwnerId(column->id()))
                    m_places.push_back(
                        KRSColumnStraightBarCommon::straightBarWorldInsertPoint(bar));
                Box box(Point(m_places[first].x, m_places[first].y, floor),
                        Point(m_places[first].x, m_places[first].y, floor));
                for (std::size_t bar = first; bar < m_places.size(); ++bar)
                    boost::geometry::expand(box, Point(m_places[bar].x, m_places[bar].y, floor));
                box.min_corner().set<0>(box.min_corner().get<0>() - radius);
                box.min_corner().set<1>(box.min_corner().get<1>() - radius);
                box.max_corner().set<0>(box.max_corner().get<0>() + radius);
                box.max_corner().set<1>(box.max_corner().get<1>() + radius);
                entries.emplace_back(box, m_columns.size());
                m_columns.emplace_back(first, m_places.size());
            }
        }
        m_firstOfFloor.push_back(m_places.size());
        m_tree = Tree(entries.begin(), entries.end());
    }

    /// The nearest bar of `floor` within `radius` of `place`, through one query of the tree; none
    /// where there is no such bar.
    std::size_t nearestTo(const znt::CVec2d &place, int floor, double radius) const
    {
        m_found.clear();
        m_tree.query(boost::geometry::index::intersects(Point(place.x, place.y, floor)),
                     std::back_inserter(m_found));
        std::size_t nearest = None;
        double least = radius * radius;
        for (const Entry &column : m_found) {
            const auto [first, end] = m_columns[column.second];
            for (std::size_t bar = first; bar < end; ++bar) {
                if (const double distance = (m_places[bar] - place).SqrLength();
                    distance <= least) {
                    least = distance;
                    nearest = bar;
                }
            }
        }
        return nearest;
    }

    int floors() const { return int(m_firstOfFloor.size()) - 1; }
    std::size_t firstOf(int floor) const { return m_firstOfFloor[std::size_t(floor)]; }
    const znt::CVec2d &operator[](std::size_t bar) const { return m_places[bar]; }

    static constexpr std::size_t None = std::size_t(-1);

private:
    using Point = boost::geometry::model::point<double, 3, boost::geometry::cs::cartesian>;
    using Box = boost::geometry::model::box<Point>;
    using Entry = std::pair<Box, std::size_t>;
    using Tree = boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>>;

    std::vector<znt::CVec2d> m_places;
    /// Of each column, its first bar and the one past its last.
    std::vector<std::pair<std::size_t, std::size_t>> m_columns;
    std::vector<std::size_t> m_firstOfFloor;
    Tree m_tree;
    mutable std::vector<Entry> m_found;
};

/// What automatic connection is measured against: the bars of each floor paired with those of the
/// floor above where each is the other's nearest within the same radius, and nothing more. The
/// places of the same bars and the boxes of their columns are taken into flat arrays and one
/// search tree off the clock, and each search is one query of the tree. No record is read or
/// written, and no diameter is looked at.
void PlainPairing(benchmark::State &state)
{
    Tower tower(state);
    const TowerPlaces places(tower, sample::LinkRadius);

    for ([[maybe_unused]] auto run : state) {
        std::size_t pairs = 0;
        for (int floor = 0; floor + 1 < places.floors(); ++floor) {
            for (std::size_t bar = places.firstOf(floor); bar < places.firstOf(floor + 1); ++bar) {
                const std::size_t partner =
                    places.nearestTo(places[bar], floor + 1, sample::LinkRadius);
                pairs += partner != TowerPlaces::None
                         && places.nearestTo(places[partner], floor, sample::LinkRadius) == bar;
            }
        }
        if (pairs != places.firstOf(places.floors() - 1))
            state.SkipWithError("Not every bar below the roof was paired.");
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
