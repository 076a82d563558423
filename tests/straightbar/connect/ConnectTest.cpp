/*
 * Tests linking bars of neighbouring floors: single links, the automatic search within a radius,
 * and the marking of ends that stay open. Bars are added floor by floor, connect() runs the search
 * in an edit of its own, and the returned pairs of lower and upper ids are compared with the links
 * stored on the bars. Both bars of a link hold it, so the fixture checks after a test that
 * partners point at each other. Where two columns claim one bar, the search goes by column id but
 * AutoMark by list order, which makes the order of the addBar() calls part of those tests.
 */
#include "tests/support/BuildingTest.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "tests/support/ProjectState.h"

using namespace testing;

namespace {

using Operation = KRSColumnStraightBarConnectOperation;
using AutoMark = KRSColumnStraightBarAutoMarkOperation;

const KRSBarLink None{-1, -1};

KRSBarLink linkOf(const Bar *lower, const Bar *upper)
{
    return {lower->id(), upper->id()};
}

/// Every test ends with all links mutual.
class Connect : public BuildingTest
{
protected:
    // Flags to be combined with |. UpFirst is 0 and cannot be tested for, so connect() derives it
    // from DownFirst being absent.
    enum Option { UpFirst = 0, DownFirst = 1, MarkOnMismatch = 2, WithProgress = 4 };

    // Unless a test changes it, linked bars may differ by 5 in diameter.
    Connect() { allowDifference("5"_qs); }

    void TearDown() override
    {
        for (const DrawObj *column : project.model()->drawObjTable()->all()) {
            for (const Bar *bar : barsOf(column)) {
                const Bar *above = BarCommon::upStraightBar(bar);
                const Bar *below = BarCommon::downStraightBar(bar);
                // The has-check comes first, so an open end passes and just a recorded link has to
                // be returned by its partner.
                EXPECT_TRUE(!bar->hasUpStraightBar() || BarCommon::downStraightBar(above) == bar);
                EXPECT_TRUE(!bar->hasDownStraightBar() || BarCommon::upStraightBar(below) == bar);
            }
        }
    }

    void allowDifference(const QString &text)
    {
        project.calcSettings().setDefault(CalcSettingId::MaxLinkDiameterDifference, text);
    }

    std::vector<KRSBarLink> connect(const QVector<Bar *> &bars, int options = UpFirst,
                                    double radius = 50)
    {
        // The edit lives until the function returns, so one undo takes back all links of a call.
        const auto edit = project.edit();
        return Operation::autoConnectStraightBar({bars.begin(), bars.end()}, radius,
                                                 options & WithProgress, !(options & DownFirst),
                                                 options & MarkOnMismatch);
    }

    Bar *addBar(int floorNumber, double x = 0, double diameter = 25)
    {
        return onlyBarOf(addColumn(floor(floorNumber), barsAt({{0, 0}}, diameter), {x, 0}));
    }

    static std::vector<int> partnersAbove(const DrawObj *column)
    {
        return each(column, [](const Bar *bar) {
            const Bar *above = BarCommon::upStraightBar(bar);
            // 0 stands for no partner; the section's bar ids start at 1.
            return above ? above->SBEBarId() : 0;
        });
    }
};

TEST_F(Connect, TheGuardedLinkRespectsMarksAndTheForcedOneRemovesThem)
{
    Bar *lower = addBar(1);
    Bar *upper = addBar(2);
    // Floor 3 is not next to floor 1, the second bar is on the same floor and the third is null.
    // The forced function removes marks but refuses these too.
    for (Bar *other : {addBar(3), addBar(1), static_cast<Bar *>(nullptr)}) {
        EXPECT_EQ(Operation::createStraightBarConnect(lower, other), None);
        EXPECT_EQ(Operation::forceCreateStraightBarConnect(other, lower), None);
    }
    EXPECT_FALSE(Operation::isValid({5, -1}) || Operation::isValid({-1, 5}));

    // A top bend on the lower bar or a dowel on the upper one blocks the guarded link. The bars
    // are passed upper first, yet a result names the lower one first, so the functions sort out
    // the order themselves.
    lower->setHasTopBend(true);
    EXPECT_EQ(Operation::createStraightBarConnect(upper, lower), None);
    lower->setHasTopBend(false);
    upper->setHasDowelBar(true);
    EXPECT_EQ(Operation::createStraightBarConnect(upper, lower), None);

    lower->setHasTopBend(true);
    upper->setHasDowelBarAnchor(true);
    EXPECT_EQ(Operation::forceCreateStraightBarConnect(upper, lower), linkOf(lower, upper));
    EXPECT_FALSE(lower->hasTopBend() || upper->hasDowelBar() || upper->hasDowelBarAnchor());
    // With the marks gone the guarded function passes, and repeating an existing link returns the
    // same pair.
    EXPECT_EQ(Operation::createStraightBarConnect(upper, lower), linkOf(lower, upper));
}

TEST_F(Connect, FormerPartnersLoseTheirLinkAndNothingElse)
{
    for (const auto relink :
         {Operation::createStraightBarConnect, Operation::forceCreateStraightBarConnect}) {
        Bar *lower = addBar(1);
        Bar *upper = addBar(2);
        Bar *formerUpper = addBar(2);
        Bar *formerLower = addBar(1);
        link(lower, formerUpper);
        link(formerLower, upper);
        // These values must outlive the relink, which clears just the link end on each former
        // partner.
        formerUpper->setJointType(5);
        formerLower->setDiamDiffMode(2);

        EXPECT_EQ(relink(lower, upper), linkOf(lower, upper));
        EXPECT_FALSE(formerUpper->hasDownStraightBar() || formerLower->hasUpStraightBar());
        EXPECT_EQ(formerUpper->jointType(), 5);
        EXPECT_EQ(formerLower->diamDiffMode(), 2);
    }
}

TEST_F(Connect, FollowsTheBarsPlacesWhenTheColumnNarrowsTurnsOrIsMirrored)
{
    DrawObj *lower = addColumn(floor(1), eightBars());
    DrawObj *upper = addColumn(floor(2), eightBars());
    // Each row lists the upper ids by lower bar. After the quarter turn upper bar 3 has come from
    // the top right to the top left, above lower bar 1. In the narrowed section the corners move
    // 40 both ways, beyond the radius of 50, and stay open.
    const std::pair<std::function<void()>, std::vector<int>> cases[] = {
        {[&] { project.rotate(*upper, znt::Pi / 2); }, {3, 4, 5, 6, 7, 8, 1, 2}},
        {[&] { project.mirror(*upper); }, {3, 2, 1, 8, 7, 6, 5, 4}},
        // The corners come in by 57, the middles of the sides by 40.
        {[&] { project.setSection(*upper->element(), Section::rectangular(320, 320, 3, 25)); },
         {0, 2, 0, 4, 0, 6, 0, 8}},
    };
    for (const auto &[change, expected] : cases) {
        change();
        for (const int direction : {UpFirst, DownFirst}) {
            connect(barsOf(lower) + barsOf(upper), direction);
            EXPECT_EQ(partnersAbove(lower), expected);
            // Called here because the next undo removes the links before the test ends. The undo
            // after the inner loop then takes back the change to the column.
            TearDown();
            project.undo();
        }
        project.undo();
    }
}

TEST_F(Connect, ABarThatLosesItsPartnerToANearerOneLooksAgain)
{
    const Section rivals = barsAt({{0, 0}, {25, 0}});
    const Section partners = barsAt({{20, 0}, {-40, 0}});
    DrawObj *below = addColumn(floor(1), partners);
    DrawObj *column = addColumn(floor(2), rivals);
    addColumn(floor(3), partners);

    // Bars 1 and 2, at 0 and 25, both have the partner at 20 as their nearest. Bar 2 is 5 away
    // against 20 and wins; bar 1 falls back on the partner at -40, still within 50.
    EXPECT_THAT(connect(barsOf(column), UpFirst), SizeIs(2));
    EXPECT_THAT(partnersAbove(column), ElementsAre(2, 1));
    EXPECT_THAT(connect(barsOf(column), DownFirst), SizeIs(2));
    EXPECT_THAT(partnersAbove(below), ElementsAre(2, 1));
    EXPECT_THAT(connect(barsOf(column)), IsEmpty()) << "linked ends are left alone";
}

TEST_F(Connect, ABarThatARivalHasPairedDoesNotSearchAgain)
{
    // The second bar takes the first one's nearest partner. Searching again, it would find the
    // first one's other partner, whose nearest rival, the third bar, is not searching: the second
    // bar would hold that partner and leave the first bar with none.
    for (const int direction : {UpFirst, DownFirst}) {
        SCOPED_TRACE(direction);
        // DownFirst is 1, so the second round stands 1000 away, out of reach of the first round's
        // columns.
        const double x = 1000.0 * direction;
        DrawObj *column = addColumn(floor(2), barsAt({{0, 0}, {10, 0}, {-65, 0}}), {x, 0});
        DrawObj *partners =
            addColumn(floor(direction == UpFirst ? 3 : 1), barsAt({{8, 0}, {-35, 0}}), {x, 0});
        const auto partnerOf = [direction](const Bar *bar) {
            return direction == UpFirst ? bar->upStraightBarId() : bar->downStraightBarId();
        };

        // Bars 1 and 2, at 0 and 10, both go for the partner at 8, and bar 2 wins. From the
        // partner at -35 the three bars are 35, 45 and 30 away; bar 3 is nearest but not passed
        // in, so bar 1 gets that partner.
        EXPECT_THAT(connect({barOf(column, 1), barOf(column, 2)}, direction), SizeIs(2));
        EXPECT_EQ(partnerOf(barOf(column, 1)), barOf(partners, 2)->id());
        EXPECT_EQ(partnerOf(barOf(column, 2)), barOf(partners, 1)->id());
    }
}

TEST_F(Connect, ABarLinkedAtItsSearchingEndKeepsThatLink)
{
    // The free bar beside the linked one is the nearest rival for the free partner, but it does
    // not search, so nothing would stop the linked bar from taking that partner.
    for (const int direction : {UpFirst, DownFirst}) {
        SCOPED_TRACE(direction);
        const double x = 1000.0 * direction;
        DrawObj *column = addColumn(floor(2), barsAt({{0, 0}, {-20, 0}}), {x, 0});
        DrawObj *partners =
            addColumn(floor(direction == UpFirst ? 3 : 1), barsAt({{30, 0}, {5, 0}}), {x, 0});
        Bar *bar = barOf(column, 1);
        Bar *partner = barOf(partners, 1);
        direction == UpFirst ? link(bar, partner) : link(partner, bar);

        // The free partner at 5 is nearer than the linked one at 30, yet no new link is returned.
        EXPECT_THAT(connect({bar}, direction), IsEmpty());
        EXPECT_EQ(direction == UpFirst ? bar->upStraightBarId() : bar->downStraightBarId(),
                  partner->id());
    }
}

TEST_F(Connect, TheColumnWithTheLowerIdKeepsABarThatTwoClaim)
{
    Bar *bar = addBar(2);
    Bar *firstBelow = addBar(1, 30);
    Bar *nearerBelow = addBar(1, -10);
    Bar *firstAbove = addBar(3, 30);
    Bar *nearerAbove = addBar(3, -10);
    // The column of firstBelow was added earlier and has the lower id. It wins from 30 away
    // against 10, even though it is listed second.
    EXPECT_THAT(connect({nearerBelow, firstBelow}), ElementsAre(linkOf(firstBelow, bar)));
    EXPECT_THAT(connect({nearerAbove, firstAbove}, DownFirst),
                ElementsAre(linkOf(bar, firstAbove)));
}

TEST_F(Connect, TwoColumnsOnOneShareItsBarsInOrderOfTheLowerIds)
{
    Bar *right = addBar(2, 150);
    Bar *left = addBar(2, -150);
    DrawObj *lower = addColumn(floor(1), barsAt({{-150, 0}, {0, 0}, {150, 0}}));
    Bar *orphan = store().createStraightBar(999);
    // The null entry and the bar made for owner id 999 are skipped. The column at 150 was added
    // first, yet its link comes second, because the pairs are ordered by the lower bars.
    EXPECT_THAT(connect({right, nullptr, orphan, left}, DownFirst),
                ElementsAre(linkOf(barOf(lower, 1), left), linkOf(barOf(lower, 3), right)));
}

TEST_F(Connect, TheLowerColumnsSettingGatesTheDiameters)
{
    struct Case
    {
        const char *setting;
        double upperDiameter;
        int options;
        bool links, marks;
    };
    // The lower bar has diameter 25. With a setting of 3 a difference of 3.0005 passes; 3.01 does
    // not and is marked if asked for. A setting of 20 works, but 21 refuses even equal diameters.
    // That row, the one with 0 and those whose text is no number get no marks either.
    const Case cases[] = {
        {"3", 21.9995, MarkOnMismatch, true, false}, {"3", 21.99, MarkOnMismatch, false, true},
        {"3", 28.01, UpFirst, false, false},         {"20", 45, UpFirst, true, false},
        {"21", 25, MarkOnMismatch, false, false},    {"0", 32, MarkOnMismatch, false, false},
        {"three", 25, MarkOnMismatch, false, false}, {"", 25, MarkOnMismatch, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        const double x = 1000.0 * double(&c - cases);
        Bar *lower = addBar(1, x);
        Bar *upper = addBar(2, x, c.upperDiameter);
        // Set on the lower column alone. The upper one keeps the default of 5, which would refuse
        // the difference of 20 in the fourth row.
        embedded::CalcSettings::setFor(*lower->ownerEdo(), CalcSettingId::MaxLinkDiameterDifference,
                                       QString::fromUtf8(c.setting));
        EXPECT_THAT(connect({upper}, c.options | DownFirst), SizeIs(c.links));
        EXPECT_EQ(lower->hasUpStraightBar(), c.links);
        EXPECT_THAT(std::pair(lower->hasTopBend(), upper->hasDowelBar()), Pair(c.marks, c.marks));
    }
}

TEST_F(Connect, ARadiusThatIsNoNumberLinksNothing)
{
    // Comparisons with NaN are false, so a check of the form distance > radius would let every
    // pair through.
    EXPECT_THAT(connect({addBar(1), addBar(2)}, UpFirst, NAN), IsEmpty());
}

TEST_F(Connect, ReportsProgressByColumnAndThenByPair)
{
    QStringList calls;
    embedded::Sinks &sinks = project.sinks();
    sinks.progressShown = [&](int most, const QString &text) {
        calls << text + QString::number(most);
    };
    sinks.progressUpdated = [&](int value) { calls << QString::number(value); };
    sinks.progressHidden = [&] { calls << "hide"_qs; };
    const Section two = barsAt({{0, 0}, {100, 0}});
    const QVector<Bar *> bars = barsOf(addColumn(floor(1), two)) + barsOf(addColumn(floor(2), two));

    connect({}, WithProgress);
    connect(bars, WithProgress);
    connect(bars);
    // The call without bars reports nothing. The first stage counts the 4 bars and advances by a
    // column's two at a time; the second is sized by the 2 pairs. The closing 2 4 come from the
    // call without progress, which shows and hides nothing but still sends updates.
    EXPECT_EQ(calls.join(" "_qs), "正在计算连通...4 2 4 hide 正在构造连通...2 2 3 hide 2 4"_qs);

    int shown = 0;
    sinks.progressShown = [&](int, const QString &) { ++shown; };
    AutoMark::autoMark(50, {bars[0]->ownerEdo(), bars[3]->ownerEdo()});
    EXPECT_EQ(shown, 0) << "marking shows no progress of its own";
}

TEST_F(Connect, AutoMarkClosesWhatItCannotLinkAndOneUndoTakesAllBack)
{
    // With the default of 5, diameters 32 and 20 are too far apart and get marks, while 20 and 22
    // are linked. The null entry has to be skipped.
    QList<IHDWElementDrawObj *> columns{addColumn(floor(1), eightBars(32)), nullptr,
                                        addColumn(floor(2), eightBars(20)),
                                        addColumn(floor(3), eightBars(22))};
    const auto before = stateOf(project);
    {
        const auto edit = project.edit();
        AutoMark::autoMark(50, columns);
    }
    // The bar's bottom end is written before the dash and its top end after it.
    const auto ends = [](const Bar *bar) {
        return std::string(bar->hasDowelBar() ? "dowel" : "")
               + (bar->hasDownStraightBar() ? "link" : "") + '-'
               + (bar->hasUpStraightBar() ? "link" : "") + (bar->hasTopBend() ? "bend" : "");
    };
    EXPECT_THAT(each(columns[0], ends), Each("dowel-bend"));
    EXPECT_THAT(each(columns[2], ends), Each("dowel-link"));
    EXPECT_THAT(each(columns[3], ends), Each("link-bend"));
    project.undo();
    EXPECT_EQ(stateOf(project), before);

    project.redo();
    barOf(columns[3], 1)->setHasDowelBarAnchor(true);
    AutoMark::clearMark({nullptr, columns[3]});
    // Clearing the upper column also opens the far end of its links, but the column below keeps
    // its own dowel marks.
    EXPECT_THAT(each(columns[2], ends), Each("dowel-"));
    EXPECT_THAT(each(columns[3], ends), Each("-"));
    EXPECT_FALSE(barOf(columns[3], 1)->hasDowelBarAnchor());
}

TEST_F(Connect, AutoMarkGivesAContestedBarToTheColumnListedFirst)
{
    Bar *lower = addBar(1);
    Bar *nearer = addBar(2, 10);
    Bar *listedFirst = addBar(2, -30);
    // List order decides here, not column id or distance: the bar 30 away wins over the one 10
    // away, though its column was added last.
    AutoMark::autoMark(50, {listedFirst->ownerEdo(), lower->ownerEdo(), nearer->ownerEdo()});
    EXPECT_EQ(lower->upStraightBarId(), listedFirst->id());
    EXPECT_TRUE(nearer->hasDowelBar());
}

} // namespace
