/*
 * Exercises the store that keeps straight bars as database records and finds them by id, by owning
 * column and by position in that column's list. The tests bind the store to a project, change bars
 * directly or through memory snapshots, and then compare bars, records and the fixture's lists of
 * redrawn and restyled columns. Undo and redo change records without passing through the setters,
 * so many tests repeat their checks after a replay. Selection and snapshots come last: a selection
 * gathers its restyling until the outermost update ends, and a snapshot leaves the record alone
 * until save is called.
 */
#include "tests/support/BuildingTest.h"

#include "host/database/HDWDBRecord.h"
#include "host/geometry/Algorithms3d.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/store/KRSColumnStraightBarMemory.h"
#include "straightbar/store/RecordAddressIndex_p.h"
#include "tests/support/ProjectState.h"

#include <QTemporaryDir>

#include <numeric>

using namespace testing;

namespace {

znt::Curve3dList upright(double bottom, double top)
{
    return {znt::makeRef<znt::CLine3d>(znt::CVec3d{0, 0, bottom}, znt::CVec3d{0, 0, top})};
}

/// Gives every stored value of the bar a number of its own, counting from `next`.
void fill(Bar &bar, int next)
{
    // The order of these setters is that of numbersOf and of the field names in the first test: 3
    // ids, 15 whole numbers and 6 doubles, 24 in all. A setter added here needs the same place
    // there. The three loops exist because the pointers in one braced list must share one type.
    for (const auto set : {&Bar::setOwnerId, &Bar::setUpStraightBarId, &Bar::setDownStraightBarId})
        (bar.*set)(next++);
    for (const auto set : {&Bar::setSBEBarId, &Bar::setSBEBarType, &Bar::setPostionNo,
                           &Bar::setBarLevel, &Bar::setDiamDiffMode, &Bar::setJointType,
                           &Bar::setLeftJointType, &Bar::setRightJointType, &Bar::setCalcBarLevel,
                           &Bar::setCalcDiamDiffMode, &Bar::setDownCalcDiamDiffMode,
                           &Bar::setCuttingLengthRoundType, &Bar::setCuttingLengthUnitType,
                           &Bar::setGraphLenghtRoundType, &Bar::setGraphLenghtUnitType}) {
        (bar.*set)(next++);
    }
    for (const auto set : {&Bar::setJointAdjustLength, &Bar::setJointLength, &Bar::setDiameter,
                           &Bar::setLowerDiameter, &Bar::setUpperDiameter, &Bar::setCalcDiameter}) {
        (bar.*set)(next++);
    }
}

// The first six values, from ownerId to postionNo, are the ones a snapshot does not write back,
// and a test further down relies on them standing first.
std::vector<double> numbersOf(const Bar &bar)
{
    const auto all = [](auto... values) { return std::vector<double>{double(values)...}; };
    return all(bar.ownerId(), bar.upStraightBarId(), bar.downStraightBarId(), bar.SBEBarId(),
               bar.SBEBarType(), bar.postionNo(), bar.barLevel(), bar.diamDiffMode(),
               bar.jointType(), bar.leftJointType(), bar.rightJointType(), bar.calcBarLevel(),
               bar.calcDiamDiffMode(), bar.downCalcDiamDiffMode(), bar.cuttingLengthRoundType(),
               bar.cuttingLengthUnitType(), bar.graphLenghtRoundType(), bar.graphLenghtUnitType(),
               bar.jointAdjustLength(), bar.jointLength(), bar.diameter(), bar.lowerDiameter(),
               bar.upperDiameter(), bar.calcDiameter());
}

std::vector<double> counting(int first)
{
    std::vector<double> numbers(24);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

using Store = BuildingTest;

TEST_F(Store, EachValueLivesInTheFieldOfItsName)
{
    Bar *bar = store().createStraightBar(NoId);
    // Ids and whole numbers start at -1, the six doubles at 0.
    std::vector<double> defaults(18, -1);
    defaults.resize(24, 0);
    EXPECT_EQ(numbersOf(*bar), defaults);
    EXPECT_THAT(bar->insertPt(), IsAt(0, 0));

    fill(*bar, 100);
    // As each value has a number of its own, two setters or getters that share a field or are
    // swapped show up here.
    EXPECT_EQ(numbersOf(*bar), counting(100));

    znt::CDBTable *table = project.dbManager()->getTable(L"ColumnStraightBar");
    // The bar created above is the first record of its table, hence the address {0, 0}.
    const HDWDBRecord record(table, {0, 0});
    int expected = 100;
    // The names are spelled as they are stored, which is not always as the methods are:
    // CuttingLenUnitType, GraphLenUnitType, and jointAdjustLength with a small j. The lookup goes
    // by this spelling.
    for (const wchar_t *name : {L"OwnerID",
                                L"UpStraightBarID",
                                L"DownStraightBarID",
                                L"SBEBarID",
                                L"SBEBarType",
                                L"PostionNo",
                                L"BarLevel",
                                L"DiamDiffMode",
                                L"JointType",
                                L"LeftJointType",
                                L"RightJointType",
                                L"CalcBarLevel",
                                L"CalcDiamDiffMode",
                                L"DownCalcDiamDiffMode",
                                L"CuttingLengthRoundType",
                                L"CuttingLenUnitType",
                                L"GraphLengthRoundType",
                                L"GraphLenUnitType",
                                L"jointAdjustLength",
                                L"JointLength",
                                L"Diameter",
                                L"LowerDiameter",
                                L"UpperDiameter",
                                L"CalcDiameter"}) {
        EXPECT_EQ(record.getString(table->fieldIndex(name)).toInt(), expected++) << name;
    }

    const std::tuple<const wchar_t *, bool (Bar::*)() const, void (Bar::*)(bool)> flags[] = {
        {L"IsHighLowPileSwitch", &Bar::isHighLowPileSwith, &Bar::setIsHighLowPileSwith},
        {L"IsHighPile", &Bar::isHighPile, &Bar::setIsHighPile},
        {L"HasDowelBar", &Bar::hasDowelBar, &Bar::setHasDowelBar},
        {L"HasTopBend", &Bar::hasTopBend, &Bar::setHasTopBend},
        {L"HasDowelBarAnchor", &Bar::hasDowelBarAnchor, &Bar::setHasDowelBarAnchor},
        {L"CalcIsHighPile", &Bar::calcIsHighPile, &Bar::setCalcIsHighPile},
    };
    for (const auto &[name, get, set] : flags) {
        // Flags set in earlier rounds stay true, so finding the next one still false shows that it
        // has a field of its own. The value goes in through the snapshot and must arrive in the
        // bar, in the record and in a snapshot taken afterwards.
        KRSColumnStraightBarMemory snapshot(bar);
        EXPECT_FALSE((bar->*get)() || (snapshot.*get)()) << name;
        (snapshot.*set)(true);
        snapshot.save();
        EXPECT_TRUE((bar->*get)() && record.getBool(table->fieldIndex(name), false)) << name;
        EXPECT_TRUE((KRSColumnStraightBarMemory(bar).*get)()) << name;
    }
}

TEST_F(Store, AnswersNothingWhileUnboundAndFindsTheRecordsWhenBoundAgain)
{
    struct PlainService : IHDWService
    {
        IHDWModel *model() override { return nullptr; }
        IHDWEditContext *editContext() override { return nullptr; }
        IHDWDocument *document() override { return nullptr; }
        void drawObjSet(QSet<IHDWElementDrawObj *> &) override {}
    } withoutProject;

    DrawObj *column = addColumn(floor(1), eightBars());
    const auto ids = each(column, &Bar::id);
    // With the adjustment switched on, the factor of 0 below comes from the missing project and
    // not from the setting.
    project.calcSettings().setNeedCalcBendAdjust(true);

    // This service has neither model nor document, so the store has to answer with null and 0
    // instead of reaching for records.
    store().resetService(&withoutProject);
    EXPECT_EQ(store().find(ids[0]), nullptr);
    EXPECT_EQ(store().straightBarCountByOwnerId(column->id()), 0);
    EXPECT_EQ(store().createStraightBar(column->id()), nullptr);
    EXPECT_EQ(store().selSet(), nullptr);
    EXPECT_EQ(store().bendAdjsutFactor(90, 25, TNXBBarLevel::C), 0);

    store().resetService(&project);
    EXPECT_EQ(each(column, &Bar::id), ids);
    // The eight bars have positions 0 to 7. Both 8 and -1 lie outside and give null.
    EXPECT_EQ(store().straightBarItemByOwnerId(column->id(), 7), store().find(ids[7]));
    EXPECT_EQ(store().straightBarItemByOwnerId(column->id(), 8), nullptr);
    EXPECT_EQ(store().straightBarItemByOwnerId(column->id(), -1), nullptr);
}

TEST(StoreBinding, EndsWithAProjectThatClosesWithoutLettingGo)
{
    KRSColumnStraightBarManager &store = *KRSColumnStraightBarManager::instance();
    const auto section = Section::rectangular(400, 400, 2, 25);
    qint64 barId = 0;
    {
        embedded::Project closing;
        store.resetService(&closing);
        DrawObj *column = closing.addColumn(*closing.addFloor(), {0, 0}, section);
        // The edit is declared after the project and so ends before it. The project then goes
        // while the store is still bound to it.
        auto edit = closing.edit();
        barId = store.createStraightBar(column->id())->id();
        ASSERT_NE(store.find(barId), nullptr);
    }
    // The store is a single object that outlives the project, so it must have dropped its bars and
    // its binding by itself.
    EXPECT_EQ(store.find(barId), nullptr);
    EXPECT_EQ(store.selSet(), nullptr);
    EXPECT_EQ(store.createStraightBar(1), nullptr);

    embedded::Project next;
    store.resetService(&next);
    DrawObj *column = next.addColumn(*next.addFloor(), {0, 0}, section);
    auto edit = next.edit();
    EXPECT_NE(store.createStraightBar(column->id()), nullptr);
    EXPECT_EQ(store.straightBarCountByOwnerId(column->id()), 1);
    // The store is released before the project ends, so that later tests find it unbound.
    store.resetService(nullptr);
}

TEST_F(Store, RedrawsEachTouchedColumnOnceWhenTheEditEnds)
{
    DrawObj *first = addColumn(floor(1), eightBars());
    DrawObj *second = addColumn(floor(2), eightBars());
    addColumn(floor(3), eightBars());
    redrawn.clear();
    {
        const auto edit = project.edit();
        // The bars of the second column are changed first, yet the redraws are expected as first,
        // second: they do not follow the order of the changes. The eight changes per column make
        // one redraw, and the third column gets none.
        for (Bar *bar : barsOf(second) + barsOf(first))
            bar->setHasTopBend(true);
        EXPECT_THAT(redrawn, IsEmpty());
    }
    EXPECT_THAT(std::exchange(redrawn, {}), ElementsAre(first, second));
    project.undo();
    EXPECT_THAT(std::exchange(redrawn, {}), ElementsAre(first, second));

    // Each of these properties of the drawn object asks for a redraw when it changes.
    for (const wchar_t *name :
         {L"CodeNumber", L"CalcClassification", L"ColumnHoopClassification", L"IsHighPile"}) {
        first->properties()->setInt(name, 1);
        EXPECT_THAT(std::exchange(redrawn, {}), ElementsAre(first)) << name;
    }
    // None of the next changes redraws: the name with a small c is another property, the element's
    // own properties do not count, and a muted object stays quiet. Locking redraws it even while
    // it is muted.
    first->properties()->setInt(L"codeNumber", 1);
    first->element()->properties()->setInt(PropertyKey::CodeNumber, 2);
    project.model()->setMuted(*first, true);
    first->properties()->setInt(PropertyKey::CodeNumber, 3);
    EXPECT_THAT(redrawn, IsEmpty());
    project.model()->setLocked(*first, true);
    EXPECT_THAT(redrawn, ElementsAre(first));
}

TEST_F(Store, ErasingABarUnlinksItsNeighboursAndUndoBringsAllBack)
{
    Bar *bars[3];
    for (int i = 0; i < 3; ++i) {
        bars[i] = onlyBarOf(addColumn(floor(i + 1), barOfDiameter(25)));
        bars[i]->setJointType(5);
        bars[i]->setDiamDiffMode(2);
    }
    link(bars[0], bars[1]);
    link(bars[1], bars[2]);
    const qint64 id = bars[1]->id();
    const auto before = stateOf(project);
    redrawn.clear();

    bars[1]->erase();
    EXPECT_EQ(store().find(id), nullptr);
    // The erased bar's column and those of both neighbours are redrawn, as the neighbours lose a
    // link.
    EXPECT_THAT(redrawn, SizeIs(3));
    const auto joint = [](const Bar *bar) {
        return std::tuple(bar->hasUpStraightBar() || bar->hasDownStraightBar(), bar->jointType(),
                          bar->diamDiffMode());
    };
    // The joint type belongs to the link down and the diameter mode to the link up. The lower bar
    // therefore keeps its joint type 5 and falls back to mode 1, while the upper one loses its
    // joint type and keeps mode 2.
    EXPECT_THAT(joint(bars[0]), FieldsAre(false, 5, 1));
    EXPECT_THAT(joint(bars[2]), FieldsAre(false, -1, 2));

    project.undo();
    EXPECT_EQ(stateOf(project), before);
    EXPECT_EQ(store().find(id)->upStraightBarId(), bars[2]->id());

    // A dowel is the exception: its joint type goes with the link up, where the same bar without a
    // dowel kept its 5 above.
    bars[0]->setHasDowelBar(true);
    bars[0]->clearUpConnect();
    EXPECT_EQ(bars[0]->jointType(), -1) << "a dowel's joint goes with the link above";
}

TEST_F(Store, ErasingABarThatUnlinkingLeavesAsItIsRedrawsItsColumnThroughUndoAndRedo)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    Bar *bar = onlyBarOf(column);
    // What clearing the links of a bar without links writes, stored already.
    bar->setUpStraightBarId(NoId);
    bar->setDownStraightBarId(NoId);
    bar->setJointType(-1);
    bar->setDiamDiffMode(1);
    redrawn.clear();

    // The fields already hold what unlinking would write, so no field changes and the redraw has
    // to come from the erasing itself.
    bar->erase();
    EXPECT_THAT(std::exchange(redrawn, {}), ElementsAre(column));
    project.undo();
    EXPECT_THAT(std::exchange(redrawn, {}), ElementsAre(column));
    project.redo();
    EXPECT_THAT(std::exchange(redrawn, {}), ElementsAre(column));
}

TEST_F(Store, OwnerListsFollowTheOwnerThroughUndoAndRedo)
{
    DrawObj *from = addColumn(floor(1), barOfDiameter(25));
    DrawObj *to = addColumn(floor(2), barsAt({}));
    Bar *bar = onlyBarOf(from);
    const auto counts = [&] { return std::pair(barsOf(from).size(), barsOf(to).size()); };
    redrawn.clear();

    // A new owner moves the bar from one column's list to the other's, and both columns are
    // redrawn because each shows a different set of bars.
    bar->setOwnerId(to->id());
    EXPECT_THAT(counts(), Pair(0, 1));
    EXPECT_THAT(redrawn, ElementsAre(from, to));
    // The replay puts the old owner back into the record, and the lists have to follow the record.
    project.undo();
    EXPECT_THAT(counts(), Pair(1, 0));
    project.redo();
    EXPECT_THAT(counts(), Pair(0, 1));
    bar->erase();
    EXPECT_THAT(counts(), Pair(0, 0));
}

TEST_F(Store, KeepsToItsRecordsWhenAskedToEraseOrCreateDuringAnUndo)
{
    DrawObj *column = addColumn(floor(1), eightBars());
    const auto ids = each(column, &Bar::id);
    barOf(column, 1)->setHasTopBend(true);
    // This is called in the middle of the replay. Erasing or creating there would write records
    // while the history is being played back, so the store must leave the bars as they are and
    // return null. ASSERT_TRUE returns without a value, which is why the lambda returns nothing.
    project.sinks().dataRefreshRequested = [&](const IHDWElementDrawObj *) {
        ASSERT_TRUE(project.database()->isReplaying());
        store().eraseByOwnerId(column->id());
        EXPECT_EQ(store().createStraightBar(column->id()), nullptr);
    };
    project.undo();
    EXPECT_EQ(each(column, &Bar::id), ids);
}

TEST_F(Store, BarsComeBackIdenticalFromAFile)
{
    DrawObj *column = addColumn(floor(1), barOfDiameter(25));
    Bar *bar = onlyBarOf(column);
    link(bar, onlyBarOf(addColumn(floor(2), barOfDiameter(22))));
    // With the floor top at 3000 and no node height, the top anchor is 3500.7 - 3000, rounded to
    // the 501 checked at the end.
    bar->saveMainLine3d(upright(-0.1, 3500.7));
    bar->calcParams()->setFloorTopElev(3000);
    bar->calcParams()->setPropFace(KRSCylinderBuilder::createByLine({{0, 0, 0}, {1, 2, 0}}));
    bar->saveCalcParams();
    const auto numbers = numbersOf(*bar);
    const QTemporaryDir folder;
    const QString path = folder.filePath("project.sqlite"_qs);
    ASSERT_TRUE(project.saveDatabase(path));

    // The project is changed after saving and a bar is left selected, so that opening the file has
    // to replace the section, the bars and the selection's hold on them.
    project.setSection(*column->element(), eightBars());
    bar->erase();
    store().selSet()->selectBar(barOf(column, 2));
    ASSERT_TRUE(project.openDatabase(path));
    // Opening replaced the database, so the store is bound again to build its lists from the
    // loaded records. The bar is then fetched anew, since the old pointer belongs to the time
    // before.
    store().resetService(&project);

    bar = onlyBarOf(column);
    EXPECT_EQ(numbersOf(*bar), numbers);
    EXPECT_EQ(store().find(bar->upStraightBarId())->downStraightBarId(), bar->id());
    EXPECT_EQ(bar->mainLine3d().at(0)->AsString(), "Line3d 0 0 -0.1 0 0 3500.7");
    EXPECT_EQ(bar->calcParams()->proFace()->AsString(), "Cylinder 0 0 0 1 2 0");
    EXPECT_EQ(bar->calcDetails().at(0).topAnchor, 501);
    EXPECT_THAT(project.sections().load(column->ownerElementId())->pointBars, SizeIs(1));
}

// The addresses lie on both sides of each limit: 0x3FFFFF and 0x400000 in the first part, 4095 and
// 4096 in the second, and -1 in either. Each is stored with its position in the array as its
// value.
TEST(RecordAddressIndex, LosesNoObjectInsideOrOutsideItsRanges)
{
    const znt::FileAddress addresses[] = {{0, 0},    {2048, 0}, {0x3FFFFF, 4095}, {0x400000, 0},
                                          {0, 4096}, {-1, 0},   {0, -1}};
    RecordAddressIndex<int> index;
    for (const znt::FileAddress &address : addresses) {
        EXPECT_TRUE(index.insert(address, int(&address - addresses)));
        // A second insert at the same address is refused and leaves the first value in place, as
        // the lookup below confirms.
        EXPECT_FALSE(index.insert(address, -1));
    }
    EXPECT_EQ(index.size(), std::size(addresses));
    for (const znt::FileAddress &address : addresses) {
        EXPECT_THAT(index.find(address), Pointee(&address - addresses));
        index.remove(address);
        EXPECT_EQ(index.find(address), nullptr);
    }
    EXPECT_EQ(index.size(), 0U);
}

class Selection : public BuildingTest
{
protected:
    DrawObj *column = addColumn(floor(1), eightBars());
    IKRSColumnStraightBarSelSet &selection = *store().selSet();
};

TEST_F(Selection, RestylesEachColumnOnceWhenTheOutermostUpdateEnds)
{
    selection.beginUpdate();
    // Updates nest: two begins need two ends, and the first end restyles nothing. The four changes
    // to one column then make one restyle.
    selection.beginUpdate();
    for (const int id : {1, 2, 3})
        selection.selectBar(barOf(column, id));
    selection.unselectBar(barOf(column, 3));
    selection.selectBar(nullptr);
    selection.unselectBar(nullptr);
    selection.endUpdate();
    EXPECT_THAT(restyled, IsEmpty());
    selection.endUpdate();
    EXPECT_THAT(restyled, ElementsAre(column));
    EXPECT_THAT(selection.selectedBars(), UnorderedElementsAre(barOf(column, 1), barOf(column, 2)));
    EXPECT_THAT(each(column, &Bar::isSelected), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));

    // Outside an update the clearing restyles at once. The endUpdate after it has no begin and
    // must not count or restyle again.
    selection.clearSelection();
    selection.endUpdate();
    EXPECT_THAT(restyled, SizeIs(2));
    EXPECT_THAT(selection.selectedBars(), IsEmpty());
    EXPECT_THAT(each(column, &Bar::isSelected), Each(false));
}

TEST_F(Selection, LetsGoOfWhatEnds)
{
    store().creatMemoryBarByID(column->id());
    // The selection can hold three kinds of bar that end in different ways: the live bar with its
    // record, this snapshot with clearMemoryBars, and the one declared below with its block. Each
    // has to leave the selection when it ends, or a dangling pointer would stay behind.
    Bar *snapshot = store().findMemory(barOf(column, 1)->id());
    selection.beginUpdate();
    selection.selectBar(barOf(column, 1));
    selection.selectBar(snapshot);
    {
        KRSColumnStraightBarMemory own(barOf(column, 2));
        selection.selectBar(&own);
        EXPECT_THAT(selection.selectedBars(), SizeIs(3));
        // A snapshot does not report itself as selected, although the selection holds it.
        EXPECT_FALSE(own.isSelected());
    }
    store().clearMemoryBars();
    EXPECT_THAT(selection.selectedBars(), ElementsAre(barOf(column, 1)));

    project.remove(*column);
    // Removing the column still leaves it to an undo; clearing the history ends that, and the live
    // bar leaves the selection.
    project.clearHistory();
    EXPECT_THAT(selection.selectedBars(), IsEmpty());
    // The column noted for restyling has ended by now, so closing the update must pass it over.
    selection.endUpdate();
    EXPECT_THAT(restyled, IsEmpty());
}

class Snapshot : public BuildingTest
{
protected:
    DrawObj *column = addColumn(floor(1), barOfDiameter(25), {1000, 0});
    Bar *bar = onlyBarOf(column);
};

TEST_F(Snapshot, TouchesTheProjectOnlyWhenSavedAndNeverItsIdentity)
{
    fill(*bar, 100);
    bar->saveLeftBendLine3d(upright(0, 10));
    KRSColumnStraightBarMemory snapshot(bar);
    EXPECT_EQ(numbersOf(snapshot), counting(100));
    const auto before = stateOf(project);

    fill(snapshot, 200);
    // The list made here ends with the statement, so the snapshot has to keep hold of the curve
    // itself until save.
    snapshot.saveMainLine3d(Bar::BorrowedCurves{upright(0, 3000)[0].get()});
    // Unlike the borrowed curves above, a plain list is not taken over by a snapshot, and the
    // bar's top bend stays empty after save.
    snapshot.saveRightBendLine3d(upright(0, 20));
    snapshot.setInsertPt({1, 2});
    Bar &asInterface = snapshot;
    // Called through the interface, this does not change the snapshot: the point saved below is
    // still (1, 2). Unlinking and erasing through it have no effect either.
    asInterface.setInsertPt({3, 4});
    asInterface.clearUpConnect();
    asInterface.erase();
    EXPECT_EQ(numbersOf(snapshot), counting(200));
    EXPECT_EQ(stateOf(project), before);

    snapshot.save();
    std::vector<double> expected = counting(200);
    // The first six values, the three ids, SBEBarId, SBEBarType and postionNo, keep the bar's 100
    // to 105. The other 18 come from the snapshot as 206 to 223.
    std::iota(expected.begin(), expected.begin() + 6, 100);
    EXPECT_EQ(numbersOf(*bar), expected);
    EXPECT_THAT(bar->insertPt(), IsAt(1, 2));
    EXPECT_EQ(bar->leftBendLine3d().at(0)->Length(), 10);
    EXPECT_EQ(bar->mainLine3d().at(0)->Length(), 3000);
    EXPECT_THAT(bar->rightBendLine3d(), IsEmpty());
}

TEST_F(Snapshot, KeepsBottomBendsMainCurvesAndTopBendsApart)
{
    const auto lengths = [](Bar &of) {
        return std::vector{KRSCurve3dListAlgorithm::getTotalLength(of.leftBendLine3d()),
                           KRSCurve3dListAlgorithm::getTotalLength(of.mainLine3d()),
                           KRSCurve3dListAlgorithm::getTotalLength(of.rightBendLine3d())};
    };
    bar->saveLeftBendLine3d(upright(0, 10));
    bar->saveMainLine3d(upright(0, 3000));
    bar->saveRightBendLine3d(upright(0, 20));
    KRSColumnStraightBarMemory snapshot(bar);
    EXPECT_THAT(lengths(snapshot), ElementsAre(10, 3000, 20));

    // A different length for each list shows at once if one of them is saved or read in another's
    // place.
    snapshot.saveLeftBendLine3d(Bar::BorrowedCurves{upright(0, 11)[0].get()});
    snapshot.saveMainLine3d(Bar::BorrowedCurves{upright(0, 3001)[0].get()});
    snapshot.saveRightBendLine3d(Bar::BorrowedCurves{upright(0, 21)[0].get()});
    EXPECT_THAT(lengths(snapshot), ElementsAre(11, 3001, 21));
    snapshot.save();
    EXPECT_THAT(lengths(*bar), ElementsAre(11, 3001, 21));
}

TEST_F(Snapshot, KeepsItsFrameAndItsDetailsUntilTheyAreRebuilt)
{
    bar->saveMainLine3d(upright(0, 3000));
    KRSColumnStraightBarMemory snapshot(bar);
    EXPECT_THAT(snapshot.breakLength(), ElementsAre(3000));
    project.move(*column, {500, 0, 0});
    // The snapshot keeps the column's place from when it was taken: 1000 - 150 for the bar and 10
    // for its outline make 840, and the move by 500 does not show.
    EXPECT_THAT(snapshot.worldPoly()->Box().min, IsAt(840, -160));

    snapshot.saveMainLine3d(Bar::BorrowedCurves{upright(0, 3500)[0].get()});
    snapshot.clearCalcDetails();
    // Unlike a live bar, a snapshot does not recalculate when its lines are saved. The cutting
    // lengths come from the details, so buildCalcDetail has to run before buildBreakLength; on its
    // own, the latter still gives 3000.
    snapshot.buildBreakLength();
    EXPECT_THAT(snapshot.breakLength(), ElementsAre(3000));
    snapshot.buildCalcDetail();
    snapshot.buildBreakLength();
    EXPECT_THAT(snapshot.breakLength(), ElementsAre(3500));
}

TEST_F(Snapshot, GivesTheLiveParametersAfterAnUndoAndSavesThemIntoTheRecord)
{
    bar->calcParams()->setFloorTopElev(3000);
    bar->saveCalcParams();
    KRSColumnStraightBarMemory snapshot(bar);
    EXPECT_EQ(snapshot.calcParams()->floorTopElev(), 3000);
    project.undo();
    EXPECT_EQ(snapshot.calcParams()->floorTopElev(), 0);
    // Snapshot and bar share one parameter object, so a change through the snapshot shows in the
    // bar at once, and save is needed to put it into the record.
    EXPECT_EQ(snapshot.calcParams(), bar->calcParams());

    snapshot.calcParams()->setFloorTopElev(3200);
    snapshot.save();
    // Undo and redo read the parameters back from the record, which shows that the 3200 was really
    // stored and not just left in the shared object.
    project.undo();
    project.redo();
    EXPECT_EQ(bar->calcParams()->floorTopElev(), 3200) << "as the record holds it";
}

TEST_F(Snapshot, ABarsOwnCurvesCanBeSavedBackIntoIt)
{
    bar->saveMainLine3d(upright(0, 3000));
    KRSColumnStraightBarMemory snapshot(bar);
    for (Bar *each : {bar, static_cast<Bar *>(&snapshot)}) {
        // The argument is the very list that is being replaced, so it must be read before the old
        // curves are let go. The borrowed pointer in the next call raises the same problem for a
        // single curve.
        each->saveMainLine3d(each->mainLine3d());
        each->saveMainLine3d(Bar::BorrowedCurves{each->mainLine3d().at(0).get()});
        EXPECT_EQ(each->mainLine3d().at(0)->Length(), 3000);
    }
}

TEST_F(Snapshot, TheStoreKeepsEverySetUntilCleared)
{
    store().creatMemoryBarByID(column->id());
    store().creatMemoryBarByID(column->id());
    const QVector<Bar *> snapshots = store().findMemoryBarByOwnerId(column->id());
    ASSERT_THAT(snapshots, SizeIs(2));
    // Two sets exist for the column now. Looking up by bar id gives the newer one, while looking
    // up by owner gives both, oldest first.
    EXPECT_EQ(store().findMemory(bar->id()), snapshots[1]);
    store().clearMemoryBars();
    EXPECT_EQ(store().findMemory(bar->id()), nullptr);
    EXPECT_THAT(store().findMemoryBarByOwnerId(column->id()), IsEmpty());
}

} // namespace
