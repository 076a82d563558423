/*
 * Exports the marked classes while krsmodel_EXPORTS is defined, and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#ifdef krsmodel_EXPORTS
#define KRSMODEL_EXPORT Q_DECL_EXPORT
#else
#define KRSMODEL_EXPORT Q_DECL_IMPORT
#endif
