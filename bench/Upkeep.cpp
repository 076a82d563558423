/*
 * Times working out beam heights and foundation thicknesses for a whole tower. Beams, footings and
 * the columns' properties are prepared off the clock, and timeEdit then runs both updates as one
 * edit that it undoes after each run.
 */
#include "bench/Tower.h"
#include "host/model/PropertyKeys.h"
#include "sample/Frame.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

namespace {

/// Starts from values that have never been worked out, so that storing them is timed as well.
void Upkeep(benchmark::State &state)
{
    Tower tower(state);
    sample::addBeamsAndFootings(tower.project, tower.building);
    std::vector<IHDWElementDrawObj *> columns(tower.building.columns().begin(),
                                              tower.building.columns().end());
    // This preparation has to come before timeEdit, which clears the history first, so that its
    // undo takes back the timed updates and leaves these properties as set here.
    for (const IHDWElementDrawObj *column : columns) {
        IHDWProperties &properties = *column->properties();
        properties.setString(PropertyKey::ColumnBeamHeight, QStringLiteral("A"));
        properties.setString(PropertyKey::ColumnFoundationThickness, QStringLiteral("A"));
        properties.reset(PropertyKey::BeamTopElev);
        properties.reset(PropertyKey::FoundationTopElev);
    }

    timeEdit(state, tower.project, [&] {
        KRSColumnAutoCalcBeamHeight::UpdateBeamHeight(columns);
        KRSColumnAutoCalcFoundationThickness::updateFoundationThickness(columns);
        // Only the first column is looked at, which keeps the check cheap, as it runs on the
        // clock.
        if (KRSColumnAutoCalcBeamHeight::GetBeamHeight(columns.front()) == 0
            || KRSColumnAutoCalcFoundationThickness::GetFoundationThickness(columns.front()) == 0) {
            state.SkipWithError("The first column found no beam or no footing.");
        }
    });
}
KRS_STAGE(Upkeep);

} // namespace
