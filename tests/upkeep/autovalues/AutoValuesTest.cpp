/*
 * Pins down two values a column works out for itself, the height of the beams at its head and the
 * thickness of what carries its foot, both kept as text beside the elevation of the band's top.
 * The first tests put texts and elevations straight into the properties and read them back. Most
 * others describe scenes as data: a shared runner builds each one around a fresh column, runs the
 * calculation, and compares the returned text and the elevation it wrote, then repeats this with
 * the model turned and moved. A few cases bypass the runner because they need their own shape,
 * host or private search.
 */
#include "tests/upkeep/FrameTest.h"

#include "host/geometry/Algorithms2d.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

#include <climits>

using namespace testing;
using namespace ElementType;
using namespace std::string_literals;

namespace {

using BeamHeight = KRSColumnAutoCalcBeamHeight;
using Thickness = KRSColumnAutoCalcFoundationThickness;
// The band top a calculation writes when it finds no band. It differs from the -1 that the runner
// presets, so "nothing found" has to be written too and cannot pass by leaving the property alone.
constexpr int None = INT_MAX;

using StoredValues = FrameTest;

TEST_F(StoredValues, ReadAsNumbersAndDisplayTexts)
{
    // Each row stores one text under both keys. XL is understood by the height and YX by the
    // thickness: AXL450 reads as 450 and shows as (450) for the first, but reads as 0 and shows as
    // (XL450) for the second. A small a does not make a value automatic. In an automatic text the
    // number may be followed by letters (A-12A gives -12), while a typed text must be a number
    // throughout, so 5A gives 0.
    const struct
    {
        QString text;
        bool isAutomatic;
        int height, thickness;
        QString shownAsHeight, shownAsThickness;
    } rows[] = {
        {"A"_qs, true, 0, 0, "()"_qs, "()"_qs},
        {"AXL450"_qs, true, 450, 0, "(450)"_qs, "(XL450)"_qs},
        {"AYX600"_qs, true, 0, 600, "(YX600)"_qs, "(600)"_qs},
        {"A-12A"_qs, true, -12, -12, "(-12)"_qs, "(-12)"_qs},
        {"a500"_qs, false, 0, 0, "a500"_qs, "a500"_qs},
        {"500"_qs, false, 500, 500, "500"_qs, "500"_qs},
        {"5A"_qs, false, 0, 0, "5A"_qs, "5A"_qs},
        {""_qs, false, 0, 0, ""_qs, ""_qs},
    };
    DrawObj *column = addAutoColumn(1);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        column->properties()->setString(L"ColumnBeamHeight", row.text);
        column->properties()->setString(L"ColumnFoundationThickness", row.text);
        EXPECT_EQ(BeamHeight::isAutoCalc(column), row.isAutomatic);
        EXPECT_EQ(Thickness::isAutoCalc(column), row.isAutomatic);
        EXPECT_EQ(BeamHeight::GetBeamHeight(column), row.height);
        EXPECT_EQ(Thickness::GetFoundationThickness(column), row.thickness);
        EXPECT_EQ(BeamHeight::GetDisplayValue(row.text), row.shownAsHeight);
        EXPECT_EQ(Thickness::GetDisplayValue(row.text), row.shownAsThickness);
    }
}

TEST_F(StoredValues, GiveTheBandTopsAsElevationsOnlyWhileTheyAreAutomatic)
{
    DrawObj *column = addAutoColumn(1);
    IHDWProperties &properties = *column->properties();
    // The fractions show the rounding to whole numbers when the column's own ends are used: 3299.5
    // becomes 3300 and 100.4 becomes 100.
    properties.setDouble(L"TopElev", 3299.5);
    properties.setDouble(L"BottomElev", 100.4);
    const auto elevations = [column] {
        return std::pair(Thickness::calcBottomElev(column), BeamHeight::calcTopElev(column));
    };
    EXPECT_THAT(elevations(), Pair(100, 3300)) << "no band";

    // Without a stored band top the elevations have to fall back to the column's own ends, and
    // must not take the missing value for elevation 0.
    properties.reset(L"BeamTopElev");
    properties.reset(L"FoundationTopElev");
    EXPECT_THAT(elevations(), Pair(100, 3300)) << "never worked out";

    properties.setInt(L"BeamTopElev", 3000);
    properties.setInt(L"FoundationTopElev", 250);
    EXPECT_THAT(elevations(), Pair(250, 3000));
    // Both results start from the band tops and not from the column's ends: 3000 - 600 - 250 is
    // 2150, and 250 - 800 is -550.
    EXPECT_EQ(BeamHeight::calcNetHeight(column, 600), 2150);
    EXPECT_EQ(Thickness::calcFoundationBottomElev(column, 800), -550);
    // 2750 is 3000 - 250. Taking INT_MIN away from it leaves the range of int, so the result has
    // to be worked out in floating point; the expected value is written with 2750.0 for the same
    // reason.
    EXPECT_EQ(BeamHeight::calcNetHeight(column, INT_MIN), 2750.0 - INT_MIN);

    // The stored band tops are still 3000 and 250 here. Once the texts are typed numbers instead
    // of automatic ones, the tops no longer count and the column's ends come back.
    properties.setString(L"ColumnBeamHeight", "600"_qs);
    properties.setString(L"ColumnFoundationThickness", "800"_qs);
    EXPECT_THAT(elevations(), Pair(100, 3300));
}

/// Scenes around a column of 400 by 400 at the origin, from elevation 0 to 3000.
class Scenes : public FrameTest
{
protected:
    struct Scene
    {
        std::string name;
        // Runs after the fixture's column has been set, so a builder may turn, reshape or mirror
        // that column as well as add members around it.
        std::function<void()> build;
        const char *value;
        // Compared with the property the calculation writes, not with anything it returns. It is a
        // whole number, so a top at 2999.9995 is expected as 3000.
        int bandTop;
    };

    void expectBeamHeights(const std::vector<Scene> &scenes)
    {
        expectAll(scenes, L"BeamTopElev", [this] { return BeamHeight(column).calcBeamHeight(); });
    }

    void expectThicknesses(const std::vector<Scene> &scenes)
    {
        expectAll(scenes, L"FoundationTopElev",
                  [this] { return Thickness(column).calcFoundationThickness(); });
    }

    /// Through the column along x, from 1000 before its centre to 1000 behind it.
    DrawObj *beam(double top, double height, std::optional<double> topAtEnd = {}, double y = 0)
    {
        return addBeam({straight({-1000, y}, {1000, y}, top, height, topAtEnd)});
    }

    // As wide as the column, so its sides are flush with the column's and it carries the whole
    // foot. The plain beam is 300 wide and leaves 50 uncovered on either side, which is what turns
    // A600 into AYX600 in the thickness scenes.
    DrawObj *wideBeam(double top, double height, qint64 type = Beam)
    {
        BeamPart part = straight({-1000, 0}, {1000, 0}, top, height);
        part.width = 400;
        return addBeam({part}, type);
    }

    DrawObj *footing(double bottom, double top, double size = 2000, znt::CVec2d at = {})
    {
        return addSolid(Footing, {bottom, top}, size, at);
    }

    void reshapeColumn(const znt::CLoop &outline)
    {
        project.setSection(*column->element(), Section{outline});
    }

    static void makeComposite(DrawObj *member)
    {
        member->element()->properties()->setInt(PropertyKey::CompositeType, CompositeComponent);
    }

    // Replaced for every scene. The callbacks capture this and read the member when they run; a
    // copy of the pointer taken earlier would name a column that has since been removed.
    DrawObj *column = nullptr;

private:
    /// Each scene as it was built, and turned and moved a kilometre away.
    void expectAll(const std::vector<Scene> &scenes, const wchar_t *bandTopKey,
                   const std::function<QString()> &calculate)
    {
        plugin.reset();
        for (const Scene &scene : scenes) {
            // The column is added before the scene is built because builders use it, and it is an
            // ordinary member of the model, so it is turned, moved and removed along with the
            // others.
            column = addColumn(floor(1), barOfDiameter(25));
            scene.build();
            // The same expected value is checked three times. Every pass ends by turning the
            // members by 0.6 about the origin and shifting them by 800 m and -600 m, so the second
            // pass runs 1 km away and the third about 1.9 km away. Rounding at large coordinates
            // and sides that are no longer parallel to the axes must not change a result.
            for (const char *where : {"at the origin", "far away", "further still"}) {
                SCOPED_TRACE(scene.name + ", " + where);
                // Wipes the result of the previous pass; otherwise a calculation that failed to
                // write the band top would pass on the old value.
                column->properties()->setInt(bandTopKey, -1);
                EXPECT_EQ(calculate().toStdString(), scene.value);
                EXPECT_EQ(column->properties()->getInt(bandTopKey), scene.bandTop);
                for (DrawObj *member : members()) {
                    project.turnAbout(*member, {}, 0.6);
                    project.move(*member, {800'000, -600'000, 0});
                }
            }
            // Leaves the model empty for the next scene, whose column stands in the same place.
            for (DrawObj *member : members())
                project.remove(*member);
        }
    }

    std::vector<DrawObj *> members()
    {
        std::vector<DrawObj *> firstParts;
        for (DrawObj *part : project.model()->drawObjTable()->all()) {
            // Later parts of a member are skipped, so a member of several parts is turned, moved
            // and removed once and not once per part.
            if (part->firstPart() == part)
                firstParts.push_back(part);
        }
        return firstParts;
    }
};

TEST_F(Scenes, BeamHeightOfLevelBeams)
{
    const auto columnAbove = [this] { addColumn(floor(2), barOfDiameter(25)); };
    // Tops within 0.0005 of the column's top still reach it, and 0.002 is too far. The band runs
    // from the highest top to the lowest underside: 3050 - (3000 - 600) gives 650. A column above
    // cuts the band off at 3000, so 3000 - (3050 - 500) leaves 450, and a beam lying wholly above
    // 3000 then leaves nothing. The chain is added from the bottom up, so its 3000 + 300 must not
    // depend on the order of adding.
    expectBeamHeights({
        {"no beam", [] {}, "A0", None},
        {"flush with the sides", [&] { wideBeam(3000, 600); }, "A600", 3000},
        {"foundation beam", [&] { wideBeam(3000, 600, FoundationBeam); }, "A600", 3000},
        {"just at the top", [&] { beam(2999.9995, 600); }, "A600", 3000},
        {"just below the top", [&] { beam(2999.998, 600); }, "A0", None},
        {"highest of two", [&] { beam(3000, 600), beam(3050, 500); }, "A650", 3050},
        {"column above", [&] { beam(3050, 500), columnAbove(); }, "A450", 3000},
        {"lying on the column", [&] { beam(3500, 500); }, "A500", 3500},
        {"band without height", [&] { beam(3500, 500), columnAbove(); }, "A0", None},
        {"deeper than the column", [&] { beam(3000, 3400); }, "A3000", 3000},
        {"chain of lower beams", [&] { beam(2000, 2300), beam(2400, 400), beam(3000, 600); },
         "A3300", 3000},
        {"lower beam after a gap", [&] { beam(3000, 600), beam(2399.998, 400); }, "A600", 3000},
        {"composite", [&] { makeComposite(beam(3000, 900)), beam(3000, 600); }, "A600", 3000},
    });
}

TEST_F(Scenes, AColumnOnABeamFlushWithItsFoot)
{
    // The beam fills the lowest 600 of the column, from 0 to 600. It belongs to the foundation and
    // must not be taken for a beam at the head as well. Raising it by 0.002 is enough to part it
    // from the foot.
    const auto flush = [this] { wideBeam(600, 600); };
    expectBeamHeights({{"flush", flush, "A0", None}});
    expectThicknesses({
        {"flush", flush, "A600", 600},
        {"flush and narrower than the column", [&] { beam(600, 600); }, "AYX600", 600},
        {"just above the foot", [&] { wideBeam(600.002, 600); }, "A0", None},
    });
}

TEST_F(Scenes, BeamHeightOfSlopedBeams)
{
    // XL marks a band in which a sloped beam takes part, even where a level one is deeper. Heights
    // are taken at the column's faces, 200 from its centre: for 3300 falling to 3100 the lowest
    // underside there is 3180 - 600 = 2580, and 3000 - 2580 is 420. A lower beam joins if its top
    // at the near face reaches the band's underside at 2400: 2490 gives 2410 there and joins, 2470
    // gives 2390 and does not. One degree over 2000 is about 34.91, hence the falls of 34.9 and
    // 35.
    expectBeamHeights({
        // 1 in 10: within the column its underside falls to 3000 - 600 - 20.
        {"sloped", [&] { beam(3100, 600, 2900); }, "AXL620", 3000},
        {"within a level band", [&] { beam(3000, 900), beam(3100, 600, 2900); }, "AXL900", 3000},
        {"never above the column", [&] { beam(3300, 600, 3100); }, "AXL420", 3000},
        {"lower, reaching the band", [&] { beam(3000, 600), beam(2490, 400, 2290); }, "AXL1030",
         3000},
        {"lower, short of the band", [&] { beam(3000, 600), beam(2470, 400, 2270); }, "A600", 3000},
        {"just under a degree", [&] { beam(3000, 600, 3000 - 34.9); }, "A600", 3000},
        {"just over a degree", [&] { beam(3017.4, 600, 3017.4 - 35); }, "AXL604", 3000},
        {"only touching", [&] { beam(3100, 600, 2900, 350); }, "A0", None},
    });
}

TEST_F(Scenes, BeamHeightGoesByTrueOutlines)
{
    // A strip 300 wide around the column's centre. The corners are about 282.8 from it: radius 440
    // leaves the inner edge at 290, clear of them, while 425 puts it at 275 and cuts them.
    const auto arc = [this](double radius) {
        addBeam({{znt::makeRef<znt::CArc2d>(znt::CVec2d{}, radius, -1, 5), 300, 600, 3000, 3000}});
    };
    // A level beam counts when it merely touches: 200 for the column and 150 for half the beam put
    // the limit at 350. The turned column reaches 282.8 along the axes, so the beam's corner at
    // (200, 200) lies inside its bounding box but outside its true outline. Of a beam in several
    // parts only those that meet the column count, so the 900 deep one is ignored.
    expectBeamHeights({
        {"touching a side", [&] { beam(3000, 600, {}, 350); }, "A600", 3000},
        {"just clear of a side", [&] { beam(3000, 600, {}, 350.01); }, "A0", None},
        {"in the box of a turned column",
         [&] {
             project.rotate(*column, znt::Pi / 4);
             addBeam({straight({200, 350}, {2000, 350}, 3000, 600)});
         },
         "A0", None},
        {"arc around the column", [&] { arc(440); }, "A0", None},
        {"arc through its corners", [&] { arc(425); }, "A600", 3000},
        {"only the part that meets it",
         [&] {
             addBeam({straight({-4000, 0}, {-1000, 0}, 3000, 900),
                      straight({-1000, 0}, {0, 0}, 3000, 500)});
         },
         "A500", 3000},
    });
}

/// The body of a beam part, around an axis whose ends differ by rounding only.
struct WithCollapsedAxis : IHDWSectionLineSolidShape, embedded::Shape
{
    using Curve = znt::CRefPtr<const znt::CCurve2d>;
    explicit WithCollapsedAxis(BeamPart definition) : part(std::move(definition)) {}

    Curve axisLine(bool) const override
    {
        // Long enough not to be a single point, yet far too short to give a direction or a slope.
        return znt::makeRef<znt::CLine2d>(znt::CVec2d{}, znt::CVec2d{1e-7, 0});
    }
    Curve baseLine(bool) const override { return axisLine(true); }
    const znt::CBox3d &box(bool) const override { return part.box(true); }
    znt::CRefPtr<const znt::CPolygon> planPolygon(bool) const override { return prism().outline; }
    const znt::CCoord3d &coordinate(bool) const override { return part.coordinate(true); }
    znt::CRefPtr<znt::CBody> body(bool) const override { return part.body(true); }

    // Returns this object and not the wrapped part, so that a caller reaching the shape through
    // either interface gets the short axis, while box, body and outline are still those of the
    // sloped beam.
    const IHDWShape &hostShape() const override { return *this; }
    znt::CPrism prism() const override { return part.prism(); }
    std::vector<Dimension> dimensions() const override { return part.dimensions(); }
    embedded::ShapePtr withFrame(const znt::CCoord3d &) const override { return {}; }
    embedded::ShapePtr withDimension(std::wstring_view, double) const override { return {}; }

    embedded::SectionLineSolidShape part;
};

TEST_F(Scenes, APartWhoseAxisHasNoLengthIsNotSloped)
{
    column = addAutoColumn(1);
    const BeamPart falling = straight({-1000, 0}, {1000, 0}, 3100, 600, 2900);
    project.model()->addDrawObj(newElement(Beam), floor(1),
                                {std::make_shared<WithCollapsedAxis>(falling)});
    // With its true axis the same beam gives AXL620. Here the fall of 200 must not be divided by
    // an axis of almost no length.
    EXPECT_EQ(BeamHeight(column).calcBeamHeight(), "A600"_qs);
}

TEST_F(Scenes, MembersWithoutAProperShapeAreLeftOutAndNeverSloped)
{
    // One member of three parts, of which only the last has a usable shape. The first two must be
    // stepped over and must not end the walk through the parts.
    const auto shapeless = [this](qint64 type) {
        project.model()->addDrawObj(
            newElement(type), floor(1),
            {nullptr, embedded::SectionLineSolidShape::make({}),
             embedded::SectionLineSolidShape::make(straight({}, {500, 0}, 3000, 500))});
    };
    // A beam whose solid is no section-line solid, so top and height are expected from its
    // properties: 3000 and 700.
    const auto block = [this] {
        IHDWProperties &properties = *addSolid(Beam, {2300, 3000})->properties();
        properties.setDouble(L"StartPtTopElev", 3000);
        properties.setDouble(L"SectionHeight", 700);
    };
    expectBeamHeights({
        {"parts without a shape", [&] { shapeless(Beam); }, "A500", 3000},
        {"no section-line solid", block, "A700", 3000},
        {"axis without length",
         [&] { addBeam({straight({}, {}, 3000, 900, 2000)}), beam(3000, 600); }, "A600", 3000},
        {"not a number", [&] { beam(NAN, 900), beam(3000, 600); }, "A600", 3000},
        {"column without a shape", [&] { beam(3000, 600), project.model()->reshape(*column, {}); },
         "A0", None},
    });
    expectThicknesses({
        {"parts without a shape", [&] { shapeless(Beam), footing(-800, 0); }, "A800", 0},
        {"flat footing", [&] { footing(0, 0); }, "A0", None},
        {"column without an outline",
         [&] {
             // An outline of two points encloses no area, so there is nothing a foundation could
             // carry.
             footing(-800, 0), reshapeColumn({{0, 0}, {9, 9}});
         },
         "A0", None},
    });

    // A null entry in the list and a null column are both allowed: the lists are passed over, the
    // calculations give A0 and the updates report that nothing changed.
    std::vector<IHDWElementDrawObj *> nothing{nullptr};
    BeamHeight::UpdateBeamHeight(nothing);
    Thickness::updateFoundationThickness(nothing);
    EXPECT_EQ(BeamHeight(nullptr).calcBeamHeight(), "A0"_qs);
    EXPECT_EQ(Thickness(nullptr).calcFoundationThickness(), "A0"_qs);
    EXPECT_FALSE(BeamHeight(nullptr).updateBeamHeight());
    EXPECT_FALSE(Thickness(nullptr).updateFoundationThickness());
}

TEST_F(Scenes, ThicknessOfAStack)
{
    // The thickness runs from the top of the stack to its lowest bottom, so a footing from -800 to
    // 200 gives 1000. Another column under the foot rules a foundation out. A body that ends
    // within 0.05 of the column's top is left out when something else carries the foot; alone, it
    // counts from the foot down and is marked uneven, giving AYX800. A wall has to go deeper than
    // the foot by more than 0.05 before it counts.
    expectThicknesses({
        {"nothing", [] {}, "A0", None},
        {"on a footing", [&] { footing(-800, 0), beam(3000, 600); }, "A800", 0},
        {"set into it", [&] { footing(-800, 200); }, "A1000", 200},
        {"on a slab",
         [&] {
             addSolid(Slab, {-120, 0});
         },
         "A120", 0},
        {"on a column",
         [&] {
             footing(-800, 0), addSolid(Column, {-3000, 0}, 400);
         },
         "A0", None},
        {"composite", [&] { makeComposite(footing(-800, 0)); }, "A0", None},
        {"starting just at the bottom", [&] { footing(0.0005, 500); }, "A500", 500},
        {"starting just above it", [&] { footing(0.002, 500); }, "A0", None},
        {"ending below the top", [&] { footing(-800, 2999.8); }, "A3800", 3000},
        {"ending at the top",
         [&] {
             addSolid(Slab, {-800, 2999.95}), footing(-500, 0);
         },
         "A500", 0},
        {"nothing but such a body", [&] { footing(-800, 3000); }, "AYX800", 0},
        {"joined", [&] { footing(200.0005, 500), footing(-800, 200); }, "A1300", 500},
        {"after a gap", [&] { footing(200.002, 500), footing(-800, 200); }, "A1000", 200},
        {"wall that goes no deeper",
         [&] {
             addSolid(Wall, {-0.05, 1000});
         },
         "A0", None},
        {"wall that does",
         [&] {
             addSolid(Wall, {-0.2, 1000});
         },
         "A1000", 1000},
        {"too thin to have a top", [&] { footing(-0.008, 0); }, "A0", None},
    });
}

TEST_F(Scenes, ThicknessOnEachKindOfMember)
{
    const struct
    {
        const char *kind;
        qint64 type;
        // Two separate abilities: carrying the foot directly, and being added when found below a
        // footing. The second scene of each kind puts it from -1300 to -500 under a footing that
        // ends at -500, so the result is 1300 if it is followed and 500 if not.
        bool carries, isFollowedDownwards;
    } kinds[] = {
        {"foundation beam", FoundationBeam, true, true},
        {"footing", Footing, true, true},
        {"type 56", 56, true, true},
        {"type 28", 28, true, true},
        {"type 52", 52, true, true},
        {"type 51", 51, true, true},
        {"type 53", 53, true, true},
        {"wall", Wall, true, false},
        {"type 16", 16, true, false},
        {"type 17", 17, true, false},
        {"slab", Slab, true, false},
        {"type 99", 99, false, false},
    };
    std::vector<Scene> scenes;
    for (const auto &kind : kinds) {
        // Copied into the builders by value, because they run only after this loop has ended and a
        // reference to it would dangle.
        const qint64 type = kind.type;
        scenes.push_back({"on a "s + kind.kind,
                          [this, type] {
                              addSolid(type, {-800, 0});
                          },
                          kind.carries ? "A800" : "A0", kind.carries ? 0 : None});
        scenes.push_back({kind.kind + " under a footing"s,
                          [this, type] {
                              footing(-500, 0), addSolid(type, {-1300, -500});
                          },
                          kind.isFollowedDownwards ? "A1300" : "A500", 0});
    }
    expectThicknesses(scenes);
}

TEST_F(Scenes, ThicknessFollowsFoundationsDownwards)
{
    // No order puts every one of these before or after every other.
    const auto nearlyLevel = [this] {
        // 7 and 40 share no factor, so i * 7 % 40 takes each value from 0 to 39 once, in mixed
        // order. Neighbouring bottoms are 0.0006 apart, as good as level, but the first and last
        // differ by 0.0234. Sorting with a tolerance is therefore not consistent here. The footing
        // with value 0 has both the lowest bottom and the highest top, which gives 100 + 800 =
        // 900.
        for (int i = 0; i < 40; ++i)
            footing(-800 + 0.0006 * (i * 7 % 40), 100 - (i * 7 % 40));
    };
    expectThicknesses({
        {"three deep", [&] { footing(-500, 0), footing(-2000, -900), footing(-900, -500); },
         "A2000", 0},
        {"not across a gap", [&] { footing(-500, 0), footing(-900, -500.2); }, "A500", 0},
        {"not into a slab",
         [&] {
             // A slab directly under the foot counts, but one found only below a footing does not.
             footing(-500, 0), addSolid(Slab, {-900, -500});
         },
         "A500", 0},
        {"onto a narrow pile", [&] { footing(-500, 0), footing(-5000, -500, 300); }, "AYX5000", 0},
        {"footing within a thicker slab",
         [&] {
             addSolid(Slab, {-900, 0}), footing(-500, 0);
         },
         "A900", 0},
        {"many on nearly one level", nearlyLevel, "A900", 100},
    });
}

/// A column as it is in a host that takes an inverted box for all of space.
struct InLaxHost : IHDWElementDrawObj, IHDWDrawObjTable
{
    explicit InLaxHost(DrawObj &column) : real(column) {}

    void queryInBox(QList<IHDWEObject *> &found, const QSet<qint64> &types, const znt::CBox3d &box,
                    bool autoCalc, double tolerance) const override
    {
        // The replacement box spans a thousand million in each direction, so even the footing 50 m
        // away is found once the search asks with an inverted box.
        real.drawObjTable()->queryInBox(found, types,
                                        box.IsValid() ? box : znt::CBox3d{{}, {}}.Grown(1e9),
                                        autoCalc, tolerance);
    }
    // Returns this object as the table too, so that queries pass through the override above. The
    // cast is needed because the method is const and the pointer it returns is not.
    IHDWDrawObjTable *drawObjTable() const override { return const_cast<InLaxHost *>(this); }
    IHDWProperties *properties() const override { return real.properties(); }
    const IHDWShape *shape() const override { return real.shape(); }

    // The calculation asks for none of these.
    IHDWElementDrawObj *findDrawObj(qint64) const override { return {}; }
    double elevationAt(const IHDWShape *, const znt::CVec2d &, Face, bool, bool, int) const override
    {
        return {};
    }
    qint64 id() const override { return {}; }
    Kind kind() const override { return {}; }
    qint64 elementType() const override { return {}; }
    IHDWModel *model() const override { return {}; }
    const IHDWObjectState *state() const override { return {}; }
    IHDWElement *element() const override { return {}; }
    qint64 ownerElementId() const override { return {}; }
    IHDWFloor *floor() const override { return {}; }
    IHDWElementDrawObj *reportObject() const override { return {}; }
    IHDWElementDrawObj *firstPart() const override { return {}; }
    IHDWElementDrawObj *nextPart() const override { return {}; }
    IHDWElementDrawObj *relatedDrawObj() const override { return {}; }

    DrawObj &real;
};

TEST_F(Scenes, TheSearchDownwardsEndsAtAFoundationThatLeadsNoDeeper)
{
    InLaxHost lax(*addAutoColumn(1));
    // The slab already reaches -900 when the search comes to the footing that ends at -500. That
    // footing leads no deeper, so the search must stop there and must not pick up the distant one,
    // whose bottom is at -5000.
    addSolid(Slab, {-900, 0});
    footing(-500, 0);
    footing(-5000, -4000, 2000, {50'000, 0});
    EXPECT_EQ(Thickness(&lax).calcFoundationThickness(), "A900"_qs);
}

// A body that is stacked twice shows in no value, so the private search is called directly. An
// explicit instantiation may name a private member.
using Bodies = std::vector<znt::CRefPtr<znt::CBody>>;
// Declared at namespace level so that the test can find it. The definition is a friend inside a
// class template, and the argument types do not lead name lookup there.
bool searchDownwards(const Thickness &thickness, Bodies &stack, znt::CBox3d box);

// Instantiating the template defines the friend function around the given member pointer. There
// may be only one instantiation, since a second would define the same function again.
template<auto Search>
struct SearchAccess
{
    friend bool searchDownwards(const Thickness &thickness, Bodies &stack, znt::CBox3d box)
    {
        return (thickness.*Search)(stack, box, {Footing});
    }
};
template struct SearchAccess<&Thickness::doFindFoundationModels>;

TEST_F(Scenes, TheSearchDownwardsStacksNoBodyTwice)
{
    const Thickness thickness(addAutoColumn(1));
    footing(-500, 0);
    const znt::CBox3d belowColumn{{-200, -200, -900}, {200, 200, -0.1}};

    Bodies stack;
    // The first call stacks the footing and reports a find. The second meets the same body, must
    // report nothing new and must leave the stack at one entry; a repeated find would keep a
    // search loop going.
    EXPECT_TRUE(searchDownwards(thickness, stack, belowColumn));
    EXPECT_FALSE(searchDownwards(thickness, stack, belowColumn));
    EXPECT_THAT(stack, SizeIs(1));
}

TEST_F(Scenes, SupportIsUnevenWhereTheTrueOutlineOverhangs)
{
    const auto round = [this] { reshapeColumn(KRSGeoCommon::createCircle(200, {})->GetLoop(0)); };
    const auto diamond = [this](double size) {
        // Turned by 45 degrees, the footing has corners far outside the round column, so a
        // comparison of bounding boxes would accept both sizes. What decides is half its side:
        // 200.5 contains the radius of 200, and 195 does not.
        project.rotate(*footing(-800, 0, size), znt::Pi / 4);
    };
    const znt::CLoop ell{{-200, -200}, {200, -200}, {200, 0}, {0, 0}, {0, 200}, {-200, 200}};
    const auto ellFooting = [&] {
        project.addSolid(floor(1), newElement(Footing), {}, ell, {-800, 0});
    };
    // YX marks a foot that is not carried evenly. Two footings that meet under the column's centre
    // carry it together if they end at one depth; with bottoms at -800 and -600 the deeper one
    // covers only half. An overhang of 0.005 on each side is already uneven.
    expectThicknesses({
        {"flush", [&] { footing(-800, 0, 400); }, "A800", 0},
        {"a little too small", [&] { footing(-800, 0, 399.99); }, "AYX800", 0},
        {"two halves",
         [&] {
             footing(-800, 0, 900, {450, 0}), footing(-800, 0, 900, {-450, 0});
         },
         "A800", 0},
        {"two depths",
         [&] {
             footing(-800, 0, 900, {450, 0}), footing(-600, 0, 900, {-450, 0});
         },
         "AYX800", 0},
        {"round, within", [&] { round(), diamond(401); }, "A800", 0},
        {"round, overhanging", [&] { round(), diamond(390); }, "AYX800", 0},
        {"L on an L", [&] { reshapeColumn(ell), ellFooting(); }, "A800", 0},
        {"L across an L", [&] { reshapeColumn(ell), project.mirror(*column), ellFooting(); },
         "AYX800", 0},
    });
}

TEST_F(Scenes, ThicknessOfBeamsUnderAColumn)
{
    const auto twoBeams = [this](double secondHeight) {
        // The beams lie side by side, meeting under the column's centre, with tops at 0 and 50. A
        // second height of 650 ends at -600 like the first beam and is even; 750 ends at -700 and
        // is not.
        beam(0, 600, {}, 150), beam(50, secondHeight, {}, -150);
    };
    // The band's top is capped at the column's top, so 3000 + 300 gives 3300 for a beam up to
    // 3200. The wall beside the column adds no depth but makes the support uneven. Where a beam
    // carries the foot, a slab around it is ignored. A beam from 100 to 700 does not carry the
    // foot: beside a slab it is left out (200 + 120), but on a footing that reaches it, it joins
    // the stack (700 + 120).
    expectThicknesses({
        {"wide enough", [&] { wideBeam(0, 600), beam(3000, 500); }, "A600", 0},
        {"too narrow", [&] { beam(0, 600); }, "AYX600", 0},
        {"two with one bottom", [&] { twoBeams(650); }, "A650", 50},
        {"two bottoms", [&] { twoBeams(750); }, "AYX750", 50},
        {"higher than the column", [&] { wideBeam(3200, 3500); }, "A3300", 3000},
        {"beside a wall",
         [&] {
             wideBeam(0, 600), addSolid(Wall, {0, 3000}, 200, {300, 0});
         },
         "AYX600", 0},
        // 1 in 10: its top is at 120 where it enters the column.
        {"sloping through its foot", [&] { beam(200, 600, 0); }, "AYX120", 120},
        {"sloping, touching an edge", [&] { beam(80, 600, -120); }, "AYX600", 80},
        {"sloping, beside one that carries it all", [&] { wideBeam(0, 520), beam(80, 600, -120); },
         "AYX600", 80},
        {"sloping through a level one's foot", [&] { wideBeam(100, 100), beam(200, 600, 0); },
         "AYX120", 120},
        {"within a slab",
         [&] {
             wideBeam(0, 600), addSolid(Slab, {-120, 200});
         },
         "A600", 0},
        {"beams that carry nothing",
         [&] {
             beam(700, 600), addSolid(Slab, {-120, 200});
         },
         "A320", 200},
        {"with a footing they stack", [&] { beam(700, 600), footing(-120, 200); }, "A820", 700},
    });
}

} // namespace
