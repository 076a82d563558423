#pragma once

#include "embedded/model/Project.h"

namespace sample {

/// Registers the library's display units with the viewer, which draws with them from then on.
void addDisplayUnits(embedded::Viewer &viewer);

/// The current floor with every display item on.
embedded::View fullView();
/// The same for all floors that the project has now.
embedded::View fullViewOfAllFloors(embedded::Project &project);

} // namespace sample
