/*
 * Pins down three things about a bar: the bytes in which its curves and calculation parameters are
 * stored, the symbols it draws in the world, and the lengths calculated from its curves. For the
 * lengths, saved main and bend lines are split into anchors, main length and bends per piece
 * (calcDetails), and these give the cutting lengths (breakLength). Saving the main line renews
 * both, so a test sets diameters, modes and bends first and saves the main line last.
 */
#include "tests/support/BuildingTest.h"

#include "host/calc/KRSAdjustMantissa.h"
#include "host/geometry/Algorithms3d.h"

#include <QtEndian>

#include <climits>

using namespace testing;
using znt::CVec3d;

namespace {

using Store = KRSColumnStraightBarManager;

znt::CRefPtr<znt::CCurve3d> line(const CVec3d &start, const CVec3d &end)
{
    return znt::makeRef<znt::CLine3d>(start, end);
}

znt::CRefPtr<znt::CCurve3d> upright(double bottom, double top)
{
    return line({0, 0, bottom}, {0, 0, top});
}

znt::CRefPtr<znt::CStream> streamOf(const QByteArray &bytes)
{
    return znt::makeRef<znt::CStream>(bytes);
}

TEST(CurveListStream, HasItsStoredLayoutAndDropsShortCurves)
{
    // The count covers the curves that are written: 0.49 is too short and null is skipped, while
    // 0.5 is just long enough. Each curve follows as the length of its text, here 0x14 for 20
    // characters, and the text itself.
    const auto stream = Store::saveToStream({upright(0, 0.49), nullptr, upright(0, 0.5)});
    EXPECT_EQ(stream->bytes(), QByteArray::fromHex("01000000 14000000") + "Line3d 0 0 0 0 0 0.5");
    EXPECT_THAT(Store::loadFromStream(stream), SizeIs(1));
    EXPECT_THAT(Store::loadFromStream(nullptr), IsEmpty());
}

TEST(CurveListStream, GivesTheCompleteCurvesAroundAndBeforeDamage)
{
    const auto hex = [](const char *digits) { return QByteArray::fromHex(digits); };
    const QByteArray curve = hex("12000000") + "Line3d 0 0 0 0 0 9";
    // The cases in turn: half a count; a negative count; more curves than counted; a count far
    // beyond the data; a last curve one byte short; a length beyond the end, which stops reading
    // although a whole curve follows; lengths of 0 and -5, which are stepped over; and entries
    // that hold no 3D curve, which are skipped by their length.
    const std::pair<QByteArray, std::size_t> cases[] = {
        {hex("0100"), 0},
        {hex("ffffffff") + curve, 0},
        {hex("01000000") + curve + curve, 1},
        {hex("ffffff7f") + curve, 1},
        {hex("02000000") + curve + curve.chopped(1), 1},
        {hex("03000000") + curve + hex("ffffff7f") + curve, 1},
        {hex("03000000 00000000 fbffffff") + curve, 1},
        {hex("03000000 0e000000") + "Line2d 0 0 0 9" + hex("01000000 00") + curve, 1},
    };
    for (const auto &[bytes, count] : cases)
        EXPECT_THAT(Store::loadFromStream(streamOf(bytes)), SizeIs(count)) << bytes.toHex().data();
}

TEST(CalcParams, KeepTheirStoredLayoutAndIgnoreDamagedStreams)
{
    const auto valuesOf = [](const KRSColumnStraightBarCalcParams &params) {
        return std::tuple(bool(params.proFace()), params.floorBtmElev(), params.floorTopElev(),
                          params.btmNodeHeight(), params.topNodeHeight());
    };
    // These are 1, 2, 3 and 4 as little-endian doubles, in the order in which valuesOf lists the
    // levels and heights.
    const QByteArray doubles =
        QByteArray::fromHex("000000000000f03f 0000000000000040 0000000000000840 0000000000001040");

    KRSColumnStraightBarCalcParams params;
    params.setPropFace(KRSCylinderBuilder::createByLine({{0, 0, 0}, {1, 0, 0}}));
    znt::CRefPtr<znt::CStream> withFace;
    params.saveToStream(withFace);

    // A leading 7 is accepted and written back as 1. The byte after it is 1 when there is no face,
    // and the numbers then follow directly.
    params.LoadFromStream(streamOf(QByteArray::fromHex("07000000 01") + doubles));
    EXPECT_THAT(valuesOf(params), FieldsAre(false, 1, 2, 3, 4));
    znt::CRefPtr<znt::CStream> saved;
    params.saveToStream(saved);
    EXPECT_EQ(saved->bytes(), QByteArray::fromHex("01000000 01") + doubles);

    // Each cut-off stream must leave the earlier values whole, so nothing may be taken over before
    // the stream has been read to its end.
    for (int size = 0; size < withFace->size(); ++size)
        params.LoadFromStream(streamOf(withFace->bytes().left(size)));
    params.LoadFromStream(streamOf(QByteArray(withFace->bytes()).replace(4, 1, "\x02")));
    params.LoadFromStream(streamOf(QByteArray(withFace->bytes()).replace(5, 1, "\x63")));
    params.LoadFromStream(nullptr);
    EXPECT_THAT(valuesOf(params), FieldsAre(false, 1, 2, 3, 4));

    params.LoadFromStream(withFace);
    EXPECT_THAT(valuesOf(params), FieldsAre(true, 0, 0, 0, 0));

    // A face whose axis is longer than the largest number is none; the levels after it stand.
    QByteArray overflowing = QByteArray::fromHex("01000000 00") + withFace->bytes().mid(5, 4);
    // The two ends are 3.4e308 apart, above the roughly 1.8e308 a double can hold, so the axis
    // length becomes infinite.
    for (const double end : {-1.7e308, 0.0, 0.0, 1.7e308, 0.0, 0.0}) {
        QByteArray number(8, '\0');
        qToLittleEndian(end, number.data());
        overflowing += number;
    }
    params.LoadFromStream(streamOf(overflowing + doubles));
    EXPECT_THAT(valuesOf(params), FieldsAre(false, 1, 2, 3, 4));
}

using BarSymbols = BuildingTest;

TEST_F(BarSymbols, StandAroundTheBarsPlaceInTheWorld)
{
    const Bar *bar = onlyBarOf(addColumn(floor(1), barOfDiameter(25), {1150, 2150}));
    // The bar sits 150 before the column's place in x and y, at (1000, 2000), and its outline
    // reaches 10 to each side.
    EXPECT_THAT(bar->worldPoly()->Box().min, IsAt(990, 1990));
    EXPECT_THAT(bar->worldPoly()->Box().max, IsAt(1010, 2010));

    const auto ends = [](const znt::Curve2dList &lines) {
        std::vector<double> coordinates;
        for (const auto &stroke : lines) {
            for (const znt::CVec2d &point : {stroke->StartPoint(), stroke->EndPoint()})
                coordinates.insert(coordinates.end(), {point.x - 1000, point.y - 2000});
        }
        return coordinates;
    };
    // This is 2.5 / √2, the x and y share of a slanted stroke 2.5 long. The dowel symbol is an
    // arrow with its tip 5 below the bar, and the top bend is a cross centred 7.5 above it.
    const double slant = 1.7678;
    EXPECT_THAT(
        ends(bar->dowelBarWorldLines()),
        Pointwise(DoubleNear(1e-4), std::vector<double>{0, -5, slant, -5 - slant, 0, -5, -slant,
                                                        -5 - slant, 0, -5, 0, -10}));
    EXPECT_THAT(ends(bar->topBendWorldLines()),
                Pointwise(DoubleNear(1e-4), {slant, 7.5 - slant, -slant, 7.5 + slant, -slant,
                                             7.5 - slant, slant, 7.5 + slant}));
}

TEST_F(BarSymbols, TheLineUpIsAStrokeUnlessTheBarAboveStandsAside)
{
    Bar *lower = onlyBarOf(addColumn(floor(1), barsAt({{0, 0}})));
    Bar *upper = onlyBarOf(addColumn(floor(2), barsAt({{0, 1}})));
    EXPECT_FALSE(lower->upConnectWorldLine());
    link(lower, upper);
    // A bar above that is 1 aside still counts as in line and gives the fixed stroke to (10, 0).
    // At 1.2 the line runs to that bar's place instead.
    EXPECT_THAT(lower->upConnectWorldLine()->EndPoint(), IsAt(10, 0));
    upper->setInsertPt({0, 1.2});
    EXPECT_THAT(lower->upConnectWorldLine()->EndPoint(), IsAt(0, 1.2));
}

TEST_F(BarSymbols, ShowTheFloorByColourAndThePileByWidth)
{
    project.setCurrentFloor(floor(2));
    std::vector<int> colours;
    for (int number = 1; number <= 4; ++number)
        colours.push_back(onlyBarOf(addColumn(floor(number), barOfDiameter(25)))->fillColor());
    // The floors are the one below the current floor, the current one, the one above, and one
    // further away, which shares the current floor's colour. A bar without a column gets that
    // colour too.
    EXPECT_THAT(colours, ElementsAre(0x3ACBFA, 0x00FF00, 0x6B6FFB, 0x00FF00));

    Bar *orphan = store().createStraightBar(999);
    EXPECT_EQ(orphan->fillColor(), 0x00FF00);
    EXPECT_EQ(orphan->borderWidth(), 1);
    orphan->setIsHighPile(true);
    EXPECT_EQ(orphan->borderWidth(), 4);
}

/// A bar on a floor from 0 to 3000 whose top node is 600 high; bends count along +x.
class CalcDetails : public BuildingTest
{
protected:
    CalcDetails()
    {
        bar->calcParams()->setFloorTopElev(3000);
        bar->calcParams()->setTopNodeHeight(600);
        bar->calcParams()->setPropFace(KRSCylinderBuilder::createByLine({{0, 0, 0}, {1, 0, 0}}));
        bar->saveCalcParams();
    }

    /// Bottom bend, bottom anchor, main length, top anchor, top bend, number of bends.
    using Row = std::array<int, 6>;
    std::vector<Row> details()
    {
        std::vector<Row> rows;
        for (const KRSStraightBarCalcDetail &d : bar->calcDetails())
            rows.push_back(
                {d.bottomBend, d.bottomAnchor, d.mainLength, d.topAnchor, d.topBend, d.bendCount});
        return rows;
    }

    void addBends()
    {
        // The bottom bend is 100 + 50.4 long and leaves towards -x, so it counts as -150. The top
        // one leaves towards +x, and its 299.5 rounds to 300.
        bar->saveLeftBendLine3d(znt::Curve3dList{line({0, 0, -600}, {-100, 0, -600}),
                                                 line({-100, 0, -600}, {-100, 50.4, -600})});
        bar->saveRightBendLine3d(znt::Curve3dList{line({0, 0, 4000}, {299.5, 0, 4000})});
    }

    Bar *bar = onlyBarOf(addColumn(floor(1), barOfDiameter(25)));
};

TEST_F(CalcDetails, OfOnePieceDependOnTheBarsAboveAndBelow)
{
    struct Case
    {
        double bottom, top, lowerDiameter, upperDiameter;
        Row expected;
    };
    // The top node begins at 3000 - 600 = 2400. A neighbour diameter of 2 or less means no bar
    // there. Without a bar above, the top anchor starts at 2400, so 3500 gives 1100; with one
    // (2.1) it starts at the floor top, 3000. With a bar below, the bottom anchor is the joint
    // length: 840.4 from -500 ends at 340.4, which leaves 2059.6, or 2060, up to 2400.
    const Case cases[] = {
        {-500, 3500, 2, 2, {0, 500, 2400, 1100, 0, 0}},
        {-500, 3500, 25, 0, {0, 840, 2060, 1100, 0, 0}},
        {-499.5, 3500.4, 0, 2.1, {0, 500, 3000, 500, 0, 0}},
        {100, 2000, 0, 0, {0, 0, 1900, 0, 0, 0}},
    };
    bar->setJointLength(840.4);
    for (const Case &c : cases) {
        bar->setLowerDiameter(c.lowerDiameter);
        bar->setUpperDiameter(c.upperDiameter);
        bar->saveMainLine3d(znt::Curve3dList{upright(c.bottom, c.top)});
        EXPECT_THAT(details(), ElementsAre(c.expected));
        EXPECT_THAT(bar->breakLength(), ElementsAre(std::lround(c.top - c.bottom)));
    }
}

TEST_F(CalcDetails, OfTwoPiecesGiveTheDowelTheBottomBendsAndTheBarTheTopOnes)
{
    addBends();
    EXPECT_THAT(details(), IsEmpty());
    EXPECT_THAT(bar->breakLength(), IsEmpty());

    bar->setUpperDiameter(20);
    bar->setLowerDiameter(25);
    bar->saveMainLine3d(znt::Curve3dList{upright(-600, 1500), upright(1000, 4000), upright(0, 9)});
    // The dowel reaches 1500 and the bar starts at 1000, so the bar's bottom anchor is their lap
    // of 500. The third curve is ignored. Cutting lengths add the bends: 2100 + 150 and 3000 +
    // 300.
    EXPECT_THAT(details(),
                ElementsAre(Row{-150, 600, 0, 1500, 0, 1}, Row{0, 500, 1500, 1000, 300, 1}));
    EXPECT_THAT(bar->breakLength(), ElementsAre(2250, 3300));

    const znt::Curve3dList &dowel = bar->calcDetails()[0].lines;
    ASSERT_THAT(dowel, SizeIs(3));
    // The bottom bends are turned round, so that the piece runs from its free end into the main
    // line.
    EXPECT_THAT(dowel[0]->StartPoint(), IsAt3d(-100, 50.4, -600));
    EXPECT_THAT(dowel[1]->EndPoint(), IsAt3d(0, 0, -600));
    EXPECT_THAT(bar->calcDetails()[1].lines,
                ElementsAre(bar->mainLine3d()[1], bar->rightBendLine3d()[0]));
}

TEST_F(CalcDetails, ABendIsPositiveWithoutAFaceAndNegativeWhenItEndsUpright)
{
    bar->saveRightBendLine3d(znt::Curve3dList{upright(3000, 3200)});
    bar->saveMainLine3d(znt::Curve3dList{upright(0, 3000)});
    EXPECT_EQ(bar->calcDetails().at(0).topBend, -200);
    bar->calcParams()->setPropFace(nullptr);
    // Changing the face does not drop the details already calculated, so they are cleared by hand.
    bar->clearCalcDetails();
    EXPECT_EQ(bar->calcDetails().at(0).topBend, 200);
}

TEST_F(CalcDetails, CuttingLengthsLoseTheBendAdjustmentAndAreRounded)
{
    // A right angle around a mandrel of four diameters saves 2.073 diameters.
    project.calcSettings().setNeedCalcBendAdjust(true);
    bar->setCalcBarLevel(int(TNXBBarLevel::C));
    bar->setCalcDiameter(20);
    bar->setUpperDiameter(25);
    bar->setCalcDiamDiffMode(1);
    addBends();

    bar->saveMainLine3d(znt::Curve3dList{upright(-600, 1500), upright(1000, 4000)});
    // The dowel uses the calculation diameter, 20 × 2.073 = 41, and the piece above it the upper
    // diameter of 25, which gives 52. A bar in one piece, as below, takes 25 for both bends: 2 ×
    // 51.8 = 104.
    EXPECT_THAT(bar->breakLength(), ElementsAre(2250 - 41, 3300 - 52));

    bar->setCuttingLengthUnitType(KRSAdjustMantissa::Centimetre);
    bar->setCuttingLengthRoundType(KRSAdjustMantissa::Up);
    bar->saveMainLine3d(znt::Curve3dList{upright(-600, 4000)});
    EXPECT_THAT(bar->breakLength(), ElementsAre(4950)) << "5050 - 104, rounded up";
}

TEST_F(CalcDetails, ThickBarsOfTheStrongestGradeBendAroundTheWiderMandrelOfStraightBars)
{
    // One right angle on each piece: around seven diameters it saves 2.717 diameters, around the
    // six of a hoop of that grade 2.502 (80 mm of a 32).
    project.calcSettings().setNeedCalcBendAdjust(true);
    bar->setCalcBarLevel(int(TNXBBarLevel::D));
    addBends();
    const struct
    {
        double diameter;
        int deduction;
    } cases[] = {{32, 87}, {25, 63}};
    for (const auto &[diameter, deduction] : cases) {
        bar->setCalcDiameter(diameter);
        // Parts are rounded before they are subtracted: for 25, 2.502 × 25 = 62.6 becomes 63 and
        // 2250 - 63 is 2187, where 2250.4 - 62.6 would round to 2188.
        bar->saveMainLine3d(znt::Curve3dList{upright(-600, 1500), upright(1000, 4000)});
        EXPECT_THAT(bar->breakLength(), ElementsAre(2250 - deduction, 3300 - deduction))
            << diameter;
    }
}

TEST_F(CalcDetails, APieceThatStartsAboveItsDowelHasANegativeAnchorAndIsCutShorter)
{
    bar->saveMainLine3d(znt::Curve3dList{upright(-600, 1500), upright(1600, 4000)});
    // The negative anchor keeps the sum right: -100 + 900 + 1600 is the 2400 between 1600 and
    // 4000.
    EXPECT_THAT(details(), ElementsAre(Row{0, 600, 0, 1500, 0, 0}, Row{0, -100, 900, 1600, 0, 0}));
    EXPECT_THAT(bar->breakLength(), ElementsAre(2100, 2400));
}

TEST_F(CalcDetails, AreKeptUntilTheLinesAreSavedOrTheRecordIsReplayed)
{
    bar->saveMainLine3d(znt::Curve3dList{upright(0, 3000), upright(0, 0.3)});
    EXPECT_THAT(details(), SizeIs(2));
    EXPECT_THAT(bar->breakLength(), SizeIs(2));

    // This edits the bar's own list in place, without saving. Clearing renews the details from it,
    // but the cutting lengths wait for the next save.
    bar->mainLine3d().pop_back();
    bar->clearCalcDetails();
    EXPECT_THAT(details(), SizeIs(1));
    EXPECT_THAT(bar->breakLength(), SizeIs(2));

    bar->saveMainLine3d(znt::Curve3dList{upright(0, 3600)});
    EXPECT_THAT(bar->breakLength(), ElementsAre(3600));
    project.undo();
    // The undo reads the curves back from the record, which did not take the 0.3 long one, so a
    // single length is left.
    EXPECT_THAT(bar->breakLength(), ElementsAre(3000));
}

TEST_F(CalcDetails, SaturateForLengthsThatNoIntHolds)
{
    bar->saveMainLine3d(znt::Curve3dList{upright(-1e100, 1e100)});
    EXPECT_THAT(bar->breakLength(), ElementsAre(INT_MAX));

    bar->setLowerDiameter(25);
    // The bar below makes the joint length count; as it is not a number, the anchor becomes 0 and
    // the main length takes the whole 2000.
    bar->setJointLength(NAN);
    bar->saveMainLine3d(znt::Curve3dList{upright(0, 2000)});
    EXPECT_THAT(details(), ElementsAre(Row{0, 0, 2000, 0, 0, 0}));
}

} // namespace
