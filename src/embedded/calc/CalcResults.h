#pragma once

#include "embedded/calc/BarList.h"

#include <memory>
#include <optional>

class NXBBarLineCluster;

namespace embedded {

/// What the last calculation gave for one drawing object. It is derived from the model and is no
/// part of the history: edits, undo and redo leave it alone until the next calculation. The object
/// carries it, so it leaves the model with the object and comes back with it.
struct CalcResults
{
    std::optional<BarList> bars;
    std::shared_ptr<const NXBBarLineCluster> cluster;
};

} // namespace embedded
