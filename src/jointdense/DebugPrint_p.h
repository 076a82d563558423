#pragma once

#include <QtGlobal>

// Like printf, to the debugger's wide and narrow output. Texts are UTF-8, and a long line is cut.

void debugPrintW(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void debugPrintA(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
