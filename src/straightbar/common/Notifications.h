#pragma once

#include "straightbar/ModelExport.h"

// Tests on the code and data of a drawing-object notification.

KRSMODEL_EXPORT bool isBeforeEdoDelete(int code, void *data);
KRSMODEL_EXPORT bool isEdoLockStateChanged(int code, void *data);
KRSMODEL_EXPORT bool isEdoSelectedStateChanged(int code, void *data);
/// With the trailing flag the plain addition counts, without it only the state change after it.
KRSMODEL_EXPORT bool isRealAfterEdoAdd(int code, void *data, bool flag);
