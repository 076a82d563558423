#pragma once

#include "host/geometry/CPolygon.h"
#include "host/geometry/Curves2d.h"

#include <optional>

namespace embedded {

/// Outlines and faces that are no further apart than this touch.
inline constexpr double ContactTolerance = 1e-3; // mm

/// It has a loop, and every corner is finite.
bool isUsable(const znt::CPolygon *polygon);
double areaOf(const znt::CLoop &loop);
/// A point that lies on the segment comes back unchanged, free of rounding.
znt::CVec2d closestOnSegment(const znt::CVec2d &start, const znt::CVec2d &end,
                             const znt::CVec2d &point);
/// The strip that has the axis as its middle: along its right side, and back along its left.
znt::CLoop outlineAlong(const znt::CCurve2d &axis, double width, std::size_t edgesPerCurvedSide);
/// Within the contact tolerance.
bool isOnBorder(const znt::CPolygon &polygon, const znt::CVec2d &point);

/// The separate areas that two outlines have in common, with corners good to well within the
/// contact tolerance. Flush edges leave no area between them. An outline that crosses itself gives
/// nothing, or areas without a meaning.
std::optional<std::vector<znt::CLoop>> commonAreas(const znt::CLoop &a, const znt::CLoop &b);

/// Calls `visit` with the start and the end of each edge.
template<typename Visit>
void forEachEdge(const znt::CLoop &loop, Visit visit)
{
    for (std::size_t i = 0; i < loop.size(); ++i)
        visit(loop[i], loop[(i + 1) % loop.size()]);
}

} // namespace embedded
