/*
 * Judges how bodies lie relative to each other and to points, and builds the body that two of them
 * share. A body is a list of upright prisms, each a plan outline between two planes that may
 * slope. Bodies are compared prism by prism: the boxes rule out distant pairs, the outlines are
 * intersected in the plan, and the heights are compared at the corners of what they share.
 * ContactTolerance separates overlap, contact and gap throughout.
 */
#include "host/geometry/CBody.h"

#include "embedded/geometry/Outlines_p.h"

using namespace embedded;
using namespace znt;

namespace {

using Loops = std::vector<CLoop>;

bool boxesMeet(const CBox3d &a, const CBox3d &b)
{
    // Growing one of the boxes is enough to let through bodies that touch with a gap within the
    // tolerance.
    const CBox3d grown = a.Grown(ContactTolerance);
    return grown.min.x <= b.max.x && grown.min.y <= b.max.y && grown.min.z <= b.max.z
           && b.min.x <= grown.max.x && b.min.y <= grown.max.y && b.min.z <= grown.max.z;
}

/// The least and the most by which one plane lies above another at the points.
CIntervald riseAt(const std::vector<CVec2d> &points, const CIncline &upper, const CIncline &lower)
{
    // Starts inside out, so without points the greatest rise remains hugely negative. sidesTouch
    // relies on this: edges without contact come out as a wide gap. The difference of two planes
    // is linear, so its extremes over an area lie at the corners.
    CIntervald rise{CBox2d::Far, -CBox2d::Far};
    for (const CVec2d &point : points) {
        const double here = upper.ElevationAt(point) - lower.ElevationAt(point);
        rise = {std::min(rise.min, here), std::max(rise.max, here)};
    }
    return rise;
}

/// How far two prisms reach into each other upwards, over a connected part of the plan that is
/// given by its corners; negative for a gap. Where each top is above the other's bottom at some
/// corner, there is a point in between at which both are.
double penetrationAt(const std::vector<CVec2d> &corners, const CPrism &a, const CPrism &b)
{
    // With a from 0 to 10 and b from 8 to 20, the rises are 2 and 20, so the prisms overlap by 2.
    // With b from 13 to 20 they are -3 and 20, a gap of 3.
    return std::min(riseAt(corners, a.top, b.bottom).max, riseAt(corners, b.top, a.bottom).max);
}

bool isSliver(const CLoop &loop)
{
    double perimeter = 0;
    forEachEdge(loop, [&](CVec2d start, CVec2d end) { perimeter += (end - start).Length(); });
    // A long strip of length L and width w has an area of L * w and a perimeter of about 2 * L, so
    // this asks whether w is within the tolerance. A loop without area is a sliver too.
    return 2 * areaOf(loop) <= ContactTolerance * perimeter;
}

Loops commonPlan(const CPrism &a, const CPrism &b)
{
    // An intersection that yields no value is treated as no common area.
    return commonAreas(a.outline->GetLoop(0), b.outline->GetLoop(0)).value_or(Loops());
}

bool overlapWithin(const CLoop &area, const CPrism &a, const CPrism &b)
{
    // Both the height and the width of the common part must exceed the tolerance; otherwise it is
    // at most contact.
    return penetrationAt(area, a, b) > ContactTolerance && !isSliver(area);
}

/// The ends of the stretch along which two edges touch, or the point at which they cross.
std::vector<CVec2d> contactOf(CVec2d a0, CVec2d a1, CVec2d b0, CVec2d b1)
{
    std::vector<CVec2d> contact;
    const auto keepIfOn = [&contact](CVec2d start, CVec2d end, CVec2d point) {
        if ((closestOnSegment(start, end, point) - point).Length() <= ContactTolerance)
            contact.push_back(point);
    };
    // An end may be kept twice where corners coincide, which does no harm, as the points serve to
    // find extremes.
    keepIfOn(a0, a1, b0);
    keepIfOn(a0, a1, b1);
    keepIfOn(b0, b1, a0);
    keepIfOn(b0, b1, a1);

    const double side0 = (a1 - a0).Cross(b0 - a0);
    const double side1 = (a1 - a0).Cross(b1 - a0);
    // Opposite signs put the ends of b on different sides of a's line. With sides 3 and -1 the
    // crossing lies 3/4 of the way from b0 to b1; keepIfOn then checks that it is on a's edge.
    if (side0 * side1 < 0)
        keepIfOn(a0, a1, b0 + (b1 - b0) * (side0 / (side0 - side1)));
    return contact;
}

bool sidesTouch(const CPrism &a, const CPrism &b)
{
    bool touch = false;
    forEachEdge(a.outline->GetLoop(0), [&](CVec2d a0, CVec2d a1) {
        forEachEdge(b.outline->GetLoop(0), [&](CVec2d b0, CVec2d b1) {
            // Contact in the plan is not enough: at those points the heights must meet as well,
            // give or take the tolerance.
            touch = touch || penetrationAt(contactOf(a0, a1, b0, b1), a, b) >= -ContactTolerance;
        });
    });
    return touch;
}

bool encloses(const CLoop &loop, const CVec2d &point)
{
    bool isInside = false;
    forEachEdge(loop, [&](CVec2d start, CVec2d end) {
        // Counts the edges that a ray towards greater x crosses; an odd number means inside.
        // Taking one end as strict and the other not makes a corner at the point's height count
        // consistently. On the border the answer can go either way, so callers test that
        // separately with isOnBorder.
        const bool spansPoint = (start.y > point.y) != (end.y > point.y);
        if (spansPoint && ((end - start).Cross(point - start) > 0) == (end.y > start.y))
            isInside = !isInside;
    });
    return isInside;
}

/// True when an upright edge of one prism runs through the inside of the other.
bool pierces(const CPrism &prism, const CPrism &other)
{
    const CLoop &corners = prism.outline->GetLoop(0);
    return std::any_of(corners.begin(), corners.end(), [&](const CVec2d &corner) {
        const double top = std::min(prism.top.ElevationAt(corner), other.top.ElevationAt(corner));
        const double bottom =
            std::max(prism.bottom.ElevationAt(corner), other.bottom.ElevationAt(corner));
        // A corner on the other's border is contact rather than piercing.
        return top - bottom > ContactTolerance && encloses(other.outline->GetLoop(0), corner)
               && !isOnBorder(*other.outline, corner);
    });
}

CPositionJudge::BodyPosition positionOf(const CPrism &a, const CPrism &b)
{
    // Most beams end within their columns, which spares intersecting the outlines.
    if (pierces(a, b) || pierces(b, a))
        return CPositionJudge::BodiesOverlap;

    bool touch = false;
    // Two beams that cross like a plus sign have no corner inside each other, so the shared areas
    // must decide.
    for (const CLoop &area : commonPlan(a, b)) {
        if (overlapWithin(area, a, b))
            return CPositionJudge::BodiesOverlap;
        touch = touch || penetrationAt(area, a, b) >= -ContactTolerance;
    }
    // Prisms standing side by side share no area in the plan, so their edges are compared.
    return touch || sidesTouch(a, b) ? CPositionJudge::BodiesTouch : CPositionJudge::BodiesApart;
}

CPositionJudge::PointPosition positionOf(const CVec3d &point, const CPrism &prism)
{
    const CVec2d inPlan = point.Vec2();
    // Measured upright to the nearer of the two planes, and negative above the top or below the
    // bottom.
    const double depth = std::min(prism.top.ElevationAt(inPlan) - point.z,
                                  point.z - prism.bottom.ElevationAt(inPlan));
    if (depth < -ContactTolerance)
        return CPositionJudge::PointOffBody;
    // Has to come before encloses, which is undecided on the border.
    if (isOnBorder(*prism.outline, inPlan))
        return CPositionJudge::PointOnBody;
    if (!encloses(prism.outline->GetLoop(0), inPlan))
        return CPositionJudge::PointOffBody;
    return depth > ContactTolerance ? CPositionJudge::PointInBody : CPositionJudge::PointOnBody;
}

/// That part of a rectangle around the area in which one plane is not below the other.
CLoop windowWhereAbove(const CLoop &area, const CIncline &upper, const CIncline &lower)
{
    constexpr double Margin = 1; // mm; keeps the window's edges clear of the area's
    const CBox2d box = CPolygon(area).Box().Grown(Margin);
    const CLoop rectangle{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};

    CLoop window;
    forEachEdge(rectangle, [&](CVec2d start, CVec2d end) {
        const double atStart = upper.ElevationAt(start) - lower.ElevationAt(start);
        const double atEnd = upper.ElevationAt(end) - lower.ElevationAt(end);
        // Walking round the rectangle, corners on the wanted side are kept and a corner is added
        // where the planes cross. With 2 at the start and -6 at the end, that is a quarter of the
        // way along.
        if (atStart >= 0)
            window.push_back(start);
        if (atStart * atEnd < 0)
            window.push_back(start + (end - start) * (atStart / (atStart - atEnd)));
    });
    return window;
}

Loops whereAbove(const Loops &areas, const CIncline &upper, const CIncline &lower)
{
    Loops kept;
    for (const CLoop &area : areas) {
        const CIntervald rise = riseAt(area, upper, lower);
        // An area that lies wholly on the wanted side is kept uncut, and the slack stops rounding
        // errors from splitting it. One that rises by no more than g_DistEpsilon anywhere is
        // dropped.
        if (rise.min >= -g_DistEpsilon) {
            kept.push_back(area);
        } else if (rise.max > g_DistEpsilon) {
            const CLoop window = windowWhereAbove(area, upper, lower);
            const Loops parts = commonAreas(area, window).value_or(Loops());
            kept.insert(kept.end(), parts.begin(), parts.end());
        }
    }
    return kept;
}

/// The common part has the lower of the two tops and the higher of the two bottoms. Which those
/// are can change across the area, so it takes a prism for each pairing that occurs.
void appendCommonPrisms(std::vector<CPrism> &prisms, const CLoop &area, const CPrism &a,
                        const CPrism &b)
{
    // Each pass keeps the area where its top is the lower one and its bottom the higher one, and
    // then where that top is above that bottom. With a from 0 to 10 and b from 4 to 12, the top 10
    // and the bottom 4 remain.
    for (const auto &[top, otherTop] : {std::pair(a.top, b.top), std::pair(b.top, a.top)}) {
        const Loops underTop = whereAbove({area}, otherTop, top);
        for (const auto &[bottom, otherBottom] :
             {std::pair(a.bottom, b.bottom), std::pair(b.bottom, a.bottom)}) {
            for (CLoop &part : whereAbove(whereAbove(underTop, bottom, otherBottom), top, bottom))
                prisms.push_back({makeRef<CPolygon>(std::move(part)), bottom, top});
        }
    }
}

} // namespace

CRefPtr<CBody> CBody::Create(const CPrism &prism)
{
    const auto isFinite = [](const CIncline &plane) {
        return plane.from.IsFinite() && plane.to.IsFinite();
    };
    // The outline is tested first because the lines below dereference it.
    if (!isUsable(prism.outline.get()) || !isFinite(prism.bottom) || !isFinite(prism.top))
        return nullptr;
    const CLoop &corners = prism.outline->GetLoop(0);
    // The least height is at a corner, so a positive one there holds across the whole outline. A
    // prism that tapers to nothing at a corner is refused.
    if (isSliver(corners) || riseAt(corners, prism.top, prism.bottom).min <= 0)
        return nullptr;
    return makeRef<CBody>(std::vector{prism});
}

// Checks nothing itself, unlike Create, so the outlines must not be null. Plan and heights are
// gathered apart and joined into the box at the end.
CBody::CBody(std::vector<CPrism> prisms) : m_prisms(std::move(prisms))
{
    CBox2d plan;
    for (const CPrism &prism : m_prisms) {
        for (const CVec2d &corner : prism.outline->GetLoop(0)) {
            plan.Include(corner);
            m_box.min.z = std::min(m_box.min.z, prism.bottom.ElevationAt(corner));
            m_box.max.z = std::max(m_box.max.z, prism.top.ElevationAt(corner));
        }
    }
    m_box = {atElevation(plan.min, m_box.min.z), atElevation(plan.max, m_box.max.z)};
}

CPositionJudge::BodyPosition CPositionJudge::GetBodyPosition(const CBody *a, const CBody *b,
                                                             bool withContact)
{
    if (!a || !b || !boxesMeet(a->Box(), b->Box()))
        return BodiesApart;
    BodyPosition closest = BodiesApart;
    for (const CPrism &ofA : a->Prisms()) {
        for (const CPrism &ofB : b->Prisms())
            closest = std::min(closest, positionOf(ofA, ofB));
    }
    return closest == BodiesTouch && !withContact ? BodiesApart : closest;
}

CPositionJudge::PointPosition CPositionJudge::GetPointBodyPosition(const CVec3d &point,
                                                                   const CBody *body)
{
    PointPosition deepest = PointOffBody;
    // No body, or a point that is not finite, gives PointOffBody.
    if (body && point.IsFinite()) {
        for (const CPrism &prism : body->Prisms())
            deepest = std::min(deepest, positionOf(point, prism));
    }
    return deepest;
}

CRefPtr<CBody> KRSBodyAlgorithm::Intersect(const CBody *a, const CBody *b)
{
    if (!a || !b || !boxesMeet(a->Box(), b->Box()))
        return nullptr;
    std::vector<CPrism> prisms;
    for (const CPrism &ofA : a->Prisms()) {
        for (const CPrism &ofB : b->Prisms()) {
            for (const CLoop &area : commonPlan(ofA, ofB)) {
                // Bodies that merely touch contribute no prism, and the result is null.
                if (overlapWithin(area, ofA, ofB))
                    appendCommonPrisms(prisms, area, ofA, ofB);
            }
        }
    }
    return prisms.empty() ? nullptr : makeRef<CBody>(std::move(prisms));
}
