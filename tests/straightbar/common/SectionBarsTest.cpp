/*
 * Tests how the bars of a column's section are placed, numbered and chosen as the bottom left one,
 * and which of them are high piles; two tests check small comparison helpers on their own. A test
 * builds a Section, adds a column for it and reads the bars back, with each() listing them by
 * their id in the section. Numbers run clockwise from 0 at the bottom left bar, and bars outside
 * the section's count follow after them. Turning or mirroring a column therefore renumbers it, so
 * the tests undo such a change or start with a fresh column.
 */
#include "tests/support/BuildingTest.h"

#include "embedded/model/PointSolidShape.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Notifications.h"
#include "straightbar/common/Numbers_p.h"

using namespace testing;

namespace {

TEST(Tolerances, CompareThreeWays)
{
    // A difference equal to the tolerance still counts as equal, as for 3 and 1 with 2. With a
    // tolerance of 0 a slack that grows with the values remains: 1e6 and 1e6 + 1e-7 are equal, 0
    // and 2e-12 are not. NaN gives -1 on either side, so swapping the arguments does not swap the
    // sign. Equal infinities give 0 although their difference is NaN.
    const std::tuple<double, double, double, int> cases[] = {
        {1.0005, 1, 0.001, 0},      {1.002, 1, 0.001, 1}, {1, 1.002, 0.001, -1}, {3, 1, 2, 0},
        {1e6, 1e6 + 1e-7, 0, 0},    {0, 2e-12, 0, -1},    {NAN, 1, 1, -1},       {1, NAN, 1, -1},
        {INFINITY, INFINITY, 1, 0}, {2, 2, NAN, 0},
    };
    for (const auto &[a, b, tolerance, expected] : cases)
        EXPECT_EQ(compareWithTolerance(a, b, tolerance), expected) << a << ' ' << b;
}

TEST(Notifications, AreToldApartByCodeAndTheLowBitsOfTheData)
{
    const auto data = [](quint64 value) { return reinterpret_cast<void *>(quintptr(value)); };
    // Code 5 is accepted with the flag unset and code 1 with it set; the opposite flags are
    // refused.
    EXPECT_TRUE(isRealAfterEdoAdd(5, data(0), false) && isRealAfterEdoAdd(1, data(9), true));
    EXPECT_FALSE(isRealAfterEdoAdd(1, data(0), false) || isRealAfterEdoAdd(5, data(0), true));
    // The low 32 bits of 0x100000008 are 8, so a bit set above them must not hide the lock change.
    EXPECT_TRUE(isEdoLockStateChanged(5, data(0x100000008)));
    EXPECT_FALSE(isEdoLockStateChanged(5, data(4)) || isEdoLockStateChanged(4, data(8)));
    EXPECT_TRUE(isEdoSelectedStateChanged(5, data(4)) && isEdoSelectedStateChanged(5, data(5)));
    // 6 contains the bit of 4 just as 5 does, yet it is refused, so testing that bit alone is not
    // enough.
    EXPECT_FALSE(isEdoSelectedStateChanged(5, data(6)));
}

using SectionBars = BuildingTest;

TEST_F(SectionBars, APointIsCentredMirroredTurnedAndPlacedInThatOrder)
{
    struct Case
    {
        int sectionType;
        bool mirrored;
        double angle;
        znt::CVec2d expected;
    };
    // The bar at (50, 20) loses the offset (10, 20) and gains the insertion point (1000, 0), so x
    // is 50 - 10 + 1000 = 1040. Type 3 also adds the centre of the profile's box, (200, 300). In
    // the last row (240, 300) is mirrored to (-240, 300), turned to (-300, -240) and moved to
    // (700, -240); turning before mirroring would end at (1300, 240).
    const Case cases[] = {
        {1, false, 0, {1040, 0}},
        {3, false, 0, {1240, 300}},
        {1, true, 0, {960, 0}},
        {3, true, znt::Pi / 2, {700, -240}},
    };
    DrawObj *column = addColumn(floor(1), barsAt({{50, 20}}));
    const auto profile = znt::makeRef<znt::CPolygon>(znt::CLoop{{0, 0}, {400, 0}, {400, 600}});
    for (const Case &c : cases) {
        column->properties()->setInt(PropertyKey::SectionTypeId, c.sectionType);
        project.model()->reshape(
            *column,
            embedded::PointSolidShape::make(
                {profile, {{0, 7000, 0}}, 3000, {10, 20}, {1000, 0}, c.angle, c.mirrored}));
        EXPECT_THAT(onlyBarOf(column)->insertPt(), IsAt(c.expected.x, c.expected.y));
        EXPECT_THAT(BarCommon::straightBarWorldInsertPoint(onlyBarOf(column)),
                    IsAt(c.expected.x, c.expected.y + 7000));
    }
}

TEST_F(SectionBars, AColumnThatIsNotPointPlacedGetsBarsWithoutAPlace)
{
    embedded::Element *element = project.addColumnElement("KZ"_qs, barsAt({{0, 0}, {9, 9}}));
    // The null shape gives no point to place bars from. They are still made and numbered, but
    // their insert point is not finite, so code that reads it has to test IsFinite() first.
    DrawObj *column = project.model()->addDrawObj(*element, floor(1), {nullptr});
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(0, 1));
    EXPECT_FALSE(barOf(column, 1)->insertPt().IsFinite());
    EXPECT_FALSE(KRSColumnCommon::sectionBarPointToModelInsertPoint({}, nullptr).IsFinite());
}

TEST_F(SectionBars, AreNumberedFromTheBottomLeftWhereverTheColumnIsTurned)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    // Ids run clockwise from the top left, so bar 7 stands bottom left and gets 0, bar 8 gets 1
    // and bar 1 gets 2.
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(2, 3, 4, 5, 6, 7, 0, 1));

    project.rotate(*column, znt::Pi / 2);
    // The quarter turn takes bar 1 from (-150, 150) to the bottom left, where the count now
    // starts.
    EXPECT_THAT(barOf(column, 1)->insertPt(), IsAt(-150, -150));
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    project.undo();

    project.mirror(*column);
    EXPECT_THAT(barOf(column, 5)->insertPt(), IsAt(-150, -150));
    // Mirroring reverses the run of the ids, but the numbers still go clockwise: bar 4, now middle
    // left, follows bar 5 with 1.
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(4, 3, 2, 1, 0, 7, 6, 5));
}

TEST_F(SectionBars, AreCountedWithoutGapsWhenTheSectionLosesBars)
{
    enum Placement { AsPlaced, Turned, Mirrored };
    struct Case
    {
        Section section;
        std::vector<int> lostIds;
        Placement placement;
        std::vector<int> expected;
    };
    // The ring of four keeps its top left, bottom right and bottom left bars; the ring of eight its
    // top left, top right, middle right, middle bottom and bottom left ones.
    const Section four = Section::rectangular(400, 400, 2, 25);
    // Expected numbers stand in the order of the remaining ids. In the last row these are 1, 3, 4,
    // 6 and 7. Mirroring puts the gap of bar 5 at the bottom left, so bar 6 in the middle of the
    // bottom row becomes 0, followed clockwise by 4, 3, 1 and 7.
    const Case cases[] = {
        {four, {2}, AsPlaced, {1, 2, 0}},
        {four, {2}, Turned, {0, 1, 2}},
        {four, {2}, Mirrored, {1, 0, 2}},
        {eightBars(), {2, 5, 8}, AsPlaced, {1, 2, 3, 4, 0}},
        {eightBars(), {2, 5, 8}, Mirrored, {3, 2, 1, 0, 4}},
    };
    for (const Case &c : cases) {
        DrawObj *column = addColumn(floor(1), c.section);
        Section fewer = c.section;
        for (const int id : c.lostIds) {
            fewer.pointBars.erase(std::find_if(fewer.pointBars.begin(), fewer.pointBars.end(),
                                               [id](const PointBar &bar) { return bar.id == id; }));
        }
        // The column already has bars for the full section, so this exercises the update of
        // existing bars and not just a first build.
        project.setSection(*column->element(), fewer);
        if (c.placement == Turned)
            project.rotate(*column, znt::Pi / 2);
        else if (c.placement == Mirrored)
            project.mirror(*column);
        EXPECT_EQ(each(column, &Bar::postionNo), c.expected) << "row " << &c - cases;
    }
}

TEST_F(SectionBars, GoByTheSectionsCountWhateverOrderTheEditorListsThePointBarsIn)
{
    const auto numbersById = [](const DrawObj *column) {
        std::map<int, int> numbers;
        for (const Bar *bar : barsOf(column))
            numbers[bar->SBEBarId()] = bar->postionNo();
        return numbers;
    };
    // The ring of eight, whole and without its top right, middle right and middle bottom bars.
    Section fewer = eightBars();
    for (const int id : {2, 5, 8}) {
        fewer.pointBars.erase(std::find_if(fewer.pointBars.begin(), fewer.pointBars.end(),
                                           [id](const PointBar &bar) { return bar.id == id; }));
    }
    for (const Section &listed : {eightBars(), fewer}) {
        // The copied point bars keep their id and posIndex; just their places in the list change.
        Section shuffled = listed;
        std::reverse(shuffled.pointBars.begin(), shuffled.pointBars.end());
        std::rotate(shuffled.pointBars.begin(), shuffled.pointBars.begin() + 2,
                    shuffled.pointBars.end());
        EXPECT_EQ(numbersById(addColumn(floor(1), shuffled, {2000, 0})),
                  numbersById(addColumn(floor(1), listed)))
            << listed.pointBars.size() << " bars";
    }
}

TEST_F(SectionBars, ABottomLeftBarOutsideTheSectionsCountLeavesTheCountStartingAtZero)
{
    // Bottom left, top right, top left and bottom right; the first two have no place in the count.
    Section section = barsAt({{-150, -150}, {150, 150}, {-150, 150}, {150, -150}});
    // -1 puts a bar outside the count. The top left and bottom right bars take 0 and 1, then the
    // others follow from the top down: top right 2, bottom left 3.
    const int indexes[] = {-1, -1, 0, 1};
    for (std::size_t i = 0; i < std::size(indexes); ++i)
        section.pointBars[i].posIndex = indexes[i];
    EXPECT_THAT(each(addColumn(floor(1), section), &Bar::postionNo), ElementsAre(3, 2, 0, 1));
}

TEST_F(SectionBars, TheBottomLeftBarIsTheFirstListedOfThoseWithinAMillimetreOfIt)
{
    // Beside a corner bar at (-150, -150) another one, and a third far off at the top right.
    const std::pair<znt::CVec2d, int> cases[] = {
        {{-150.5, -150}, 1}, // at one place
        {{-151.5, -150}, 2}, // further left in the row
        {{-100, -150.5}, 1}, // in the row, to the right
        {{100, -151.5}, 2},  // in a lower row, however far to the right
    };
    // The row is settled before the left end: 1.5 lower wins even at x = 100, while 0.5 lower is
    // the same row and leaves the choice to x.
    for (const auto &[second, expectedId] : cases) {
        const DrawObj *column = addColumn(floor(1), barsAt({{-150, -150}, second, {150, 150}}));
        const Bar *first = BarCommon::findBottomLeftColumnStraightBar(barsOf(column));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->SBEBarId(), expectedId) << second.x << ", " << second.y;
    }
}

TEST_F(SectionBars, ABarWhosePointBarIsGoneKeepsItsNumberAndIsNotCounted)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    barOf(column, 3)->setSBEBarId(99);
    PVLSBEAppService editor;
    KRSColumnCommon::reCalcColumnStraightBarPostionNo(column,
                                                      loadSection(editor, column->element()));
    // Bar 99 comes last and keeps its 4. The other seven are counted 0 to 6 without it, so bar 4
    // drops from 5 to 4 and the two share a number.
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(2, 3, 4, 5, 6, 0, 1, 4));
}

TEST_F(SectionBars, ExtraBarsFollowInReadingOrder)
{
    Section section =
        barsAt({{-150, -150}, {-100, 98}, {100, 100.8}, {0, 100}, {50, 120}, {150, 150}});
    for (std::size_t i = 1; i <= 4; ++i)
        section.pointBars[i].posIndex = -5;
    section.pointBars[5].posIndex = 1;
    DrawObj *column = addColumn(floor(1), section);
    // Bar 6 has 1 in the count, so the extras go on from 2: bar 5 at height 120, then bars 4 and
    // 3, whose 100 and 100.8 make one row read from the left, then bar 2, whose 98 is a row of its
    // own.
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(0, 5, 4, 3, 2, 1));
    PVLSBEAppService editor;
    const PVLSBESectionBarEO *loaded = loadSection(editor, column->element());
    KRSColumnCommon::reCalcColumnStraightBarPostionNo(column, loaded);
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(0, 5, 4, 3, 2, 1))
        << "the renumbering of the whole section also numbers them";

    // Without its point bar a bar keeps its number and is not counted.
    KRSColumnCommon::reCalcColumnInterStraightBarPostionNo(
        column, [&](int id) { return id >= 5 ? nullptr : pointBarById(loaded, id); });
    // Bars 5 and 6 keep 2 and 1. Bar 1 alone is counted, so the other extras start at 1: bar 4
    // gets 1, bar 3 gets 2 and bar 2 gets 3.
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(0, 3, 2, 1, 2, 1));
}

TEST_F(SectionBars, ExtraBarsThatNoOrderFitsStillGetDistinctNumbers)
{
    Section section = barsAt({{-150, -150}});
    // Heights are multiples of 0.6, so 0 and 0.6 share a row, as do 0.6 and 1.2, but 0 and 1.2 do
    // not. A comparison built on that is no strict weak ordering, and giving it to std::sort would
    // be undefined behaviour.
    for (int i = 1; i <= 100; ++i)
        section.pointBars.push_back({i + 1, znt::CVec2d{i * 37 % 11 * 0.7, i * 53 % 13 * 0.6}, 12});
    const auto numbers = each(addColumn(floor(1), section), &Bar::postionNo);
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), AllOf(SizeIs(101), Each(Le(100))));
}

TEST_F(SectionBars, CornerAndSideBarsMayBeBottomLeftAnywhereOthersOnlyOnTheOuterRing)
{
    struct Case
    {
        double distance;
        bool isOuterLine;
        int farLeftType;
        int expectedId;
    };
    // A corner bar and another kind of bar, both the distance above the only side line, and far
    // to the left of it a third bar, of no kind or a side bar.
    const Case cases[] = {
        {12.5, true, -1, 2},
        {12.6, true, -1, 1},
        {0, false, -1, 1},
        {0, false, NXBSBEPointBarEO::SideBar, 3},
    };
    for (const Case &c : cases) {
        // The third bar is furthest left and at least as low as the others, so it would win
        // whenever it were a candidate. The OtherBar at -100 counts up to 12.5 from an outer line;
        // at 12.6 it drops out and the corner bar is left.
        Section section = barsAt({{0, -150 + c.distance}, {-100, -150 + c.distance}, {-500, -150}});
        section.pointBars[1].bizType = NXBSBEPointBarEO::OtherBar;
        section.pointBars[2].bizType = c.farLeftType;
        section.sideLines = {{znt::CLine2d({150, -150}, {-150, -150}), c.isOuterLine}};
        const Bar *first =
            BarCommon::findBottomLeftColumnStraightBar(barsOf(addColumn(floor(1), section)));
        EXPECT_EQ(first->SBEBarId(), c.expectedId) << "row " << &c - cases;
    }
}

TEST_F(SectionBars, AllPilesFlipUntilTheBottomLeftIsWhatTheColumnAsksFor)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    EXPECT_THAT(each(column, &Bar::isHighPile), ElementsAre(0, 1, 0, 1, 0, 1, 0, 1));
    EXPECT_FALSE(KRSColumnCommon::isColumnLeftBottomIsHighPile(column));

    barOf(column, 7)->setPostionNo(99);
    EXPECT_FALSE(KRSColumnCommon::isColumnLeftBottomIsHighPile(column)) << "found by geometry";

    // 1 asks for a high bottom left pile and 2 for a low one. All bars flip together, so
    // neighbours keep alternating.
    column->properties()->setInt(PropertyKey::BottomAndLeftPileState, 1);
    EXPECT_THAT(each(column, &Bar::isHighPile), ElementsAre(1, 0, 1, 0, 1, 0, 1, 0));
    EXPECT_TRUE(KRSColumnCommon::isColumnLeftBottomIsHighPile(column));
    column->properties()->setInt(PropertyKey::BottomAndLeftPileState, 2);
    EXPECT_FALSE(barOf(column, 7)->isHighPile());

    EXPECT_TRUE(KRSColumnCommon::isColumnLeftBottomIsHighPile(addColumn(floor(2), barsAt({}))));
    Section inner = barsAt({{0, 0}});
    inner.pointBars[0].bizType = NXBSBEPointBarEO::OtherBar;
    inner.pointBars[0].posIndex = 3;
    // The only bar is low, so the answer expected below is the default and not read from that bar.
    inner.pointBars[0].pileState = NXBSBEPointBarEO::LowPile;
    EXPECT_TRUE(KRSColumnCommon::isColumnLeftBottomIsHighPile(addColumn(floor(3), inner)))
        << "no bar is numbered 0 or stands bottom left";
}

} // namespace
