/*
 * Tests the listeners that keep a column's bars in step with the model by building bars, clearing
 * links, following the section and setting pile states. The first tests change the model and look
 * at the outcome: building waits for the end of the edit, while removal takes effect at once.
 * SingleNotification drives one listener by hand instead, with onNotify() followed by
 * onCalculate() or onEndEdit(). It compares the stored records before and after to tell whether
 * the listener acted.
 */
#include "tests/support/BuildingTest.h"

#include "host/model/PropertyKeys.h"
#include "straightbar/listeners/StraightBarListeners.h"
#include "tests/support/ProjectState.h"

using namespace testing;

namespace {

using Listeners = BuildingTest;

TEST_F(Listeners, AColumnGetsItsBarsAtTheEndOfTheEditAndLosesThemAtOnce)
{
    DrawObj *below = addColumn(floor(1), barOfDiameter(25));
    DrawObj *column = nullptr;
    {
        const auto edit = project.edit();
        column = addColumn(floor(2), barOfDiameter(22));
        // Added and removed within one edit, so the work done at its end meets a column that is
        // already gone.
        project.remove(*addColumn(floor(3), eightBars()));
        EXPECT_THAT(barsOf(column), IsEmpty());
    }
    const Bar *bar = onlyBarOf(column);
    EXPECT_THAT(std::tuple(bar->SBEBarId(), bar->diameter(), bar->barLevel(), bar->SBEBarType()),
                FieldsAre(1, 22, 3, 0));
    EXPECT_EQ(redrawn.back(), column);
    link(onlyBarOf(below), onlyBarOf(column));
    const auto linked = stateOf(project);

    // Muting must not hold back the clean-up: the bars go and the neighbour's link is cleared
    // while the edit is still open.
    project.model()->setMuted(*column, true);
    {
        const auto edit = project.edit();
        project.remove(*column);
        EXPECT_THAT(barsOf(column), IsEmpty());
        EXPECT_FALSE(onlyBarOf(below)->hasUpStraightBar());
    }
    project.undo();
    EXPECT_EQ(stateOf(project), linked);

    // undo() returns false once nothing is left. The two redos then bring back the lower column
    // and the edit that added the upper one.
    while (project.undo()) {
    }
    EXPECT_THAT(stateOf(project), IsEmpty());
    project.redo();
    project.redo();
    EXPECT_EQ(onlyBarOf(column)->diameter(), 22);
}

TEST_F(Listeners, AnUnplacedPointBarGetsABarAndAMissingSectionNone)
{
    Section section = barsAt({{0, 0}, {}});
    section.pointBars[1].point.reset();
    DrawObj *column = addColumn(floor(1), section);
    EXPECT_THAT(barsOf(column), SizeIs(2));

    embedded::Element *bare = project.model()->addElement(ElementType::TieColumn, "GZ"_qs);
    DrawObj *tie = project.model()->addDrawObj(*bare, floor(1), {column->ownShape()});
    EXPECT_THAT(barsOf(tie), IsEmpty());
    // The column was placed while its element had no section, so setting the first one has to
    // start the build.
    project.setSection(*bare, eightBars());
    EXPECT_THAT(barsOf(tie), SizeIs(8));
}

TEST_F(Listeners, AColumnThatChangesElementLosesItsLinksAndTakesTheNewSection)
{
    Bar *below = onlyBarOf(addColumn(floor(1), barOfDiameter(25)));
    DrawObj *column = addColumn(floor(2), barOfDiameter(25));
    Bar *above = onlyBarOf(addColumn(floor(3), barOfDiameter(25)));
    link(below, onlyBarOf(column));
    link(onlyBarOf(column), above);

    project.moveToElement(*column, *project.addColumnElement("KZ2"_qs, eightBars(20)));
    EXPECT_FALSE(below->hasUpStraightBar() || above->hasDownStraightBar());
    EXPECT_THAT(each(column, &Bar::diameter), AllOf(SizeIs(8), Each(20)));
}

TEST_F(Listeners, AColumnAddedWhileBarsAreBeingBuiltGetsItsOwn)
{
    struct Observer : znt::CAddRecordObserver
    {
        void AfterAddRecord(znt::CDBTable *table, znt::CDBRecord *) override
        {
            // Unregistering comes first, since the reaction adds records itself and would
            // otherwise be called again for them.
            table->UnregisterAddRecordObserver(this);
            reaction();
        }
        std::function<void()> reaction;
    } observer;
    // With the plugin gone, the store's service and the one listener under test are set up by
    // hand.
    plugin.reset();
    store().resetService(&project);
    KRSColumnBuildStraightBarListener build(&project);
    IHDWListenerRegistry &registry = *project.model()->listenerRegistry();
    registry.addListener(&build, IHDWListenerRegistry::AllNotifications, false);

    DrawObj *second = nullptr;
    // The second column arrives while bars for the first are being added, so the listener has to
    // cope with new work in the middle of a pass.
    observer.reaction = [&] { second = addColumn(floor(2), eightBars()); };
    project.dbManager()->getTable(L"ColumnStraightBar")->RegisterAddRecordObserver(&observer);
    addColumn(floor(1), eightBars());
    EXPECT_THAT(barsOf(second), SizeIs(8));

    // build is a local object, so the registry must let go of it before the test returns.
    registry.removeListener(&build);
    store().resetService(nullptr);
}

/// Sends one listener one notification about a column whose bar is linked and out of place.
class SingleNotification : public BuildingTest
{
protected:
    // The defaults describe a notification that is acted on; each refused case in
    // expectToWatchOnly() departs from it in one field.
    struct Notification
    {
        const wchar_t *name;
        int code = HDWNotifyCode::Changed;
        bool flag = false;
        bool muted = false;
        bool hasService = true;
    };

    template<typename Listener>
    bool acts(const Notification &notification)
    {
        DrawObj *column = addColumn(floor(1), barOfDiameter(25));
        link(onlyBarOf(column), onlyBarOf(addColumn(floor(2), barOfDiameter(25))));
        onlyBarOf(column)->setInsertPt({0, 0});
        project.model()->setMuted(*column, notification.muted);
        const auto before = recordsOf(project);

        Listener original(notification.hasService ? &project : nullptr);
        // Neither a null column nor a properties object may leave anything pending.
        original.onNotify(notification.code, static_cast<IHDWElementDrawObj *>(nullptr), nullptr,
                          false);
        original.onNotify(notification.code, column->properties(), nullptr, false);
        original.onNotify(notification.code, column, const_cast<wchar_t *>(notification.name),
                          notification.flag);
        // The copy does the work, so pending columns have to travel with a copied listener.
        Listener copy = original;
        copy.onCalculate(false);
        if (recordsOf(project) == before)
            return false;

        // The bar is put out of place again; if the column were still pending, onEndEdit() would
        // act on it once more.
        onlyBarOf(column)->setInsertPt({1, 1});
        copy.onEndEdit();
        EXPECT_THAT(onlyBarOf(column)->insertPt(), IsAt(1, 1)) << "nothing stays pending";
        return true;
    }

    template<typename Listener>
    void expectToWatchOnly(const wchar_t *name)
    {
        SCOPED_TRACE(PrintToString(name));
        EXPECT_TRUE(acts<Listener>({name}));
        // The longer name shows that names are compared in full. The temporary string lives until
        // the whole expression ends, so its pointer stays valid during the call.
        EXPECT_FALSE(acts<Listener>({(std::wstring(name) + L"X").c_str()}));
        EXPECT_FALSE(acts<Listener>({nullptr}));
        EXPECT_FALSE(acts<Listener>({name, HDWNotifyCode::BeforeChange}));
        EXPECT_FALSE(acts<Listener>({name, HDWNotifyCode::Changed, true}));
        EXPECT_FALSE(acts<Listener>({name, HDWNotifyCode::Changed, false, true}));
        EXPECT_FALSE(acts<Listener>({name, HDWNotifyCode::Changed, false, false, false}));
    }
};

TEST_F(SingleNotification, EachListenerActsOnItsOwnPropertiesOnly)
{
    expectToWatchOnly<KRSColumnClearStraightBarMarkListener>(L"ElementID");
    expectToWatchOnly<KRSSyncColumnSectionToStraightBarListener>(L"WorldPoly");
    // These spellings have to match what the listener compares with, so correcting one here alone
    // would make the test fail.
    for (const wchar_t *name : {L"LocalCorrdinate", L"Mirror", L"Angle"})
        expectToWatchOnly<KRSColumnRebuildStraightBarPileStateListener>(name);
}

TEST_F(SingleNotification, BuildingNeedsTheRealAdditionAndErasingAnUnflaggedDeletion)
{
    using Build = KRSColumnBuildStraightBarListener;
    EXPECT_FALSE(acts<Build>({nullptr, HDWNotifyCode::BeforeDelete, true}));

    DrawObj *column = addColumn(floor(3), eightBars());
    // The bars are erased so that a rebuild shows. An unflagged Added and a flagged StateChanged
    // are refused; the unflagged StateChanged builds.
    store().eraseByOwnerId(column->id());
    Build build(&project);
    build.onNotify(HDWNotifyCode::Added, column, nullptr, false);
    build.onNotify(HDWNotifyCode::StateChanged, column, nullptr, true);
    build.onEndEdit();
    EXPECT_THAT(barsOf(column), IsEmpty());
    build.onNotify(HDWNotifyCode::StateChanged, column, nullptr, false);
    build.onEndEdit();
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(2, 3, 4, 5, 6, 7, 0, 1));
}

TEST_F(SingleNotification, ThePileSettingOfAnElementIsIgnored)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    // This is set on the element's properties, not on the column's own, where 1 asks for a high
    // bottom left pile.
    column->element()->properties()->setInt(PropertyKey::BottomAndLeftPileState, 1);
    EXPECT_FALSE(onlyBarOf(column)->isHighPile());
}

} // namespace
