#include "host/geometry/Algorithms2d.h"

// Boost leaves a scale unset for empty outlines, which never reach it.
QT_WARNING_DISABLE_GCC("-Wmaybe-uninitialized")

#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/intersection.hpp>
#include <boost/geometry/geometries/geometries.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace bg = boost::geometry;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Outline = bg::model::polygon<Point>;

/// Outlines that are nowhere further apart than this coincide.
constexpr double OutlineTolerance = 1e-3; // mm
/// A smaller common area is the rounding along an edge that two outlines share.
constexpr double LeastCommonArea = 1.0; // mm²

/// Measured from a nearby origin, so that a building far from the world's keeps its precision.
Outline toOutline(const znt::CPolygon &polygon, const znt::CVec2d &origin)
{
    Outline outline;
    for (const znt::CVec2d &corner : polygon.GetLoop(0))
        outline.outer().emplace_back(corner.x - origin.x, corner.y - origin.y);
    bg::correct(outline);
    return outline;
}

bool isUsable(const znt::CPolygon *polygon)
{
    if (!polygon || polygon->LoopCount() == 0)
        return false;
    const znt::CLoop &corners = polygon->GetLoop(0);
    return std::all_of(corners.begin(), corners.end(), std::mem_fn(&znt::CVec2d::IsFinite));
}

bool runsAlong(const znt::CPolygon &polygon, const znt::CPolygon &other)
{
    const auto isOnOther = [&other](const znt::CVec2d &point) {
        int edge = 0;
        const znt::CVec2d foot = KRSPosition2dAlgorithm::closestPointTo(other, point, edge);
        return (foot - point).Length() <= OutlineTolerance;
    };
    znt::CVec2d previous = polygon.GetLoop(0).back();
    for (const znt::CVec2d &corner : polygon.GetLoop(0)) {
        if (!isOnOther(corner) || !isOnOther((previous + corner) / 2))
            return false;
        previous = corner;
    }
    return true;
}

} // namespace

KRSPosition2dAlgorithm::PolygonPosition
KRSPosition2dAlgorithm::polyPolyPosition(const znt::CPolygon *a, const znt::CPolygon *b)
{
    if (!isUsable(a) || !isUsable(b))
        return PolygonsInvalid;
    if (runsAlong(*a, *b) && runsAlong(*b, *a))
        return PolygonsCoincide;

    const znt::CVec2d origin = a->Box().Center();
    bg::model::multi_polygon<Outline> common;
    try {
        bg::intersection(toOutline(*a, origin), toOutline(*b, origin), common);
    } catch (const std::exception &) {
        return PolygonsInvalid; // an outline that crosses itself
    }
    return bg::area(common) < LeastCommonArea ? PolygonsApart : PolygonsOverlap;
}
