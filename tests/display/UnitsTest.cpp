/*
 * Checks which marks the display units show on which floors, and how they colour, style and shape
 * them. The first fixture stacks four linked columns carrying many marks and switches items,
 * floors and the current floor to see where figures appear. The other tests start from an empty
 * project, add just the units they need, and read back colours, state words and vertices, mostly
 * through the viewer and sometimes from a unit directly. Several depend on the order of steps,
 * since figures and renderables are kept from one refresh to the next. The last test checks the
 * lightness shift on plain numbers.
 */
#include "tests/display/DisplayTest.h"

#include "display/Colors.h"
#include "display/units/BarMarkUnits.h"
#include "display/units/GeometryUnits.h"
#include "display/units/KRSColumnDisplayUnit.h"
#include "display/units/KRSColumnStraightBarDisplayUnit.h"

#include <QScopedValueRollback>

using namespace testing;
using Case = HDWAcceptStreamCase;
using Type = HDWDisplayType;

namespace {

// The figure must hold line geometry, since std::get throws for another alternative. The result
// refers to the renderable itself, not to the figure, so it may be used after a temporary list of
// figures is gone.
const znt::CPrimitiveRenderable &linesOf(const embedded::Figure &figure)
{
    return *std::get<const znt::CPrimitiveRenderable *>(figure.content);
}

// The tolerance lets expected coordinates be written with two decimals, such as 101.77 for 100 +
// 2.5 / √2. The height has to be 0 as well.
MATCHER_P2(IsVertex, x, y, "")
{
    return (arg - znt::CVec3f{float(x), float(y), 0}).Length() < 1e-2;
}

/// The embedded host takes three parts of the tint and one of the own colour.
constexpr int LightBlueOnGreen = 0xBFBD5D;
// Against green, white adds a quarter of 255 to the two outer bytes: 0xBF becomes 0xFF and 0x5D
// becomes 0x9D. The middle byte is full in both own colours, so 0xBD stays.
constexpr int LightBlueOnWhite = 0xFFBD9D;
constexpr int BlueOnWhite = 0xFF8549;
// Red is the low byte: (3 * 255 + 255) / 4 is 255, while the other two get 255 / 4, cut to 63 or
// 0x3F.
constexpr int RedOnWhite = 0x3F3FFF;

/// A column on each of the four floors, with every mark that there is; floor 2 is the current one.
class Visibility : public DisplayTest
{
protected:
    // Links each bar to the one on the floor below as the columns are made, so floor 4 has no
    // connection upwards. Floors 1 and 3 get high piles, floors 2 and 4 do not.
    Visibility()
    {
        for (int number = 1; number <= 4; ++number) {
            DrawObj *column = addColumn(floor(number), barOfDiameter(20 + number));
            Bar *bar = onlyBarOf(column);
            if (!columns.empty())
                link(onlyBarOf(columns.back()), bar);
            columns.push_back(column);
        }
        for (DrawObj *column : columns) {
            Bar *bar = onlyBarOf(column);
            bar->setIsHighPile(column == columns[0] || column == columns[2]);
            bar->setHasDowelBar(true);
            bar->setHasTopBend(true);
            bar->setHasDowelBarAnchor(true);
            calculate(bar, {{0, 3000}});
            for (const wchar_t *name :
                 {L"CodeNumber", L"CalcClassification", L"ColumnHoopClassification"})
                column->properties()->setString(name, "x"_qs);
            column->properties()->setBool(L"IsPileStateCopy", true);
            project.model()->setLocked(*column, true);
        }
        project.setCurrentFloor(floor(2));
        sample::addDisplayUnits(viewer);
    }

    /// The floors on which more than the concrete shows.
    std::vector<int> markedFloors() const
    {
        std::vector<int> floors;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The concrete is a single figure, so a second one must be a mark. A column that is
            // not drawn has none and is left out too.
            if (figuresOf(columns[i]).size() > 1)
                floors.push_back(int(i) + 1);
        }
        return floors;
    }

    std::vector<DrawObj *> columns;
};

TEST_F(Visibility, EachItemFollowsItsFloorRule)
{
    // Together the first four rows cover 2000 to 2017 without a gap; 1999 and 2018 lie just
    // outside and must show nothing. The floors are those expected when all four are shown and
    // floor 2 is current.
    const std::pair<std::vector<qint64>, std::vector<int>> rules[] = {
        {{2000, 2008, 2009, 2010, 2011, 2012, 2013, 2014}, {1, 2, 3, 4}},
        {{2002, 2003, 2004, 2005, 2006, 2007, 2015, 2016}, {2}},
        {{2001}, {1, 2}},
        {{2017}, {1, 2, 3}},
        {{1999, 2018}, {}},
    };
    for (const auto &[items, floors] : rules) {
        for (const qint64 item : items) {
            show({item}, {1, 2, 3, 4});
            EXPECT_EQ(markedFloors(), floors) << item;
            // Leaving out the floors is not the same as listing floor 2: item 2001 still marks
            // floor 2 here, but shows nothing in the next test when the list is {2}.
            show({item});
            EXPECT_EQ(markedFloors(), floors.empty() ? floors : std::vector{2}) << item;
        }
    }
}

// A connection is drawn with the lower of its two columns, and one of them must be on the current
// floor. With floor 2 current and {1, 3, 4} shown, 1-2 and 2-3 each lack an end, and 3-4 does not
// touch floor 2, so none is left. Position numbers need only their own floor shown, and it must be
// the current one or next to it, which gives {1, 3}.
TEST_F(Visibility, ConnectionsShowOnlyWhereBothTheirFloorsDo)
{
    const struct
    {
        int current;
        std::vector<int> shown, connections, positionNumbers;
    } cases[] = {
        {2, {2, 3}, {2}, {2, 3}},   {2, {1, 2}, {1}, {1, 2}},    {2, {2}, {}, {2}},
        {2, {1, 3, 4}, {}, {1, 3}}, {1, {1, 2, 3}, {1}, {1, 2}}, {4, {2, 3, 4}, {3}, {3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(PrintToString(c.shown));
        project.setCurrentFloor(floor(c.current));
        show({2001}, c.shown);
        EXPECT_EQ(markedFloors(), c.connections);
        show({2017}, c.shown);
        EXPECT_EQ(markedFloors(), c.positionNumbers);
    }
}

TEST_F(Visibility, UnitsAnswerForTheCurrentFloorAlsoWhenItIsNotShown)
{
    // The viewer draws no floor that it does not show, so the units are asked directly.
    const auto options = Option::WhenPlain | Option::WhenHighlighted;
    const HDWDisplayUnit *units[] = {&addUnit<KRSColumnStraightBarConnectDisplayUnit>(options),
                                     &addUnit<KRSColumnStraightBarPostionNoDisplayUnit>(),
                                     &addUnit<KRSColumnStraightBarDowelDisplayUnit>(options)};
    // Floor 2 is current but hidden. The connections lose an end and the position numbers skip it,
    // while the dowel unit looks at the current floor alone and still answers yes.
    const std::vector<int> visibleOn[] = {{}, {1, 3}, {2}};
    show({2001, 2002, 2017}, {1, 3, 4});
    for (std::size_t u = 0; u < std::size(units); ++u) {
        std::vector<int> floors;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (units[u]->isVisible(columns[i], Type::Plan))
                floors.push_back(int(i) + 1);
        }
        EXPECT_EQ(floors, visibleOn[u]) << "unit " << u;
    }
}

// Even with the items of the full view and all floors shown, a wireframe leaves one figure per
// column.
TEST_F(Visibility, OnlyTheConcreteShowsOutsideThePlan)
{
    show(sample::fullView().items, {1, 2, 3, 4}, Type::Wireframe);
    for (const DrawObj *column : columns)
        EXPECT_THAT(figuresOf(column), SizeIs(1));
}

using Units = DisplayTest;

// The unit with only TwoSided never draws, as it asks for neither the plain nor the highlighted
// state; that is why one colour is expected each time. Highlighting the column swaps the outline
// for the top bend. Selecting just the bar leaves the column plain, so the outline stays and is
// merely tinted.
TEST_F(Units, OptionsTieGeometryToTheColumnsHighlightButNotToTheBars)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    onlyBarOf(column)->setHasTopBend(true);
    addUnit<KRSColumnStraightBarDisplayUnit>(Option::WhenPlain);
    addUnit<KRSColumnStraightBarDisplayUnit>(Option::TwoSided);
    addUnit<KRSColumnStraightBarTopBendDisplayUnit>(Option::WhenHighlighted);
    EXPECT_THAT(colorsOf(column), ElementsAre(0x00FF00));

    // Selection and highlighting are separate switches of the model, and either must have the same
    // effect and be fully reversible.
    for (const auto set : {&embedded::Model::setSelected, &embedded::Model::setHighlighted}) {
        (project.model()->*set)(*column, true);
        EXPECT_THAT(colorsOf(column), ElementsAre(BlueOnWhite));
        (project.model()->*set)(*column, false);
        EXPECT_THAT(colorsOf(column), ElementsAre(0x00FF00));
    }

    store().selSet()->selectBar(onlyBarOf(column));
    store().selSet()->endUpdate();
    EXPECT_THAT(colorsOf(column), ElementsAre(LightBlueOnGreen));
}

TEST_F(Units, OutlinesPackTheirStateFromTheOptionsAndTheSelection)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    Bar *bar = onlyBarOf(column);
    bar->setIsHighPile(true);
    const HDWDisplayUnitOptions options[] = {
        Option::WhenPlain, Option::WhenPlain | Option::NoDepthTest | Option::TwoSided,
        Option::WhenPlain | Option::NoEnvironmentLight | Option::Overlay};
    for (const HDWDisplayUnitOptions each : options)
        addUnit<KRSColumnStraightBarDisplayUnit>(each);
    // Gathers one row per figure, in the order in which the units were added. The colour word is
    // the colour followed by a byte for the opacity: 0x00FF0064 is 0x00FF00 at 100, and 0x4B is
    // 75.
    const auto words = [&] {
        std::vector<std::tuple<quint32, int, quint32, int>> all;
        for (const embedded::Figure &figure : figuresOf(column)) {
            all.emplace_back(figure.state.colorWord, figure.state.polygonOffset,
                             figure.state.flagWord, figure.priority);
        }
        return all;
    };

    // The host's offset is 4; its priority is 10000, and 0 for an overlay, which shows by 75 %.
    EXPECT_THAT(words(), ElementsAre(FieldsAre(0x00FF0064U, 4, 0x03000400U, 10000),
                                     FieldsAre(0x00FF0064U, 4, 0x0A000400U, 10000),
                                     FieldsAre(0x00FF004BU, 3, 0x01000400U, 0)));

    const znt::CPrimitiveRenderable *circle = &linesOf(figuresOf(column).front());
    // Selecting the bar changes the colour, lowers each offset by 1 and brings the priority down
    // to 7500, or to -5000 for the overlay. The flag word changes for the overlay only.
    store().selSet()->selectBar(bar);
    store().selSet()->endUpdate();
    EXPECT_THAT(words(), ElementsAre(FieldsAre(0xBFBD5D64U, 3, 0x03000400U, 7500),
                                     FieldsAre(0xBFBD5D64U, 3, 0x0A000400U, 7500),
                                     FieldsAre(0xBFBD5D4BU, 2, 0x05000400U, -5000)));
    EXPECT_EQ(&linesOf(figuresOf(column).front()), circle) << "restyled, not built again";
}

TEST_F(Units, OutlinesLeadBackToTheirBarsAndOutliveThemUntilRebuilt)
{
    DrawObj *column = addColumn(floor(1), barsAt({{100, 50}, {-100, 50}}));
    HDWDisplayUnitCustom &unit = addUnit<KRSColumnStraightBarDisplayUnit>(AlwaysShown);
    const auto node = unit.createNode(column, Type::Plan);
    // Works on one node throughout, so what a refresh leaves untouched is still there at the next.
    const auto refreshed = [&](HDWAcceptStreamCases cases, Type type) {
        char *stream = nullptr;
        unit.refreshNode(node.get(), column, type, stream, cases);
        return embedded::figuresOf({node.get()});
    };

    refreshed(Case::Build, Type::Plan);
    // A second build must replace the outlines of the first; if it appended them, there would be
    // four.
    const Figures circles = refreshed(Case::Build | Case::State, Type::Plan);
    ASSERT_THAT(circles, SizeIs(2));
    EXPECT_EQ(
        HDWDrawObjHitConfig::instance()->getOrigID(circles[1].tag, HDWDrawObjHitConfig::Kind(8)),
        barOf(column, 2)->id());
    // The first bar is at (100, 50) and its circle has radius 10. Three points are enough, as the
    // number of segments is left open.
    EXPECT_THAT(
        linesOf(circles[0]).Polylines(),
        ElementsAre(IsSupersetOf({IsVertex(110, 50), IsVertex(100, 60), IsVertex(90, 50)})));

    barOf(column, 1)->erase();
    // A state refresh creates and removes nothing. The outline of the erased bar stays with its
    // old colour, while the other takes the shifted green of the shaded view. Only the build that
    // follows drops the orphan.
    const Figures shaded = refreshed(Case::State, Type::Shaded);
    ASSERT_THAT(shaded, SizeIs(2));
    EXPECT_EQ(shaded[0].state.color(), 0x00FF00);
    EXPECT_EQ(shaded[1].state.color(), 0x33FF33);
    EXPECT_THAT(refreshed(Case::Build, Type::Plan), SizeIs(1));
}

TEST_F(Units, GeometryShowsConnectionsDowelsAndTopBendsOnTheBarsThatHaveThem)
{
    // Each of the first three bars gets one feature, and the fourth gets none and must add no
    // figure.
    DrawObj *column = addColumn(floor(1), barsAt({{0, 0}, {100, 0}, {-100, 0}, {0, 100}}));
    link(barOf(column, 1), onlyBarOf(addColumn(floor(2), barsAt({{0, 40}}))));
    barOf(column, 2)->setHasDowelBar(true);
    barOf(column, 3)->setHasTopBend(true);
    addUnit<KRSColumnStraightBarConnectDisplayUnit>();
    addUnit<KRSColumnStraightBarDowelDisplayUnit>();
    addUnit<KRSColumnStraightBarTopBendDisplayUnit>();

    const Figures figures = figuresOf(column);
    ASSERT_THAT(figures, SizeIs(3));
    // The connection is a closed strip of width 5 from the bar at (0, 0) to its partner at (0,
    // 40), so the first vertex comes again at the end.
    EXPECT_THAT(linesOf(figures[0]).Polylines(),
                ElementsAre(ElementsAre(IsVertex(2.5, 0), IsVertex(2.5, 40), IsVertex(-2.5, 40),
                                        IsVertex(-2.5, 0), IsVertex(2.5, 0))));
    // Three strokes start 5 below the bar's centre: two diagonals of length 2.5, hence the 1.77
    // along each axis, and a straight one of length 5.
    EXPECT_THAT(linesOf(figures[1]).Polylines(),
                ElementsAre(ElementsAre(IsVertex(100, -5), IsVertex(101.77, -6.77)),
                            ElementsAre(IsVertex(100, -5), IsVertex(98.23, -6.77)),
                            ElementsAre(IsVertex(100, -5), IsVertex(100, -10))));
    // Two strokes of length 5 cross at (-100, 7.5), above the bar's centre.
    EXPECT_THAT(linesOf(figures[2]).Polylines(),
                ElementsAre(ElementsAre(IsVertex(-98.23, 5.73), IsVertex(-101.77, 9.27)),
                            ElementsAre(IsVertex(-101.77, 5.73), IsVertex(-98.23, 9.27))));
    for (const embedded::Figure &figure : figures)
        EXPECT_THAT(std::tuple(figure.state.lineWidth(), figure.tag), FieldsAre(2, 0));
}

TEST_F(Units, GeometryIsTintedByHighlightAndWarningAndShiftedOutsideThePlan)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    onlyBarOf(column)->setHasDowelBar(true);
    HDWDisplayUnit &unit = addUnit<KRSColumnStraightBarDowelDisplayUnit>();
    addUnit<KRSColumnStraightBarDowelDisplayUnit>(AlwaysShown | Option::Overlay);
    EXPECT_THAT(colorsOf(column), ElementsAre(0xFFFFFF, 0xFFFFFF));

    project.model()->setLocked(*column, true);
    EXPECT_THAT(colorsOf(column), ElementsAre(RedOnWhite, RedOnWhite));
    // The colour is asked for the item that itemIndex names, so it is set before each direct call.
    // Print drops the red warning and shifts the white to 0x666666.
    unit.itemIndex = 0;
    EXPECT_EQ(unit.getColor(column, Type::Print), 0x666666);

    store().selSet()->selectBar(onlyBarOf(column));
    store().selSet()->endUpdate();
    // The column is still locked, so the highlight takes precedence over the warning. It is also
    // kept unshifted in print, as the last check shows.
    EXPECT_THAT(colorsOf(column), ElementsAre(BlueOnWhite, LightBlueOnWhite));
    unit.itemIndex = 0;
    EXPECT_EQ(unit.getColor(column, Type::Print), BlueOnWhite);
}

TEST_F(Units, AGeometryItemWithoutABarIsNeutralAndClearedOnlyByABuild)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    onlyBarOf(column)->setHasDowelBar(true);
    HDWGeometryDisplayUnit &unit = addUnit<KRSColumnStraightBarDowelDisplayUnit>();
    znt::CMultiIndexRenderable lines(false);
    // The same renderable passes through all the calls, so their order matters: a state pass
    // leaves it empty, a build fills it, a state pass for the item without a bar keeps the lines,
    // and a build for that item clears them. Each call is also made without a renderable, which
    // the unit has to bear.
    const auto isEmptyAfter = [&](int item, Case streamCase) {
        char *stream = nullptr;
        unit.itemIndex = item;
        unit.acceptStream(nullptr, stream, column, Type::Plan, streamCase);
        unit.acceptStream(&lines, stream, column, Type::Plan, streamCase);
        return lines.IsEmpty();
    };

    EXPECT_TRUE(isEmptyAfter(0, Case::State));
    EXPECT_FALSE(isEmptyAfter(0, Case::Build));
    EXPECT_FALSE(isEmptyAfter(1, Case::State));
    EXPECT_TRUE(isEmptyAfter(1, Case::Build));
    // The index is still 1, and the column has a single bar, so there is no bar to take a colour
    // or width from.
    EXPECT_EQ(unit.getColor(column, Type::Plan), 0x808080);
    EXPECT_EQ(unit.getLineWidth(column, Type::Plan), 0);
}

TEST_F(Units, TheConcreteTakesTheFirstFillColorThatIsSet)
{
    const embedded::ShapePtr shape = addColumn(floor(2), eightBars())->ownShape();
    // Two shapes give two linked parts. Moving the second to another element makes four distinct
    // places where its colour can be set.
    DrawObj *first = project.model()->addDrawObj(*project.addColumnElement("A"_qs, eightBars()),
                                                 floor(1), {shape, shape});
    DrawObj *column = first->nextPart();
    project.model()->moveToElement(*column, *project.addColumnElement("B"_qs, eightBars()));
    addUnit<KRSColumnDisplayUnit>();
    EXPECT_THAT(colorsOf(column), ElementsAre(0x808080));

    int color = 0;
    // The sources run from weakest to strongest, and each new colour has to win over those set
    // before: the column's own value 4 beats 3 from its element, which beats 2 and 1 from the
    // first part and its element.
    for (const IHDWEObject *source :
         std::initializer_list<IHDWEObject *>{first->element(), first, column->element(), column}) {
        source->properties()->setInt(L"FillColor", ++color);
        EXPECT_THAT(colorsOf(column), ElementsAre(color));
    }
    column->properties()->setString(L"FillColor", QString());
    EXPECT_THAT(colorsOf(column), ElementsAre(3)) << "a null value is passed over";
}

TEST_F(Units, ColumnsButNotTieColumnsTakeTheColorOfANeighbouringFloor)
{
    std::vector<DrawObj *> columns;
    for (int number = 1; number <= 4; ++number)
        columns.push_back(addColumn(floor(number), barOfDiameter(25)));
    // This one shares floor 1 with the first column, yet keeps the grey concrete and gets no bar
    // outline, so its element type decides and not its floor.
    columns.push_back(project.model()->addDrawObj(*project.model()->addElement(26, "GZ"_qs),
                                                  floor(1), {columns[0]->ownShape()}));
    addUnit<KRSColumnDisplayUnit>();
    addUnit<KRSColumnStraightBarDisplayUnit>(AlwaysShown);
    show({2000}, {1, 2, 3, 4});
    project.setCurrentFloor(floor(2));

    // With floor 2 current, floors 1 and 3 each have a colour of their own that covers both
    // concrete and outline. Floor 4 is not adjacent and keeps the usual pair, like the current
    // floor.
    EXPECT_THAT(colorsOf(columns[0]), ElementsAre(0x3ACBFA, 0x3ACBFA));
    EXPECT_THAT(colorsOf(columns[1]), ElementsAre(0x808080, 0x00FF00));
    EXPECT_THAT(colorsOf(columns[2]), ElementsAre(0x6B6FFB, 0x6B6FFB));
    EXPECT_THAT(colorsOf(columns[3]), ElementsAre(0x808080, 0x00FF00));
    EXPECT_THAT(colorsOf(columns[4]), ElementsAre(0x808080));
}

TEST_F(Units, TheConcreteIsShiftedHighlightedOrFixedAsTheOptionsSay)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    column->properties()->setInt(L"FillColor", 0xFFFFFF);
    auto &unit = addUnit<KRSColumnDisplayUnit>();
    unit.fixedColor = 0x123456;
    const struct
    {
        HDWDisplayUnitOptions options;
        Type type;
        bool isSelected, isInBarLineDisplay;
        int color;
    } cases[] = {
        {{}, Type::Plan, false, true, 0xFFFFFF},
        {{}, Type::Shaded, false, false, 0x666666},
        {{}, Type::Print, false, false, 0xFFFFFF},
        {Option::NoLightnessShift, Type::Shaded, false, false, 0xFFFFFF},
        {{}, Type::Shaded, true, false, BlueOnWhite},
        {Option::Overlay, Type::Plan, true, false, LightBlueOnWhite},
        {Option::FixedColor, Type::Shaded, true, false, 0x123456},
        {Option::FixedColor, Type::Plan, false, true, 0x123456},
        {Option::FixedColor, Type::Plan, true, true, 0xFFFFFF},
    };
    for (const auto &c : cases) {
        // The flag is global, so it is put back after each row and cannot leak into the next one
        // or into other tests.
        const QScopedValueRollback barLines(PVLBarLine3dDisplayAssistant::g_bBarLine3d,
                                            c.isInBarLineDisplay);
        unit.options = c.options;
        project.model()->setSelected(*column, c.isSelected);
        // No items are asked for, and the concrete is still drawn.
        show({}, {}, c.type);
        EXPECT_THAT(colorsOf(column), ElementsAre(c.color)) << "row " << &c - cases;
    }
}

TEST_F(Units, TheHostDarkensALeaningColumnUnlessItsColorIsFixed)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    // The axes are orthonormal, as 0.6² + 0.8² = 1, and tilt the column by about 37 degrees. The
    // darkening halves the grey from 0x80 to 0x40 in each channel.
    const znt::CCoord3d leaning{{}, {0.8, 0, -0.6}, {0, 1, 0}, {0.6, 0, 0.8}};
    project.model()->reshape(*column, column->ownShape()->withFrame(leaning));
    addUnit<KRSColumnDisplayUnit>();
    addUnit<KRSColumnDisplayUnit>(nullptr, AlwaysShown | Option::FixedColor);
    EXPECT_THAT(colorsOf(column), ElementsAre(0x404040, 0x808080));
}

TEST(Colors, TheLightnessShiftKeepsHueAndAlpha)
{
    // The rows fit a lightness of 0.3 + 0.6 L up to one half and 0.4 L above it, so dark colours
    // get lighter and light ones darker. Black goes to 0.3, or 0x4D, and white to 0.4, or 0x66.
    // Pure green lies exactly at one half and rises to 0.6, while 0x808080 is just above and falls
    // to 0.2.
    const std::pair<quint32, quint32> cases[] = {
        {0xFFFFFF, 0x666666},     {0x000000, 0x4D4D4D}, {0x808080, 0x333333}, {0x00FF00, 0x33FF33},
        {0xFF00FF00, 0xFF33FF33}, {0x000080, 0x0000E6}, {0x800080, 0xE600E6}, {0x804000, 0xE67300},
        {0x005335, 0x00CB82},     {0x03B286, 0x0BFBBF}, {0xFFFFFF, 0x666666},
    };
    for (const auto &[color, shifted] : cases)
        EXPECT_EQ(quint32(shiftColorLightness(int(color))), shifted) << std::hex << color;
}

} // namespace
