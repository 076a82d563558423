#pragma once

#include "host/HostExport.h"

/// Whether anyone reads the debugger output. If not, there is no need to compose it.
KRSHOST_EXPORT bool IsDebuggerPresent();

KRSHOST_EXPORT void OutputDebugStringW(const wchar_t *text);
/// The text is UTF-8.
KRSHOST_EXPORT void OutputDebugStringA(const char *text);
