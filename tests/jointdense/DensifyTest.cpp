#include "tests/jointdense/HoopTest.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "host/section/PVLSBEAppService.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "tests/support/Clusters.h"

using namespace testing;
using namespace BarPosType;

namespace {

using Densify = HoopTest;

struct Case
{
    std::vector<znt::CIntervald> laps;
    const char *before;
    const char *after;
};

class DensifyTable : public HoopTest
{
protected:
    void check(std::initializer_list<Case> cases)
    {
        for (const auto &[laps, before, after] : cases) {
            clear();
            for (const znt::CIntervald &lap : laps)
                addLap(lap.min, lap.max);
            const Entity *hoops = addHoops(ShaftHoop, QString::fromUtf8(before));
            densify();
            EXPECT_EQ(textOf(hoops).toStdString(), after) << before;
        }
    }
};

TEST_F(DensifyTable, SplitsRangesAtTheMergedLaps)
{
    setFormula("5000"_qs);
    const char *loose = "L[1000 3000] 1000 1400 1800 2200 2600 3000";
    check({
        {{{1500, 2300}},
         loose,
         "L[1000 1500] 1000 1400 | J[1500 2300] 1800L 2200L | L[2300 3000] 2600 3000"},
        {{{1400, 1500}, {2100, 2200}, {1500, 2100}},
         loose,
         "L[1000 1400] 1000 | J[1400 2200] 1400L 1800L 2200L | L[2200 3000] 2600 3000"},
        {{{1801, 2200}, {1400, 1800}},
         loose,
         "L[1000 1400] 1000 | J[1400 1800] 1400L 1800L | J[1801 2200] 2200L | L[2200 3000] 2600 "
         "3000"},
        {{{1800, 2200}, {1400, 1800}},
         loose,
         "L[1000 1400] 1000 | J[1400 2200] 1400L 1800L 2200L | L[2200 3000] 2600 3000"},
        {{{1500, 1700}}, loose, loose},
        // A lap clear of the range leaves it whole, even a hoop stored beyond it.
        {{{3300, 3500}}, "L[1000 3000] 2800 3400", "L[1000 3000] 2800 3400"},
        {{{3000, 3300}}, "L[1000 3000] 2800 3000", "L[1000 3000] 2800 | J[3000 3000] 3000L"},
        {{{2900, 3300}},
         "L[1000 3000] 900 2800 3400",
         "L[1000 2900] 900 2800 | J[2900 3000] 3400L"},
        {{{2900, 3300}},
         "L[1000 3000] 2800 3400N 3400H",
         "L[1000 2900] 2800 | J[2900 3000] 3400H 3400N"},
        {{{900, 1300}},
         "L[3000 1000] 800 1200 1400",
         "J[1000 1300] 800L 1200L | L[1300 3000] 1400"},
        {{{3400, 3600}},
         "N[3500 4000] 3500 3700 | I[3400 3600] 3450 | H[3000 3500] | J[3400 3500] 3420",
         "J[3400 3500] 3420 | I[3400 3600] 3450 | J[3500 3600] 3500N | N[3600 4000] 3700"},
    });
}

TEST_F(DensifyTable, HalvesEachGapUntilItsRoundedPartsAreNarrowEnough)
{
    check({
        {{{0, 1000}}, "B[0 1000] 0 200", "J[0 1000] 0B 100 200B"},
        {{{0, 1000}}, "B[0 1000] 0 250", "J[0 1000] 0B 62.5 125 187.5 250B"},
        {{{0, 1000}}, "B[0 1000] 0 100.4", "J[0 1000] 0B 100.4B"},
        {{{0, 1000}}, "B[0 1000] 0 100.5", "J[0 1000] 0B 50.25 100.5B"},
        {{{0, 1000}},
         "B[0 1000] 0 801",
         "J[0 1000] 0B 100.125 200.25 300.375 400.5 500.625 600.75 700.875 801B"},
    });
}

TEST_F(DensifyTable, FillsUpToTheBordersOfTheDenserZonesThatALapReaches)
{
    check({
        {{{1000.05, 1300.05}}, "L[1000 3000] 1200", "J[1000.05 1300.05] 1100 1200L"},
        {{{1005, 1300}}, "L[1000 3000] 1200", "J[1005 1300] 1200L"},
        {{{2700, 3100}}, "L[1000 3000] 2800", "J[2700 3000] 2800L 2900"},
        {{{2700, 2995}}, "L[1000 3000] 2800", "J[2700 2995] 2800L"},
        {{{3200, 3600}}, "H[3000 3500] 3300", "J[3200 3500] 3300H 3400"},
        {{{3200, 3495}}, "H[3000 3500] 3300", "J[3200 3495] 3300H"},
    });
}

TEST_F(DensifyTable, TakesInABorderThatLiesATenthOfAMillimetreBeyondTheLapAtMost)
{
    check({
        {{{1000, 1300}}, "L[1000.09 3000] 1200", "J[1000.09 1300] 1100 1200L"},
        {{{1000, 1300}}, "L[1000.11 3000] 1200", "J[1000.11 1300] 1200L"},
        {{{2700, 3100}}, "L[1000 2999.91] 2800", "J[2700 2999.91] 2800L 2900"},
        {{{2700, 3100}}, "L[1000 2999.89] 2800", "J[2700 2999.89] 2800L"},
        {{{3200, 3600}}, "H[3000 3499.91] 3300", "J[3200 3499.91] 3300H 3400"},
        {{{3200, 3600}}, "H[3000 3499.89] 3300", "J[3200 3499.89] 3300H"},
    });
}

TEST_F(DensifyTable, PutsNoHoopsIntoAGapBeyondAllMeasure)
{
    check({
        {{{0, 1000}}, "B[0 1000] 0 200 inf", "J[0 1000] 0B 100 200B infB"},
        {{{0, 1000}}, "B[0 1000] -3e9 0 200", "J[0 1000] -3e+09B 0B 100 200B"},
    });
}

TEST_F(Densify, AlternatingHoopsCountTheOtherDiameterAndGrowInTheThinnerOnly)
{
    setFormat("C10/C8@100"_qs);
    addLap(1500, 2000);
    addLap(2300, 2550);
    addHoops(ShaftHoop, "L[1000 3000] 1600 1800 2500"_qs, 8);
    addHoops(ShaftHoop, "L[1000 3000] 1500 1900"_qs, 10);
    densify();

    EXPECT_THAT(allHoops(),
                ElementsAre("6/8 J[1500 2000] 1600L 1800L 1900 | J[2300 2550] 2400 2500L"_qs,
                            "6/10 J[1500 2000] 1500L 1900L"_qs));
}

TEST_F(Densify, TakesEachEntitysSpecificationFromTheSectionByItsId)
{
    Section section = eightBars();
    section.lineBars = {
        {0, {}, "C10/C8@100"_qs}, {12, {}, "C8@100/200"_qs}, {13, {}, "C8/C6@100"_qs}};
    project.setSection(*column->element(), section);
    setFormat("PlaceAsSection"_qs);
    PVLSBEAppService editor;
    editor.syncSectionBarData(column, nullptr, nullptr, true);

    for (PVLSBEAppService *given : {&editor, static_cast<PVLSBEAppService *>(nullptr)}) {
        clear();
        addLap(1500, 2000);
        NXBBarLineGroup *group = addGroup(ShaftHoop, 8, ";13;;12"_qs);
        for (const double x : {0, 1, 2})
            addEntity(group, "L[1000 3000] 1600 1800"_qs, x);
        densify(given);

        EXPECT_THAT(allHoops(), ElementsAre("6/8 J[1500 2000] 1600L 1800L"_qs,
                                            "6/8 J[1500 2000] 1600L 1700 1800L"_qs,
                                            "6/8 J[1500 2000] 1600L 1800L 1900"_qs));
    }
}

TEST_F(Densify, LeavesTheClusterAloneUnlessEverythingIsInOrder)
{
    const struct
    {
        const char *enabled;
        const char *format;
        const char *formula;
        int dumps;
    } cases[] = {
        {"0", "C8@100", "100", 0},
        {"2", "C8@100", "100", 0},
        {"", "C8@100", "100", 0},
        {"1", "C8@", "100", 1},
        {"1", "", "100", 1},
        {"1", " ", "100", 1},
        {"1", "PlaceAsSection", "100", 1},
        {"1", "C8@100", "29.4", 1},
        {"1", "C8@100", "min(", 1},
        {"1", "C8@100", "1/0", 1},
        {"1", "C8@100", "3e9", 1},
        {"1", "C8@100", "29.5", 3},
    };
    int dumped = 0;
    project.sinks().debugOutput = [&](const QString &text) {
        dumped += text == "Start Dump:\n"_qs;
    };
    addHoops(ShaftHoop, "L[1000 3000] 1600 1800"_qs);
    const QStringList before = allHoops();

    addLap(1500, 2000, 25, krs::EnPNQJointType::StraightThread);
    densify();
    EXPECT_THAT(std::pair(dumped, allHoops()), Pair(1, before)) << "only laps count";
    KRSCalcJointDenseBarAnalyzer(nullptr, &cluster, nullptr).analyse();
    KRSCalcJointDenseBarAnalyzer(&project, nullptr, nullptr).analyse();

    addLap(1500, 2000);
    for (const auto &[enabled, format, formula, dumps] : cases) {
        SCOPED_TRACE(Message() << enabled << ' ' << format << ' ' << formula);
        project.calcSettings().setDefault(CalcSettingId::JointDenseEnabled,
                                          QString::fromUtf8(enabled));
        setFormat(QString::fromUtf8(format));
        setFormula(QString::fromUtf8(formula));
        dumped = 0;
        densify();
        EXPECT_EQ(dumped, dumps);
        EXPECT_EQ(allHoops() == before, dumps < 3);
    }
}

TEST_F(Densify, AFoundationRangeKeepsItsCountWithTheLowestOfTheDenserHoops)
{
    setFormula("50"_qs);
    addLap(0, 400);
    addHoops(FoundationHoop, "F[0 250] 50B 150B 250B"_qs);
    addHoops(ShaftHoop, "I[-500 0] -100 | B[350 1000] 350 450"_qs);
    densify();

    EXPECT_THAT(
        allHoops(),
        ElementsAre("4/8 F[0 250] 50B 100J 150B"_qs,
                    "6/8 I[-500 0] -100 | J[0 400] 200 250B 300 350B | B[400 1000] 450"_qs));
}

TEST_F(Densify, FoundationHoopsOfNoZoneAreMadeUpForFromTheShaftThenTheNode)
{
    addLap(2000, 2500);
    addHoops(FoundationHoop, "F[0 250] 50J 100U 150I 1200L 3500N"_qs);
    addHoops(NodeHoop, "N[3600 4000] 3600 3700 3800 3900"_qs);
    densify();

    // The shaft group that was made for the loose hoop has given it back, and is gone.
    EXPECT_THAT(allHoops(), ElementsAre("4/8 F[0 250] 1200L 3500N 3600N 3700N 3800N"_qs,
                                        "5/8 N[3500 4000] 3900"_qs));
    EXPECT_EQ(cluster.getCount(), 3);
}

TEST_F(Densify, MakesReferenceEntitiesThatKeepTheirSectionBarIds)
{
    setFormula("50"_qs);
    addLap(0, 400);
    NXBBarLineGroup *foundation = addGroup(FoundationHoop, 8, "12;13;14"_qs);
    addEntity(foundation, "F[0 150] 50B 150B"_qs, 0);
    addEntity(foundation, "F[0 150] 50B"_qs, 1);
    addEntity(foundation, "F[0 250] 150B 250B"_qs, 2);
    densify();

    ASSERT_EQ(cluster.getCount(), 3);
    const auto &made = dynamic_cast<KRSColumnBarLineGroup &>(*cluster.getGroup(2));
    EXPECT_THAT(allHoops().mid(3), ElementsAre("6/8 J[0 400] 150B"_qs, "6/8 J[0 400] 250B"_qs));
    EXPECT_EQ(made.SBEBarIds(), "12;14"_qs) << "the second one ran empty";
    EXPECT_EQ(made.getBarsCount(), 2);
}

TEST_F(Densify, AReferenceEntityGetsItsOwnIdBehindTheIdsOfTheOthers)
{
    const std::pair<const char *, const char *> cases[] = {
        {"12;;13", "12;;13;14"}, // the text is kept as it is
        {"12", "12;0;14"},       // but the entity without an id gets a 0
    };
    setFormula("50"_qs);
    for (const auto &[before, after] : cases) {
        clear();
        addLap(0, 400);
        addEntity(addGroup(FoundationHoop, 8, "14"_qs), "F[0 150] 50B 150B"_qs);
        KRSColumnBarLineGroup *shaft = addGroup(ShaftHoop, 8, QString::fromUtf8(before));
        for (const double x : {1, 2})
            addEntity(shaft, "L[1000 3000] 1200"_qs, x);
        densify();
        EXPECT_EQ(shaft->SBEBarIds(), QString::fromUtf8(after));
    }
}

TEST_F(Densify, AnEntityThatRunsEmptyIsRemovedOnceHoweverOftenItAppears)
{
    addLap(2000, 2500);
    // The shaft gives its one hoop to the other range, and gets none for its own.
    addHoops(FoundationHoop, "F[0 100] 50J"_qs);
    addHoops(ShaftHoop, "F[0 100] 60J | B[100 1000] 250"_qs);
    densify();

    EXPECT_THAT(allHoops(), ElementsAre("4/8 F[0 100] 250B"_qs));
}

TEST_F(Densify, AFoundationRangeOutlastsTheSplittingOfItsOwnEntity)
{
    addLap(1500, 2000);
    addHoops(ShaftHoop, "F[0 150] 50B 150B | L[1000 3000] 1600 1800"_qs);
    densify();

    EXPECT_THAT(allHoops(),
                ElementsAre("6/8 F[0 150] 50B 150B | J[1500 2000] 1600L 1700 1800L"_qs));
}

TEST_F(Densify, TwoFoundationRangesOfDifferentSteelShareTheirCountByHeight)
{
    const struct
    {
        const char *lowerSteel;
        const char *upperSteel;
        const char *lower;
        const char *upper;
        double upperPlace = 0;
    } cases[] = {
        {"F[0 1] 100B 200B 300B", "F[0 1] 250L", "F[0 1] 100B 200B", "F[0 1] 250L 450L"},
        {"F[0 1] 100B 250B 300B", "F[0 1] 250L", "F[0 1] 100B 250B", "F[0 1] 250L 450L"},
        // A hoop at the height where the other steel begins is still of the lower.
        {"F[0 1] 100B 250B", "F[0 1] 250L", "F[0 1] 100B 250B", "F[0 1] 250L"},
        {"F[0 1] 100B 200B 300B 350J", "F[0 1] 250L", "F[0 1] 100B 200B 300B", "F[0 1] 250L 450L"},
        // At another place of the section the two are no pair.
        {"F[0 1] 100B 200B", "F[0 1] 150L", "F[0 1] 100B 200B", "F[0 1] 150L", 1},
    };
    for (const bool isUpperFirst : {false, true}) {
        for (const auto &[lowerSteel, upperSteel, lower, upper, upperPlace] : cases) {
            clear();
            addLap(2000, 2500);
            NXBBarLineGroup *groups[] = {addGroup(FoundationHoop, isUpperFirst ? 8 : 10),
                                         addGroup(FoundationHoop, isUpperFirst ? 10 : 8)};
            const Entity *a = addEntity(groups[isUpperFirst], QString::fromUtf8(lowerSteel));
            const Entity *b =
                addEntity(groups[!isUpperFirst], QString::fromUtf8(upperSteel), upperPlace);
            addHoops(ShaftHoop, "B[400 1000] 400"_qs, 10);
            addEntity(addGroup(ShaftHoop, 8), "L[450 3000] 450"_qs, upperPlace);
            densify();
            EXPECT_EQ(textOf(a).toStdString(), lower);
            EXPECT_EQ(textOf(b).toStdString(), upper);
        }
    }
}

TEST_F(Densify, TheLowerSteelOfAPairFillsAllWhenTheUpperHasNoHoop)
{
    addLap(2000, 2500);
    addHoops(FoundationHoop, "F[0 200] 100B 200B"_qs, 10);
    addHoops(FoundationHoop, "F[200 300] 250J"_qs, 8);
    addHoops(ShaftHoop, "B[300 1000] 300 400"_qs, 10);
    densify();

    EXPECT_THAT(allHoops(),
                ElementsAre("4/10 F[0 200] 100B 200B 300B"_qs, "6/10 B[0 1000] 400"_qs));
}

TEST_F(Densify, RenewsCountsRemarksAndTheListedHoopsWithoutCommitting)
{
    embedded::BarList &list = *project.bars(column, true);
    const std::pair<int, bool> listed[] = {{0, false}, {3, false}, {7, false},
                                           {6, true},  {1, false}, {6, false}};
    for (const auto &[kind, isKept] : listed) {
        embedded::ListedBar bar;
        bar.length = bar.hoopKind = kind;
        bar.isKept = isKept;
        list.add(bar);
    }
    addLap(1500, 2000);
    const Entity *hoops =
        addHoops(ShaftHoop, "B[0 1000] 900 | L[1000 3000] 1400 1600 1800 2200"_qs);
    NXBBarLineGroup &group = *hoops->getOwnerGroup();
    group.setLenExpr("1500"_qs);
    EXPECT_THAT(hoops->barFace(), SizeIs(5));
    densify();

    EXPECT_THAT(std::tuple(group.getBarsCount(), group.getCountExpr(), group.getRemark()),
                FieldsAre(6, "1+1+3+1"_qs, "dense 1, loose 1, lap 3, loose 1"_qs));
    EXPECT_THAT(hoops->barFace(), SizeIs(6));
    EXPECT_THAT(hoops->span(), FieldsAre(900, 2200));
    EXPECT_EQ(hoops->totalLength(), 6 * 1400);
    EXPECT_THAT(linesOf(list), ElementsAre("1 -10 0 #0 "_qs, "1 -10 7 #0 "_qs, "1 -10 6 #0 "_qs,
                                           "6 C8 1500 #0 "_qs));
    EXPECT_EQ(list.item(3)->hoopBarKind(), 4);
    EXPECT_THAT(list.committed(), IsEmpty());
}

TEST_F(Densify, ListsTheHoopsOfAColumnThatHadNoBarList)
{
    addLap(1500, 2000);
    addHoops(ShaftHoop, "L[1000 3000] 1600 1800"_qs)->getOwnerGroup()->setLenExpr("1500"_qs);
    densify();

    const embedded::BarList *list = project.bars(column, false);
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(linesOf(*list), ElementsAre("3 C8 1500 #0 "_qs));
}

struct OpenAnalyzer : KRSCalcJointDenseBarAnalyzer
{
    using KRSCalcJointDenseBarAnalyzer::dumpGroup;
    using KRSCalcJointDenseBarAnalyzer::formatRemark;
};

TEST_F(Densify, FormatsARemarkFromRunsOfOneZone)
{
    const auto remarkOf = [this](const QString &hoops) {
        return OpenAnalyzer::formatRemark(addHoops(ShaftHoop, hoops));
    };
    EXPECT_EQ(
        remarkOf("B[0 1] 1 2 | J[0 1] 1 | L[0 1] 1 2 | J[0 1] | L[0 1] 1 | H[0 1] 1 | N[0 1] 1"_qs),
        "密2+绑1+非3+密1+节1"_qs);
    EXPECT_EQ(remarkOf("U[0 1] 1 | I[0 1] 1 | F[0 1] 1 2"_qs), "未1+内1+基上2"_qs);
    EXPECT_EQ(remarkOf("L[0 1]"_qs), QString());
}

TEST_F(Densify, DumpsTheHoopsToTheDebugger)
{
    QStringList lines;
    project.sinks().debugOutput = [&lines](const QString &text) { lines << text; };
    addLap(1500, 2000);
    KRSColumnBarLineGroup *group = addGroup(FoundationHoop, 8, "12"_qs);
    group->setBarPicParam("宽=%s"_qs);
    const Entity *hoops = addEntity(group, "F[-0.5 3e9] 50.5B | U[0 1]"_qs);
    static_cast<KRSColumnEdoHoopRange *>(hoops->getHoopRange(1))->setPosition(Position(9));
    densify();

    const std::string dump = lines.join(QString()).toStdString();
    EXPECT_THAT(dump, StartsWith("Start Dump:\n"
                                 "Group ID: 2 Param: 宽=%s PosType: 4 SBEId: 12\n"
                                 "  Entity ID: 1 Diameter: 8 \n"
                                 "    Range: -1 -> -2147483648 Type: UpFundation(6) Count: 1\n"
                                 "      Line: 51 Type: LowDense(5)\n"
                                 "    Range: 0 -> 1 Type: (9) Count: 0\n"
                                 "\n\n"
                                 "Location Info:\n"
                                 "    Group: 2 Entity: 1 \n"
                                 "    Ref Group: 3 Entity: 1 \n"
                                 "    LocationCount: 1 \n"
                                 "Start Dump:\n"));

    lines.clear();
    group->setBarPicParam(QString(2000, u'x'));
    OpenAnalyzer::dumpGroup(cluster.getGroup(0));
    OpenAnalyzer::dumpGroup(group);
    EXPECT_EQ(lines.value(0).size(), 1023);
}

} // namespace
