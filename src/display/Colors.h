#pragma once

#include "straightbar/ModelExport.h"

// Colours are 0xAABBGGRR.

/// Darkens a light colour and lightens a dark one, so that it shows on any ground. Hue, saturation
/// and alpha stay. The results are remembered, without a lock.
KRSMODEL_EXPORT int shiftColorLightness(int color);
