#pragma once

#include "upkeep/common/Members_p.h"

#include <optional>
#include <set>

/// Members whose boxes are no further apart than this are candidates for meeting.
inline constexpr double SearchTolerance = 0.1; // mm
/// Elevations that differ by no more than this are one level.
inline constexpr double LevelTolerance = 0.001; // mm

/// The drawing objects of these types near a box, in the table that holds `neighbour`.
QList<IHDWElementDrawObj *> membersNear(const znt::CBox3d &box, const QSet<qint64> &types,
                                        const IHDWElementDrawObj &neighbour);
/// Those near the column, without composite components.
QList<IHDWElementDrawObj *> candidatesAround(const IHDWElementDrawObj &column,
                                             const QSet<qint64> &types);

/// Adds the columns whose automatic values may read the object, or any part of a beam: those near
/// it, those that stand on a column or that it stands on, and those above a member of a type that
/// the search for foundations follows downwards. Never the object itself.
void collectColumnsAround(std::set<qint64> &ids, const IHDWElementDrawObj *object,
                          const QSet<qint64> &followedDownwards);

/// Whether the two overlap or touch; false when either is null.
bool bodiesMeet(const znt::CBody *a, const znt::CBody *b);
/// The bottom and top of what two bodies have in common; nothing unless they overlap.
std::optional<znt::CIntervald> commonElevations(const znt::CBody *a, const znt::CBody *b);
/// The bottom and top of a beam part at its start.
znt::CIntervald elevationsAtStart(const IHDWElementDrawObj &part);
