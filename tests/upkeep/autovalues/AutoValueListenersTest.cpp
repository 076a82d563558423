/*
 * Checks that two automatic values of a column, its beam height and its foundation thickness, are
 * worked out again when a beam, a footing or a column near it changes. Most tests pass an edit and
 * the expected values to expectEdit(), which also checks the announcements and one undo and redo.
 * The later tests take away the plugin or the linkage, to tell apart what the two listeners and
 * the linkage each contribute. Values are compared as text, where a bare "A" has not been worked
 * out and "A600" has.
 */
#include "tests/upkeep/FrameTest.h"

#include "tests/support/ProjectState.h"
#include "upkeep/autovalues/AutoValueListeners.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"
#include "upkeep/autovalues/KRSParentChildLinkage.h"

using namespace testing;
using namespace ElementType;

namespace {

/// Two columns 6000 apart, with ids beyond the range of an int.
class Upkeep : public FrameTest
{
protected:
    Upkeep() : FrameTest(qint64(1) << 40) {}

    static std::string valuesOf(const DrawObj *column)
    {
        const IHDWProperties &properties = *column->properties();
        return properties.getString(L"ColumnBeamHeight").toStdString() + ' '
               + properties.getString(L"ColumnFoundationThickness").toStdString();
    }

    /// Every value of the column, band tops included, as a text.
    static std::map<QString, QString> allValuesOf(const DrawObj *column)
    {
        const IHDWProperties &properties = *column->properties();
        std::map<QString, QString> values;
        for (const wchar_t *key : {L"ColumnBeamHeight", L"ColumnFoundationThickness"})
            values[QString::fromWCharArray(key)] = properties.getString(key);
        for (const wchar_t *key : {L"BeamTopElev", L"FoundationTopElev"})
            values[QString::fromWCharArray(key)] = QString::number(properties.getInt(key));
        return values;
    }

    /// The edit leaves these values at the two columns, announces those that it changes, and is
    /// undone and redone as a whole.
    void expectEdit(const std::function<void()> &edit, const std::string &expected)
    {
        const auto before = stateOf(project);
        {
            std::map<const DrawObj *, std::map<QString, QString>> valuesBefore;
            for (const DrawObj *column : {left, right})
                valuesBefore[column] = allValuesOf(column);
            // Ends with this block, so it does not hear the undoing and redoing below.
            const Announcements heard(project);
            edit();
            EXPECT_EQ(valuesOf(left) + " | " + valuesOf(right), expected);
            for (const auto &[column, values] : valuesBefore) {
                for (const auto &[key, value] : allValuesOf(column)) {
                    // Only values that changed need an announcement; one without a change is let
                    // pass.
                    if (value != values.at(key)) {
                        EXPECT_THAT(heard.of(column), Contains(key));
                    }
                }
            }
        }
        const auto after = stateOf(project);
        // One undo has to take back the edit together with the values renewed because of it, or
        // the state would differ from the one before.
        project.undo();
        EXPECT_EQ(stateOf(project), before);
        project.redo();
        EXPECT_EQ(stateOf(project), after);
    }

    /// The values as they are until something has them worked out.
    void makeStale(const DrawObj *column)
    {
        column->properties()->setString(L"ColumnBeamHeight", "A"_qs);
        column->properties()->setString(L"ColumnFoundationThickness", "A"_qs);
    }

    // Both columns are 400 square, so in x they reach from -200 to 200 and from 5800 to 6200.
    // Whether a beam or footing of the tests meets a column depends on these edges.
    DrawObj *left = addAutoColumn(1);
    DrawObj *right = addAutoColumn(1, {6000, 0});
};

TEST_F(Upkeep, FollowsABeamFromItsAdditionToItsDeletion)
{
    DrawObj *beam = nullptr;
    expectEdit(
        [&] {
            beam = addBeam({straight({0, -900}, {0, 900}, 3000, 600)});
        },
        "A600 A0 | A0 A0");
    expectEdit([&] { beam->properties()->setDouble(L"SectionHeight", 750); }, "A750 A0 | A0 A0");
    expectEdit([&] { project.move(*beam, {6000, 0, 0}); }, "A0 A0 | A750 A0");
    // The top now rises by 180 over a length of 1800. At the column's edge, 700 from the start, it
    // is at 3070 and the underside at 2320, which is 680 below 3000.
    expectEdit([&] { beam->properties()->setDouble(L"EndPtTopElev", 3180); }, "A0 A0 | AXL680 A0");
    expectEdit([&] { project.move(*beam, {0, 0, -3180}); }, "A0 A0 | A0 A0");
    expectEdit([&] { project.move(*beam, {0, 0, 180}); }, "A0 A0 | A0 AYX110");
    expectEdit([&] { project.remove(*beam); }, "A0 A0 | A0 A0");
}

TEST_F(Upkeep, FollowsEveryPartOfABeam)
{
    DrawObj *beam = nullptr;
    expectEdit(
        [&] {
            beam = addBeam({straight({0, 0}, {3000, 0}, 3000, 600),
                            straight({3000, 0}, {6000, 0}, 3000, 450)});
        },
        "A600 A0 | A450 A0");
    // Half a turn about the point where the two parts meet swaps them, so each column gets the
    // height of the other part.
    expectEdit([&] { project.turnAbout(*beam, {3000, 0}, znt::Pi); }, "A450 A0 | A600 A0");
    expectEdit([&] { project.remove(*beam); }, "A0 A0 | A0 A0");
}

TEST_F(Upkeep, FollowsAFootingFromItsAdditionToItsDeletion)
{
    DrawObj *footing = nullptr;
    expectEdit([&] { footing = addSolid(Footing, {-800, 0}); }, "A0 A800 | A0 A0");
    expectEdit([&] { footing->properties()->setDouble(L"BottomElev", -950); }, "A0 A950 | A0 A0");
    // The footing now reaches from 4000 to 6000 in x and the right column from 5800 to 6200, so
    // only half of the column stands on it, and the value bears AYX.
    expectEdit([&] { project.move(*footing, {5000, 0, 0}); }, "A0 A0 | A0 AYX950");
    expectEdit([&] { project.remove(*footing); }, "A0 A0 | A0 A0");
}

TEST_F(Upkeep, FollowsAPileCapUnderAFootingFromItsAdditionToItsDeletion)
{
    addSolid(Footing, {-500, 0});
    DrawObj *cap = nullptr;
    // The cap continues the footing downwards from -500, so the thickness counts through both,
    // from 0 to -1300. Once the cap is moved away, the 500 of the footing remain.
    expectEdit([&] { cap = addSolid(Footing, {-1300, -500}); }, "A0 A1300 | A0 A0");
    expectEdit([&] { cap->properties()->setDouble(L"BottomElev", -1600); }, "A0 A1600 | A0 A0");
    expectEdit([&] { project.move(*cap, {0, 5000, 0}); }, "A0 A500 | A0 A0");
    expectEdit([&] { project.move(*cap, {0, -5000, 0}); }, "A0 A1600 | A0 A0");
    expectEdit([&] { project.remove(*cap); }, "A0 A500 | A0 A0");
}

TEST_F(Upkeep, FollowsAPileCapUnderAFootingThatTwoColumnsShare)
{
    // 8000 wide around 3000, it reaches from -1000 to 7000 and so under both columns.
    addSolid(Footing, {-500, 0}, 8000, {3000, 0});
    DrawObj *cap = nullptr;
    expectEdit(
        [&] {
            cap = addSolid(Footing, {-1300, -500}, 8000, {3000, 0});
        },
        "A0 A1300 | A0 A1300");
    expectEdit([&] { project.remove(*cap); }, "A0 A500 | A0 A500");
}

TEST_F(Upkeep, FollowsColumnsThatStandOnEachOtherAcrossAGap)
{
    addBeam({straight({0, 0}, {6000, 0}, 3000, 600)});
    // Still close enough to the floor above to carry a column there.
    left->properties()->setDouble(L"TopElev", 2998);
    DrawObj *upper = nullptr;
    // The underside of the beam is at 2400: the lowered column ends 598 above it, the other 600.
    expectEdit([&] { upper = addAutoColumn(2); }, "A598 A0 | A600 A0");
    EXPECT_EQ(valuesOf(upper), "A0 A0");
    project.remove(*left);
    EXPECT_EQ(valuesOf(upper), "A0 AYX600") << "it now stands on the beam";
}

TEST_F(Upkeep, FollowsAColumnAndThoseAboveAndBelowIt)
{
    addBeam({straight({0, 0}, {6000, 0}, 3050, 600)});
    addSolid(Footing, {-800, 0});
    DrawObj *upper = nullptr;
    // The beam lies between 2450 and 3050. Under the upper column only the part up to 3000 counts,
    // which is 550; the other column takes all 600. Moving the upper column swaps the two.
    expectEdit([&] { upper = addAutoColumn(2); }, "A550 A800 | A600 A0");
    EXPECT_EQ(valuesOf(upper), "A0 A0");
    expectEdit([&] { project.move(*upper, {6000, 0, 0}); }, "A600 A800 | A550 A0");
    expectEdit([&] { project.move(*left, {900, 0, 0}); }, "A600 AYX800 | A550 A0");
    // A top at 2000 stays below the beam's underside at 2450, so no beam height is left.
    expectEdit([&] { left->properties()->setDouble(L"TopElev", 2000); }, "A0 AYX800 | A550 A0");

    project.remove(*right);
    EXPECT_EQ(valuesOf(upper), "A0 AYX600") << "it now stands on the beam";
}

TEST_F(Upkeep, NeverOverwritesTheUsersValues)
{
    for (const auto key : {L"ColumnBeamHeight", L"ColumnFoundationThickness"})
        left->properties()->setString(key, "450"_qs);
    addBeam({straight({0, 0}, {6000, 0}, 3000, 600)});
    addSolid(Footing, {-800, 0}, 20000);

    EXPECT_EQ(valuesOf(left), "450 450");
    // The same beam and footing reach this column, which shows that the upkeep ran.
    EXPECT_EQ(valuesOf(right), "A600 A800");
    for (const auto key : {L"BeamTopElev", L"FoundationTopElev"})
        EXPECT_EQ(left->properties()->getInt(key), std::numeric_limits<int>::max());
    EXPECT_TRUE(KRSColumnAutoCalcBeamHeight(left).updateBeamHeight());
    EXPECT_TRUE(KRSColumnAutoCalcFoundationThickness(left).updateFoundationThickness());
}

TEST_F(Upkeep, TheTwoListenersDifferInWhatTheyHear)
{
    // Without the plugin only the two listeners made below act, and only when the loop calls them.
    plugin.reset();
    DrawObj *beam = addBeam({straight({0, 0}, {900, 0}, 3000, 600)});
    DrawObj *composite = addBeam({straight({0, 0}, {900, 0}, 3000, 600)});
    composite->element()->properties()->setInt(PropertyKey::CompositeType, CompositeComponent);
    DrawObj *footing = addSolid(Footing, {-800, 0});
    DrawObj *other = addSolid(99, {-800, 0});

    using Code = HDWNotifyCode;
    // Flagged passes true as the last argument of onNotify(), Muted mutes the object in the model.
    enum Condition { Plain, Flagged, Muted };
    // In the expected values a bare "A" means that the listener did not react: "A600 A" is a row
    // that only the beam height listener heard, "A A800" one that only the other heard.
    const struct
    {
        DrawObj *object;
        int code;
        const wchar_t *name;
        Condition condition;
        const char *values;
    } rows[] = {
        {left, Code::Changed, L"WorldPoly", Plain, "A600 A800"},
        {left, Code::Changed, L"WorldPoly", Flagged, "A A"},
        {left, Code::Changed, L"WorldPoly", Muted, "A A800"},
        {left, Code::Changed, L"Mirror", Plain, "A600 A"},
        {left, Code::Changed, L"DisplayData", Plain, "A A800"},
        {left, Code::Changed, L"ElementID", Plain, "A A"},
        {left, Code::Changed, nullptr, Plain, "A A"},
        {left, Code::BeforeChange, L"WorldPoly", Plain, "A A"},
        {left, Code::Added, nullptr, Plain, "A A"},
        {left, Code::StateChanged, nullptr, Plain, "A600 A"},
        {beam, Code::BeforeChange, L"WorldPoly", Plain, "A A800"},
        {beam, Code::BeforeDelete, nullptr, Plain, "A600 A800"},
        {composite, Code::BeforeDelete, nullptr, Plain, "A600 A"},
        {footing, Code::Changed, L"LocalCorrdinate", Plain, "A A800"},
        {other, Code::Changed, L"LocalCorrdinate", Plain, "A A"},
    };
    KRSColumnUpdateBeamHeightListener heights(&project);
    KRSColumnUpdateFoundationThicknessListener thicknesses(&project);
    for (const auto &row : rows) {
        makeStale(left);
        project.model()->setMuted(*row.object, row.condition == Muted);
        for (IHDWRelaDataListener *listener :
             std::vector<IHDWRelaDataListener *>{&heights, &thicknesses}) {
            listener->onNotify(row.code, static_cast<DrawObj *>(nullptr), nullptr, false);
            listener->onNotify(row.code, row.object, const_cast<wchar_t *>(row.name),
                               row.condition == Flagged);
            listener->onCalculate(false);
        }
        EXPECT_EQ(valuesOf(left), row.values) << "row " << &row - rows;
    }
}

TEST_F(Upkeep, TheBeamHeightListenerAloneSeesTheOldPlaceOfAChangedSection)
{
    // The beam covers 150 to 450 in y and the column ends at 200. At a width of 100 it covers 250
    // to 350 and misses the column, so only its old place tells that the column is affected.
    DrawObj *beam = addBeam({straight({0, 300}, {900, 300}, 3000, 600)});
    DrawObj *onTop = addBeam({straight({6000, -900}, {6000, 900}, 3500, 500)});
    project.model()->setLinkage(nullptr);
    expectEdit([&] { beam->properties()->setDouble(L"SectionWidth", 100); }, "A0 A0 | A500 A0");
    expectEdit([&] { onTop->properties()->setDouble(L"SectionHeight", 400); }, "A0 A0 | A0 A0");
    expectEdit([&] { beam->properties()->setDouble(L"SectionWidth", 300); }, "A600 A0 | A0 A0");
    // With the beam muted its change goes unheard, and the left column keeps its outdated 600.
    project.model()->setMuted(*beam, true);
    expectEdit([&] { beam->properties()->setDouble(L"SectionWidth", 100); }, "A600 A0 | A0 A0");
}

TEST_F(Upkeep, TheLinkageAloneRenewsTheColumnsAtTheNewPlaceOfAMovedBeam)
{
    DrawObj *beam = addBeam({straight({3000, -900}, {3000, 900}, 3000, 600)});
    plugin.reset();
    KRSParentChildLinkage linkage(project.model(), &project);
    project.model()->setLinkage(&linkage);
    makeStale(left);
    makeStale(right);

    project.move(*beam, {3000, 0, 0});
    EXPECT_EQ(valuesOf(left), "A A");
    EXPECT_EQ(valuesOf(right), "A600 A0");
    // The linkage is a local that ends before the project does, so the model must let go of it
    // first.
    project.model()->setLinkage(nullptr);
}

TEST_F(Upkeep, AListenerWithoutAServiceDoesNothing)
{
    makeStale(left);
    KRSColumnUpdateBeamHeightListener heights(nullptr);
    KRSColumnUpdateFoundationThicknessListener thicknesses(nullptr);
    for (IHDWListener *listener : std::vector<IHDWListener *>{&heights, &thicknesses}) {
        listener->onNotify(HDWNotifyCode::Changed, left, const_cast<wchar_t *>(L"WorldPoly"),
                           false);
        listener->onNotify(HDWNotifyCode::Changed, left->properties(), nullptr, false);
        listener->onEndEdit();
    }
    EXPECT_EQ(valuesOf(left), "A A");
}

TEST_F(Upkeep, TheLinkageRenewsTheNeighboursOfAnOperatedColumnThatStillExist)
{
    plugin.reset();
    // The left column ends at 200 and this one begins at 200.05, yet it counts as a neighbour; the
    // right one at 5800 does not.
    DrawObj *near = addAutoColumn(1, {400.05, 0});
    DrawObj *doomed = addAutoColumn(2);
    makeStale(left);
    makeStale(right);

    KRSParentChildLinkage linkage(project.model(), &project);
    // Begins before the removal and ends after it, so that the column above the operated one
    // disappears in between and must not be touched.
    linkage.beginOperate({left, nullptr});
    project.remove(*doomed);
    linkage.endOperate({left});
    EXPECT_EQ(valuesOf(near), "A0 A0");
    EXPECT_EQ(valuesOf(left), "A A");
    EXPECT_EQ(valuesOf(right), "A A");

    makeStale(near);
    // With no operated columns nothing is renewed, nor does the earlier operation have any effect
    // left.
    linkage.endOperate({});
    EXPECT_EQ(valuesOf(near), "A A");
}

} // namespace
