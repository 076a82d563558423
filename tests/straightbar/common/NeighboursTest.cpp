/*
 * Checks how columns and bars find their neighbours on the floors below and above, and what is
 * concluded from the joints between them. The first tests search by position, starting from
 * columns whose elevations, ends and piles are varied. The LinkedBars tests start from links
 * already set and ask for diameters, modes and states. The last ones sum up the ends of a column's
 * bars and compare whole columns by outline or bar positions.
 */
#include "tests/support/BuildingTest.h"

#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnBars_p.h"

using namespace testing;

namespace {

using Neighbours = BuildingTest;

// The gap is measured from the lower column's top to the upper one's bottom at 3000, and an
// overlap counts like an opening: 2 either way still meets, 2.01 does not. In plan the upper
// column is found although it stands 390 aside, while the third column, 410 from it, is not.
TEST_F(Neighbours, ColumnsMeetAcrossTwoMillimetres)
{
    DrawObj *lower = addColumn(floor(1), barOfDiameter(25));
    DrawObj *upper = addColumn(floor(2), barOfDiameter(25), {390, 0});
    addColumn(floor(1), barOfDiameter(25), {800, 0});

    for (const double gap : {-2.01, -2.0, 1.5, 2.0, 2.01}) {
        SCOPED_TRACE(gap);
        lower->properties()->setDouble(PropertyKey::TopElev, 3000 - gap);
        const bool meet = std::abs(gap) <= 2;
        EXPECT_EQ(KRSColumnCommon::findDownColumn(upper).toVector(),
                  QVector<IHDWElementDrawObj *>(meet ? 1 : 0, lower));
        EXPECT_EQ(KRSColumnCommon::findUpperColumn(lower).toVector(),
                  QVector<IHDWElementDrawObj *>(meet ? 1 : 0, upper));

        Bar *a = onlyBarOf(upper);
        Bar *b = onlyBarOf(lower);
        EXPECT_EQ(BarCommon::IsUpAndDownStraightBar(&a, &b, false), meet);
        EXPECT_EQ(a, onlyBarOf(upper));
        // With true as the last argument a match also writes through the pointers and leaves a at
        // the lower bar. With false, or without a match, a stays as it was.
        EXPECT_EQ(BarCommon::IsUpAndDownStraightBar(&a, &b, true), meet);
        EXPECT_EQ(a, onlyBarOf(meet ? lower : upper));
    }
    EXPECT_THAT(KRSColumnCommon::findDownColumn(nullptr), IsEmpty());
}

// The two searches are not mirror images: a column only a few millimetres high is accepted below
// but passed over above.
TEST_F(Neighbours, AStubIsFoundBelowButNotAbove)
{
    DrawObj *column = addColumn(floor(2), barOfDiameter(25));
    addColumn(floor(1), barsAt({}))->properties()->setDouble(PropertyKey::BottomElev, 2995);
    addColumn(floor(3), barsAt({}))->properties()->setDouble(PropertyKey::TopElev, 6005);
    EXPECT_THAT(KRSColumnCommon::findDownColumn(column), SizeIs(1));
    EXPECT_THAT(KRSColumnCommon::findUpperColumn(column), IsEmpty());
}

TEST_F(Neighbours, TheNearestBarIsChosenWithTiesGoingToTheSamePile)
{
    struct Candidate
    {
        double distance;
        bool samePile;
    };
    struct Case
    {
        std::vector<Candidate> candidates;
        // A place of 0 means that no bar is found.
        int below, above; // the winner's place in the list, from 1
    };
    // Candidates less than about 1 apart can tie. One that is 0.5 nearer loses to the same pile,
    // one 0.95 nearer loses below but wins above, and one 1.1 nearer wins on both sides. Ties can
    // chain: 40, 40.8 and 41.6 lead to the third, although it is 1.6 farther than the first, and
    // the further step of 1 to 42.6 ends the chain. A lone bar at 50.5 is still found under the
    // limit of 50.
    const Case cases[] = {
        {{{40, true}, {39.5, false}}, 1, 1},
        {{{40, true}, {39.05, false}}, 1, 2},
        {{{40, true}, {39.05, true}}, 1, 2},
        {{{40, true}, {38.9, false}}, 2, 2},
        {{{40, false}, {40.8, true}, {41.6, true}, {42.6, true}}, 3, 3},
        {{{50.5, true}}, 1, 1},
        {{{49.5, false}, {51, true}}, 0, 0},
    };
    Bar *bar = onlyBarOf(addColumn(floor(2), barsAt({{0, 0}})));
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        std::vector<znt::CVec2d> points;
        for (const Candidate &candidate : c.candidates)
            points.push_back({candidate.distance, 0});
        DrawObj *columns[] = {addColumn(floor(1), barsAt(points)),
                              addColumn(floor(3), barsAt(points))};
        // The bar searched from keeps its default pile, so marking a candidate as high puts it in
        // another one. Bar ids start at 1, hence the subtraction.
        for (Bar *other : barsOf(columns[0]) + barsOf(columns[1]))
            other->setIsHighPile(!c.candidates[std::size_t(other->SBEBarId() - 1)].samePile);

        EXPECT_EQ(BarCommon::findDownNearestBar(bar, 50, {}), barOf(columns[0], c.below));
        EXPECT_EQ(BarCommon::findUpNearestBar(bar, 50, {}), barOf(columns[1], c.above));
        // Removed so that the next case meets only its own candidates.
        for (DrawObj *column : columns)
            project.remove(*column);
    }
}

TEST_F(Neighbours, OnlyAFreeFacingEndThatIsAcceptedCounts)
{
    const Section row = barsAt({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    DrawObj *below = addColumn(floor(1), row);
    Bar *bar = onlyBarOf(addColumn(floor(2), barsAt({{0, 0}})));
    DrawObj *above = addColumn(floor(3), row);
    // Below, the top end faces the bar: the first is bent there, the second already linked there,
    // and the third is refused by the filter. The fourth wins although it is the farthest at 30,
    // because its dowel is at the other end. Above, the bottom end faces the bar, so dowel and
    // bend swap their roles.
    barOf(below, 1)->setHasTopBend(true);
    barOf(below, 2)->setUpStraightBarId(999);
    barOf(below, 4)->setHasDowelBar(true);
    barOf(above, 1)->setHasDowelBar(true);
    barOf(above, 2)->setDownStraightBarId(999);
    barOf(above, 4)->setHasTopBend(true);

    const auto notThird = [](Bar *candidate) { return candidate->SBEBarId() != 3; };
    EXPECT_EQ(BarCommon::findDownNearestBar(bar, 50, notThird), barOf(below, 4));
    EXPECT_EQ(BarCommon::findUpNearestBar(bar, 50, notThird), barOf(above, 4));
}

/// Three linked bars above each other.
class LinkedBars : public BuildingTest
{
protected:
    // The lower bar comes first in each link. All three bars exist by now, as members are
    // initialised before this body runs.
    LinkedBars()
    {
        link(below, bar);
        link(bar, above);
    }

    Bar *below = onlyBarOf(addColumn(floor(1), barOfDiameter(25)));
    Bar *bar = onlyBarOf(addColumn(floor(2), barOfDiameter(25)));
    Bar *above = onlyBarOf(addColumn(floor(3), barOfDiameter(25)));
};

TEST_F(LinkedBars, SnapshotsFindOnlySnapshots)
{
    // The lowest bar gets no snapshot, so the lookup downwards from a snapshot gives null instead
    // of falling back to the live bar. A live bar in turn leads to a live one.
    store().creatMemoryBarByID(bar->ownerId());
    store().creatMemoryBarByID(above->ownerId());
    const Bar *snapshot = store().findMemory(bar->id());
    EXPECT_EQ(BarCommon::upStraightBar(snapshot), store().findMemory(above->id()));
    EXPECT_EQ(BarCommon::downStraightBar(snapshot), nullptr);
    EXPECT_EQ(BarCommon::upStraightBar(bar), above);
}

TEST_F(LinkedBars, AJointIsClassifiedByTheDiametersAndTheLowerBarsMode)
{
    struct Case
    {
        double lower, upper;
        int mode;
        int upMode, downMode, reportedMode;
        bool changeSeenFromBelow, changeSeenFromAbove;
        double lowerIsMadeWith;
    };
    // A difference of 0.08 still counts as equal for the up and down modes, yet it is seen as a
    // change, while 24.995 under 25 is not. For 25 under 28, mode 1 has the lower bar made with
    // 28, whereas mode 0 leaves it at 25. Over 22 the lower bar keeps its 25 even in mode 1. The
    // two ends need not agree: for 25 under 28 only the lower bar reports a change.
    const Case cases[] = {
        {25, 25, 1, 1, 1, 2, false, false, 25},
        {25, 25.08, 2, 1, 1, 2, true, true, 25},
        {25.005, 25, 1, 1, 1, 2, false, true, 25.005},
        {24.995, 25, 2, 1, 1, 2, false, false, 24.995},
        {25, 28, 1, 2, 3, 1, true, false, 28},
        {25, 28, 0, 3, 2, 0, true, false, 25},
        {25, 22, 1, 4, 4, 2, true, true, 25},
    };
    // Cut off from the third bar so that the last entry of the second vector below is 0.
    bar->clearUpConnect();
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        below->setDiameter(c.lower);
        below->setDiamDiffMode(c.mode);
        bar->setDiameter(c.upper);
        EXPECT_EQ(int(BarCommon::upDiamMode(below)), c.upMode);
        EXPECT_EQ(int(BarCommon::downDiamMode(bar)), c.downMode);
        EXPECT_EQ(BarCommon::straightBarDiamDiffMode(below), c.reportedMode);
        EXPECT_EQ(BarCommon::isStraightBarHasDiamChange(below), c.changeSeenFromBelow);
        EXPECT_EQ(BarCommon::isStraightBarHasDiamChange(bar), c.changeSeenFromAbove);
        // The vectors run upwards: the diameter below, the bar's own, the one above. With nothing
        // below, this variant puts the bar's unconverted diameter first.
        EXPECT_THAT(BarCommon::realUpLowerFloorStraightBarDiamVector(below),
                    ElementsAre(c.lower, c.lowerIsMadeWith, c.upper));
        EXPECT_THAT(BarCommon::upLowerFloorStraightBarDiamVector(bar, false),
                    ElementsAre(c.lowerIsMadeWith, c.upper, 0));
    }
}

TEST_F(LinkedBars, OpenEndsAndPilesHaveTheirOwnAnswers)
{
    below->setHasDowelBarAnchor(true);
    // The anchor shows only when asked for: true puts 1000 in the place of the bar below, false
    // puts 0.
    EXPECT_THAT(BarCommon::upLowerFloorStraightBarDiamVector(below, true),
                ElementsAre(1000, 25, 25));
    EXPECT_THAT(BarCommon::upLowerFloorStraightBarDiamVector(below, false), ElementsAre(0, 25, 25));
    EXPECT_EQ(BarCommon::downDiamMode(below), EnDownDiamMode::NoBarBelow);

    above->setIsHighPile(true);
    // No bar has this id, and a link that leads nowhere is answered like an open end.
    above->setUpStraightBarId(999);
    EXPECT_EQ(BarCommon::upDiamMode(above), EnUpDiamMode::NoBarAbove);
    EXPECT_EQ(BarCommon::connectState(above), EnColumnConnectState::NoBarAbove);
    EXPECT_EQ(BarCommon::connectState(below), EnColumnConnectState::SamePile);
    // The middle bar stayed in the ordinary pile while the one above it became high.
    EXPECT_TRUE(BarCommon::isUpPileChanged(bar));

    // For 4, 5 and 8 the type is the grade less 4, while 9 falls back to 0.
    for (const auto &[grade, type] : {std::pair(4, 0), {5, 1}, {8, 4}, {9, 0}}) {
        bar->setCalcBarLevel(grade);
        EXPECT_EQ(BarCommon::calcBarType(bar), type);
    }
}

// Only mode 1 takes over the upper diameter, and only if that is truly thicker: 28 over 25 gives
// 28, 22 leaves 25, and an excess of 1e-7 counts as equal. The values set here decide, not the
// linked bar above, which still has 25.
TEST_F(LinkedBars, ABarIsCutInTheUpperDiameterOnlyWhenItTakesThatAndItIsThicker)
{
    const struct
    {
        int mode;
        double upper;
        double cutIn;
    } cases[] = {{1, 28, 28}, {1, 22, 25}, {1, 25 + 1e-7, 25}, {2, 28, 25}, {-1, 28, 25}};
    bar->setCalcDiameter(25);
    for (const auto &[mode, upper, cutIn] : cases) {
        bar->setCalcDiamDiffMode(mode);
        bar->setUpperDiameter(upper);
        EXPECT_EQ(BarCommon::calcDiameter(bar), cutIn) << mode << " under " << upper;
    }
    EXPECT_EQ(BarCommon::calcDiameter(nullptr), 0);
}

TEST_F(LinkedBars, CalculationDataAreThereWithOneMainLineAndManifoldWithTwo)
{
    const auto upright = [](double top) {
        return znt::makeRef<znt::CLine3d>(znt::CVec3d{0, 0, 0}, znt::CVec3d{0, 0, top});
    };
    znt::Curve3dList lines;
    // The list is saved before a line is appended, so the three passes see none, one and two
    // lines.
    for (const auto &[has, hasMany] : {std::pair(false, false), {true, false}, {true, true}}) {
        bar->saveMainLine3d(lines);
        EXPECT_EQ(BarCommon::isHasCalcData(bar), has) << lines.size();
        EXPECT_EQ(BarCommon::isHasMultipleCalcData(bar), hasMany) << lines.size();
        lines.push_back(upright(1000.0 * double(lines.size() + 1)));
    }
    EXPECT_FALSE(BarCommon::isHasCalcData(nullptr) || BarCommon::isHasMultipleCalcData(nullptr));
}

using MarkStates = BuildingTest;

// The simple state is 1 if both bars are closed at both ends, -1 if every end is open and 0 for
// anything between. The combined state gives each mixture of tops and bottoms its own number.
TEST_F(MarkStates, OfAColumnSumUpItsBarsEnds)
{
    // How many of two bars are closed at the top and at the bottom, and the two states.
    const std::array<int, 4> cases[] = {{2, 2, 0, 1}, {0, 0, 1, -1}, {2, 0, 2, 0},
                                        {2, 1, 3, 0}, {1, 0, 4, 0},  {1, 1, 5, 0},
                                        {1, 2, 6, 0}, {0, 1, 7, 0},  {0, 2, 8, 0}};
    DrawObj *column = addColumn(floor(1), barsAt({{0, 0}, {100, 0}}));
    for (const auto &[tops, bottoms, combined, state] : cases) {
        // An end can be closed by a link or by its shape, and each case uses both: at the top a
        // link for the first bar and a bend for the second, at the bottom a dowel and a link. All
        // four are set in every pass, so nothing carries over.
        barOf(column, 1)->setUpStraightBarId(tops > 0 ? 999 : NoId);
        barOf(column, 2)->setHasTopBend(tops > 1);
        barOf(column, 1)->setHasDowelBar(bottoms > 0);
        barOf(column, 2)->setDownStraightBarId(bottoms > 1 ? 999 : NoId);
        EXPECT_EQ(int(KRSColumnCommon::judgeColumnMarkedAllState(column)), combined);
        EXPECT_EQ(int(KRSColumnCommon::judgeColumnMarkedState(column)), state) << combined;
    }
    // After the last case both bottoms are closed, but the second one by a link, which does not
    // make it a dowel.
    EXPECT_FALSE(KRSColumnCommon::isColumnAllDowel(column));

    // Without bars a column counts as fully open. That all its bars have dowels is then true for
    // want of a counterexample, but false for a null column.
    for (DrawObj *bare : {addColumn(floor(2), barsAt({})), static_cast<DrawObj *>(nullptr)}) {
        EXPECT_EQ(int(KRSColumnCommon::judgeColumnMarkedState(bare)), -1);
        EXPECT_EQ(int(KRSColumnCommon::judgeColumnMarkedAllState(bare)), 1);
        EXPECT_EQ(KRSColumnCommon::isColumnAllDowel(bare), bare != nullptr);
    }
}

using Comparisons = BuildingTest;

TEST_F(Comparisons, TheProjectionFaceRunsToTheCentreOrSquareToTheSide)
{
    Section section = barsAt({{150, 150}, {0, 0}, {30, -150}, {30, 200}});
    section.pointBars[2].bizType = section.pointBars[3].bizType = NXBSBEPointBarEO::SideBar;
    DrawObj *column = addColumn(floor(2), section, {270, 550});
    // Only for bars that have a projection, since the result is dereferenced without a check.
    const auto axisOf = [&](int id) {
        return znt::refCast<znt::CCylinder>(BarCommon::proCylinder(barOf(column, id)))->Axis();
    };

    EXPECT_THAT(axisOf(1).StartPoint(), IsAt3d(420, 700, 0));
    // The corner bar at (420, 700) is projected towards the centre (270, 550) and 5 beyond it,
    // which is 5/√2 along each axis.
    EXPECT_THAT(axisOf(1).EndPoint(), IsAt3d(270 - 5 / std::sqrt(2), 550 - 5 / std::sqrt(2), 0));
    EXPECT_DOUBLE_EQ(axisOf(2).Length(), 205) << "from the outline, for a bar at the centre";
    // A side bar keeps its x of 300 and runs along y only, whatever the position of the centre.
    EXPECT_THAT(axisOf(3).StartPoint(), IsAt3d(300, 400, 0));
    EXPECT_THAT(axisOf(3).EndPoint(), IsAt3d(300, 400 + 505, 0));
    EXPECT_FALSE(BarCommon::proCylinder(barOf(column, 4)));
    // This bar belongs to no column, so there is nothing to project it onto.
    EXPECT_FALSE(BarCommon::proCylinder(store().createStraightBar(999)));
}

TEST_F(Comparisons, TheSameColumnHasTheSameOutlineWithinTenMillimetres)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    DrawObj *tooFar = addColumn(floor(2), eightBars(), {10.5, 0});
    DrawObj *wider = addColumn(floor(2), Section::rectangular(402, 400, 3, 25));
    // An offset of (6, 8) is a distance of exactly 10 and still accepted, while 10.5 is too far.
    // The column 402 wide is refused for its size although it is not shifted. The null entry in
    // the list is skipped.
    DrawObj *same = addColumn(floor(3), eightBars(), {6, 8});
    EXPECT_EQ(KRSColumnCommon::checkIsSameColumn({tooFar, nullptr, wider, same, column}, column),
              same);
    EXPECT_EQ(KRSColumnCommon::checkIsSameColumn({tooFar, wider}, column), nullptr);
}

TEST_F(Comparisons, EveryBarOfTheFirstColumnNeedsItsTwinInTheSecond)
{
    DrawObj *few = addColumn(floor(1), barsAt({{0, 0}, {100, 0}}));
    DrawObj *many = addColumn(floor(1), barsAt({{0, 0}, {100, 0}, {0, 100}}), {1000, 0});
    const auto same = KRSColumnCommon::isColumnStraightBarSamePostionByMove;
    // The first argument is the move from the first column to the second. The bars then have to
    // coincide within about 0.01, so 0.009 passes and 0.011 fails.
    EXPECT_TRUE(same({1000, 0.009}, few, many));
    EXPECT_FALSE(same({1000, 0.011}, few, many));
    // Extra bars matter only in the first column: here its third bar has no twin. Without a second
    // column the answer is true.
    EXPECT_FALSE(same({-1000, 0}, many, few));
    EXPECT_TRUE(same({}, few, nullptr));
}

} // namespace
