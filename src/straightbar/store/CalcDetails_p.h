#pragma once

#include "straightbar/store/IKRSColumnStraightBar.h"

/// The one or two pieces that a bar's lines make; none without a main curve.
std::vector<KRSStraightBarCalcDetail> calcDetailsOf(IKRSColumnStraightBar &bar);

/// The length at which each of the bar's calcDetails() is cut.
std::vector<int> breakLengthsOf(IKRSColumnStraightBar &bar);
