/*
 * Tests of the texts drawn at columns and their bars, and of the state dump that lists the same
 * facts as attributes. Most tests change a bar or column, then read the marks back from the
 * viewer's node; some ask the text helpers or a single display unit directly, for what the viewer
 * does not show. The positions and lengths expected follow from the fixture's column at (100, 200)
 * and from the pieces handed to calculate. The dump tests work on the selected objects instead of
 * the view.
 */
#include "tests/display/DisplayTest.h"

#include "display/KRSSaveDataForAutomaticTest.h"
#include "display/units/BarMarkUnits.h"
#include "display/units/ColumnMarkUnits.h"
#include "embedded/view/AttributeList.h"
#include "host/calc/KRSAdjustMantissa.h"
#include "straightbar/common/InvalidPoint.h"

using namespace testing;
using BarTexts = KRSColumnStraightBarTextCommon;
using Case = HDWAcceptStreamCase;

namespace {

// The low byte holds red and the third one blue, so 0x0000FF is red and 0x8B3D48 has a red of 0x48
// and a blue of 0x8B.
constexpr int Green = 0x00FF00;
constexpr int Magenta = 0xFF00FF;
constexpr int Red = 0x0000FF;
constexpr int SlateBlue = 0x8B3D48;
constexpr int White = 0xFFFFFF;

/// A column on floor 1 whose only bar stands at (100, 200), and all the display units.
class Marks : public DisplayTest
{
protected:
    // The members below are initialised before this body runs, so the column and its bar are
    // already in the building when the units are added.
    Marks() { sample::addDisplayUnits(viewer); }

    DrawObj *addBarColumn(int floorNumber)
    {
        // The bar's place is relative to the column's, so (0, 0) in a column at (100, 200) stands
        // at (100, 200).
        return addColumn(floor(floorNumber), barsAt({{0, 0}}), {100, 200});
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Mark &mark : marksOf(column))
            all.append(mark.text);
        return all;
    }

    DrawObj *column = addBarColumn(1);
    // Has to stay below column, because members are initialised in the order of their declaration
    // and this one reads the other.
    Bar *bar = onlyBarOf(column);
};

TEST_F(Marks, OfAColumnStandAroundItsOutlineEachUnderItsOwnItem)
{
    // With its centre at (200, 300) the section of 400 by 600 covers 0 to 400 and 0 to 600. The
    // marks on the right therefore stand 10 beside it at 410, starting at half the height, 300,
    // and going down in steps of 80 to -20.
    DrawObj *deep = addColumn(floor(1), Section::rectangular(400, 600, 2, 25), {200, 300});
    deep->properties()->setString(L"CodeNumber", "KZ-7"_qs);
    deep->properties()->setString(L"CalcClassification", "框架"_qs);
    deep->properties()->setString(L"ColumnHoopClassification", "加密"_qs);
    deep->properties()->setBool(L"IsPileStateCopy", true);
    project.model()->setLocked(*deep, true);

    const std::pair<qint64, Mark> cases[] = {
        {2008, {"锁"_qs, 410, 300, White, 60}},   {2009, {"WBJ"_qs, 410, 220, White, 60}},
        {2010, {"低"_qs, -80, -80, White, 60}},   {2011, {"高低桩复制"_qs, 410, 140, White, 60}},
        {2012, {"框架"_qs, 410, 60, White, 60}},  {2013, {"KZ-7"_qs, -80, 600, White, 60}},
        {2014, {"加密"_qs, 410, -20, White, 60}},
    };
    for (const auto &[item, mark] : cases) {
        // One item at a time, so that a mark which answered to another item would show up as a
        // surplus or a missing text.
        show({item});
        EXPECT_THAT(marksOf(deep), ElementsAre(mark));
    }
}

TEST_F(Marks, OfAColumnComeAndGoWithItsState)
{
    // The items for the number, the two classifications and the copied pile state are on as well.
    // The column has none of these set, so they must add no text.
    show({2008, 2009, 2010, 2011, 2012, 2013, 2014});
    bar->setIsHighPile(false);
    EXPECT_THAT(texts(), ElementsAre("低"_qs, "WBJ"_qs));

    bar->setIsHighPile(true);
    bar->setHasDowelBar(true);
    project.model()->setLocked(*column, true);
    EXPECT_THAT(texts(), ElementsAre("高"_qs, "锁"_qs, "BFBJ"_qs));

    // The dowel bar is still set from the step before, so this also shows that a top bend takes
    // precedence: BFBJ gives way to WQBJ.
    bar->setHasTopBend(true);
    project.model()->setLocked(*column, false);
    EXPECT_THAT(texts(), ElementsAre("高"_qs, "WQBJ"_qs));

    // A column without bars falls back to the texts that the helpers give for no column at all,
    // high pile and WBJ.
    bar->erase();
    EXPECT_THAT(texts(), ElementsAre("高"_qs, "WBJ"_qs));

    // Without a shape there is nothing to hang a mark on, and the whole node goes.
    project.model()->reshape(*column, nullptr);
    EXPECT_EQ(viewer.nodeOf(*column), nullptr);
}

TEST_F(Marks, OfABarStandInAndBesideItsSymbol)
{
    Bar *above = onlyBarOf(addBarColumn(2));
    link(bar, above);
    // The pile state must differ from that of the linked bar, or the mark for the change between
    // them would not appear.
    above->setIsHighPile(!bar->isHighPile());
    bar->setDiameter(12.5);
    bar->setPostionNo(11);
    bar->setHasDowelBarAnchor(true);

    // Measured from the bar at (100, 200), the diameter sits on the bar, the anchor mark 10 to the
    // right, the change of pile state 3 to the right and 8 up, and the position number 14 to the
    // right and 4 down.
    const std::pair<qint64, Mark> cases[] = {
        {2000, {"12.5"_qs, 100, 200, Green, 8, 4}},
        {2006, {"W"_qs, 110, 200, White, 6, 5}},
        {2007, {"转"_qs, 103, 208, White, 2, 7}},
        {2017, {"11"_qs, 114, 196, Magenta, 6, 0}},
    };
    for (const auto &[item, mark] : cases) {
        show({item});
        EXPECT_THAT(marksOf(column), ElementsAre(mark));
    }

    // Both causes are taken away while their items stay on, so the empty result comes from the bar
    // and not from the view.
    show({2006, 2007});
    above->setIsHighPile(bar->isHighPile());
    bar->setHasDowelBarAnchor(false);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Marks, NameTheDiameterOfALinkedBarWhereItIsAnother)
{
    DrawObj *upper = addBarColumn(2);
    Bar *above = onlyBarOf(upper);
    link(bar, above);
    show({2004, 2005});
    // The lower bar has a diameter of 25. Either mark names the other bar's diameter, in magenta
    // if that is the larger and in slate blue if it is the smaller. Mode 1 matters in the rows
    // with a thicker upper bar: at 28 the lower mark moves to the left, and the upper one reads
    // 28[ 25 ]. A difference of 0.05 and a diameter that is NaN give no mark.
    const struct
    {
        double upperDiameter;
        int mode;
        std::vector<Mark> onLower, onUpper;
    } cases[] = {
        {28, 1, {{"28"_qs, 90, 200, Magenta, 2, 3}}, {{"28[ 25 ]"_qs, 100, 192, SlateBlue, 2, 1}}},
        {28, 0, {{"28"_qs, 100, 208, Magenta, 2, 7}}, {{"25"_qs, 100, 192, SlateBlue, 2, 1}}},
        {20, 1, {{"20"_qs, 100, 208, SlateBlue, 2, 7}}, {{"25"_qs, 100, 192, Magenta, 2, 1}}},
        {25, 1, {}, {}},
        {NAN, 1, {}, {}},
        {25.05, 1, {}, {}},
    };
    // The last row stays in force after the loop: the direct calls below see 25.05 above 25 and
    // mode 1.
    for (const auto &c : cases) {
        above->setDiameter(c.upperDiameter);
        bar->setDiamDiffMode(c.mode);
        project.setCurrentFloor(floor(1));
        EXPECT_EQ(marksOf(column), c.onLower);
        project.setCurrentFloor(floor(2));
        EXPECT_EQ(marksOf(upper), c.onUpper);
    }

    // Colours and the alignment know no tolerance, and the anchor below needs no difference.
    EXPECT_EQ(BarTexts::colorOfUpDiam(bar), Magenta);
    EXPECT_EQ(BarTexts::colorOfDownDiam(above), SlateBlue);
    EXPECT_EQ(int(BarTexts::textAlignmentOfUpDiam(bar)), 3);
    EXPECT_FALSE(BarTexts::insertPtOfUpDiam(bar).IsFinite());
    EXPECT_THAT(BarTexts::insertPtOfDownDiam(above), IsAt(100, 192));
}

TEST_F(Marks, ColoursKeepTheirAlphaAndEqualNeighboursLeaveTheDiameterWhite)
{
    Bar *above = onlyBarOf(addBarColumn(2));
    // Both bars have the same diameter here, so neither is the larger, and the colour stays white
    // although they are linked.
    link(bar, above);
    EXPECT_EQ(BarTexts::colorOfUpDiam(bar), White);
    EXPECT_EQ(BarTexts::colorOfDownDiam(above), White);
    EXPECT_EQ(BarTexts::colorOfUpDiam(above), White) << "nothing above";
    EXPECT_EQ(int(BarTexts::textAlignmentOfUpDiam(bar)), -1) << "no mark to place";

    // The viewer drops the alpha byte; the texts' helpers are asked for it.
    EXPECT_EQ(BarTexts::colorOfPostionNo(bar), int(0xFFFF00FF));
    EXPECT_EQ(BarTexts::colorOfBreakLength(bar), int(0xFF00FF00));
    EXPECT_EQ(BarTexts::colorOfMainLine(bar), Red);
    EXPECT_EQ(BarTexts::textMarkColor(), White);
    EXPECT_EQ(KRSColumnTextCommon::colorOfColumnNumber(column), int(0xFFFFFFFF));
}

TEST_F(Marks, LengthsStandBelowTheBarWithTheirDetailBesideThem)
{
    // Both items are on, yet a bar without calculated lines has no length to show.
    show({2015, 2016});
    EXPECT_THAT(texts(), IsEmpty());

    // The piece runs 500 below the floor, 2400 up to the node and 575 into it. With bends of 200
    // and 150 that makes the cutting length: 500 + 2400 + 575 + 350 = 3825.
    calculate(bar, {{-500, 2975}});
    EXPECT_THAT(marksOf(column),
                ElementsAre(Mark{"3825"_qs, 81, 165, Green}, Mark{"弯200"_qs, 99, 181},
                            Mark{"锚575"_qs, 99, 172}, Mark{"2400"_qs, 99, 163, Red},
                            Mark{"锚500"_qs, 99, 154}, Mark{"弯150"_qs, 99, 145}));

    bar->setLeftJointType(0);
    // The first piece counts 150 + 600 + 1500 = 2250, the second 500 + 900 + 575 + 200 = 2175.
    // Their overlap from 1000 to 1500 is the splice of 500, so the plain part of the second begins
    // at 1500 and ends at the node, 2400. The groups stand 36 apart at 63 and 99, evenly about the
    // 81 of a single one.
    calculate(bar, {{-600, 1500}, {1000, 2975}});
    EXPECT_THAT(marksOf(column),
                ElementsAre(Mark{"2250"_qs, 63, 165, Green}, Mark{"露1500"_qs, 81, 172},
                            Mark{"0"_qs, 81, 163, Red}, Mark{"锚600"_qs, 81, 154},
                            Mark{"弯150"_qs, 81, 145}, //
                            Mark{"2175"_qs, 99, 165, Green}, Mark{"弯200"_qs, 117, 181},
                            Mark{"锚575"_qs, 117, 172}, Mark{"900"_qs, 117, 163, Red},
                            Mark{"绑500"_qs, 117, 154}));
    // An index past the two pieces, a negative one and one past the five details, 0 to 4, give an
    // empty text.
    EXPECT_EQ(BarTexts::textOfBreakLength(bar, 2), QString());
    EXPECT_EQ(BarTexts::textOfDetailLength(bar, -1, 2), QString());
    EXPECT_EQ(BarTexts::textOfDetailLength(bar, 0, 5), QString());
}

TEST_F(Marks, ASplicedBarNamesItsJointAndRoundsAsForDrawing)
{
    show({2016});
    // The bars below and above make this one pass through: it is spliced at the foot and stands
    // out at the head, instead of ending in anchorages and bends.
    bar->setLowerDiameter(25);
    bar->setUpperDiameter(25);
    bar->setJointLength(841);
    bar->setGraphLenghtUnitType(KRSAdjustMantissa::Centimetre);
    bar->setGraphLenghtRoundType(KRSAdjustMantissa::Up);
    // Rounded up to full centimetres, 3502 - 3000 = 502 above the floor becomes 510, the splice of
    // 841 becomes 850, and 3000 - 500 - 841 = 1659 between them becomes 1660. The middle is worked
    // out from the exact 841; from 850 it would be 1650.
    calculate(bar, {{500, 3502}});

    // The joint type changes just the word before the length; type 1 has none.
    const std::pair<int, QString> joints[] = {{0, "绑850"_qs},    {3, "渣850"_qs},
                                              {5, "直850"_qs},    {10, "直反850"_qs},
                                              {11, "反直850"_qs}, {1, "850"_qs}};
    for (const auto &[joint, splice] : joints) {
        bar->setLeftJointType(joint);
        EXPECT_THAT(texts(), ElementsAre("露510"_qs, "1660"_qs, splice));
    }

    // A diameter of 2 stands for no bar.
    bar->setLowerDiameter(2);
    bar->setUpperDiameter(2);
    // The bar now ends in this floor: 3503 - 2400 = 1103 is its upper anchorage, rounded up to
    // 1110, and 2400 - 500 = 1900 the part below. It starts above the floor at 500, so the lower
    // anchorage is 0, and both bends are back.
    calculate(bar, {{500, 3503}});
    EXPECT_THAT(texts(), ElementsAre("弯200"_qs, "锚1110"_qs, "1900"_qs, "锚0"_qs, "弯150"_qs));
}

TEST_F(Marks, AKeptNodeIsFilledByABuildAndEmptiedWhenItsMarkIsGone)
{
    HDWTextDisplayUnit &unit = addUnit<KRSColumnStraightBarDowelAnchorDisplayUnit>();
    // One node serves for the whole test, as what matters is what a call leaves of the text put
    // there by the one before.
    znt::CText3DNode node;
    const auto contentAfter = [&](int item, Case streamCase) {
        char *stream = nullptr;
        // The index selects the bar of the column that the unit works on, here 0 for the first.
        unit.itemIndex = item;
        unit.acceptStream(&node, stream, column, HDWDisplayType::Plan, streamCase);
        return node.GetText().content;
    };

    bar->setHasDowelBarAnchor(true);
    // The mark is due by now, as getContent shows in the next line, but this stream case alone
    // does not write it into the node.
    EXPECT_EQ(contentAfter(0, Case(0x2)), L"");
    EXPECT_EQ(unit.getContent(column, HDWDisplayType::Plan), L"W");
    EXPECT_EQ(contentAfter(0, Case(0x1)), L"W");

    // For an index without a bar the node is left as it was, so the W is the text of the earlier
    // call. Asked directly, the unit answers with an empty text and grey.
    EXPECT_EQ(contentAfter(1, Case::Build), L"W") << "there is no second bar";
    EXPECT_EQ(unit.getContent(column, HDWDisplayType::Plan), L"");
    EXPECT_EQ(unit.getColor(column, HDWDisplayType::Plan), 0x808080);

    bar->setHasDowelBarAnchor(false);
    // Here the bar exists but its mark is gone, and that does empty the node.
    EXPECT_EQ(contentAfter(0, Case::State), L"");

    bar->setHasDowelBarAnchor(true);
    // The second point is finite as a double, but the coordinates of a text are floats, which end
    // near 3.4e38. It must be treated like the invalid one.
    for (const znt::CVec2d &nowhere : {s_ptInvalid, znt::CVec2d{1e300, 0}}) {
        // Back to a valid point first: the node has to hold the W again, or the empty text after
        // the second point would prove nothing.
        bar->setInsertPt({});
        EXPECT_EQ(contentAfter(0, Case::Build), L"W");
        bar->setInsertPt(nowhere);
        EXPECT_EQ(contentAfter(0, Case::Build), L"");
        EXPECT_THAT(texts(), Not(Contains("W"_qs)));
    }
}

TEST(MarkTexts, AreNeutralWithoutAColumnOrABar)
{
    using Texts = KRSColumnTextCommon;
    EXPECT_EQ(Texts::textOfBottomLeftPileState(nullptr), "高"_qs);
    EXPECT_EQ(Texts::textOfFullMark(nullptr), "WBJ"_qs);
    EXPECT_EQ(Texts::textOfStraightClassification(nullptr), "默认"_qs);
    EXPECT_EQ(Texts::textOfHoopClassification(nullptr), "默认"_qs);
    // QString() also equals a text that is empty but not null, so the helpers may return either.
    EXPECT_THAT((std::array{Texts::textOfColumnNumber(nullptr), Texts::textOfPileStateCopy(nullptr),
                            BarTexts::textOfUpDiam(nullptr), BarTexts::textOfDownDiam(nullptr),
                            BarTexts::textOfPileStateChanged(nullptr),
                            BarTexts::textOfBreakLength(nullptr, 0),
                            BarTexts::textOfDetailLength(nullptr, 0, 2)}),
                Each(QString()));
    // A mark without a bar gets a point that is not finite, the same sign for no place that an
    // unusable insertion point stands for.
    EXPECT_THAT((std::array{Texts::insertPtOfFullMark(nullptr),
                            BarTexts::insertPtOfPileStateChanged(nullptr),
                            BarTexts::insertPtOfPostionNo(nullptr),
                            BarTexts::insertPtOfDetailLength(nullptr, 0, 0)}),
                Each(Property(&znt::CVec2d::IsFinite, false)));
    EXPECT_EQ(BarTexts::colorOfUpDiam(nullptr), White);
    EXPECT_EQ(int(BarTexts::textAlignmentOfUpDiam(nullptr)), -1);
}

class StateDump : public Marks
{
protected:
    // The dump goes by the selection, so without this it would be empty.
    StateDump() { project.model()->setSelected(*column, true); }

    /// Each attribute as its key, a blank and its value.
    QStringList dump()
    {
        // A new list for each call, so that attributes of an earlier dump cannot mix with those of
        // this one.
        embedded::AttributeList proxy;
        KRSSaveDataForAutomaticTest().saveKRSDataForAutomaticTesting(&project, &proxy);
        QStringList lines;
        for (const auto &[key, value] : proxy.attributes())
            lines.append(key + " "_qs + value);
        return lines;
    }

    // Puts the prefix before each of the values, which are separated by single blanks: "A " and
    // "x=1 y=2" give "A x=1" and "A y=2". A value may therefore contain no blank itself.
    static QStringList under(const QString &prefix, const QString &values)
    {
        QStringList lines = values.split(" "_qs);
        for (QString &line : lines)
            line.prepend(prefix);
        return lines;
    }
};

TEST_F(StateDump, ListsTheMarksThenLengthsFieldsAndLinkOfEachBar)
{
    Bar *above = onlyBarOf(addBarColumn(2));
    link(bar, above);
    // The link in the expected list shows this position number, UpStraightBarID=3. A link to a bar
    // that is not found shows the stored id instead, as the 77 in the next test does.
    above->setPostionNo(3);
    above->setIsHighPile(true);
    // Differs from the bar above, which is what IsHighLowPileSwitch=1 reports.
    bar->setIsHighPile(false);
    // The same number heads the attributes of the bar, hence the prefix that ends in "0." below.
    bar->setPostionNo(0);
    bar->setHasDowelBar(true);
    bar->setJointLength(840.5);
    bar->setCalcBarLevel(4);
    bar->setLeftJointType(5);
    bar->setJointType(-1);
    bar->setDiamDiffMode(1);
    bar->setUpperDiameter(25);
    // The first piece gives 600 + 1500 + 150 = 2250. The second gives 3000 + 200 = 3200, of which
    // 1000 stand above the floor at 3000, 500 are the overlap with the first and 1500 lie between.
    calculate(bar, {{-600, 1500}, {1000, 4000}});
    // The placeholders are part of the number and must come out unchanged, which they would not if
    // the text served as a pattern for QString::arg.
    column->properties()->setString(L"CodeNumber", "KZ%1%2"_qs);
    column->properties()->setString(L"CalcClassification", "框架"_qs);

    const QStringList expected =
        under("ColumnState "_qs, "锁=null 完全标记=WQBJ 高低桩复制=null 业务分类=框架 "
                                 "箍筋业务分类=null 柱编号=KZ%1%2 高低桩切换=低"_qs)
        + under("ColumnStraightBarState 0."_qs,
                "下料长度0=2250 长度细节0=;露1500;0;锚600;弯150 "
                "下料长度1=3200 长度细节1=;露1000;1500;直500; "
                "SBEBarID=1 SBEBarType=0 钢筋级别=3 CalcBarLevel=4 CalcDiamDiffMode=0 "
                "CalcDiameter=0 CalcIsHighPile=0 CuttingLengthRoundType=0 CuttingLenUnitType=0 "
                "DiamDiffMode=1 直径=25 DownCalcDiamDiffMode=0 UpStraightBarID=3 "
                "DownStraightBarID=0 GraphLengthRoundType=0 GraphLenUnitType=0 "
                "IsHighLowPileSwitch=1 高桩=0 jointAdjustLength=0 JointLength=840.5 JointType=-1 "
                "LeftJointType=5 LowerDiameter=0 位置号=0 RightJointType=0 UpperDiameter=25 "
                "插筋=1 顶部弯折=0 HasDowelBarAnchor=0 连通标记=1"_qs);
    EXPECT_THAT(dump(), ElementsAreArray(expected));
}

TEST_F(StateDump, HidesCalculatedFieldsWithoutALengthAndShowsADanglingLinkAsItIs)
{
    Bar *second = store().createStraightBar(column->id());
    // Both values are set, yet the list below expects null for them, because no length has been
    // calculated for this bar.
    second->setJointLength(840);
    second->setCalcBarLevel(4);
    second->setDownStraightBarId(77);

    const QStringList lines = dump();
    // Seven lines for the column and thirty for each of the two bars. The lines for cutting
    // lengths and their details are missing, as there are no pieces.
    EXPECT_THAT(lines, SizeIs(7 + 2 * 30));
    // Skips the column's lines and those of the first bar, which leaves the second.
    EXPECT_THAT(lines.mid(7 + 30),
                IsSupersetOf(under("ColumnStraightBarState -1."_qs,
                                   "JointLength=null CalcBarLevel=null DownStraightBarID=77 "
                                   "IsHighLowPileSwitch=0 连通标记=0"_qs)));
}

TEST_F(StateDump, NeedsAColumnToComeFirstAndSkipsRecordsThatTheStoreDoesNotKnow)
{
    // Neither a missing list nor a missing project may crash the call; without a project the list
    // stays empty.
    KRSSaveDataForAutomaticTest().saveKRSDataForAutomaticTesting(&project, nullptr);
    embedded::AttributeList proxy;
    KRSSaveDataForAutomaticTest().saveKRSDataForAutomaticTesting(nullptr, &proxy);
    EXPECT_THAT(proxy.attributes(), IsEmpty());

    // With the plugin gone the column's own seven lines remain, and its bars drop out.
    plugin.reset();
    EXPECT_THAT(dump(), SizeIs(7));

    project.model()->setSelected(*column, false);
    EXPECT_THAT(dump(), IsEmpty());

    embedded::Element *slab = project.model()->addElement(ElementType::Slab, "B"_qs);
    project.model()->setSelected(*project.model()->addDrawObj(*slab, floor(1), {nullptr}), true);
    // A column is selected here too, but after the slab. The first selected object decides, so the
    // dump stays empty.
    project.model()->setSelected(*addBarColumn(2), true);
    EXPECT_THAT(dump(), IsEmpty());
}

} // namespace
