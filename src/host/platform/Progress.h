#pragma once

#include "host/HostExport.h"

#include <QString>

// The host has a main progress display and a secondary one for a step within it. An update
// without an open display is accepted.

KRSHOST_EXPORT void ShowProgress(int maximum, const QString &text, bool secondary);
KRSHOST_EXPORT void UpdateProgress(int value, bool secondary);
KRSHOST_EXPORT void HideProgress(bool secondary);
