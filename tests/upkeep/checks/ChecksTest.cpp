/*
 * Exercises the checks that run over columns and beams before a calculation goes on, and the
 * helpers that classify beams. The fixture takes the place of the user: it answers the
 * confirmation and records prompts, error rows and repaints, so a test can compare everything a
 * check does. Interactive checks filter the list they are given and ask once; the registered rule
 * judges one object at a time and asks nothing.
 */
#include "tests/upkeep/FrameTest.h"

#include "upkeep/checks/KRSBeamModelCommon.h"
#include "upkeep/checks/KRSColumnCalculateChecker.h"
#include "upkeep/checks/KRSValidityCheckReg.h"

using namespace testing;

namespace {

using Members = std::vector<IHDWElementDrawObj *>;
using Beams = KRSBeamModelCommon;

class Checks : public FrameTest
{
protected:
    using Row = std::tuple<qint64, int, QString>;

    Checks()
    {
        // The answer is read when the question is asked, so a test can change it between two runs
        // of the same check.
        project.sinks().confirmationAsked = [this](const QString &text) {
            prompts.push_back(text);
            return answer;
        };
        project.sinks().errorsShown = [this](const std::vector<ErrorEDOInfo> &shown) {
            for (const ErrorEDOInfo &row : shown)
                rows.emplace_back(row.objectId, row.kind, row.message);
        };
        project.sinks().repaintRequested = [this] { ++repaints; };
    }

    // HalfMarked has the top bend but no dowel bar. A column counts as fully marked only with
    // both.
    enum Ends { Open, HalfMarked, Marked };

    DrawObj *column(const QString &name, Ends ends, const QString &beamHeight = {},
                    const QString &thickness = {})
    {
        // Every column stands 1000 further along x than the last, so that no two share a place.
        DrawObj *added = project.addColumn(floor(1), {m_nextX += 1000, 0},
                                           *project.addColumnElement(name, barOfDiameter(25)));
        onlyBarOf(added)->setHasTopBend(ends != Open);
        onlyBarOf(added)->setHasDowelBar(ends == Marked);
        added->properties()->setString(L"ColumnBeamHeight", beamHeight);
        added->properties()->setString(L"ColumnFoundationThickness", thickness);
        return added;
    }

    DrawObj *beam(const QString &name)
    {
        return project.addBeam(floor(1), newElement(ElementType::Beam, name),
                               {straight({0, 9000}, {6000, 9000}, 3000, 600)});
    }

    static Row row(const DrawObj *member, int kind, const QString &defect)
    {
        // Joined with + because QString::arg would replace markers inside a name. Names such as
        // %2-%1 are used on purpose: they must reach the message unchanged.
        return {member->id(), kind,
                member->element()->name() + "（ID 为 "_qs + QString::number(member->id()) + "）"_qs
                    + defect};
    }
    static Row unmarked(const DrawObj *column) { return row(column, 146, "柱子未完全标记"_qs); }
    static Row sloped(const DrawObj *column) { return row(column, 146, "柱顶为斜梁的柱"_qs); }
    static Row uneven(const DrawObj *column) { return row(column, 146, "柱底为基础不平的柱"_qs); }

    /// For every answer; and with nothing to check, the check asks nothing.
    void expectCheck(const std::function<bool(Members &)> &check, const Members &given,
                     const Members &kept, const QString &prompt, const std::vector<Row> &expected)
    {
        // Closing the dialog without a button has to act like No: the check returns false, the
        // rows are shown and there is one repaint. Yes returns true and shows nothing. The list is
        // filtered in either case.
        for (const auto button : {hdw::YesButton, hdw::NoButton, hdw::ClosedWithoutButton}) {
            SCOPED_TRACE(button);
            answer = button;
            prompts.clear();
            rows.clear();
            repaints = 0;
            const bool isYes = button == hdw::YesButton;

            // An empty list passes at once. That it asks nothing is proved further down, where
            // just one prompt is expected after both calls.
            Members members;
            EXPECT_TRUE(check(members));
            members = given;
            EXPECT_EQ(check(members), isYes);
            EXPECT_EQ(members, kept);
            EXPECT_THAT(prompts, ElementsAre(prompt));
            EXPECT_EQ(rows, isYes ? std::vector<Row>() : expected);
            EXPECT_EQ(repaints, isYes ? 0 : 1);
        }
    }

    hdw::DialogButton answer = hdw::NoButton;
    std::vector<QString> prompts;
    std::vector<Row> rows;
    int repaints = 0;

private:
    double m_nextX = 0;
};

TEST_F(Checks, TheMarkCheckDropsColumnsThatAreNotFullyMarkedAndSortsThemAsText)
{
    DrawObj *open = column("KZ1"_qs, Open);
    DrawObj *second = column("KZ3"_qs, Marked, "AXL600"_qs);
    DrawObj *half = column("KZ10"_qs, HalfMarked);
    DrawObj *first = column("KZ4"_qs, Marked);
    DrawObj *bare = column("%2-%1"_qs, Marked);
    // A column without its bar has nothing that could be marked, so it is reported as well.
    onlyBarOf(bare)->erase();

    // The kept columns stay in the order given, while the reported rows are sorted by text. KZ10
    // comes before KZ1 because the rows are compared beyond the name: after KZ1 the digit 0 sorts
    // before the full-width bracket.
    expectCheck(KRSColumnCalculateChecker::ColumnAllMarkCheck, {open, first, half, second, bare},
                {first, second}, "校核含未完全标记柱，点“是”继续，点“否”查看出错构件！"_qs,
                {unmarked(bare), unmarked(half), unmarked(open)});
}

TEST_F(Checks, TheFullCheckAlsoReportsIrregularColumnsButKeepsThem)
{
    DrawObj *open = column("KZ5"_qs, Open, "AXL700"_qs, "AYX800"_qs);
    DrawObj *both = column("KZ2"_qs, Marked, "AXL600"_qs, "AYX800"_qs);
    // 5XL is not an automatic value but still counts as sloped, so the letters alone decide. They
    // must be capitals, as Axl600 and Ayx800 pass, and must stand under the right key: XL in the
    // thickness is no defect.
    DrawObj *underSlope = column("KZ1"_qs, Marked, "5XL"_qs, "AXL800"_qs);
    DrawObj *sound = column("KZ0"_qs, Marked, "Axl600"_qs, "Ayx800"_qs);

    // Only the missing marks remove a column. Rows are grouped by defect and sorted within each
    // group, and a column with three defects appears three times.
    expectCheck(KRSColumnCalculateChecker::ColumnCheckAll, {open, both, underSlope, sound},
                {both, underSlope, sound},
                "校核含未完全标记的柱/柱顶为斜梁的柱/柱底为基础不平的柱，\r\n"
                "点“是”继续，点“否”查看出错构件！"_qs,
                {unmarked(open), sloped(underSlope), sloped(both), sloped(open), uneven(both),
                 uneven(open)});
}

TEST_F(Checks, TheBeamChecksDropBeamsAndReportThemInTheOrderGiven)
{
    DrawObj *last = beam("L9"_qs);
    DrawObj *sound = beam("L5"_qs);
    DrawObj *first = beam("L%2"_qs);
    // One bar entry is enough for a calculation result. A single space also counts as a span
    // count, while an empty text and a property that was never set both count as empty.
    project.bars(sound, true)->add({});
    sound->properties()->setString(L"SpanCount", " "_qs);
    first->properties()->setString(L"SpanCount", ""_qs);

    // Wrapped in a lambda because this check also needs the project, whereas expectCheck passes
    // only the list.
    expectCheck([this](Members &beams) { return Beams::beamCheckEmptyCalcResult(beams, &project); },
                {last, sound, first}, {sound},
                "校核含计算结果为空的梁，\r\n点“是”继续，点“否”查看出错构件！"_qs,
                {row(last, 147, "梁计算结果为空"_qs), row(first, 147, "梁计算结果为空"_qs)});
    expectCheck(Beams::beamCheckEmptySpan, {last, sound, first}, {sound},
                "校核含跨数量为空的梁，\r\n点“是”继续，点“否”查看出错构件！"_qs,
                {row(last, 147, "梁跨数量为空"_qs), row(first, 147, "梁跨数量为空"_qs)});
}

TEST_F(Checks, TheRegisteredRuleReportsTheFirstDefectOfEachColumn)
{
    // Has all three defects but must give one row: the missing marks are looked at first, then the
    // slope at the head, then the uneven foot.
    DrawObj *open = column("KZ%2"_qs, Open, "AXL600"_qs, "AYX800"_qs);
    DrawObj *both = column("KZ2"_qs, Marked, "AXL600"_qs, "AYX800"_qs);
    column("KZ3"_qs, Marked, "A600"_qs, "A800"_qs);
    DrawObj *overhanging = column("KZ4"_qs, Marked, "A600"_qs, "AYX800"_qs);
    beam("L1"_qs);

    for (const HDWCheckResult &result : project.checkOperator().run())
        rows.emplace_back(result.object->id(), result.kind, result.message);
    EXPECT_THAT(rows, ElementsAre(unmarked(open), sloped(both), uneven(overhanging)));
    EXPECT_THAT(prompts, IsEmpty());
    EXPECT_THAT(project.checkOperator().ruleNames(), ElementsAre("KRSColumnMarkRule"_qs));
}

TEST_F(Checks, TheRulePassesAnElementAndReportsAPartAsItsMember)
{
    struct : IHDWCheckOperator
    {
        void registerRule(std::unique_ptr<IHDWCheckRule> rule, const QStringList &) override
        {
            rules.push_back(std::move(rule));
        }
        std::vector<std::unique_ptr<IHDWCheckRule>> rules;
    } collector;
    ASSERT_NE(KRSValidityCheckReg::Instance(), nullptr);
    EXPECT_EQ(KRSValidityCheckReg::Instance(), KRSValidityCheckReg::Instance());
    KRSValidityCheckReg::Instance()->registerCheckRules(&collector);
    // Registering again must hand over a new rule each time, since the operator takes ownership of
    // what it receives.
    KRSValidityCheckReg::Instance()->registerCheckRules(&collector);
    ASSERT_THAT(collector.rules, SizeIs(2));
    IHDWCheckRule &rule = *collector.rules.back();

    // Two parts without shape or bars, enough to fail the check for missing marks.
    DrawObj *column =
        project.model()->addDrawObj(newElement(ElementType::TieColumn), floor(1), {{}, {}});
    HDWCheckResult result;
    EXPECT_FALSE(rule.appliesTo(column->element()));
    EXPECT_TRUE(rule.check(column->element(), &result));
    EXPECT_TRUE(rule.check(nullptr, &result));
    EXPECT_EQ(result.kind, 0);

    // The second part is what gets checked, yet the result has to name the first part, which
    // stands for the whole member.
    EXPECT_FALSE(rule.check(column->nextPart(), &result));
    EXPECT_EQ(result.object, column);
}

TEST_F(Checks, BeamsAreArcsObliqueOrTruncatedByTheirParts)
{
    const BeamPart level = straight({0, 0}, {1000, 0}, 0, 600);
    // Begins where the level part ends, with its centre straight above that point, so the two join
    // without a kink.
    const BeamPart arc{znt::makeRef<znt::CArc2d>(znt::CVec2d{1000, 3000}, 3000, -znt::Pi / 2, 1),
                       300, 600, 0, 0};
    BeamPart turned = level;
    // A frame turned by a quarter. The part's own line still runs along x, so only a comparison
    // that applies the frame sees the bend.
    turned.frame = {{1000, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    const auto onward = [](double aside, double rise = 0) {
        return straight({1000, 0}, {2000, aside}, 0, 600, rise);
    };
    // A rise of 0.001 is still level and 0.0011 is not, upwards or downwards. Directions are
    // compared between neighbouring parts: steps of 9 in 1000 pass twice although they add up to
    // 18, while 11 in 1000 is a bend, even across a part without a shape. A part drawn backwards
    // or set aside in parallel is no bend. A slab gives false throughout, whatever its parts.
    const struct
    {
        std::vector<BeamPart> parts;
        std::tuple<bool, bool, bool> isArcObliqueTruncated;
        qint64 type = ElementType::Beam;
    } table[] = {
        {{level}, {false, false, false}},
        {{arc}, {true, false, false}, ElementType::FoundationBeam},
        {{level, arc, onward(0, 50)}, {true, true, true}},
        {{level, arc, onward(0, 50)}, {false, false, false}, ElementType::Slab},
        {{level, onward(0, 0.001)}, {false, false, false}},
        {{level, onward(0, -0.0011)}, {false, true, false}},
        {{level, onward(9), onward(18)}, {false, false, false}},
        {{level, BeamPart(), onward(11)}, {false, false, true}},
        {{level, straight({2000, 500}, {1000, 500}, 0, 600)}, {false, false, false}},
        {{level, turned}, {false, false, true}},
    };
    // Taken by reference because the row number in the failure message is worked out from the
    // row's address in the table.
    for (const auto &row : table) {
        DrawObj *member = addBeam(row.parts, row.type);
        EXPECT_EQ(std::tuple(Beams::isArcBeam(member), Beams::isObliqueBeam(member),
                             Beams::isTruncBeam(member)),
                  row.isArcObliqueTruncated)
            << "row " << &row - table;
    }
}

TEST(BeamTexts, GiveTheirFirstNumber)
{
    // Only the first run of digits counts, without a sign before it: -007 gives 7. A text without
    // digits gives -1, and a number too large for int gives 0, as a failed QString::toInt does.
    const std::pair<QString, int> table[] = {
        {"KL12a3"_qs, 12}, {"12L"_qs, 12}, {"KL"_qs, -1}, {"-007"_qs, 7}, {"L99999999999"_qs, 0}};
    for (const auto &[text, number] : table)
        EXPECT_EQ(Beams::findFirstNumberOfString(text), number) << text.toStdString();
}

} // namespace
