/*
 * Changes a project at random, with draws from a generator that starts from the given seed. Each
 * step() picks commands by weight from one of two tables: either a single command that runs
 * between edits, such as undo or saving, or one or more edits made while one Edit is held. The
 * commands choose their columns, bars, floors and values through the small any...() helpers, and
 * reach the bars through the store shared by the whole process. The names of the commands run come
 * back as text, so that a failure can be told by its steps.
 */
#include "tests/system/RandomEditor.h"

#include "display/KRSSaveDataForAutomaticTest.h"
#include "embedded/view/AttributeList.h"
#include "host/model/PropertyKeys.h"
#include "sample/Detailing.h"
#include "straightbar/calc/KRSBarLine3dExporter.h"
#include "straightbar/common/KRSColumnCommon.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"
#include "upkeep/checks/KRSColumnCalculateChecker.h"
#include "upkeep/numbering/KRSEntNumberCopyOperation.h"

#include <gtest/gtest.h>

#include <QScopedValueRollback>

using Bar = IKRSColumnStraightBar;
using Connect = KRSColumnStraightBarConnectOperation;
using embedded::DrawObj;

namespace {

// addColumn() does nothing once there are this many columns; addBeam() and addFooting() share the
// second limit.
constexpr int MostColumns = 7;
constexpr int MostOtherMembers = 5;
// Given to connect() and mark(). The offsets of anyPlace(), at most 40, are smaller, and so is the
// shift of one move(), about 47 at the farthest.
constexpr double Radius = 80;

KRSColumnStraightBarManager &store()
{
    return *KRSColumnStraightBarManager::instance();
}

// A plain function, so that members() can take it by pointer just like isColumnElementType.
bool isNoColumn(const IHDWEObject *object)
{
    return !isColumnElementType(object);
}

} // namespace

RandomEditor::RandomEditor(embedded::Project &project, unsigned seed)
    : m_project(project), m_random(seed)
{}

// Each command takes up as many lots as its weight. In BetweenEdits, whose weights add up to 15,
// lot 7 is past the 5 of "undo", which leaves 2, and 2 is within the 4 of "redo", so redo runs.
// The lot has to be below the total, or the search would run past the end of the table.
template<std::size_t Count>
std::string RandomEditor::runOneOf(const Command (&commands)[Count])
{
    int total = 0;
    for (const Command &command : commands)
        total += command.weight;
    const Command *chosen = commands;
    for (int lot = below(total); lot >= chosen->weight; ++chosen)
        lot -= chosen->weight;
    (this->*chosen->run)();
    return std::string(chosen->name) + "; ";
}

std::string RandomEditor::step()
{
    using E = RandomEditor;
    static constexpr Command BetweenEdits[] = {
        {"undo", 5, &E::undo},
        {"redo", 4, &E::redo},
        {"rebind", 1, &E::rebind},
        {"change floor", 1, &E::changeFloor},
        {"check columns", 1, &E::checkColumns},
        {"dump state", 1, &E::dumpState},
        {"export", 1, &E::exportBars},
        {"save and open", 1, &E::saveAndOpen},
    };
    // The weights add up to 61, so a draw is "add column" 8 times in 61 and "remove" 5 times.
    static constexpr Command Edits[] = {
        {"add column", 8, &E::addColumn},
        {"add beam", 3, &E::addBeam},
        {"add footing", 1, &E::addFooting},
        {"move", 3, &E::move},
        {"rotate", 2, &E::rotate},
        {"mirror", 2, &E::mirror},
        {"stretch", 1, &E::stretch},
        {"remove", 5, &E::remove},
        {"edit section", 4, &E::editSection},
        {"change element", 1, &E::changeElement},
        {"change property", 3, &E::changeProperty},
        {"link", 5, &E::link},
        {"connect", 3, &E::connect},
        {"mark", 3, &E::mark},
        {"clear marks", 3, &E::clearMarks},
        {"select", 4, &E::select},
        {"calculate", 3, &E::calculate},
        {"densify", 3, &E::densify},
        {"restore", 2, &E::restore},
        {"copy numbers", 2, &E::copyNumbers},
    };

    // This returns before an Edit is made, so undo, redo and opening a file do not run inside one.
    if (chance(25))
        return runOneOf(BetweenEdits);
    // Held until the return, so that all the commands of the loop below fall within the same edit.
    const embedded::Edit edit = m_project.edit();
    std::string done;
    // One edit is certain, and each is followed by another with a chance of 30 in 100, which makes
    // about 1.4 on average.
    do {
        done += runOneOf(Edits);
    } while (chance(30));
    return done;
}

QVector<DrawObj *> RandomEditor::members(bool (*isOfKind)(const IHDWEObject *)) const
{
    QVector<DrawObj *> found;
    for (DrawObj *object : m_project.model()->drawObjTable()->all()) {
        if (isOfKind(object))
            found.append(object);
    }
    return found;
}

DrawObj *RandomEditor::anyColumn()
{
    return anyOf(members(isColumnElementType));
}

// The kind is drawn first, so the result can be null although there are members of the other kind.
DrawObj *RandomEditor::anyMember()
{
    return anyOf(members(chance(60) ? isColumnElementType : isNoColumn));
}

QList<IHDWElementDrawObj *> RandomEditor::someColumns()
{
    QList<IHDWElementDrawObj *> columns;
    for (DrawObj *column : members(isColumnElementType)) {
        // Inserting at a random place shuffles the columns, so the operations do not just meet
        // them in the table's order. With two in the list the place is 0, 1 or 2, the last of
        // which appends.
        if (chance(60))
            columns.insert(below(columns.size() + 1), column);
    }
    return columns;
}

Bar *RandomEditor::anyBarOf(const IHDWElementDrawObj *column)
{
    // Null for no column, so callers can pass on what anyColumn() gave them unchecked.
    return column ? anyOf(store().findByOwnerId(column->id())) : nullptr;
}

embedded::Floor &RandomEditor::anyFloor()
{
    const auto &floors = m_project.model()->floors();
    return *floors[std::size_t(below(int(floors.size())))];
}

znt::CVec2d RandomEditor::anyPlace()
{
    // Three times in four x is 0, 20 or 40, otherwise 3000, 3020 or 3040, and y is 0. With so few
    // places, columns on different floors often stand above each other, exactly or slightly
    // shifted.
    return {(chance(75) ? 0.0 : 3000.0) + 20 * below(3), 0};
}

embedded::Section RandomEditor::anySection()
{
    const double width = 400 + 50 * below(2);
    const int barsPerSide = chance(75) ? 2 : 3;
    embedded::Section section =
        embedded::Section::rectangular(width, 400, barsPerSide, 20 + 4 * below(3));
    auto &bars = section.pointBars;
    // Taking out a bar leaves a gap in the ids and positions of an otherwise regular section.
    if (chance(25))
        bars.erase(bars.begin() + below(int(bars.size())));
    // The id 99 stays clear of the few bars of the regular section.
    if (chance(25))
        bars.push_back(
            {99, znt::CVec2d{30.0 * below(3), 0}, 16, -1, 0, NXBSBEPointBarEO::OtherBar});
    if (chance(25)) {
        const QString steel =
            chance(50) ? QStringLiteral("A8@150") : QStringLiteral("C10/C8@100/200");
        // The rectangle is 60 smaller than the section both ways: 390 by 340 in one of 450 by 400.
        section.lineBars.push_back({50, embedded::Section::rectangle(width - 60, 340), steel});
    }
    // Comes last, so that the extra bar goes too and the section has no point bars at all.
    if (chance(4))
        bars.clear();
    return section;
}

void RandomEditor::addColumn()
{
    if (members(isColumnElementType).size() >= MostColumns)
        return;
    embedded::Floor &floor = anyFloor();
    const znt::CVec2d place = anyPlace();
    // A twin is added with the element of a column already there, instead of a section of its own.
    const DrawObj *twin = chance(30) ? anyColumn() : nullptr;
    DrawObj *column = twin ? m_project.addColumn(floor, place, *twin->element())
                           : m_project.addColumn(floor, place, anySection());
    column->properties()->setString(PropertyKey::ColumnBeamHeight, QStringLiteral("A0"));
    column->properties()->setString(PropertyKey::ColumnFoundationThickness, QStringLiteral("A0"));
}

void RandomEditor::addBeam()
{
    if (members(isNoColumn).size() >= MostOtherMembers)
        return;
    embedded::Floor &floor = anyFloor();
    const znt::CVec2d start = anyPlace();
    // One beam in four gets two heights that lie 400 apart; for the others they are equal.
    const double fall = chance(25) ? 400 : 0;
    const double depth = 400 + 100 * below(4);
    const auto part = [&](const znt::CVec2d &run) {
        return embedded::BeamPart{znt::makeRef<znt::CLine2d>(start, start + run), 300, depth,
                                  floor.top(), floor.top() - fall};
    };
    std::vector parts{part({3000, 0})};
    // The second part starts at the same point as the first and runs at a right angle to it.
    if (chance(30))
        parts.push_back(part({0, 2000}));
    m_project.addBeam(
        floor, *m_project.model()->addElement(ElementType::Beam, QStringLiteral("KL")), parts);
}

void RandomEditor::addFooting()
{
    if (members(isNoColumn).size() >= MostOtherMembers)
        return;
    // One size is wider than any section of anySection(), which are 400 or 450 wide, the other
    // narrower.
    const double size = chance(50) ? 1500 : 300;
    m_project.addSolid(*m_project.model()->floors().front(),
                       *m_project.model()->addElement(ElementType::Footing, QStringLiteral("DJ")),
                       anyPlace(), embedded::Section::rectangle(size, size), {-800, 0});
}

void RandomEditor::move()
{
    // Each direction is drawn by itself from back, none and forth, so one move in nine shifts
    // nothing.
    if (DrawObj *member = anyMember())
        m_project.move(*member, {40.0 * (below(3) - 1), 25.0 * (below(3) - 1), 0});
}

void RandomEditor::rotate()
{
    DrawObj *member = anyMember();
    // Quarter turns are the most frequent; the other angles run from 0 to 6.27 in steps of a
    // hundredth, nearly a full turn.
    const double angle = chance(60) ? znt::Pi / 2 : below(628) / 100.0;
    if (member && isColumnElementType(member) && chance(70))
        m_project.rotate(*member, angle);
    else if (member)
        m_project.turnAbout(*member, {}, angle);
}

void RandomEditor::mirror()
{
    if (DrawObj *member = anyMember())
        m_project.mirror(*member);
}

void RandomEditor::stretch()
{
    DrawObj *member = anyMember();
    // A beam gets a height of 300, 500, 700 or 900, a column a top that is 0, 2 or 4 below that of
    // its floor. A footing stays as it is.
    if (isBeamElementType(member))
        member->properties()->setDouble(PropertyKey::SectionHeight, 300 + 200 * below(4));
    else if (isColumnElementType(member))
        member->properties()->setDouble(PropertyKey::TopElev,
                                        member->floor()->top() - 2 * below(3));
}

void RandomEditor::remove()
{
    if (DrawObj *member = anyMember())
        m_project.remove(*member);
}

void RandomEditor::editSection()
{
    if (const DrawObj *column = anyColumn())
        m_project.setSection(*column->element(), anySection());
}

void RandomEditor::changeElement()
{
    // The second draw finds a column because the first did, but it may be the same one, and then
    // the element does not change.
    if (DrawObj *column = anyColumn())
        m_project.moveToElement(*column, *anyColumn()->element());
}

void RandomEditor::changeProperty()
{
    DrawObj *member = anyMember();
    if (!member)
        return;
    // The second chance counts only when the first fails, so the shares are 40, 36 and 24 in 100.
    if (chance(40))
        member->properties()->setInt(PropertyKey::BottomAndLeftPileState, below(2));
    else if (chance(60))
        member->properties()->setString(PropertyKey::CodeNumber, QString::number(below(100)));
    else
        m_project.model()->setLocked(*member, chance(50));
}

void RandomEditor::link()
{
    const DrawObj *column = anyColumn();
    // Either bar may be null, when there is no column, none above it or no bar in it, and goes
    // into the call like that. Note that the two calls take the bars in opposite order.
    Bar *lower = anyBarOf(column);
    Bar *upper = anyBarOf(anyOf(KRSColumnCommon::findUpperColumn(column)));
    if (chance(50))
        Connect::createStraightBarConnect(lower, upper);
    else
        Connect::forceCreateStraightBarConnect(upper, lower);
}

void RandomEditor::connect()
{
    std::vector<Bar *> bars;
    for (const IHDWElementDrawObj *column : someColumns()) {
        const QVector<Bar *> own = store().findByOwnerId(column->id());
        bars.insert(bars.end(), own.begin(), own.end());
    }
    // Drawn before the call because C++ does not fix the order in which arguments are evaluated;
    // two draws among them could swap from one compiler to another, and the same seed would give
    // another run.
    const bool upFirst = chance(50);
    Connect::autoConnectStraightBar(bars, Radius, false, upFirst, chance(50));
}

void RandomEditor::mark()
{
    KRSColumnStraightBarAutoMarkOperation::autoMark(Radius, someColumns());
    // The bar may belong to a column that was not marked just now. Only one with a dowel bar gets
    // the anchor.
    if (Bar *bar = anyBarOf(anyColumn()); bar && bar->hasDowelBar())
        bar->setHasDowelBarAnchor(true);
}

void RandomEditor::clearMarks()
{
    KRSColumnStraightBarAutoMarkOperation::clearMark(someColumns());
}

void RandomEditor::select()
{
    DrawObj *column = anyColumn();
    if (column && chance(20))
        m_project.model()->setSelected(*column, chance(50));

    IKRSColumnStraightBarSelSet &selection = *store().selSet();
    // Nothing may return between this and endUpdate(), or the update would stay open.
    selection.beginUpdate();
    // Of 16 draws, 12 select a bar, 3 unselect one and 1 clears the selection. The bar may be
    // null.
    if (chance(75))
        selection.selectBar(anyBarOf(column));
    else if (chance(75))
        selection.unselectBar(anyBarOf(column));
    else
        selection.clearSelection();
    selection.endUpdate();
}

void RandomEditor::calculate()
{
    for (IHDWElementDrawObj *column : someColumns())
        sample::calculateColumn(m_project, *column, sample::detailingOf(*column));
}

void RandomEditor::densify()
{
    for (const IHDWElementDrawObj *column : someColumns()) {
        // The memory bars of the columns below have to be there before the column is densified.
        // They are cleared after each column, so that the next one starts without them.
        for (const IHDWElementDrawObj *lower : KRSColumnCommon::findDownColumn(column))
            store().creatMemoryBarByID(lower->id());
        sample::densifyColumn(m_project, *column);
        store().clearMemoryBars();
    }
}

void RandomEditor::restore()
{
    for (const IHDWElementDrawObj *column : someColumns())
        sample::restoreColumn(m_project, *column);
}

void RandomEditor::copyNumbers()
{
    const QList<IHDWElementDrawObj *> columns = someColumns();
    std::set<IHDWElementDrawObj *> selected;
    for (IHDWElementDrawObj *column : columns) {
        // Only the columns on the floor of the first one drawn are taken. With no columns the loop
        // does not run, so front() is not called on an empty list.
        if (column->floor() == columns.front()->floor())
            selected.insert(column);
    }
    KRSEntNumberCopyOperation().copySelectEdoNumberToOtherFloor(&m_project, selected, &anyFloor(),
                                                                chance(50));
}

void RandomEditor::undo()
{
    // Takes back at least one step if there is one, then goes on with even chances, about two
    // steps on average; redo() makes about three where there are enough.
    while (m_project.undo() && chance(50)) {
    }
}

void RandomEditor::redo()
{
    while (m_project.redo() && chance(70)) {
    }
}

void RandomEditor::rebind()
{
    // Half the time the store is let go of first; otherwise it is given the project it already
    // has.
    if (chance(50))
        store().resetService(nullptr);
    store().resetService(&m_project);
    m_project.viewer().redrawAll();
}

void RandomEditor::changeFloor()
{
    m_project.setCurrentFloor(anyFloor());
}

/// The checks before a calculation, answered either way, and the registered check rule.
void RandomEditor::checkColumns()
{
    embedded::Sinks &sinks = m_project.sinks();
    const hdw::DialogButton answer = chance(50) ? hdw::YesButton : hdw::NoButton;
    // The handler that was there before comes back when the function ends, also after a failed
    // check.
    const QScopedValueRollback<decltype(sinks.confirmationAsked)> asked(
        sinks.confirmationAsked, [answer](const QString &) { return answer; });
    m_project.runCalculationPass();
    // This list stays as it was, to compare with, since the check may take columns out of the
    // vector.
    const QList<IHDWElementDrawObj *> some = someColumns();
    std::vector<IHDWElementDrawObj *> columns(some.begin(), some.end());
    const bool isFull = chance(50);
    const bool goesOn = isFull ? KRSColumnCalculateChecker::ColumnCheckAll(columns)
                               : KRSColumnCalculateChecker::ColumnAllMarkCheck(columns);
    for (const IHDWElementDrawObj *kept : columns) {
        EXPECT_TRUE(some.contains(const_cast<IHDWElementDrawObj *>(kept)));
        // Only the second of the two checks has to leave nothing but fully marked columns.
        EXPECT_FALSE(!isFull
                     && KRSColumnCommon::judgeColumnMarkedState(kept)
                            != EnStraightBarMarkState::FullyMarked)
            << "a column that is not fully marked is kept";
    }
    // The check may stop the calculation only if the answer was no.
    EXPECT_TRUE(goesOn || answer == hdw::NoButton);
    m_project.checkOperator().run();
}

void RandomEditor::dumpState()
{
    embedded::AttributeList attributes;
    KRSSaveDataForAutomaticTest().saveKRSDataForAutomaticTesting(&m_project, &attributes);
}

void RandomEditor::exportBars()
{
    const QVector<DrawObj *> columns = members(isColumnElementType);
    const QString json = m_folder.filePath(QStringLiteral("bars.json"));
    const QString obj = m_folder.filePath(QStringLiteral("bars.obj"));
    // The paths are the same each time, so an export meets the files of the one before. A project
    // without columns is exported too.
    KRSBarLine3dExporter exporter(&m_project, {columns.begin(), columns.end()}, json, obj);
    EXPECT_TRUE(exporter.exportJXW());
    EXPECT_TRUE(exporter.exportBarLine3d());
    EXPECT_TRUE(exporter.saveAsZipFile(m_folder.filePath(QStringLiteral("bars.zip")), {}));
}

void RandomEditor::saveAndOpen()
{
    const QString path = m_folder.filePath(QStringLiteral("project.sqlite"));
    const embedded::Outcome saved = m_project.saveDatabase(path);
    // A failed assertion returns from here, so the store is not bound anew and m_isReopened stays
    // as it was.
    ASSERT_TRUE(saved) << saved.error.toStdString();
    const embedded::Outcome opened = m_project.openDatabase(path);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    EXPECT_EQ(opened.unread, QStringList()) << "every stream that the project writes reads whole";
    // Opening replaces the project's content, so the store and the drawings have to be brought in
    // line with it before the next step.
    store().resetService(&m_project);
    m_project.viewer().redrawAll();
    m_isReopened = true;
}
