/*
 * Edits a small project of columns and checks that the viewer's drawing follows. One fixture links
 * three columns on successive floors and either compares whole scenes as SVG text or records which
 * columns a display unit is asked about. The scene comparison asks for no redraw itself, so the
 * listeners have to bring the nodes up to date. The last test works on a listener alone: it counts
 * the redraws caused by view changes and notifications, and checks that they end with the
 * listener.
 */
#include "tests/display/DisplayTest.h"

#include "display/KRSColumnStraightBarVisibleListener.h"
#include "display/units/KRSColumnDisplayUnit.h"
#include "embedded/view/Svg.h"
#include "tests/support/Drawings.h"

#include <QScopedValueRollback>

using namespace testing;

namespace {

/// Three linked columns above each other, all on display; the middle floor is the current one.
class Redraw : public DisplayTest
{
protected:
    // The column members below are initialised before this body runs, so their bars exist when
    // they are linked. Diameter 22 and mode 2 differ from the 28 and 1 that later edits set, so
    // those edits really change something.
    Redraw()
    {
        link(onlyBarOf(lower), onlyBarOf(middle));
        link(onlyBarOf(middle), onlyBarOf(upper));
        onlyBarOf(lower)->setDiameter(22);
        onlyBarOf(lower)->setDiamDiffMode(2);
        project.setCurrentFloor(floor(2));
        viewer.setView(sample::fullViewOfAllFloors(project));
        sample::addDisplayUnits(viewer);
    }

    QByteArray scene() const { return embedded::toSvg(viewer.nodes()); }

    DrawObj *lower = addColumn(floor(1), barOfDiameter(25));
    DrawObj *middle = addColumn(floor(2), barOfDiameter(25));
    DrawObj *upper = addColumn(floor(3), barOfDiameter(25));
};

// One undo() has to revert a whole edit, and the last undo() of each round restores the baseline
// for the next. Edits after "delete" still use the middle pointer, so undo must bring back the
// same object, not an equal one.
TEST_F(Redraw, TheSceneFollowsEveryEditAndItsUndoAndRedo)
{
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"add",
         [&] {
             addColumn(floor(2), eightBars(), {1000, 0});
         }},
        {"move",
         [&] {
             project.move(*middle, {20, 0, 0});
         }},
        {"rotate", [&] { project.rotate(*middle, 0.1); }},
        {"delete", [&] { project.remove(*middle); }},
        {"section", [&] { project.setSection(*middle->element(), eightBars(28)); }},
        {"lock", [&] { project.model()->setLocked(*middle, true); }},
        {"pile copy", [&] { middle->properties()->setBool(L"IsPileStateCopy", true); }},
        {"element", [&] { middle->element()->properties()->setString(L"CodeNumber", "K"_qs); }},
        {"floor between", [&] { project.model()->addFloor(4, 1); }},
        // These change what the marks of the middle column say about its neighbours.
        {"move above",
         [&] {
             project.move(*upper, {20, 0, 0});
         }},
        {"mirror above", [&] { project.mirror(*upper); }},
        {"diameter above", [&] { project.setSection(*upper->element(), barOfDiameter(20)); }},
        {"pile above", [&] { onlyBarOf(upper)->setIsHighPile(!onlyBarOf(upper)->isHighPile()); }},
        {"diameter below", [&] { onlyBarOf(lower)->setDiameter(28); }},
        {"mode below", [&] { onlyBarOf(lower)->setDiamDiffMode(1); }},
    };
    const QByteArray before = scene();
    for (const auto &[name, edit] : edits) {
        SCOPED_TRACE(name);
        edit();
        const QByteArray after = scene();
        EXPECT_NE(after, before);
        EXPECT_THAT(staleDrawings(project), IsEmpty());
        project.undo();
        EXPECT_EQ(scene(), before);
        project.redo();
        EXPECT_EQ(scene(), after);
        project.undo();
    }
}

TEST_F(Redraw, AnEditDrawsWhatItTouchedOnceWhicheverListenerComesLast)
{
    std::vector<IHDWElementDrawObj *> drawn;
    // Serves as a probe: the order and number of the recorded columns tell what was drawn.
    const auto note = [&drawn](IHDWElementDrawObj *column) {
        drawn.push_back(column);
        return false;
    };
    addUnit<KRSColumnDisplayUnit>(note, AlwaysShown);

    for (const bool viewerIsFirst : {false, true}) {
        // Replacing the plugin puts it after the viewer, which already exists by then.
        if (viewerIsFirst)
            plugin.emplace(project);
        drawn.clear();
        DrawObj *added = addColumn(floor(2), eightBars(), {1000, 0});
        project.setSection(*added->element(), eightBars(20));
        // The middle column is linked to the lower one and is drawn with it. Nothing is undone
        // between the passes: the first leaves 20, so the second needs 18 to make a real change.
        project.setSection(*lower->element(), barOfDiameter(viewerIsFirst ? 18 : 20));
        EXPECT_THAT(drawn, ElementsAre(added, added, lower, middle));
        EXPECT_THAT(marksOf(added), Contains(Field(&Mark::text, "20"_qs)).Times(8));
    }
}

TEST_F(Redraw, ObjectsThatNoUnitDrawsHaveNoNode)
{
    embedded::Element *element = project.model()->addElement(ElementType::Slab, "B"_qs);
    DrawObj *slab = project.model()->addDrawObj(*element, floor(2), {middle->ownShape()});
    // Neither the selection nor the refresh may give the slab a node.
    project.model()->setSelected(*slab, true);
    viewer.refreshDisplayNodeData(nullptr);
    EXPECT_THAT(viewer.nodes(),
                ElementsAre(viewer.nodeOf(*lower), viewer.nodeOf(*middle), viewer.nodeOf(*upper)));
}

using VisibleListener = HostTest;

TEST_F(VisibleListener, RedrawsTheNumberedObjectsOfTheViewWhileTheOriginalLives)
{
    // Only this object qualifies: the next has no number, and the third is numbered but stands on
    // floor 3.
    DrawObj *numbered = addColumn(floor(2), eightBars());
    numbered->properties()->setString(L"CodeNumber", "1"_qs);
    addColumn(floor(2), eightBars());
    addColumn(floor(3), eightBars())->properties()->setString(L"CodeNumber", "2"_qs);

    std::optional<KRSColumnStraightBarVisibleListener> listener(&project);
    // One copy stays alive and another dies at once, yet the object is redrawn exactly once:
    // copies add no redraws, and their end does not stop the original.
    const KRSColumnStraightBarVisibleListener copy = *listener;
    KRSColumnStraightBarVisibleListener{copy};
    project.setCurrentFloor(floor(2));
    EXPECT_THAT(redrawn, ElementsAre(numbered));

    // The list is empty after code 17, so the final check covers both view changes below.
    for (const int code : {14, 15, 16, 17}) {
        redrawn.clear();
        project.observerList()->notify(code, nullptr);
        EXPECT_THAT(redrawn, SizeIs(code == 15 || code == 16 ? 1 : 0)) << code;
    }
    {
        // The pointer is restored at the end of the block, so the silence after reset() is due to
        // the listener's end and not to a missing form.
        const QScopedValueRollback<IHDWMainForm *> noMainForm(g_pHDWMainForm, nullptr);
        project.viewer().setView({});
    }
    listener.reset();
    project.viewer().setView({});
    EXPECT_THAT(redrawn, IsEmpty());
}

} // namespace
