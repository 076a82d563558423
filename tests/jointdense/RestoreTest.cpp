/*
 * Checks that undoing a densification deletes the inserted hoops, sends the others back to their
 * zones and refills the foundation from the shaft. The first tests put dense columns together by
 * hand and compare the text of the whole cluster after one restore. OpenRestorer reaches single
 * steps of the restorer. The CalculatedHoops tests have whole columns calculated and densified,
 * and compare plain copies of the heights taken before, between and after.
 */
#include "tests/jointdense/HoopTest.h"

#include "jointdense/KRSCleanJointDenseRestorer.h"
#include "sample/Detailing.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "tests/support/Clusters.h"

using namespace testing;
using namespace BarPosType;

namespace {

class Restore : public HoopTest
{
protected:
    /// The foundation and shaft hoops of a column of a thick steel of 10 and a thin one of 8, and
    /// the hoops after undoing. Any but the thin shaft may be missing.
    struct TwoSteels
    {
        const char *thickFoundation;
        const char *thinFoundation;
        const char *thickShaft;
        const char *thinShaft;
        QStringList after;
    };

    // The caller sets the format first; clear leaves it in place between cases. Groups go in as
    // thick foundation, thin foundation, thick shaft, thin shaft, and the expected lists follow
    // that order, with a group made by the restorer at the end.
    void expectRestored(const std::vector<TwoSteels> &cases)
    {
        for (const TwoSteels &c : cases) {
            clear();
            const std::pair<const char *, int> foundations[] = {{c.thickFoundation, 10},
                                                                {c.thinFoundation, 8}};
            const std::pair<const char *, int> shafts[] = {{c.thickShaft, 10}, {c.thinShaft, 8}};
            for (const auto &[hoops, diameter] : foundations) {
                if (hoops)
                    addHoops(FoundationHoop, QString::fromUtf8(hoops), diameter);
            }
            for (const auto &[hoops, diameter] : shafts) {
                if (hoops)
                    addHoops(ShaftHoop, QString::fromUtf8(hoops), diameter);
            }
            restore();
            EXPECT_EQ(allHoops(), c.after) << "case " << &c - cases.data();
        }
    }
};

// In a joint range a hoop with the letter of a zone is an original, while one marked J or U goes.
// So 1500, 2900 and 3100 vanish, and 1400 and 1600 join 1200 and 1800 in one loose range. The
// second entity's joint range crosses the border at 3000 and comes apart into a loose and a high
// dense range.
TEST_F(Restore, JoinsTheRangesOfEachEntityAndDeletesTheInsertedHoops)
{
    addLap(0, 500);
    NXBBarLineGroup *group = addGroup(ShaftHoop);
    addEntity(
        group,
        "B[0 800] 700 | L[1000 1300] 1200 | J[1300 1700] 1400L 1500 1600L | L[1700 2900] 1800"_qs);
    const Entity *second = addEntity(group, "J[2700 3200] 2800L 2900 3000H 3100U"_qs, 1);
    restore();

    EXPECT_THAT(allHoops(), ElementsAre("6/8 B[0 1000] 700 | L[1000 3000] 1200 1400 1600 1800"_qs,
                                        "6/8 L[1000 3000] 2800 | H[3000 3500] 3000"_qs));
    // Both hoops come out of a joint range of spacing 100, so the 200 can only stem from the loose
    // zone.
    EXPECT_EQ(second->getHoopRange(0)->spacing(), 200);
    EXPECT_EQ(second->getHoopRange(1)->spacing(), 100);
}

// The joint ranges span 3000 to 3400 and 3400 to 3600, yet the result ends at 3500, the top of the
// upper dense zone. The hoop at 3500 lies on that border and stays in the range below it.
TEST_F(Restore, AlternatingHoopsGetTheExtentsOfTheirZonesAsOtherHoopsDo)
{
    setFormat("C10/C8@100"_qs);
    addHoops(ShaftHoop, "L[1000 1300] 1200 | J[1300 1700] 1400L 1500 | L[1700 2900] 1800"
                        " | J[3000 3400] 3200H | J[3400 3600] 3500H 3550"_qs);
    restore();

    EXPECT_THAT(allHoops(),
                ElementsAre("6/8 L[1000 3000] 1200 1400 1800 | H[3000 3500] 3200 3500"_qs));
}

TEST_F(Restore, DoesNothingWithoutAColumnOrASpecification)
{
    // Marked J, this hoop would be deleted by a restore that went ahead, so one comparison after
    // all three calls is enough. The last call has both objects but a format without a spacing.
    const Entity *hoops = addHoops(ShaftHoop, "J[0 1] 1"_qs);
    KRSCleanJointDenseRestorer(nullptr, &cluster).restore();
    KRSCleanJointDenseRestorer(&project, nullptr).restore();
    setFormat("C8"_qs);
    restore();
    EXPECT_EQ(textOf(hoops), "J[0 1] 1"_qs);
}

// The foundation gets back as many hoops as it loses inserted ones. In the first case 75 and 100
// go, so the two lowest shaft hoops above the part in the foundation, 150 and 1200, move over. The
// range grows to 1200, the emptied low dense range stays, and the loose one now starts at 1400.
// With nothing to take, the foundation just gets shorter; with nothing inserted, it takes nothing.
TEST_F(Restore, RefillsAFoundationRangeFromTheBottomOfItsShaftAsFarAsItGoes)
{
    const struct
    {
        const char *foundation;
        const char *shaft;
        QStringList after;
    } cases[] = {
        {"F[0 100] 50B 75J 100J",
         "I[-9 0] -5 | B[0 1000] 150 | L[1000 3000] 1200 1400",
         {"4/8 F[0 1200] 50B 150B 1200L"_qs, "6/8 I[-9 0] -5 | B[0 1000] | L[1400 3000] 1400"_qs}},
        {"F[0 100] 50B 75J 100J", "I[-9 0] -5", {"4/8 F[0 100] 50B"_qs, "6/8 I[-9 0] -5"_qs}},
        {"F[0 100] 50B", "B[0 1000] 150", {"4/8 F[0 100] 50B"_qs, "6/8 B[0 1000] 150"_qs}},
    };
    for (const auto &[foundation, shaft, after] : cases) {
        clear();
        addHoops(FoundationHoop, QString::fromUtf8(foundation));
        addHoops(ShaftHoop, QString::fromUtf8(shaft));
        restore();
        EXPECT_EQ(allHoops(), after);
    }
}

// Three inserted hoops leave three places to fill. The dense steel gives back 900, and the other
// two come from the loose steel, 1200 and 1400, in a group made at the end of the cluster. The
// hoop at 3000 stays in the shaft.
TEST_F(Restore, PutsWhatTheDenseSteelLacksIntoANewFoundationGroupOfTheLooseSteel)
{
    setFormat("C10/C8@100/200"_qs);
    const QStringList dense{"4/10 F[0 900] 800B 900B"_qs, "6/10 B[0 1000] | H[3000 3500] 3000"_qs};
    const QStringList made{"6/8 L[1600 3000] 1600"_qs, "4/8 F[0 1400] 1200L 1400L"_qs};

    // The hoops come from the loose hoop at the same place of the section, and so does the
    // section bar that the new foundation belongs to.
    for (const int place : {0, 1}) {
        clear();
        addEntity(addGroup(FoundationHoop, 10, "21"_qs), "F[0 900] 800B 850J 875J 890J"_qs, place);
        addEntity(addGroup(ShaftHoop, 10, "21"_qs), "B[0 1000] 900 | H[3000 3500] 3000"_qs, place);
        // With two entities the group names two section bars. The new foundation has to pick 21,
        // the one of the second entity, and leave the first entity's 1300 and 1500 alone.
        NXBBarLineGroup *loose = addGroup(ShaftHoop, 8, place > 0 ? "20;21"_qs : "21"_qs);
        if (place > 0)
            addEntity(loose, "L[1000 3000] 1300 1500"_qs);
        addEntity(loose, "L[1000 3000] 1200 1400 1600"_qs, place);
        restore();

        QStringList expected = dense;
        if (place > 0)
            expected << "6/8 L[1000 3000] 1300 1500"_qs;
        EXPECT_EQ(allHoops(), expected + made);
        const auto &madeGroup =
            dynamic_cast<const KRSColumnBarLineGroup &>(*cluster.getGroup(cluster.getCount() - 1));
        EXPECT_EQ(madeGroup.SBEBarIds(), "21"_qs);
        const auto &madeHoops = dynamic_cast<const Entity &>(*madeGroup.getEntity(0));
        EXPECT_EQ(madeHoops.getHoopRange(0)->spacing(), 200) << "the spacing of the loose steel";
    }
}

TEST_F(Restore, GivesAShaftRangeMadeForAReturnedHoopTheSpacingOfItsZone)
{
    // Placed as the section says, each hoop takes the hoop specification of its own section bar.
    Section section = eightBars();
    // Section bar 0 has 100 in the dense zone and bar 12 has 150. The groups below name bar 12, so
    // a lookup of the wrong bar shows as 100.
    section.lineBars = {{0, {}, "C10/C8@100"_qs}, {12, {}, "C10/C8@150/200"_qs}};
    project.setSection(*column->element(), section);
    for (const QString &format : {"C10/C8@150/200"_qs, "PlaceAsSection"_qs}) {
        clear();
        setFormat(format);
        addEntity(addGroup(FoundationHoop, 10, "12"_qs), "F[0 150] 50B 150B 250B"_qs);
        const Entity *shaft = addEntity(addGroup(ShaftHoop, 10, "12"_qs), "H[3000 3500] 3000"_qs);
        addEntity(addGroup(ShaftHoop, 8, "12"_qs), "L[1000 3000] 1200 1400"_qs);
        restore();

        // Stops the test unless the made range is there and comes first, as the next check reads
        // range 0.
        ASSERT_EQ(textOf(shaft), "B[0 1000] 250 | H[3000 3500] 3000"_qs) << format.toStdString();
        EXPECT_EQ(shaft->getHoopRange(0)->spacing(), 150)
            << format.toStdString() << ": not the foundation's 100, nor another section bar's";
    }
}

// In the first case 250 lies above the foundation's end at 150 and returns to the dense shaft.
// That frees one place, which the loose steel fills with its lowest hoop, 1200, so its shaft range
// now starts at 1400. If a loose foundation is still there, as in the third case, it takes the
// hoop itself and no group is made.
TEST_F(Restore, AFoundationOfTwoSteelsGivesTheShaftItsHoopsAndTheLooseSteelBackItsOwn)
{
    setFormat("C10/C8@100/200"_qs);
    expectRestored({
        // The lowest hoop of the shaft has taken the place of the loose foundation, whose group
        // is gone.
        {"F[0 150] 50B 150B 250B",
         nullptr,
         "B[0 1000] 350",
         "L[1000 3000] 1200 1400",
         {"4/10 F[0 150] 50B 150B"_qs, "6/10 B[0 1000] 250 350"_qs, "6/8 L[1400 3000] 1400"_qs,
          "4/8 F[0 1200] 1200L"_qs}},
        // An inserted hoop has.
        {"F[0 150] 50B 100J 150B",
         nullptr,
         "B[0 1000] 250 350",
         "L[1000 3000] 1200 1400",
         {"4/10 F[0 150] 50B 150B"_qs, "6/10 B[0 1000] 250 350"_qs, "6/8 L[1400 3000] 1400"_qs,
          "4/8 F[0 1200] 1200L"_qs}},
        // The loose foundation has kept one of its two.
        {"F[0 150] 50B 150B 250B",
         "F[1000 1400] 1200L",
         "B[0 1000] 350",
         "L[1000 3000] 1400 1600",
         {"4/10 F[0 150] 50B 150B"_qs, "4/8 F[1000 1400] 1200L 1400L"_qs,
          "6/10 B[0 1000] 250 350"_qs, "6/8 L[1600 3000] 1600"_qs}},
        // Two foundations of the dense zone: neither is the loose one to be filled.
        {"F[0 150] 50B 100J 150B",
         "F[0 200] 180B 190J",
         "B[0 1000] 250",
         "L[1000 3000] 1200",
         {"4/10 F[0 150] 50B 150B"_qs, "4/8 F[0 200] 180B"_qs, "6/10 B[0 1000] 250"_qs,
          "6/8 L[1000 3000] 1200"_qs}},
        // The shaft has no range of the zone of a hoop above the foundation: one is made, below
        // the others.
        {"F[0 150] 50B 150B 250B",
         nullptr,
         "H[3000 3500] 3000",
         "L[1000 3000] 1200 1400",
         {"4/10 F[0 150] 50B 150B"_qs, "6/10 B[0 1000] 250 | H[3000 3500] 3000"_qs,
          "6/8 L[1400 3000] 1400"_qs, "4/8 F[0 1200] 1200L"_qs}},
        // The loose steel has nothing outside the foundation to give: no group is made for it.
        {"F[0 150] 50B 100J 150B",
         nullptr,
         "B[0 1000] 250",
         "I[-9 0] -5",
         {"4/10 F[0 150] 50B 150B"_qs, "6/10 B[0 1000] 250"_qs, "6/8 I[-9 0] -5"_qs}},
        // Without a shaft of the dense steel, the loose steel gives nothing either.
        {"F[0 150] 50B 100J 150B",
         nullptr,
         nullptr,
         "L[1000 3000] 1200 1400",
         {"4/10 F[0 150] 50B 150B"_qs, "6/8 L[1000 3000] 1200 1400"_qs}},
    });
}

// In the first case the inserted hoop at 100 sits in the thin steel, but the place belongs to the
// thick one: its range ends at 250 while its only hoop is at 50, so it takes 250 back. In the
// second, 350 lies above the thin range's end at 150 and returns to the thin shaft.
TEST_F(Restore, AlternatingFoundationsLoseTheirInsertedHoopsAndTakeTheirOwnBack)
{
    setFormat("C10/C8@100"_qs);
    expectRestored({
        {"F[0 250] 50B",
         "F[0 150] 100J 150B",
         "B[0 1000] 250 450",
         "B[0 1000] 350 550",
         {"4/10 F[0 250] 50B 250B"_qs, "4/8 F[0 150] 150B"_qs, "6/10 B[450 1000] 450"_qs,
          "6/8 B[0 1000] 350 550"_qs}},
        // Shared out anew by the densification, without inserted hoops.
        {"F[0 250] 50B",
         "F[0 150] 150B 350B",
         "B[0 1000] 250 450",
         "B[0 1000] 550",
         {"4/10 F[0 250] 50B 250B"_qs, "4/8 F[0 150] 150B"_qs, "6/10 B[450 1000] 450"_qs,
          "6/8 B[0 1000] 350 550"_qs}},
        // What their own hoops do not make up for, no other zone does.
        {"F[0 250] 50B",
         "F[0 150] 100J 150J",
         "B[0 1000] 250 450",
         "B[0 1000] 350 | L[1000 3000] 1200",
         {"4/10 F[0 250] 50B 250B"_qs, "4/8 F[0 150]"_qs, "6/10 B[450 1000] 450"_qs,
          "6/8 B[0 1000] 350 | L[1000 3000] 1200"_qs}},
    });
}

// Three inserted hoops go, 1020, 1040 and 850, and three originals come back: 900 from the low
// dense zone, 1200 from the loose one, then 3000 from the upper dense one. The thick foundation's
// range still ends at 1000 although it now holds 3000. Taking 1200 empties the loose entity, but
// its group stays as long as a second entity has hoops.
TEST_F(Restore, RefillsACoupleZoneByZoneAndDropsALooseGroupOnlyWhenAllOfItIsEmpty)
{
    setFormat("C10/C8@100/200"_qs);
    const QString shaft = "6/10 B[0 1000] | H[3100 3500] 3100"_qs;
    const struct
    {
        QStringList looseShaft;
        QStringList after;
    } cases[] = {
        {{"L[1000 3000] 1200"_qs},
         {"4/8 F[1000 1100] 1200L"_qs, "4/10 F[0 1000] 800B 900B 3000H"_qs, shaft}},
        {{"L[1000 3000] 1200"_qs, "L[1000 3000] 1400"_qs},
         {"4/8 F[1000 1100] 1200L"_qs, "4/10 F[0 1000] 800B 900B 3000H"_qs, shaft,
          "6/8 L[1000 3000]"_qs, "6/8 L[1000 3000] 1400"_qs}},
        // Without a loose shaft the dense steel takes no more from further up either.
        {{},
         {"4/8 F[1000 1100]"_qs, "4/10 F[0 1000] 800B 900B"_qs,
          "6/10 B[0 1000] | H[3000 3500] 3000 3100"_qs}},
    };
    for (const auto &[looseShaft, after] : cases) {
        clear();
        addHoops(FoundationHoop, "F[1000 1100] 1020J 1040J"_qs, 8);
        addHoops(FoundationHoop, "F[0 1000] 800B 850J"_qs, 10);
        addHoops(ShaftHoop, "B[0 1000] 900 | H[3000 3500] 3000 3100"_qs, 10);
        // Null goes with an empty list, for which the loop below never runs.
        NXBBarLineGroup *loose = looseShaft.isEmpty() ? nullptr : addGroup(ShaftHoop, 8);
        for (int i = 0; i < looseShaft.size(); ++i)
            addEntity(loose, looseShaft[i], i);
        restore();
        EXPECT_EQ(allHoops(), after);
    }
}

// The using declarations make these steps public, so that a test can run them one at a time.
struct OpenRestorer : KRSCleanJointDenseRestorer
{
    using KRSCleanJointDenseRestorer::adjustRangeInterval;
    using KRSCleanJointDenseRestorer::clearMapRange;
    using KRSCleanJointDenseRestorer::init;
    using KRSCleanJointDenseRestorer::KRSCleanJointDenseRestorer;
    using KRSCleanJointDenseRestorer::mergeHoopRange;
};

TEST_F(Restore, CanLowerRangesToTheirZonesAndDeleteTheMergedOnes)
{
    Entity *hoops = addHoops(
        ShaftHoop, "F[50 90] 60 | L[1200 1300] 1250 | L[1400 1500] | N[3600 3900] 3700"_qs);
    OpenRestorer restorer(&project, &cluster);
    ASSERT_TRUE(restorer.init());

    // Lowers the start of the first range in a zone to that of the zone, 1200 to 1000 and 3600 to
    // 3500. Upper ends stay, and so does the second loose range.
    restorer.adjustRangeInterval();
    EXPECT_EQ(textOf(hoops),
              "F[0 90] 60 | L[1000 1300] 1250 | L[1400 1500] | N[3500 3900] 3700"_qs);

    restorer.mergeHoopRange(hoops);
    restorer.clearMapRange();
    // The second call finds nothing left to delete and must leave the remaining range alone.
    restorer.clearMapRange();
    EXPECT_EQ(textOf(hoops), "F[0 90] 60"_qs);
}

/// The heights of hoops: by the place of each hoop in the section, and those of each range.
struct Heights
{
    explicit Heights(const NXBBarLineCluster &cluster)
    {
        for (int i = 0; i < cluster.getCount(); ++i) {
            // Reads the first entity of each group. The cast gives null for other bars, which are
            // skipped.
            const auto *hoops = dynamic_cast<const Entity *>(cluster.getGroup(i)->getEntity(0));
            for (int j = 0; hoops && j < hoops->getHoopRangeCount(); ++j)
                add(dynamic_cast<const KRSColumnEdoHoopRange &>(*hoops->getHoopRange(j)));
        }
    }

    void add(const KRSColumnEdoHoopRange &range)
    {
        std::vector<double> &own = ranges[range.position()].emplace_back();
        for (int i = 0; i < range.getLineItemCount(); ++i) {
            const znt::CVec3d start = range.getLineItem(i)->line3d().front();
            all.emplace(start.x, start.y, start.z);
            own.push_back(range.getLineItem(i)->height());
        }
    }

    std::multiset<std::tuple<double, double, double>> all;
    // The foundation has its entry from the start because reading a missing key with [] inserts
    // it. Otherwise looking it up in one object would make two equal columns without a foundation
    // compare as different.
    std::map<Position, std::vector<std::vector<double>>> ranges{{Position::UpFundation, {}}};
};

class CalculatedHoops : public HoopTest
{
protected:
    // Takes one column through calculation, densification and restore. The heights are copied out
    // at each stage, so the earlier ones survive the change of the cluster.
    void checkRoundTrip(DrawObj &of, const sample::Detailing &detailing, int spacing)
    {
        setFormula(QString::number(spacing));
        sample::calculateColumn(project, of, detailing);
        Heights before(*clusterOf(&of));
        sample::densifyColumn(project, of);
        const auto dense = clusterOf(&of);
        Heights after(*dense);

        EXPECT_THAT(after.ranges[Position::JointDense], Not(IsEmpty()));
        for (const std::vector<double> &heights : after.ranges[Position::JointDense]) {
            // Rounding absorbs fractions of a millimetre. Starting at 1 lets ranges of no hoop or
            // one pass.
            for (std::size_t i = 1; i < heights.size(); ++i)
                EXPECT_THAT(std::round(heights[i] - heights[i - 1]), AllOf(Gt(0), Le(spacing)));
        }
        // Both sets are sorted, as std::includes requires. Densifying may add hoops, but each
        // original must still be at its exact place.
        EXPECT_TRUE(std::includes(after.all.begin(), after.all.end(), before.all.begin(),
                                  before.all.end()));
        EXPECT_THAT(after.ranges[Position::UpFundation], Each(SizeIs(detailing.foundationHoops)));
        EXPECT_EQ(after.ranges[Position::UpFundation].size(),
                  before.ranges[Position::UpFundation].size());

        // The bars listed in the project must add up to the hoops in the cluster, inserted ones
        // included.
        std::size_t listed = 0;
        for (const embedded::ListedBar &bar : project.bars(&of, false)->committed())
            listed += bar.hoopKind == IKRSBar::NoHoop ? 0 : std::size_t(bar.count);
        EXPECT_EQ(listed, after.all.size());

        KRSCleanJointDenseRestorer(&project, dense.get()).restore();
        Heights restored(*dense);
        EXPECT_EQ(restored.all, before.all);
        EXPECT_EQ(restored.ranges, before.ranges);
    }
};

TEST_F(CalculatedHoops, AreDenseAlongTheLapsAndComeBackAsTheyWere)
{
    Section withTie = Section::rectangular(600, 400, 4, 20);
    withTie.lineBars = {
        {20, {{-270, 170}, {270, 170}, {270, -170}, {-270, -170}, {-270, 170}}, "C10@100/200"_qs},
        {21, {{0, 170}, {0, -170}}, "A8@150"_qs}};

    double x = 0;
    for (const Section &section : {eightBars(), Section::rectangular(700, 300, 3, 16), withTie}) {
        // Moves on by 5000 for each section, so that the columns stand apart.
        DrawObj &ground = *addColumn(floor(1), section, {x += 5000, 0});
        project.rotate(ground, 0.5);
        project.mirror(ground);
        KRSColumnStraightBarAutoMarkOperation::autoMark(50, {&ground});

        for (const QString &hoops : {"C8@100/200"_qs, "C10@150"_qs}) {
            for (const double clearance : {0, 120, 500}) {
                for (const int spacing : {30, 60, 100}) {
                    SCOPED_TRACE(Message() << x << ' ' << hoops.toStdString() << ' ' << clearance
                                           << ' ' << spacing);
                    checkRoundTrip(ground, {600, 800, clearance, hoops, 3}, spacing);
                    checkRoundTrip(ground, {0, 800, clearance, hoops, 0}, spacing);
                }
            }
        }
    }
}

// The low zone runs from 50 to 800 in three gaps of 250: 50 and 300 go to the foundation, 550 and
// 800 to the shaft. The loose zone, 1100 at a spacing of at most 400, needs three gaps of 366.67,
// and its two end hoops count as dense. The node has 550 from 2400 to 2950, so three gaps of
// 183.33.
TEST_F(CalculatedHoops, AreLaidOutZoneByZoneInsideTheTurnedColumn)
{
    DrawObj &ground = *addColumn(floor(1), Section::rectangular(600, 400, 2, 20), {5000, 0});
    project.rotate(ground, znt::Pi / 2);
    sample::layOutHoops(project, ground, {600, 800, 500, "C8@250/400"_qs, 2}, cluster);

    EXPECT_THAT(allHoops(), ElementsAre("6/8 B[550 800] 550 800 | L[800 1900] 1166.6667 1533.3333"
                                        " | H[1900 2400] 1900 2150"_qs,
                                        "5/8 N[2400 3000] 2400 2583.3333 2766.6667 2950"_qs,
                                        "4/8 F[0 300] 50B 300B"_qs));
    const NXBBarLineGroup &shaft = *cluster.getGroup(0);
    EXPECT_THAT(std::pair(shaft.getBarPicParam(), shaft.getLenExpr()),
                Pair("B=540;H=340"_qs, "1952"_qs));
    // The quarter turn takes the hoop's corner at (-270, 170) from the column's centre to (-170,
    // -270). With the centre at x 5000 that is (4830, -270), at the height of the lowest shaft
    // hoop.
    EXPECT_THAT(shaft.getEntity(0)->barFace().at(0).at(0), IsAt3d(4830, -270, 550));
}

} // namespace
