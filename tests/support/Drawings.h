#pragma once

#include "embedded/model/Project.h"

/// The ids of the drawing objects whose node in the viewer is not what drawing them now would give,
/// and of those that have a node although they are gone.
std::vector<qint64> staleDrawings(embedded::Project &project);
