/*
 * Checks how prismatic bodies, made from a plan outline between a lower and an upper plane, are
 * judged against each other and against points, and how doubles turn into ints. The helpers build
 * the bodies, and each test compares a judgement with a result worked out by hand. Many rows sit
 * just inside or outside a tolerance of about 0.001, so their small offsets matter. Where two
 * bodies are intersected, a result is expected only if they share volume, not if they merely
 * touch.
 */
#include "host/geometry/CBody.h"
#include "host/platform/Numbers.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>

using namespace testing;
using namespace znt;

namespace {

using Judge = CPositionJudge;

// Lists the corners counterclockwise from `min`, so `min` must be the lower left one.
CLoop rectangle(CVec2d min, CVec2d max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

CRefPtr<CBody> block(const CLoop &outline, double bottom, double top,
                     const CTransform2d &placement = {})
{
    // The placement moves the outline only; both levels stay as given, so a placed block turns in
    // plan but keeps its heights.
    const auto placed = makeRef<CPolygon>(outline);
    placed->Transform(placement);
    return CBody::Create({placed, CIncline::Level(bottom), CIncline::Level(top)});
}

/// 100 thick and from x = 0 to 1000, with its top at `top` + x.
CRefPtr<CBody> ramp(double top)
{
    // Two points 1000 apart in x and in height fix each slope, so at x = 500 ramp(0) fills 400 to
    // 500.
    return CBody::Create({makeRef<CPolygon>(rectangle({0, 200}, {1000, 300})),
                          {{0, 0, top - 100}, {1000, 0, top + 900}},
                          {{0, 0, top}, {1000, 0, top + 1000}}});
}

/// Its legs stand from x = 0 to 100 and from x = 900 to 1000.
const CLoop Channel{{0, 0},     {1000, 0},  {1000, 400}, {900, 400},
                    {900, 100}, {100, 100}, {100, 400},  {0, 400}};

TEST(Bodies, OverlapTouchOrAreApartWhereverTheyAreAndHoweverTheyAreTurned)
{
    // Each row is set against a column 400 square and 3000 high. An overlap 0.01 deep counts, one
    // of 0.0008 is still a touch, and so is a gap of 0.0005, while 0.002 is apart. One outline
    // repeats points, which must not change the answer.
    const struct
    {
        CLoop outline;
        double bottom, top;
        Judge::BodyPosition position;
    } rows[] = {
        {rectangle({-200, -200}, {200, 200}), 2400, 3000, Judge::BodiesOverlap},
        {rectangle({0, -200}, {6000, 200}), 2400, 3000, Judge::BodiesOverlap},
        {rectangle({-200, -100}, {6000, 200}), 2400, 3000, Judge::BodiesOverlap},
        {rectangle({-3000, -200}, {3000, 200}), 2400, 3000, Judge::BodiesOverlap},
        {rectangle({-3000, -200}, {3000, 3000}), -800, 200, Judge::BodiesOverlap},
        {{{0, -200}, {900, -200}, {900, 200}, {0, 200}, {0, 200}, {0, -200}},
         0,
         500,
         Judge::BodiesOverlap},
        {rectangle({200, -150}, {6000, 150}), 2400, 3000, Judge::BodiesTouch},
        {rectangle({-50000, 200}, {50000, 500}), 2400, 3000, Judge::BodiesTouch},
        {rectangle({-50000, 200.002}, {50000, 500}), 2400, 3000, Judge::BodiesApart},
        {rectangle({199.99, -150}, {6000, 150}), 2400, 3000, Judge::BodiesOverlap},
        {rectangle({199.9992, -150}, {6000, 150}), 2400, 3000, Judge::BodiesTouch},
        {rectangle({200, -200}, {6000, 200}), 2400, 3000, Judge::BodiesTouch},
        {rectangle({200, 200}, {6000, 500}), 3000, 3600, Judge::BodiesTouch},
        {rectangle({200.002, -150}, {6000, 150}), 2400, 3000, Judge::BodiesApart},
        {rectangle({-9000, -9000}, {9000, 9000}), -800, 0.002, Judge::BodiesOverlap},
        {rectangle({-9000, -9000}, {9000, 9000}), -800, -0.0005, Judge::BodiesTouch},
        {rectangle({-9000, -9000}, {9000, 9000}), -800, -0.002, Judge::BodiesApart},
    };
    // The fixed seed repeats the sequence, so a placement number in a failure can be found again.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> any(-1, 1);
    for (int i = 0; i < 100; ++i) {
        // Pivots up to a million away on each axis make the tolerance hold at large coordinates
        // too.
        const CTransform2d placement =
            CTransform2d::Rotation({any(random) * 1e6, any(random) * 1e6}, any(random) * Pi);
        const auto column = block(rectangle({-200, -200}, {200, 200}), 0, 3000, placement);
        for (const auto &row : rows) {
            const auto other = block(row.outline, row.bottom, row.top, placement);
            ASSERT_EQ(Judge::GetBodyPosition(column.get(), other.get(), true), row.position)
                << "row " << &row - rows << ", placement " << i;
            // With the bodies swapped and the flag false, a touch is reported as apart; only
            // overlap stays the same.
            ASSERT_EQ(Judge::GetBodyPosition(other.get(), column.get(), false),
                      row.position == Judge::BodiesOverlap ? row.position : Judge::BodiesApart)
                << "row " << &row - rows << ", placement " << i;
            ASSERT_EQ(bool(KRSBodyAlgorithm::Intersect(column.get(), other.get())),
                      row.position == Judge::BodiesOverlap)
                << "row " << &row - rows << ", placement " << i;
        }
    }
}

TEST(Bodies, ARampCanPassUnderOneLegOfAChannelAndOverTheOther)
{
    // The ramp runs from y = 200 to 300, so it can meet only the legs. ramp(0) reaches 100 at x =
    // 100, below the leg's 300, and its underside is at 800 at x = 900, above 600. ramp(200)
    // reaches exactly 300 at x = 100 and touches along that edge.
    const auto channel = block(Channel, 300, 600);
    EXPECT_EQ(Judge::GetBodyPosition(channel.get(), ramp(0).get(), true), Judge::BodiesApart);
    EXPECT_EQ(Judge::GetBodyPosition(channel.get(), ramp(200).get(), true), Judge::BodiesTouch);
    EXPECT_FALSE(KRSBodyAlgorithm::Intersect(channel.get(), ramp(200).get()));
}

TEST(Bodies, TheCommonBodyEndsWhereARampLeavesABlock)
{
    // The ramp's top reaches 300 at x = 300 and its underside reaches 600 at x = 700, which gives
    // the ends of the common body.
    const auto common = KRSBodyAlgorithm::Intersect(
        block(rectangle({100, 0}, {900, 900}), 300, 600).get(), ramp(0).get());
    ASSERT_TRUE(common);
    EXPECT_LT((common->Box().min - CVec3d{300, 200, 300}).Length(), 1e-3);
    EXPECT_LT((common->Box().max - CVec3d{700, 300, 600}).Length(), 1e-3);
    // At x = 500 the ramp fills 400 to 500, so 550 is inside the box but off the body.
    EXPECT_EQ(Judge::GetPointBodyPosition({500, 250, 450}, common.get()), Judge::PointInBody);
    EXPECT_EQ(Judge::GetPointBodyPosition({500, 250, 550}, common.get()), Judge::PointOffBody);
}

TEST(Bodies, PointsAreInOnOrOff)
{
    // The first point lies in a leg, level with the inner edge at y = 100, and must not count as
    // on it. A NaN height has to give off.
    const auto channel = block(Channel, 0, 600);
    const std::pair<CVec3d, Judge::PointPosition> rows[] = {
        {{50, 100, 300}, Judge::PointInBody},       {{500, 200, 300}, Judge::PointOffBody},
        {{500, 100.0005, 300}, Judge::PointOnBody}, {{500, 100.002, 300}, Judge::PointOffBody},
        {{50, 50, 600.0005}, Judge::PointOnBody},   {{50, 50, -0.002}, Judge::PointOffBody},
        {{50, 50, NAN}, Judge::PointOffBody},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Judge::GetPointBodyPosition(row.first, channel.get()), row.second) << &row - rows;
}

TEST(Numbers, EveryDoubleHasAnInt)
{
    // Halves round away from zero, values out of range stop at the nearest int limit, and NaN
    // gives 0; a plain cast would be undefined for the last three.
    const std::pair<double, int> rows[] = {{599.5, 600},     {599.49, 599},        {-0.5, -1},
                                           {1e300, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto &[value, whole] : rows)
        EXPECT_EQ(doubleToInt(value), whole) << value;
}

} // namespace
