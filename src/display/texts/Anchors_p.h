#pragma once

#include "host/geometry/CPolygon.h"
#include "straightbar/common/InvalidPoint.h"

#include <optional>

/// Nothing for an outline that is missing or stands nowhere.
inline std::optional<znt::CBox2d> planBoxOf(const znt::CPolygon *outline)
{
    if (!outline || outline->LoopCount() == 0 || !outline->GetLoop(0).front().IsFinite())
        return std::nullopt;
    return outline->Box();
}

/// The same, with the bounds swapped that are the wrong way round by more than the tolerance.
inline std::optional<znt::CBox2d> orderedBoxOf(const znt::CPolygon *outline, double tolerance)
{
    std::optional<znt::CBox2d> box = planBoxOf(outline);
    if (box && box->min.x - box->max.x > tolerance)
        std::swap(box->min.x, box->max.x);
    if (box && box->min.y - box->max.y > tolerance)
        std::swap(box->min.y, box->max.y);
    return box;
}

/// An anchor that is not valid stays so.
inline znt::CVec2d movedAnchor(const znt::CVec2d &anchor, const znt::CVec2d &offset)
{
    return anchor.IsFinite() ? anchor + offset : s_ptInvalid;
}
