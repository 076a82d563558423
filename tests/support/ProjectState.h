#pragma once

#include "embedded/model/Project.h"

#include <string>
#include <vector>

/// Every field of every record, and every drawing object with its place and properties, a line
/// each: all that undo and redo have to bring back.
std::vector<std::string> stateOf(embedded::Project &project);

/// The records alone.
std::vector<std::string> recordsOf(embedded::Project &project);
