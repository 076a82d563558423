/*
 * Changes the section of a column element through project.setSection and compares the straight
 * bars of its columns with the point bars of the new section. A bar is tied to its point bar by
 * id, which is also what barOf looks up. The fixture puts columns on floors and collects the
 * redrawn ones, and its listeners turn section changes into updated, erased or created bars. The
 * last two tests also build listener objects by hand.
 */
#include "tests/support/BuildingTest.h"

#include "straightbar/listeners/StraightBarListeners.h"
#include "tests/support/ProjectState.h"

using namespace testing;

namespace {

using SectionSync = BuildingTest;

TEST_F(SectionSync, UpdatesMatchingBarsOfEveryColumnOfTheElementWithoutRenumbering)
{
    DrawObj *first = addColumn(floor(1), eightBars());
    // Both columns stand on one element, so the single setSection below has to reach the two of
    // them.
    DrawObj *second = project.addColumn(floor(2), {}, *first->element());
    const auto ids = each(second, &Bar::id);
    const auto numbers = each(second, &Bar::postionNo);
    const auto piles = each(second, &Bar::isHighPile);

    Section section = eightBars();
    section.pointBars[0] = {1, znt::CVec2d{-170, -170}, 32, 5, 0, 1, TNXBBarLevel::D};
    redrawn.clear();
    project.setSection(*first->element(), section);

    for (DrawObj *column : {first, second}) {
        const Bar *bar = barOf(column, 1);
        EXPECT_THAT(bar->insertPt(), IsAt(-170, -170));
        EXPECT_THAT(std::tuple(bar->diameter(), bar->SBEBarType(), bar->barLevel()),
                    FieldsAre(32, 1, 4));
    }
    EXPECT_EQ(each(second, &Bar::id), ids);
    EXPECT_EQ(each(second, &Bar::postionNo), numbers);
    EXPECT_EQ(each(second, &Bar::isHighPile), piles);
    EXPECT_THAT(redrawn, ElementsAre(first, second));
}

TEST_F(SectionSync, ErasesAndCreatesBarsThenRenewsPilesAndNumbers)
{
    DrawObj *column = addColumn(floor(1), barsAt({{-150, -150}, {150, -150}, {150, 150}}));
    Bar *above = onlyBarOf(addColumn(floor(2), barOfDiameter(25)));
    link(barOf(column, 1), above);
    store().createStraightBar(column->id())->setSBEBarId(2); // a second bar for one point bar
    const qint64 keptId = barOf(column, 2)->id();

    // Ids count from 1, so once the first entry is erased the section holds 2 to 5. Bar 1 goes
    // together with its link, one of the two bars for id 2 goes, 4 is created, and 5 gets no bar
    // because its point is reset. Id 2 is marked HighPile, yet its bar is expected low: renewed
    // piles are not a plain copy of pileState.
    Section section = barsAt({{}, {150, -150}, {150, 150}, {-150, 150}, {}});
    section.pointBars.erase(section.pointBars.begin());
    section.pointBars[0].pileState = NXBSBEPointBarEO::HighPile;
    section.pointBars[2].posIndex = 0;
    section.pointBars[3].point.reset();
    project.setSection(*column->element(), section);

    EXPECT_THAT(each(column, &Bar::SBEBarId), ElementsAre(2, 3, 4));
    EXPECT_EQ(barOf(column, 2)->id(), keptId);
    EXPECT_THAT(each(column, &Bar::postionNo), ElementsAre(0, 1, 2));
    EXPECT_THAT(each(column, &Bar::isHighPile), ElementsAre(false, true, true));
    EXPECT_FALSE(above->hasDownStraightBar());
}

TEST_F(SectionSync, ErasingOrCreatingAloneRenewsThePiles)
{
    const Section three = barsAt({{-150, -150}, {150, -150}, {150, 150}});
    Section two = three;
    two.pointBars.pop_back();
    // One pass erases a bar and the other creates one. Point bar 2 is there before and after in
    // both, so its new pile shows that either change is enough for the renewal.
    for (const auto &[from, to] : {std::pair(three, two), std::pair(two, three)}) {
        DrawObj *column = addColumn(floor(1), from);
        Section section = to;
        section.pointBars[1].pileState = NXBSBEPointBarEO::HighPile;
        project.setSection(*column->element(), section);
        EXPECT_TRUE(barOf(column, 2)->isHighPile()) << to.pointBars.size() << " bars";
    }
}

TEST_F(SectionSync, UndoAndRedoFollowASectionThatLosesAllItsBars)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    link(barOf(column, 3), onlyBarOf(addColumn(floor(2), barOfDiameter(25))));
    const auto before = stateOf(project);

    project.setSection(*column->element(), barsAt({}));
    EXPECT_THAT(barsOf(column), IsEmpty());
    const auto after = stateOf(project);

    project.undo();
    EXPECT_EQ(stateOf(project), before);
    EXPECT_THAT(barsOf(column), SizeIs(8));
    project.redo();
    EXPECT_EQ(stateOf(project), after);
    EXPECT_THAT(barsOf(column), IsEmpty());
}

TEST_F(SectionSync, AColumnAddedAndSynchronisedInOneEditGetsEachBarOnce)
{
    DrawObj *column = nullptr;
    {
        const auto edit = project.edit();
        column = addColumn(floor(1), eightBars());
        project.setSection(*column->element(), eightBars(20));
        EXPECT_THAT(barsOf(column), SizeIs(8)) << "the synchronisation acts at once";

        // On its own, so that no later synchronisation can tidy up after it.
        KRSColumnBuildStraightBarListener build(&project);
        // The column already has its eight bars, so handling its addition again must add none.
        build.onNotify(HDWNotifyCode::StateChanged, column, nullptr, false);
        build.onEndEdit();
        EXPECT_THAT(barsOf(column), SizeIs(8));
    }
    EXPECT_THAT(each(column, &Bar::diameter), AllOf(SizeIs(8), Each(20)));
}

TEST_F(SectionSync, ACopyNeitherObservesNorStopsTheOriginal)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    // With the fixture's own listeners gone, the listener built below is what follows the section;
    // the store then has to be bound by hand.
    plugin.reset();
    store().resetService(&project);
    {
        std::optional<KRSSyncColumnSectionToStraightBarListener> original(&project);
        const KRSSyncColumnSectionToStraightBarListener copy = *original;
        // This temporary copy ends at once, and its end must not detach the original.
        KRSSyncColumnSectionToStraightBarListener{copy};
        project.setSection(*column->element(), barOfDiameter(20));
        EXPECT_EQ(onlyBarOf(column)->diameter(), 20);

        original.reset();
        // The copy is still alive here, so a diameter that stays 20 shows that it does not listen.
        project.setSection(*column->element(), barOfDiameter(16));
        EXPECT_EQ(onlyBarOf(column)->diameter(), 20);
    }
    store().resetService(nullptr);
}

} // namespace
