/*
 * Checks how a column's reinforcing bars are cut into groups with splices, and how the results
 * reach the stored cluster and the bar list. A test shapes bars with simple lines, links them to
 * bars on neighbouring floors, runs the analyzer, and reads back groups, entities and listed
 * lines. Shape, links, joint types and diameters have to be set before the run that is meant to
 * use them. Runs on snapshots cover trials, whose results stay uncommitted. The last test runs the
 * whole sample detailing over two floors.
 */
#include "tests/support/BuildingTest.h"

#include "embedded/model/PointSolidShape.h"
#include "host/calc/BarPosTypes.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "sample/Detailing.h"
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"
#include "straightbar/common/MarkStates.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "tests/support/Clusters.h"

using namespace testing;

namespace {

znt::CRefPtr<znt::CCurve3d> line(znt::CVec3d start, znt::CVec3d end)
{
    return znt::makeRef<znt::CLine3d>(start, end);
}

// Starts each test with one column on floor(2) holding a single bar of 25. The members are
// initialized in the order of declaration, so column has to stay above bar, which is looked up
// from it.
class Analyzer : public BuildingTest
{
protected:
    /// Upright pieces at the origin, on a floor from 0 to 3000 with a node of 600.
    static void shape(Bar *bar, const std::vector<znt::CIntervald> &pieces, double bottomBend = 0,
                      double topBend = 0)
    {
        // The calculated diameter and grade are copied at this moment. A test that wants a
        // different calculated value has to set it after shape(), on the bar or its snapshot.
        bar->setCalcDiameter(bar->diameter());
        bar->setCalcBarLevel(bar->barLevel());
        bar->calcParams()->setPropFace(
            znt::makeRef<znt::CCylinder>(znt::CLine3d({0, 0, 0}, {100, 0, 0})));
        bar->calcParams()->setFloorTopElev(3000);
        bar->calcParams()->setTopNodeHeight(600);

        // A length of 0 gives an empty list, which means a straight end. The sign gives the
        // direction along x, so 300 and -300 are bends to opposite sides.
        const auto bend = [](double z, double length) {
            return length == 0 ? znt::Curve3dList()
                               : znt::Curve3dList{line({0, 0, z}, {length, 0, z})};
        };
        znt::Curve3dList curves;
        for (const znt::CIntervald &piece : pieces)
            curves.push_back(line({0, 0, piece.min}, {0, 0, piece.max}));
        bar->saveMainLine3d(curves);
        // The bends sit at the lowest end of the first piece and the highest end of the last one,
        // so the pieces have to be passed from bottom to top.
        bar->saveLeftBendLine3d(bend(pieces.front().min, bottomBend));
        bar->saveRightBendLine3d(bend(pieces.back().max, topBend));
    }

    // Fetches the cluster again after each run. References obtained from group() or entity()
    // belong to the previous cluster and must not be used after the next call.
    void calculate()
    {
        analyzer.calculate(column, false);
        cluster = clusterOf(column);
    }

    KRSColumnBarLineGroup &group(int index)
    {
        // The cast to a reference throws std::bad_cast if the group has another type, so a wrong
        // type ends the test instead of giving wrong values.
        return dynamic_cast<KRSColumnBarLineGroup &>(*cluster->getGroup(index));
    }

    KRSStraightBarLineEntity &entity(int index)
    {
        return dynamic_cast<KRSStraightBarLineEntity &>(*group(index).getEntity(0));
    }

    auto segmentIds(int index)
    {
        return std::tuple(entity(index).preSegId(), entity(index).segId(),
                          entity(index).nextSegId());
    }

    /// The end and the type of each splice.
    auto joints(int index)
    {
        // An end of 1 is the bottom of the bar and 2 is its top, as the expectations below show.
        std::vector<std::pair<int, int>> found;
        for (const IKRSBreakPtInfo &splice : entity(index).vBreakPts())
            found.emplace_back(splice.endSide(), int(splice.jointType()));
        return found;
    }

    QStringList committed(const DrawObj *of)
    {
        return linesOf(project.bars(of, true)->committed());
    }

    DrawObj *column = addColumn(floor(2), barOfDiameter(25));
    Bar *bar = onlyBarOf(column);
    KRSColumnStraightBarAnalyzer analyzer{&project, false};
    std::unique_ptr<NXBBarLineCluster> cluster;
};

TEST_F(Analyzer, ChoosesThePictureByTheBendsAndSplicesOnlyStraightEnds)
{
    // The piece from -500 to 2900 is 3400 long, and the bends add their absolute lengths: 150 +
    // 3400 + 300 = 3850. The number after # differs for each of the nine combinations of bend
    // directions.
    const struct
    {
        int bottom;
        int top;
        const char *listed;
    } cases[] = {
        {0, 0, "1 C25 3400 #1 L=3400"},
        {0, 300, "1 C25 3700 #601 L1=3400;L2=300"},
        {0, -300, "1 C25 3700 #639 L1=3400;L2=300"},
        {150, 0, "1 C25 3550 #18 L1=150;L2=3400"},
        {-150, 0, "1 C25 3550 #637 L1=150;L2=3400"},
        {150, 300, "1 C25 3850 #64 L1=150;L2=3400;L3=300"},
        {150, -300, "1 C25 3850 #67 L1=150;L2=3400;L3=300"},
        {-150, 300, "1 C25 3850 #609 L1=150;L2=3400;L3=300"},
        {-150, -300, "1 C25 3850 #629 L1=150;L2=3400;L3=300"},
    };
    // Both ends get a joint type in every case, so a splice that is absent is due to the bend and
    // not to the setting.
    bar->setLeftJointType(5);
    bar->setRightJointType(11);
    for (const auto &[bottom, top, listed] : cases) {
        SCOPED_TRACE(listed);
        shape(bar, {{-500, 2900}}, bottom, top);
        calculate();

        EXPECT_THAT(committed(column), ElementsAre(QString::fromUtf8(listed)));
        // A splice is expected exactly where the end is straight. Type 5 becomes 1 at the bottom
        // and type 11 becomes 101 at the top.
        EXPECT_EQ(Value(joints(0), Contains(Pair(1, 1))), bottom == 0);
        EXPECT_EQ(Value(joints(0), Contains(Pair(2, 101))), top == 0);
        // The bar reaches 500 below the floor at 0. At the top the node begins at 3000 - 600 =
        // 2400, so 2900 lies 500 inside it; a bend of 300 makes that anchorage 800. The bend
        // lengths themselves keep their sign.
        EXPECT_THAT(std::tuple(entity(0).startBendLength(), entity(0).endBendLength(),
                               entity(0).startAnchorInfo().length, entity(0).endAnchorInfo().text),
                    FieldsAre(bottom, top, 500 + bottom, QString::number(500 + top)));
    }
}

TEST_F(Analyzer, ConvertsJointTypesByEndAndByTheDiameterBelow)
{
    // In this table 15 stands for no splice at that end. For types 5, 10 and 11 a thicker bar
    // below adds 11 to the bottom value, as from 1 to 12, while types 0 and 3 keep theirs.
    const struct
    {
        int type;
        int bottom;
        int bottomOnThicker;
        int top;
    } cases[] = {{0, 0, 0, 15},    {3, 19, 19, 15},  {5, 1, 12, 100}, {10, 2, 13, 100},
                 {11, 3, 14, 101}, {-1, 15, 15, 15}, {4, 15, 15, 15}};
    Bar *lower = onlyBarOf(addColumn(floor(1), barOfDiameter(25)));
    link(lower, bar);
    shape(bar, {{500, 3500}});

    for (const auto &[type, bottom, bottomOnThicker, top] : cases) {
        // The bar itself is 25, so 25 below is the equal case and 28 the thicker one. The top
        // value must not change with the bar below.
        for (const double below : {25, 28}) {
            lower->setDiameter(below);
            bar->setLeftJointType(type);
            bar->setRightJointType(type);
            calculate();

            std::vector<std::pair<int, int>> expected;
            if (bottom != 15)
                expected.emplace_back(1, below == 25 ? bottom : bottomOnThicker);
            if (top != 15)
                expected.emplace_back(2, top);
            EXPECT_EQ(joints(0), expected) << "type " << type << " on " << below;
        }
    }
}

TEST_F(Analyzer, PlacesSplicePointsAlongTheBarAndNamesItsNeighbours)
{
    Bar *lower = onlyBarOf(addColumn(floor(1), barOfDiameter(20)));
    Bar *upper = onlyBarOf(addColumn(floor(3), barOfDiameter(25)));
    link(lower, bar);
    link(bar, upper);
    // The lower bar has to keep its 20 for a difference in diameter to be reported at the bottom
    // splice.
    lower->setDiamDiffMode(DiamDiffKeepOwn);
    // The fractions here and in the joint lengths below show where rounding takes place.
    shape(bar, {{500, 3500.4}});
    bar->setLeftJointType(0);
    bar->setRightJointType(5);
    bar->setJointLength(829.7);
    bar->setJointAdjustLength(10.4);
    calculate();

    const auto values = [this](std::size_t index) {
        const IKRSBreakPtInfo &splice = entity(0).vBreakPts().at(index);
        return std::tuple(splice.position(), splice.jointLength(), splice.adjustLength(),
                          splice.diffDiameter(), splice.point());
    };
    // The lap and its adjustment are added before rounding: 829.7 + 10.4 = 840.1 gives 840, and
    // the point lies at 500 + 840 = 1340.
    EXPECT_THAT(values(0), FieldsAre(840, 840, 10, 20, IsAt3d(0, 0, 1340)));
    // Type 5 has no lap length, so the top splice stays at the end of the bar, 3000.4 rounded to
    // 3000. The adjustment is recorded but does not move the point.
    EXPECT_THAT(values(1), FieldsAre(3000, 0, 10, 0, IsAt3d(0, 0, 3500)));
    EXPECT_THAT(segmentIds(0), FieldsAre(lower->id(), bar->id(), upper->id()));
    EXPECT_THAT(
        std::tuple(group(0).getEdoIds(), group(0).SBEBarIds(), group(0).getCalculatorIndex()),
        FieldsAre(QString::number(bar->id()), "1"_qs, group(0).getGroupID()));
    EXPECT_EQ(cluster->getCalcData()->getWorldPoly(), column->shape()->planPolygon(true));

    lower->setDiamDiffMode(DiamDiffTakeUpper);
    calculate();
    EXPECT_EQ(entity(0).vBreakPts().at(0).diffDiameter(), 0) << "the bar below took this diameter";

    bar->setJointAdjustLength(-2.5);
    calculate();
    // The sum 829.7 - 2.5 = 827.2 gives 827. Rounding the parts first would give 830 - 2 = 828.
    EXPECT_THAT(values(0), FieldsAre(827, 827, -2, 0, IsAt3d(0, 0, 1327))) << "halves round up";
    EXPECT_THAT(values(1), FieldsAre(3000, 0, -2, 0, IsAt3d(0, 0, 3500)));
    // Nearest, not towards 0.
    bar->setJointAdjustLength(-2.6);
    calculate();
    EXPECT_THAT(values(0), FieldsAre(827, 827, -3, 0, IsAt3d(0, 0, 1327)));
    bar->setJointAdjustLength(0);
    calculate();
    EXPECT_THAT(values(0), FieldsAre(830, 830, 0, 0, IsAt3d(0, 0, 1330)));
}

TEST_F(Analyzer, CutsADowelOfItsOwnDiameterUnderABarThatTakesTheUpperOne)
{
    Bar *upper = onlyBarOf(addColumn(floor(3), barOfDiameter(28)));
    link(bar, upper);
    bar->setHasDowelBar(true);
    bar->setCalcDiamDiffMode(DiamDiffTakeUpper);
    bar->setUpperDiameter(28);
    bar->setLeftJointType(5);
    bar->setRightJointType(11);
    // The two pieces meet at 500: the first is the dowel with its bend, the second the bar above
    // it.
    shape(bar, {{-700, 500}, {500, 3600}}, 150);
    redrawn.clear();
    calculate();

    EXPECT_THAT(redrawn, IsEmpty()) << "the results are saved without a redraw";
    // The dowel keeps 25 and measures 150 + 1200 = 1350, while the bar above it takes the upper
    // diameter of 28.
    EXPECT_THAT(committed(column),
                ElementsAre("1 C25 1350 #18 L1=150;L2=1200"_qs, "1 C28 3100 #1 L=3100"_qs));
    EXPECT_FALSE(group(0).getIsZJSR() || group(1).getIsZJSR());
    EXPECT_THAT(std::tuple(group(0).getSubID(), group(0).getBarType(), group(0).getBarPosType()),
                FieldsAre(5, 1, 1));
    EXPECT_THAT(std::tuple(group(1).getSubID(), group(1).getBarType(), group(1).getBarPosType()),
                FieldsAre(0, 2, 2));
    // The joint at 500 belongs to both groups and follows the bar's bottom type 5 in each. As the
    // dowel's top end it becomes 100, although the bar's own top type is 11.
    EXPECT_THAT(joints(0), ElementsAre(Pair(2, 100)));
    EXPECT_THAT(entity(0).vBreakPts().at(0).point(), IsAt3d(0, 0, 500));
    // Seen from the upper piece, the dowel is a bar below of another diameter, hence 12 rather
    // than 1, with 25 as the differing diameter.
    EXPECT_THAT(joints(1), ElementsAre(Pair(1, 12), Pair(2, 101)));
    EXPECT_EQ(entity(1).vBreakPts().at(0).diffDiameter(), 25);
    // Both pieces come from the same bar, so its id appears as its own neighbour: above the dowel,
    // and below the piece that stands on it.
    EXPECT_THAT(segmentIds(0), FieldsAre(NoId, bar->id(), bar->id()));
    EXPECT_THAT(segmentIds(1), FieldsAre(bar->id(), bar->id(), upper->id()));

    // With the anchor flag dowel and bar form one piece, 150 + 4300 = 4450, all in 28. It keeps
    // the position type of the dowel, and its bent bottom end gets no splice.
    bar->setHasDowelBarAnchor(true);
    shape(bar, {{-700, 3600}}, 150);
    calculate();

    EXPECT_THAT(committed(column), ElementsAre("1 C28 4450 #18 L1=150;L2=4300"_qs));
    EXPECT_EQ(group(0).getBarPosType(), 1);
    EXPECT_THAT(joints(0), ElementsAre(Pair(2, 101)));
    EXPECT_THAT(segmentIds(0), FieldsAre(NoId, bar->id(), upper->id()));
}

TEST_F(Analyzer, SplicesOntoAThinnerBarBelowUnlessThatOneTookThisDiameter)
{
    const struct
    {
        int lowerMode;
        int bottomJoint;
        double diffDiameter;
    } cases[] = {
        {-1, 12, 20}, // unset: the bar below stays as thin as it is
        {DiamDiffKeepOwn, 12, 20},
        {DiamDiffTakeUpper, 1, 0},
    };
    Bar *lower = onlyBarOf(addColumn(floor(1), barOfDiameter(20)));
    link(lower, bar);
    shape(bar, {{500, 3500}});
    bar->setLeftJointType(5);
    for (const auto &[lowerMode, bottomJoint, diffDiameter] : cases) {
        SCOPED_TRACE(lowerMode);
        lower->setDiamDiffMode(lowerMode);
        calculate();
        // The top joint type is not set in this test, so just the bottom splice is looked for.
        EXPECT_THAT(joints(0), Contains(Pair(1, bottomJoint)));
        EXPECT_EQ(entity(0).vBreakPts().at(0).diffDiameter(), diffDiameter);
    }
}

TEST_F(Analyzer, ABarWithoutADowelIsCutFromItsFirstPieceEvenIfItHasTwo)
{
    shape(bar, {{500, 2000}, {1500, 3500}});
    // Confirms that the bar really has two pieces, 1500 and 2000 long. Without this, a listed
    // length of 1500 would not prove that the second piece was left out.
    ASSERT_THAT(bar->breakLength(), ElementsAre(1500, 2000));
    calculate();
    EXPECT_THAT(committed(column), ElementsAre("1 C25 1500 #1 L=1500"_qs));
}

TEST_F(Analyzer, ADowelStandsOnNothingEvenWhenItsBarIsLinkedBelow)
{
    Bar *lower = onlyBarOf(addColumn(floor(1), barOfDiameter(20)));
    link(lower, bar);
    bar->setHasDowelBar(true);
    bar->setLeftJointType(5);
    shape(bar, {{-700, 500}, {500, 3600}});
    calculate();

    // The segment ids say something about a dowel only if group 0 is one, so the test stops here
    // otherwise.
    ASSERT_EQ(group(0).getBarPosType(), BarPosType::Dowel);
    EXPECT_THAT(segmentIds(0), FieldsAre(NoId, bar->id(), bar->id()));

    bar->setHasDowelBarAnchor(true);
    calculate();
    // The bottom end is straight and type 5 is converted as for equal diameters. A splice onto the
    // linked bar of 20 would give 12.
    EXPECT_THAT(joints(0), Contains(Pair(1, 1))) << "not a splice onto the thinner bar below";
}

TEST_F(Analyzer, ATrialOnSnapshotsSplicesOntoTheSnapshotBelow)
{
    Bar *lower = onlyBarOf(addColumn(floor(1), barOfDiameter(20)));
    link(lower, bar);
    shape(bar, {{500, 3500}});
    bar->setLeftJointType(5);
    // The snapshots are made last, so that they carry the link, the shape and the joint type set
    // above.
    store().creatMemoryBarByID(lower->ownerId());
    store().creatMemoryBarByID(column->id());
    // Just the snapshot becomes 22 while the stored bar stays at 20, so the reported diameter
    // tells which of them was used.
    store().findMemory(lower->id())->setDiameter(22);
    // A call with given bars fills the cluster it is handed, so one has to exist beforehand.
    cluster = std::make_unique<NXBBarLineCluster>(column->id());

    analyzer.calculate(column, {store().findMemory(bar->id())}, cluster.get(), true);
    EXPECT_THAT(joints(0), Contains(Pair(1, 12)));
    EXPECT_EQ(entity(0).vBreakPts().at(0).diffDiameter(), 22) << "the snapshot's, not the record's";
}

TEST_F(Analyzer, TheClusterOutlineFollowsAColumnThatMoved)
{
    shape(bar, {{0, 3000}});
    calculate();
    const auto before = cluster->getCalcData()->getWorldPoly();
    project.move(*column, {1000, 0, 0});
    calculate();

    // Shows that the move changed the outline at all. The next check then proves that it matches
    // the column's present place and was not kept from the first run.
    EXPECT_NE(cluster->getCalcData()->getWorldPoly(), before);
    EXPECT_EQ(cluster->getCalcData()->getWorldPoly(), column->shape()->planPolygon(true));
}

TEST_F(Analyzer, ListsDowelsFirstThenByPositionNumberKeepingTies)
{
    // Seven bars a side share their corners, which makes 4 * 7 - 4 = 24 bars.
    column = addColumn(floor(1), Section::rectangular(900, 900, 7, 25));
    for (Bar *one : barsOf(column))
        one->setPostionNo(one->SBEBarId() == 1 ? 9 : 5);
    barOf(column, 7)->setHasDowelBar(true);
    calculate();

    // Bar 7 appears twice: its dowel leads the list, and its main piece follows among the bars
    // with number 5. These keep the order of their ids, and bar 1 with number 9 comes last.
    std::vector<int> expected{7};
    for (int id = 2; id <= 24; ++id)
        expected.push_back(id);
    expected.push_back(1);
    std::vector<int> found;
    for (int i = 0; i < cluster->getCount(); ++i) {
        found.push_back(group(i).SBEBarIds().toInt());
        EXPECT_EQ(group(i).getCount(), 0) << "a bar without lines has no entity";
    }
    EXPECT_EQ(found, expected);
    EXPECT_THAT(committed(column), IsEmpty());
}

TEST_F(Analyzer, ATrialTakesTheGivenBarsUncommittedAndLaterCallsForgetThem)
{
    shape(bar, {{0, 3000}});
    DrawObj *other = addColumn(floor(1), barOfDiameter(20));
    shape(onlyBarOf(other), {{0, 2000}});
    store().creatMemoryBarByID(column->id());
    Bar *snapshot = store().findMemory(bar->id());
    // The calculated diameter of 32 exists on the snapshot only, so a listed C32 shows that the
    // given bar was used.
    snapshot->setCalcDiameter(32);
    NXBBarLineCluster own(column->id());

    // With false as the last argument the given bars are not used: the stored bar of 25 is cut and
    // committed.
    analyzer.calculate(column, {snapshot}, &own, false);
    EXPECT_THAT(committed(column), ElementsAre("1 C25 3000 #1 L=3000"_qs));

    // The null entry is skipped, so the cluster ends up with one group. The result of 32 is
    // visible in the current list, but the committed one still holds 25.
    analyzer.calculate(column, {snapshot, nullptr}, &own, true);
    EXPECT_THAT(linesOf(*project.bars(column, false)), ElementsAre("1 C32 3000 #1 L=3000"_qs));
    EXPECT_THAT(committed(column), ElementsAre("1 C25 3000 #1 L=3000"_qs));
    EXPECT_EQ(own.getCount(), 1);
    EXPECT_EQ(clusterOf(column)->getCount(), 0) << "the caller's cluster is not saved";

    // This call names no bars and has to use those of the other column, not the snapshot from the
    // call before.
    analyzer.calculate(other, true);
    EXPECT_THAT(linesOf(*project.bars(other, false)), ElementsAre("1 C20 2000 #1 L=2000"_qs));
    EXPECT_THAT(committed(other), IsEmpty());
}

TEST_F(Analyzer, ReplacesItsOwnResultButNeitherHoopsNorKeptBars)
{
    shape(bar, {{0, 3000}});
    calculate();
    auto hoops = std::make_unique<KRSColumnBarLineGroup>(800, cluster.get());
    hoops->setBarPosType(BarPosType::FirstHoop);
    cluster->addGroup(std::move(hoops));
    // The next run works from the stored cluster, so the added hoop group has to be saved to take
    // part.
    project.clusterStore()->saveCluster(cluster.get(), false);
    const QStringList before = stateOf(*cluster);

    // Length, straight kind, mark, kept.
    for (const auto &values :
         {std::tuple(1, 1, 7, false), {2, 2, 0, true}, {3, 0, 0, false}, {4, 1, 0, false}}) {
        embedded::ListedBar listed;
        std::tie(listed.length, listed.straightKind, listed.mark, listed.isKept) = values;
        project.bars(column, true)->add(listed);
    }
    const auto lengths = [this] {
        std::vector<int> found;
        for (const embedded::ListedBar &listed : project.bars(column, false)->committed())
            found.push_back(listed.length);
        return found;
    };

    // Entry 4 is removed because it has a straight kind, no mark and is not kept. Entry 1 stays
    // for its mark, 2 because it is kept, and 3 because its straight kind is 0. The earlier 3000
    // is replaced, not doubled.
    calculate();
    EXPECT_THAT(stateOf(*cluster), UnorderedElementsAreArray(before));
    EXPECT_THAT(lengths(), ElementsAre(1, 2, 3, 3000));
    // An analyzer constructed with true also removes the kept entry 2, but the marked one still
    // stays.
    KRSColumnStraightBarAnalyzer(&project, true).calculate(column, false);
    EXPECT_THAT(lengths(), ElementsAre(1, 3, 3000));

    // With no bar left, a run still clears its former result and leaves the hoop group and the
    // foreign entries.
    bar->erase();
    calculate();
    EXPECT_EQ(cluster->getCount(), 1);
    EXPECT_THAT(lengths(), ElementsAre(1, 3));
}

TEST_F(Analyzer, GoesWithTheConstructionZoneThatIsBuiltFirst)
{
    // Each zone is a square of 1000 around x that fills the height of its floor, so x = 0 covers
    // the column and x = 500 reaches from 0 to 1000.
    const auto addZone = [this](embedded::Floor &on, double x, int number) {
        auto *element = project.model()->addElement(ElementType::ConstructionZone, "zone"_qs);
        element->properties()->setInt(L"SN", number);
        const auto area = znt::makeRef<znt::CPolygon>(Section::rectangle(1000, 1000));
        const auto solid = embedded::PointSolidShape::make({area, {{x, 0, on.bottom()}}, on.top()});
        return project.model()->addDrawObj(*element, on, {solid})->id();
    };
    const auto zone = [this] {
        calculate();
        return std::pair(group(0).getSGDId(), group(0).getSGDOrderNumber());
    };

    addZone(floor(1), 0, 1);
    addZone(floor(2), 700, 1); // only touches
    // The zone on the floor below does not count, nor does one that shares just an edge with the
    // column: 700 - 500 = 200. Without a zone the order number is the largest int, which sorts
    // after every other.
    EXPECT_THAT(zone(), Pair(NoId, 2147483647));

    addZone(floor(2), 0, 5);
    const qint64 first = addZone(floor(2), -500, 3);
    addZone(floor(2), 500, 3);
    // The lowest number wins although the zone with 5 covers the column completely. Of the two
    // zones with 3, the one added first is taken.
    EXPECT_THAT(zone(), Pair(first, 3));
}

TEST_F(Analyzer, WritesNothingWithoutAColumnOrACluster)
{
    shape(bar, {{0, 3000}});
    NXBBarLineCluster own(column->id());
    analyzer.calculate(nullptr, false);
    analyzer.calculate(nullptr, {bar}, &own, true);
    analyzer.calculate(column, {bar}, nullptr, true);

    EXPECT_EQ(own.getCount(), 0);
    // Not even an empty bar list may be created for the column.
    EXPECT_EQ(project.bars(column, false), nullptr);
}

TEST_F(Analyzer, CutsTheSampleDetailingOfTwoFloorsAlikeEveryTime)
{
    // The fixture's column stands on floor(2), where this test places its own upper column.
    project.remove(*column);
    const auto twoBars = [](double diameter) {
        Section section = barsAt({{-150, -150}, {150, -150}}, diameter);
        section.pointBars[1].pileState = NXBSBEPointBarEO::HighPile;
        return section;
    };
    DrawObj *lower = addColumn(floor(1), twoBars(25));
    DrawObj *upper = addColumn(floor(2), twoBars(20));
    embedded::CalcSettings::setFor(*lower, 20163, "5"_qs);
    KRSColumnStraightBarAutoMarkOperation::autoMark(50, {lower, upper});
    const auto straightBars = [this](DrawObj *of) {
        sample::calculateColumn(project, *of, {});
        // Only the lines of the straight bars of 20 and 25 are kept, and their picture numbers are
        // cut out, so the comparison rests on the lengths.
        return committed(of)
            .filter(QRegExp("C2[05] "_qs))
            .replaceInStrings(QRegExp("#\\d+ "_qs), {});
    };

    // Laps of 750 start at 500 and 1475; on the upper floor, laps of 600 at 3500 and 4280.
    EXPECT_THAT(straightBars(lower),
                UnorderedElementsAre("1 C25 2150 L1=150;L2=2000"_qs, "1 C25 3130 L1=150;L2=2975"_qs,
                                     "1 C25 3600 L=3600"_qs, "1 C25 3410 L=3405"_qs));
    EXPECT_THAT(straightBars(upper), UnorderedElementsAre("1 C20 2690 L1=2450;L2=240"_qs,
                                                          "1 C20 1910 L1=1670;L2=240"_qs));

    // The second run starts from the saved result of the first. Equal states show that nothing is
    // added twice or shifted by it.
    const QStringList once = stateOf(*clusterOf(lower)) + committed(lower);
    sample::calculateColumn(project, *lower, {});
    EXPECT_EQ(stateOf(*clusterOf(lower)) + committed(lower), once);
}

} // namespace
