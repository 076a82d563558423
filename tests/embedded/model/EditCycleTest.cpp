/*
 * Checks what listeners hear of an edit and what undo and redo bring back. A Recorder registers
 * with the model's listener registry and turns each callback into a short word; a test makes an
 * edit, takes the words and compares them as one line. Recorders hear events in the order in which
 * they registered, and some tests hang a reaction on one to write, remove or register from inside
 * a callback. State is compared as a whole through stateOf, before and after each step.
 */
#include "tests/support/BuildingTest.h"

#include "host/model/HDWCmdLogTool.h"
#include "host/model/PropertyKeys.h"
#include "tests/support/ProjectState.h"

using namespace testing;

namespace {

/// Writes down what it hears, with a ! for the trailing flag.
class Recorder : public IHDWRelaDataListener
{
public:
    explicit Recorder(embedded::Project &project) : m_project(project)
    {
        // Listening starts here, so a Recorder made after a column was added hears nothing of the
        // adding.
        project.model()->listenerRegistry()->addListener(this, 255, false);
    }
    // After an explicit stop() this takes the listener out a second time, so removing one that is
    // no longer registered has to do nothing. The project must outlive its recorders.
    ~Recorder() override { stop(); }
    void stop() { m_project.model()->listenerRegistry()->removeListener(this); }

    using IHDWListener::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override
    {
        // Holds for a removal too: the object must still be in the table while its listeners are
        // told.
        EXPECT_EQ(m_project.model()->drawObjTable()->findDrawObj(object->id()), object);
        // For a state change the pointer itself carries a number and must not be followed.
        // Otherwise it leads to wide text, and a null one gives an empty detail, so that only the
        // code is noted.
        const QString detail = code == HDWNotifyCode::StateChanged
                                   ? QString::number(reinterpret_cast<qintptr>(data))
                                   : QString::fromWCharArray(static_cast<wchar_t *>(data));
        note(QString::number(code) + detail, flag);
    }
    void onNotify(int code, IHDWProperties *, void *item, bool flag) override
    {
        // The p tells a property's change from a change of the object that has the same code.
        note("p%1"_qs.arg(code) + static_cast<IHDWPropertyItem *>(item)->name(), flag);
    }
    void onBeginEdit() override { note("begin"_qs); }
    void onEndEdit() override { note("end"_qs); }
    void onBeginCalculate() override { note("beginCalculate"_qs); }
    void onCalculate(bool) override { note("calculate"_qs); }
    void onEndCalculate() override { note("endCalculate"_qs); }

    // Empties the list as well, so each call gives only what was heard since the one before.
    std::string take() { return std::exchange(m_heard, {}).join(QLatin1Char(' ')).toStdString(); }

    // Called after the event has been noted, so whatever it sets off is written down behind that
    // event.
    std::function<void(const QString &)> reaction;

private:
    void note(const QString &event, bool flag = false)
    {
        m_heard.append(flag ? event + "!"_qs : event);
        if (reaction)
            reaction(event);
    }

    embedded::Project &m_project;
    QStringList m_heard;
};

class EditCycle : public HostTest
{
protected:
    std::vector<qint64> idsIn(const znt::CBox3d &box, double tolerance = 0,
                              qint64 type = ElementType::Column)
    {
        // The null entry must be gone after the query, which has to replace the list and not add
        // to it: the loop below calls id() on each entry.
        QList<IHDWEObject *> found{nullptr};
        project.model()->drawObjTable()->queryInBox(found, {type}, box, true, tolerance);
        std::vector<qint64> ids;
        for (const IHDWEObject *object : found)
            ids.push_back(object->id());
        return ids;
    }
};

TEST_F(EditCycle, AnnouncesEachKindOfChangeInOrder)
{
    Recorder recorder(project);
    DrawObj *column = addColumn(floor(1), eightBars());
    EXPECT_EQ(recorder.take(),
              "begin 1 50 4LocalCorrdinate 4WorldPoly 4OriginalBody 4BoundingBox end");

    column->properties()->setDouble(PropertyKey::TopElev, 2800);
    EXPECT_EQ(recorder.take(), "begin p3TopElev 3WorldPoly 3OriginalBody 3BoundingBox "
                               "p4TopElev 4WorldPoly 4OriginalBody 4BoundingBox end");
    EXPECT_EQ(column->shape()->box(true).max.z, 2800);

    {
        // Two edits are open at once, yet one begin and one end are expected, the end when the
        // last of them closes. The second write of the same value to A is silent.
        const auto outer = project.edit();
        const auto inner = project.edit();
        column->properties()->setInt(L"A", 1);
        column->properties()->setInt(L"A", 1);
        project.model()->setLocked(*column, true);
        project.remove(*column);
    }
    EXPECT_EQ(recorder.take(), "begin p3A p4A 58 2 end");

    project.runCalculationPass();
    EXPECT_EQ(recorder.take(), "begin beginCalculate calculate endCalculate end");
}

TEST_F(EditCycle, ADrawingObjectFallsBackOnItsElement)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    IHDWProperties &own = *column->properties();
    EXPECT_FALSE(own.has(L"Name"));
    // The column has no Name of its own, so reading falls through to the element's. Read as an
    // int, the text gives 0.
    column->element()->properties()->setString(L"Name", "shared"_qs);
    EXPECT_EQ(own.getString(L"Name"), "shared"_qs);
    EXPECT_EQ(own.getInt(L"Name"), 0);

    Recorder recorder(project);
    // Writing the value that is already inherited announces no change of Name.
    own.setString(L"Name", "shared"_qs);
    EXPECT_THAT(recorder.take(), Not(HasSubstr("Name")));
    own.setString(L"Name", "own"_qs);
    EXPECT_EQ(own.getString(L"Name"), "own"_qs);
    own.reset(L"Name");
    EXPECT_EQ(own.getString(L"Name"), "shared"_qs);
}

TEST_F(EditCycle, WhatAListenerWritesAtTheEndReachesEarlierListenersAndTheSameUndoStep)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    Recorder earlier(project);
    Recorder later(project);
    // The write comes after the earlier listener has had its end, so that one is told of B and
    // gets a second end. At that end B is written again as 21 * 2 = 42, which changes nothing, and
    // the rounds stop.
    later.reaction = [&](const QString &event) {
        if (event == "end"_qs)
            column->properties()->setInt(L"B", column->properties()->getInt(L"A") * 2);
    };

    column->properties()->setInt(L"A", 21);
    EXPECT_EQ(earlier.take(), "begin p3A p4A end p3B p4B end");
    EXPECT_EQ(column->properties()->getInt(L"B"), 42);

    // The replay ends with an end too, which sets off the reaction once more. That write must be
    // dropped, or B would be back.
    project.undo();
    EXPECT_FALSE(column->properties()->has(L"A"));
    EXPECT_FALSE(column->properties()->has(L"B")) << "not even by a write during the replay";
}

TEST_F(EditCycle, ListenersMayComeGoAndDeleteInsideACallback)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    Recorder leaver(project);
    auto victim = std::make_unique<Recorder>(project);
    Recorder bystander(project);
    std::unique_ptr<Recorder> newcomer;
    // In the middle of a removal the first listener leaves, destroys the one that is next in turn,
    // registers a new one and removes the same column again. The bystander must still hear a
    // single 2, and the newcomer nothing before the end.
    leaver.reaction = [&](const QString &event) {
        if (event != "2"_qs)
            return;
        leaver.stop();
        victim.reset();
        newcomer = std::make_unique<Recorder>(project);
        project.remove(*column);
    };

    const qint64 id = column->id();
    project.remove(*column);
    EXPECT_EQ(leaver.take(), "begin 2");
    EXPECT_EQ(bystander.take(), "begin 2 end");
    EXPECT_EQ(newcomer->take(), "end");
    EXPECT_EQ(project.model()->drawObjTable()->findDrawObj(id), nullptr);
}

TEST_F(EditCycle, AReplayIsFlaggedBracketedAndFollowedByTheSignal)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    column->properties()->setBool(L"A", true);
    Recorder recorder(project);
    recorder.reaction = [&](const QString &) { EXPECT_TRUE(project.database()->isReplaying()); };
    std::string heardBeforeSignal;
    // Ties the connection to this test: the tool is shared, and the lambda refers to locals.
    // Declared after them, the receiver is destroyed first and takes the connection with it.
    QObject receiver;
    QObject::connect(HDWCmdLogTool::getInstance(), &HDWCmdLogTool::afterUndoRedo, &receiver,
                     [&] { heardBeforeSignal = recorder.take(); });

    EXPECT_TRUE(project.undo());
    EXPECT_EQ(heardBeforeSignal, "begin p3A! p4A! end");
    EXPECT_FALSE(project.database()->isReplaying());
}

TEST_F(EditCycle, UndoAndRedoPassThroughEveryStateExactly)
{
    DrawObj *column = nullptr;
    embedded::Element *other = nullptr;
    // The edits run in this order and build on each other: later ones use the column and the
    // element that earlier ones made. Each must be exactly one undo step. Moving by 0.1, 0.2 and
    // 0.3 cannot be undone exactly by moving back, as these have no exact double.
    const std::function<void()> edits[] = {
        [&] { project.addFloor(); },
        [&] { column = addColumn(floor(5), eightBars()); },
        [&] { other = project.addColumnElement("KZ2"_qs, Section::rectangular(600, 300, 2, 20)); },
        [&] {
            project.move(*column, {0.1, 0.2, 0.3});
        },
        [&] { project.rotate(*column, 0.3); },
        [&] { project.mirror(*column); },
        [&] { column->properties()->setString(L"A", "甲"_qs); },
        [&] { project.model()->setLocked(*column, true); },
        [&] { project.moveToElement(*column, *other); },
        [&] { project.setSection(*other, eightBars(16)); },
        [&] { project.remove(*column); },
    };
    std::vector<std::vector<std::string>> states{stateOf(project)};
    for (const auto &edit : edits) {
        edit();
        states.push_back(stateOf(project));
    }

    // Starts one before the last state, which is the current one. With 11 edits there are 12
    // states and 11 undos.
    for (auto state = std::next(states.rbegin()); state != states.rend(); ++state) {
        ASSERT_TRUE(project.undo());
        EXPECT_EQ(stateOf(project), *state);
    }
    EXPECT_FALSE(project.undo());
    EXPECT_EQ(floor(4).upperFloor(), nullptr);
    for (auto state = std::next(states.begin()); state != states.end(); ++state) {
        ASSERT_TRUE(project.redo());
        EXPECT_EQ(stateOf(project), *state);
    }
    EXPECT_FALSE(project.redo());
}

TEST_F(EditCycle, ANewEditEndsTheRedoStepsAndReusesNoId)
{
    const qint64 undoneId = addColumn(floor(1), eightBars())->id();
    project.undo();
    EXPECT_GT(addColumn(floor(1), eightBars())->element()->id(), undoneId);
    EXPECT_FALSE(project.redo());
    EXPECT_EQ(project.model()->drawObjTable()->findDrawObj(undoneId), nullptr);

    // There is a step to undo, the second column, but not while an edit is open.
    const auto edit = project.edit();
    EXPECT_FALSE(project.undo());
}

TEST_F(EditCycle, AnObjectOutsideTheModelCannotBeWrittenTo)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    // The column is out of the model but its pointer stays usable, as redo puts the same object
    // back. What is written meanwhile must not come back with it.
    project.undo();
    column->element()->properties()->setInt(L"A", 1);
    column->properties()->setInt(L"A", 1);
    ASSERT_TRUE(project.redo());
    EXPECT_FALSE(column->properties()->has(L"A"));
}

TEST_F(EditCycle, TheBoxQueryFollowsMovesAndAnswersInOrderOfId)
{
    std::vector<DrawObj *> columns;
    std::vector<qint64> ids;
    for (int i = 0; i < 40; ++i) {
        // As 7 and 40 share no factor, i * 7 % 40 takes each value from 0 to 39 once: 0, 7, 14,
        // 21, 28, 35, 2 and so on. Ids rise with i but places do not, so an answer sorted by place
        // would fail.
        columns.push_back(addColumn(floor(1), eightBars(), {1000.0 * (i * 7 % 40), 0}));
        ids.push_back(columns.back()->id());
    }
    const znt::CBox3d row{{-1e5, -10, 10}, {1e5, 10, 20}};
    // Moved by 5000, the column reaches to y = 5200, as its half width is 200. The box starts 0.05
    // beyond that, so it is met with a tolerance of 0.1 and missed without.
    const znt::CBox3d aside{{-10, 5200.05, 10}, {10, 6000, 20}};
    EXPECT_EQ(idsIn(row), ids);
    EXPECT_THAT(idsIn(row, 0, ElementType::Beam), IsEmpty());

    project.move(*columns[0], {0, 5000, 0});
    EXPECT_THAT(idsIn(row), SizeIs(39));
    EXPECT_THAT(idsIn(aside), IsEmpty());
    EXPECT_THAT(idsIn(aside, 0.1), ElementsAre(ids[0]));
    project.undo();
    EXPECT_EQ(idsIn(row), ids);

    // A top of 9 lies 1 below the bottom of 10. The tolerance of 5 must not turn such a box into a
    // valid one.
    for (const double top : {9.0, double(NAN), double(INFINITY)})
        EXPECT_THAT(idsIn(row.WithElevations(10, top), 5), IsEmpty()) << top;
}

TEST_F(EditCycle, TheMembersPartsAreMovedAndRemovedTogether)
{
    DrawObj *model = addColumn(floor(1), eightBars());
    // Makes a member of two parts, the first without a shape of its own. Either part stands for
    // both: moving the first shifts the second, from -200 to 800, and removing the second takes
    // the first along.
    DrawObj *first =
        project.model()->addDrawObj(*model->element(), floor(1), {nullptr, model->ownShape()});
    DrawObj *second = first->nextPart();
    EXPECT_EQ(second->firstPart(), first);
    EXPECT_EQ(second->nextPart(), nullptr);

    project.move(*first, {1000, 0, 0});
    EXPECT_THAT(second->shape()->box(true).min, IsAt3d(800, -200, 0));
    project.remove(*second);
    EXPECT_THAT(project.model()->drawObjTable()->all(), ElementsAre(model));
}

} // namespace
