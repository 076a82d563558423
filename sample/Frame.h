#pragma once

#include "sample/Building.h"

namespace sample {

/// Adds beams along the grid lines of every floor and a footing under each ground column, and
/// leaves every column's beam height and foundation thickness to the library. Two things are
/// irregular: a canopy beam slopes away from the first roof column, and the last footing is
/// smaller than its column.
void addBeamsAndFootings(embedded::Project &project, const Building &building);

} // namespace sample
