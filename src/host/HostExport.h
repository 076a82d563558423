/*
 * Exports marked symbols while krshost itself is built, and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#ifdef krshost_EXPORTS
#define KRSHOST_EXPORT Q_DECL_EXPORT
#else
#define KRSHOST_EXPORT Q_DECL_IMPORT
#endif
