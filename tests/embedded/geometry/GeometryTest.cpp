/*
 * Checks the geometry helpers against worked results: curves written as text and read back, a
 * curve read from an archive, a path reversed, a curve projected onto a cylinder's face, outlines
 * compared and lengths rounded. Each test builds its own input and shares no state with the
 * others, so they can run in any order.
 */
#include "tests/support/Matchers.h"

#include "host/calc/KRSAdjustMantissa.h"
#include "host/database/WDbArchiveImpl.h"
#include "host/geometry/Algorithms2d.h"
#include "host/geometry/Algorithms3d.h"

#include <climits>

using namespace testing;
using namespace znt;

namespace {

TEST(CurveText, ReadsBackToTheSameDoubles)
{
    // 0.1 + 0.2 needs 17 significant digits to come back as the same double, where 1.0 / 3 needs
    // only 16. The minus of -0 can be seen in the text, while an ordinary comparison of numbers
    // takes -0 and 0 as equal.
    const CLine3d line({0.1 + 0.2, -1e-300, 1.0 / 3}, {1e21, 2.5, -0.0});
    EXPECT_EQ(line.AsString(),
              "Line3d 0.30000000000000004 -1e-300 0.3333333333333333 1e+21 2.5 -0");
    const auto read = refCast<CCurve3d>(CGeometry::LoadFromStr(line.AsString()));
    EXPECT_EQ(read->StartPoint(), line.StartPoint());
    EXPECT_EQ(read->EndPoint(), line.EndPoint());

    for (const char *text : {"Line2d 1 2 3 4", "Arc2d 1 2 5 0 0 5 1.5", "Cylinder 1 2 3 4 5 6",
                             "Arc3d 1 2 3 5 0 0 0 0 5 0.25", "Cylinder -1e+150 0 0 1e+150 0 0"}) {
        EXPECT_EQ(CGeometry::LoadFromStr(text)->AsString(), text);
    }
}

TEST(CurveText, IsNullWhenMalformed)
{
    // The last three cylinders hold finite numbers whose length does not stay in range: 3.4e308 is
    // no double, and 1.6e308 and 1e300 are but their squares are not. The cylinder accepted above
    // is 2e150 long, and its square, 4e300, still fits.
    for (const char *text :
         {"", "Line3d", "Spline 1 2 3 4", "Line2d 1 2 3", "Line2d 1 2 3 4 5", "Line2d 1 2 3 4,5",
          "Line2d 1 2 3 nan", "Line2d 1 2 3 1e999", "Cylinder -1.7e308 0 0 1.7e308 0 0",
          "Cylinder -8e+307 0 0 8e+307 0 0", "Cylinder 0 0 0 1e300 0 0"}) {
        EXPECT_FALSE(CGeometry::LoadFromStr(text)) << text;
    }
}

TEST(GeometryArchive, ReadsOnAfterACylinderThatItsNumbersDoNotMake)
{
    WMemStream memory;
    WDbArchiveImpl writer(memory);
    writer.WriteInt(int(CGeometry::Kind::Cylinder));
    for (const double number : {-1.7e308, 0.0, 0.0, 1.7e308, 0.0, 0.0})
        writer.WriteDouble(number);
    // A mark behind the cylinder. Reading it back as 3000 proves that all six numbers were
    // consumed before the curve was refused.
    writer.WriteDouble(3000);
    WMemStream stored(memory.Bytes());
    WDbArchiveImpl reader(stored);
    EXPECT_FALSE(CGeometry::CreateGeometry(reader));
    EXPECT_FALSE(reader.HasFailed());
    EXPECT_EQ(reader.ReadDouble(), 3000);
}

TEST(Curves, AReversedPathRunsBackThroughTheSamePoints)
{
    Curve3dList path{makeRef<CLine3d>(CVec3d{100, 0, -50}, CVec3d{100, 0, 0}),
                     makeRef<CArc3d>(CVec3d{}, CVec3d{100, 0, 0}, CVec3d{0, 0, 100}, Pi / 2)};
    KRSCurve3dListAlgorithm::reverse(path);
    EXPECT_THAT(path[0]->StartPoint(), IsAt3d(0, 0, 100));
    // The quarter circle now runs down from (0, 0, 100). A length of 100 * Pi / 6 on a radius of
    // 100 is 30 degrees, so x is 100 * sin 30 = 50 and z is 100 * cos 30.
    EXPECT_THAT(path[0]->PointAt(100 * Pi / 6), IsAt3d(50, 0, 50 * std::sqrt(3)));
    EXPECT_THAT(path[1]->EndPoint(), IsAt3d(100, 0, -50));
    EXPECT_DOUBLE_EQ(KRSCurve3dListAlgorithm::getTotalLength(path), 50 + 50 * Pi);
}

TEST(Curves, AProjectionKeepsTheDirectionInWhichABendEnds)
{
    const auto face = KRSCylinderBuilder::createByLine(CLine3d({0, 0, 0}, {-10, -10, 0}));
    // The bend starts at the origin and ends at (100, 0, 100), heading along +x. The face runs
    // along (-1, -1) / sqrt 2, so the end lies at -100 / sqrt 2 on it and the heading turns into
    // -1.
    const CArc3d bend({100, 0, 0}, {-100, 0, 0}, {0, 0, 100}, Pi / 2);
    const auto seen = KRSCylinderBuilder::projSurfaceLine(face.get(), &bend, false);
    EXPECT_EQ(seen->Type(), CCurve2d::Ellipse);
    EXPECT_THAT(seen->EndPoint(), IsAt(-100 / std::sqrt(2), 100));
    EXPECT_THAT(seen->EndVt(), IsAt(-1, 0));

    // At right angles to the face the line would shrink to a point, and an upright line has no
    // direction in plan.
    const CLine3d squareToFace({0, 0, 0}, {10, -10, 0});
    EXPECT_FALSE(KRSCylinderBuilder::projSurfaceLine(face.get(), &squareToFace, false));
    EXPECT_FALSE(KRSCylinderBuilder::createByLine(CLine3d({0, 0, 0}, {0, 0, 10})));
}

TEST(Polygons, AreToldApartByTheirTrueOutlinesAnywhere)
{
    using Position = KRSPosition2dAlgorithm;
    const CLoop ell{{0, 0}, {400, 0}, {400, 200}, {200, 200}, {200, 400}, {0, 400}};
    // In order: the same outline run backwards with a spare corner at (100, 0), one that bridges
    // the notch, one wholly inside, one that fills the notch and shares only edges, and one with
    // too few corners.
    const std::pair<CLoop, int> cases[] = {
        {{{0, 400}, {200, 400}, {200, 200}, {400, 200}, {400, 0}, {100, 0}, {0, 0}},
         Position::PolygonsCoincide},
        {{{0, 0}, {400, 0}, {400, 200}, {200, 400}, {0, 400}}, Position::PolygonsOverlap},
        {{{50, 50}, {100, 50}, {100, 100}}, Position::PolygonsOverlap},
        {{{200, 200}, {400, 200}, {400, 400}, {200, 400}}, Position::PolygonsApart},
        {{{0, 0}, {1, 1}}, Position::PolygonsInvalid},
    };
    for (const CTransform2d &placement :
         {CTransform2d(), CTransform2d::Rotation({1e6, -1e6}, 0.7)}) {
        for (const auto &[corners, expected] : cases) {
            CPolygon a(ell);
            CPolygon b(corners);
            a.Transform(placement);
            b.Transform(placement);
            EXPECT_EQ(Position::polyPolyPosition(&a, &b), expected) << PrintToString(corners);
        }
    }
}

TEST(LengthRounding, GoesToTheUnitAndStaysInRange)
{
    using R = KRSAdjustMantissa;
    // A length of 2995 lies halfway and goes up. INT_MAX rounded up would be 2147483650, which no
    // int holds, so the last multiple of ten below it is expected.
    const std::array<int, 4> cases[] = {
        {-1, -1, 2994, 2994},
        {R::Centimetre, R::Nearest, 2995, 3000},
        {R::Centimetre, R::Nearest, 2994, 2990},
        {R::Centimetre, R::Up, 2991, 3000},
        {R::FiveMillimetres, R::Down, 2999, 2995},
        {R::Centimetre, R::Up, INT_MAX, 2147483640},
    };
    for (const auto &[unit, rounding, length, expected] : cases)
        EXPECT_EQ(R(unit, rounding).adjustMantissa(length), expected) << length;
}

} // namespace
