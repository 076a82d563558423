/*
 * Checks how a hoop notation and a column's layout become densification settings, and how hoops of
 * different groups are matched with each other. The settings tests first change inherited state
 * such as the layout, format, formula, laps or section, and then build a new adapter over the same
 * column and cluster. They ask for values after initData() has succeeded. The matching tests
 * instead call static comparisons, or search with an adapter that was only constructed.
 */
#include "tests/jointdense/HoopTest.h"

#include "host/section/PVLSBEAppService.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"
#include "straightbar/common/MarkStates.h"

using namespace testing;
using namespace BarPosType;
using Adapter = KRSCalcJointDenseBarSettingAdapter;

namespace {

class HoopSettings : public HoopTest
{
protected:
    /// Null when the column cannot be densified.
    std::unique_ptr<Adapter> read(const QString &format = "C8@100/200"_qs)
    {
        // The format has to be in place before initData() runs, because that call reads it and
        // decides whether an adapter is returned.
        setFormat(format);
        auto adapter = std::make_unique<Adapter>(column, &cluster, &project, nullptr);
        return adapter->initData() ? std::move(adapter) : nullptr;
    }

    // The tuple fixes the order of the expected values in the tests: thinnest and thickest
    // diameter, dense and loose spacing, then the two flags about paired specifications.
    static auto specOf(const Adapter &adapter, int id)
    {
        return std::tuple(adapter.getMinDiameter(id), adapter.getMaxDiameter(id),
                          adapter.hoopBarDenseSpace(id), adapter.hoopBarLooseSpace(id),
                          adapter.isTwoFormat(id), adapter.isSeparaeOneByOne(id));
    }
};

TEST_F(HoopSettings, ReadsTheNotationOfDetailers)
{
    // Without a second spacing the loose value repeats the dense one, so a plain 150 gives 150 and
    // 150. Two bars before the @ set the first flag even when both are 8 thick; the second flag is
    // set here just for "C10/C8@100".
    const std::pair<const char *, std::tuple<double, double, double, double, bool, bool>> cases[] =
        {
            {"A8@100/200", {8, 8, 100, 200, false, false}},
            {" c6.5 @ 150 ", {6.5, 6.5, 150, 150, false, false}},
            {"C10/C8@100", {8, 10, 100, 100, true, true}},
            {"C8/10@100/200", {8, 10, 100, 200, true, false}},
            {"C8/A8@100", {8, 8, 100, 100, true, false}},
        };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(specOf(*read(QString::fromUtf8(text)), 7), expected) << text;

    // A text is refused as a whole, even if it begins with a valid notation, as "C8@100x" does.
    // Zero is refused both as a diameter and as a spacing.
    for (const char *text : {"8@100", "X8@100", "C0@100", "C8@0", "C8@100/40000", "C8@100/",
                             "C8@100x", "C8@100+C8@100", "placeassection"}) {
        EXPECT_EQ(read(QString::fromUtf8(text)), nullptr) << text;
    }
}

TEST_F(HoopSettings, NeedsCalculationDataWithBothDenseLengths)
{
    layout.upDenseLength = 0;
    EXPECT_EQ(read(), nullptr);
    // The swap moves the zero to the other length, so each of the two is the missing one in turn.
    std::swap(layout.upDenseLength, layout.downDenseLength);
    EXPECT_EQ(read(), nullptr);
    cluster.setCalcData(nullptr);
    EXPECT_FALSE(Adapter(column, &cluster, nullptr, nullptr).initData());
    EXPECT_FALSE(Adapter(nullptr, nullptr, nullptr, nullptr).initData());
}

TEST_F(HoopSettings, KnowsEachHoopOfTheSectionThatHasASpecification)
{
    // Id 21 is listed twice and 19 has no readable notation, so the test shows which entry wins
    // and what an unreadable one yields.
    Section section = eightBars();
    section.lineBars = {{21, {}, "C10@150"_qs},
                        {20, {}, "A8@100/200"_qs},
                        {21, {}, "C12@50"_qs},
                        {19, {}, "tie"_qs}};
    project.setSection(*column->element(), section);
    const auto adapter = read("PlaceAsSection"_qs);

    // The first entry for 21 counts. The unlisted id -1 gets the values of 20, although 21 stands
    // before it in the list, and 19 yields zeros instead of making initData() fail.
    EXPECT_THAT(specOf(*adapter, 21), FieldsAre(10, 10, 150, 150, false, false));
    EXPECT_THAT(specOf(*adapter, -1), FieldsAre(8, 8, 100, 200, false, false));
    EXPECT_THAT(specOf(*adapter, 19), FieldsAre(0, 0, 0, 0, false, false));
    // The extremes run over 150, 100 and 200. The repeated entry for 21 is left out here too, or
    // the minimum would be 50.
    EXPECT_THAT(std::pair(adapter->getMinSpace(), adapter->getMaxSpace()), Pair(100, 200));

    // A service given as the fourth argument is asked for the section even though the project
    // holds one, so initData() fails.
    PVLSBEAppService withoutSection;
    EXPECT_FALSE(Adapter(column, &cluster, &project, &withoutSection).initData());
}

TEST_F(HoopSettings, TakesReferenceHeightsFromTheZonesOrElseFromTheirLengths)
{
    // Every call reads a new adapter, so the layout values set between the expectations take
    // effect.
    const auto heights = [this](const QString &format) {
        const auto adapter = read(format);
        return std::tuple(adapter->lowDenseRefPosition(), adapter->highDenseRefPosition(),
                          adapter->nodeRefPosition());
    };
    layout.bottom = 100;
    layout.beamHeight = 700;
    EXPECT_THAT(heights("C8@100/200"_qs), FieldsAre(1000, 3000, 3500));
    // With a single spacing the low and high references coincide, at 3300, while the node
    // reference stays at 3500.
    EXPECT_THAT(heights("C8@100"_qs), FieldsAre(3300, 3300, 3500));

    // Zones that are set take precedence over the lengths: with the same format the references
    // move from 1000, 3000 and 3500 to 1100, 2800 and 3300.
    layout.lowDense = layout.highDense = layout.node = {50, 50};
    EXPECT_THAT(heights("C8@100/200"_qs), FieldsAre(1100, 2800, 3300));
    EXPECT_THAT(read()->getHoopCalcRange(Position::UpFundation), FieldsAre(0, 0));
}

TEST_F(HoopSettings, EvaluatesTheFormulaForTheSmallestSpacingAndTheThinnestBar)
{
    EXPECT_EQ(read()->getJointDenseBaseSpace(), -1) << "there is no bar";
    addLap(0, 500, 25);
    addLap(0, 500, 18);
    addHoops(ShaftHoop, "L[0 1] 1"_qs);

    // Here s is 100, the dense spacing of the default format, and d is 18, the thinner lap: min(5
    // * 18, 100) is 90. The letters are replaced as text, so "1s" reads as 1100. Halves round away
    // from zero, and -1 reports a formula without a usable int result.
    const std::pair<const char *, int> cases[] = {
        {"s/2", 50},   {"MIN(5*D, S)", 90}, {"Max(d,42.5)", 43}, {"-42.5", -43},
        {"1s", 1100},  {"1d", 118},         {"abs(50)", -1},     {"", -1},
        {"50,60", -1}, {"0/0", -1},         {"2^31", -1},        {"间距", -1},
    };
    for (const auto &[formula, expected] : cases) {
        setFormula(QString::fromUtf8(formula));
        EXPECT_EQ(read()->getJointDenseBaseSpace(), expected) << formula;
    }
}

TEST_F(HoopSettings, CountsSnapshotsBelowThatKeepTheirOwnDiameter)
{
    setFormula("5*d"_qs);
    addLap(0, 500, 25);
    const DrawObj *below = addColumn(floor(1), barOfDiameter(16));
    // The snapshot is made by the column's id but found by the bar's id. The mode is then changed
    // on the snapshot alone.
    store().creatMemoryBarByID(below->id());
    Bar *snapshot = store().findMemory(onlyBarOf(below)->id());

    snapshot->setDiamDiffMode(DiamDiffTakeUpper);
    // A bar below that takes the upper diameter is not counted, leaving 5 * 25 = 125. Once it
    // keeps its own 16, it is the thinnest and gives 5 * 16 = 80.
    EXPECT_EQ(read()->getJointDenseBaseSpace(), 125);
    snapshot->setDiamDiffMode(DiamDiffKeepOwn);
    EXPECT_EQ(read()->getJointDenseBaseSpace(), 80);
}

using HoopMatching = HoopTest;

// Each comparison demands a difference in the properties it leaves out and equality in the others.
// Identical groups therefore fail all three, and no pair here passes more than one.
TEST_F(HoopMatching, GroupsMustDifferInJustWhatATestLeavesOut)
{
    using Group = NXBBarLineGroup;
    const Group *model = addGroup(ShaftHoop);
    const auto verdicts = [model](const Group *other) {
        return std::tuple(Adapter::isSameHoopBarLineGroupNoPosType(model, other),
                          Adapter::isSameHoopBarLineGroupNoDiameter(model, other),
                          Adapter::isSameHoopBarLineGroupNoDiameterNoPosType(model, other));
    };
    EXPECT_THAT(verdicts(addGroup(ShaftHoop)), FieldsAre(false, false, false));
    EXPECT_THAT(verdicts(addGroup(NodeHoop)), FieldsAre(true, false, false));
    EXPECT_THAT(verdicts(addGroup(ShaftHoop, 10)), FieldsAre(false, true, false));
    // The grade counts as part of the diameter comparison, so another grade together with another
    // position type passes the third check only.
    Group *otherGrade = addGroup(NodeHoop);
    otherGrade->setBarLevel(TNXBBarLevel::A);
    EXPECT_THAT(verdicts(otherGrade), FieldsAre(false, false, true));
    Group *otherGradeOnly = addGroup(ShaftHoop);
    otherGradeOnly->setBarLevel(TNXBBarLevel::A);
    EXPECT_THAT(verdicts(otherGradeOnly), FieldsAre(false, true, false)) << "a grade alone differs";

    void (*const changes[])(Group *) = {
        [](Group *g) { g->setFloorNum(1); },
        [](Group *g) { g->setIsZJSR(true); },
        [](Group *g) { g->setRowNo(1); },
        [](Group *g) { g->setStartHookId(1); },
        [](Group *g) { g->setEndHookId(1); },
        [](Group *g) { g->setSGDId(1); },
        [](Group *g) { g->setBarPosType(MainBar); },
        [](Group *g) { g->setBarPicParam("B"_qs); },
        [](Group *g) { g->setSpecialHookFormula("1"_qs); },
    };
    // Each change is made to a NodeHoop group, which would otherwise pass the first check.
    // Starting from ShaftHoop, all three would be false even if the changed property were ignored.
    for (const auto change : changes) {
        Group *other = addGroup(NodeHoop);
        change(other);
        EXPECT_THAT(verdicts(other), FieldsAre(false, false, false));
    }
}

TEST_F(HoopMatching, EntitiesMatchBySidesAndByPlaceOrMeetingRanges)
{
    const Entity *model = addHoops(FoundationHoop, "B[0 50] | F[50 100] 50"_qs);
    NXBBarLineGroup *shaft = addGroup(ShaftHoop);
    const auto verdicts = [model](const Entity *other) {
        return std::pair(Adapter::isSameHoopBarLineEntity(model, other),
                         Adapter::isSameHoopBarLineEntityIncludeEmptyBarItem(model, other));
    };
    // Its range touches the model's at 100, so the changed side length is what makes both checks
    // fail.
    Entity *turned = addEntity(shaft, "L[100 200] 150"_qs);
    turned->setHSideLength(400);
    Entity *meeting = addEntity(shaft, "L[100 200]"_qs);
    // An offset of 0.5e-6 still counts as the same place and 2e-6 does not. The range starts at
    // 101, past the model's end at 100, so the second check fails here.
    Entity *atSamePlace = addEntity(shaft, "L[101 200] 150"_qs, 0.5e-6);

    EXPECT_THAT(verdicts(turned), Pair(false, false));
    EXPECT_THAT(verdicts(meeting), Pair(false, true));
    EXPECT_THAT(verdicts(atSamePlace), Pair(true, false));
    EXPECT_THAT(verdicts(addEntity(shaft, "L[-9 0] 0"_qs, 2e-6)), Pair(false, true));

    // The searches work without initData(). The entity ranging from -9 to 0 also meets the model,
    // but the one added earlier is returned.
    const Adapter adapter(column, &cluster, nullptr, nullptr);
    EXPECT_EQ(adapter.findMatchEntity(model), atSamePlace);
    EXPECT_EQ(adapter.findMatchEntityIncludeEmptyBarItem(model), meeting);
    EXPECT_EQ(adapter.findMatchGroup(model->getOwnerGroup(), ShaftHoop), shaft);
    EXPECT_EQ(adapter.findMatchGroup(model->getOwnerGroup(), NodeHoop), nullptr);
}

} // namespace
