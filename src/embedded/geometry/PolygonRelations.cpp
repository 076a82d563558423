#include "embedded/geometry/Outlines_p.h"
#include "host/geometry/Algorithms2d.h"

// Boost leaves a scale unset for empty outlines, which never reach it.
QT_WARNING_DISABLE_GCC("-Wmaybe-uninitialized")

#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/intersection.hpp>
#include <boost/geometry/geometries/geometries.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace bg = boost::geometry;
using namespace embedded;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Outline = bg::model::polygon<Point>;

/// A smaller common area is the rounding along an edge that two outlines share.
constexpr double LeastCommonArea = 1.0; // mm²
/// Far more than the rounding of a coordinate, and far less than the contact tolerance.
constexpr double Inset = 1e-5; // mm

/// Positive for a loop that runs anticlockwise.
double signedAreaOf(const znt::CLoop &loop)
{
    double twice = 0;
    forEachEdge(loop, [&](const znt::CVec2d &start, const znt::CVec2d &end) {
        twice += (start - loop.front()).Cross(end - loop.front());
    });
    return twice / 2;
}

znt::CLoop withoutRepeatedCorners(znt::CLoop loop)
{
    const auto isRepeat = [](const znt::CVec2d &a, const znt::CVec2d &b) {
        return (a - b).Length() <= ContactTolerance;
    };
    loop.erase(std::unique(loop.begin(), loop.end(), isRepeat), loop.end());
    if (loop.size() > 1 && isRepeat(loop.front(), loop.back()))
        loop.pop_back();
    return loop;
}

/// Flush edges of turned members miss each other by rounding alone, and Boost may then take inside
/// for outside. Drawing one outline in a little puts every such edge clearly on one side.
znt::CLoop drawnIn(const znt::CLoop &loop)
{
    const double toTheLeft = std::copysign(Inset, signedAreaOf(loop));
    znt::CLoop inner = loop;
    for (std::size_t start = 0; start < loop.size(); ++start) {
        const std::size_t end = (start + 1) % loop.size();
        const znt::CVec2d along = (loop[end] - loop[start]).Unit();
        const znt::CVec2d inwards = znt::CVec2d{-along.y, along.x} * toTheLeft;
        inner[start] = inner[start] + inwards;
        inner[end] = inner[end] + inwards;
    }
    return inner;
}

/// Measured from a nearby origin, so that a building far from the world's keeps its precision.
Outline toOutline(const znt::CLoop &loop, const znt::CVec2d &origin)
{
    Outline outline;
    outline.outer().reserve(loop.size() + 1);
    for (const znt::CVec2d &corner : loop)
        outline.outer().emplace_back(corner.x - origin.x, corner.y - origin.y);
    bg::correct(outline);
    return outline;
}

znt::CLoop toLoop(const Outline &outline, const znt::CVec2d &origin)
{
    znt::CLoop loop;
    loop.reserve(outline.outer().size());
    for (const Point &corner : outline.outer())
        loop.push_back(origin + znt::CVec2d{corner.get<0>(), corner.get<1>()});
    loop.pop_back(); // Boost repeats the first corner
    return loop;
}

bool runsAlong(const znt::CPolygon &polygon, const znt::CPolygon &other)
{
    znt::CVec2d previous = polygon.GetLoop(0).back();
    for (const znt::CVec2d &corner : polygon.GetLoop(0)) {
        if (!isOnBorder(other, corner) || !isOnBorder(other, (previous + corner) / 2))
            return false;
        previous = corner;
    }
    return true;
}

} // namespace

bool embedded::isUsable(const znt::CPolygon *polygon)
{
    if (!polygon || polygon->LoopCount() == 0)
        return false;
    const znt::CLoop &corners = polygon->GetLoop(0);
    return std::all_of(corners.begin(), corners.end(), std::mem_fn(&znt::CVec2d::IsFinite));
}

double embedded::areaOf(const znt::CLoop &loop)
{
    return std::abs(signedAreaOf(loop));
}

bool embedded::isOnBorder(const znt::CPolygon &polygon, const znt::CVec2d &point)
{
    int edge = 0;
    const znt::CVec2d foot = KRSPosition2dAlgorithm::closestPointTo(polygon, point, edge);
    return (foot - point).Length() <= ContactTolerance;
}

std::optional<std::vector<znt::CLoop>> embedded::commonAreas(const znt::CLoop &a,
                                                             const znt::CLoop &b)
{
    std::vector<znt::CLoop> areas;
    const znt::CLoop other = withoutRepeatedCorners(b);
    if (a.size() < 3 || other.size() < 3)
        return areas;

    const znt::CVec2d origin = a.front();
    bg::model::multi_polygon<Outline> common;
    try {
        bg::intersection(toOutline(a, origin), toOutline(drawnIn(other), origin), common);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    for (const Outline &area : common)
        areas.push_back(toLoop(area, origin));
    return areas;
}

KRSPosition2dAlgorithm::PolygonPosition
KRSPosition2dAlgorithm::polyPolyPosition(const znt::CPolygon *a, const znt::CPolygon *b)
{
    if (!isUsable(a) || !isUsable(b))
        return PolygonsInvalid;
    if (runsAlong(*a, *b) && runsAlong(*b, *a))
        return PolygonsCoincide;

    const auto areas = commonAreas(a->GetLoop(0), b->GetLoop(0));
    if (!areas)
        return PolygonsInvalid;
    double common = 0;
    for (const znt::CLoop &area : *areas)
        common += areaOf(area);
    return common < LeastCommonArea ? PolygonsApart : PolygonsOverlap;
}
