#pragma once

#include "host/geometry/Vectors.h"

#include <limits>

/// Stands where no point can be computed. It equals nothing; test with IsFinite().
inline constexpr znt::CVec2d s_ptInvalid{std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::quiet_NaN()};
