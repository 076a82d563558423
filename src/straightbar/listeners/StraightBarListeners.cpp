/*
 * Turns notifications about columns, and updates of section records, into changes to the straight
 * bars. The onNotify() overloads mostly just put column ids into pendingIds(), and the base class
 * hands these to process() at the end of the edit or the start of a calculation; a deleted column
 * and an updated section record are dealt with on the spot. A bar and a point bar belong together
 * when SBEBarId() equals getSBEID(). Work that needs the section loads it first and stops when
 * there is none. Pile states and numbers are renewed last, after bars have been created, erased or
 * placed.
 */
#include "straightbar/listeners/StraightBarListeners.h"

#include "host/database/HDWDBRecord.h"
#include "host/model/IHDWModel.h"
#include "host/model/IHDWService.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Notifications.h"
#include "straightbar/common/Notifications_p.h"

using Bar = IKRSColumnStraightBar;
using PointBars = std::list<NXBSBEPointBarEO *>;

namespace {

// Null entries are passed over, and of several point bars with the same id the first wins.
NXBSBEPointBarEO *firstPointBarFor(const Bar &bar, const PointBars &pointBars)
{
    const auto found =
        std::find_if(pointBars.begin(), pointBars.end(), [id = bar.SBEBarId()](const auto *each) {
            return each && each->getSBEID() == id;
        });
    return found == pointBars.end() ? nullptr : *found;
}

void renewPilesAndNumbers(const IHDWElementDrawObj *column, const PVLSBESectionBarEO *section)
{
    KRSColumnCommon::reCalcColumnStraightBarPileState(column, section);
    KRSColumnCommon::reCalcColumnStraightBarPostionNo(column, section);
    KRSColumnCommon::reCalcColumnInterStraightBarPostionNo(
        column, [section](int id) { return pointBarById(section, id); });
}

/// Each bar takes its point bar out of the list, or is erased. True when any was erased.
bool updateOrEraseBars(const IHDWElementDrawObj *column, PointBars &unmatched)
{
    // With bars of ids 4, 4 and 9 and point bars 4 and 5, the first bar takes point bar 4, the
    // other two bars are erased, and point bar 5 stays in the list for createBarsForPlaced().
    bool anyErased = false;
    for (Bar *bar : barsOf(column)) {
        NXBSBEPointBarEO *pointBar = firstPointBarFor(*bar, unmatched);
        if (!pointBar) {
            bar->erase();
            anyErased = true;
            continue;
        }
        placeOnPointBar(*bar, *pointBar, column);
        bar->setDiameter(pointBar->getDiameter(0));
        bar->setSBEBarType(pointBar->getPointBarBizType());
        bar->setBarLevel(int(pointBar->getBarLevel(0)));
        // If the point bar stayed in the list, a second bar with its id would be placed on it too,
        // and createBarsForPlaced() would make yet another bar for it.
        unmatched.remove(pointBar);
    }
    return anyErased;
}

/// True when any was created.
bool createBarsForPlaced(const PointBars &pointBars, const IHDWElementDrawObj *column)
{
    bool anyCreated = false;
    for (const NXBSBEPointBarEO *pointBar : pointBars) {
        if (pointBar && pointBar->getPointCount() != 0) {
            BarCommon::createColumnStraightBar(column, pointBar);
            anyCreated = true;
        }
    }
    return anyCreated;
}

void takePilesFromSection(const IHDWElementDrawObj *column, const PVLSBESectionBarEO *section)
{
    for (Bar *bar : barsOf(column)) {
        if (const NXBSBEPointBarEO *pointBar = pointBarById(section, bar->SBEBarId()))
            bar->setIsHighPile(isHighPile(*pointBar));
    }
}

} // namespace

bool KRSColumnListenerBase::isSkip(const IHDWEObject *object)
{
    return !object || !isColumnElementType(object);
}

void KRSColumnListenerBase::collectIfChanged(std::initializer_list<std::wstring_view> names,
                                             int code, const IHDWElementDrawObj *object,
                                             const void *data, bool flag)
{
    // isSkip() has to come before the call of state(), as it is what turns away a null object.
    if (flag || code != HDWNotifyCode::Changed || isSkip(object)
        || object->state()->isNotifyMuted())
        return;
    // The ids form a set, so a column that changes several times before they are worked off is
    // held just once.
    if (isOneOf(drawObjPropertyName(data), names))
        pendingIds().insert(object->id());
}

// Building

KRSColumnBuildStraightBarListener::KRSColumnBuildStraightBarListener(IHDWService *service)
    : KRSColumnListenerBase(service)
{}

void KRSColumnBuildStraightBarListener::onNotify(int code, IHDWElementDrawObj *object, void *data,
                                                 bool flag)
{
    if (flag || isSkip(object))
        return;
    // Creation can wait for process(), but deletion cannot: by then findDrawObj() gives null for
    // the column, so its bars are erased by owner id here.
    if (isRealAfterEdoAdd(code, data, false))
        pendingIds().insert(object->id());
    else if (isBeforeEdoDelete(code, data))
        KRSColumnStraightBarManager::instance()->eraseByOwnerId(object->id());
}

void KRSColumnBuildStraightBarListener::process(qint64 id)
{
    // The id of a column that is added and deleted within one edit is still collected;
    // findDrawObj() then gives null and nothing is built.
    if (const IHDWElementDrawObj *column = findDrawObj(id); !isSkip(column))
        buildColumnStraight(column);
}

void KRSColumnBuildStraightBarListener::buildColumnStraight(const IHDWElementDrawObj *column)
{
    PVLSBEAppService editor;
    const PVLSBESectionBarEO *section = loadSection(editor, column->element());
    if (!section)
        return;

    // A synchronisation earlier in the same edit may have made some or all of them.
    QSet<int> alreadyBuilt;
    for (const Bar *bar : barsOf(column))
        alreadyBuilt.insert(bar->SBEBarId());

    // Just the point bars that had no bar before this loop get one: with bars 1 and 2 present and
    // point bars 1, 2 and 3 in the section, a single bar is created.
    for (const NXBSBEPointBarEO *pointBar : section->getPointBars()) {
        if (pointBar && !alreadyBuilt.contains(pointBar->getSBEID()))
            BarCommon::createColumnStraightBar(column, pointBar);
    }
    renewPilesAndNumbers(column, section);
}

// Unlinking

KRSColumnClearStraightBarMarkListener::KRSColumnClearStraightBarMarkListener(IHDWService *service)
    : KRSColumnListenerBase(service)
{}

void KRSColumnClearStraightBarMarkListener::onNotify(int code, IHDWElementDrawObj *object,
                                                     void *data, bool flag)
{
    collectIfChanged({PropertyKey::ElementId}, code, object, data, flag);
}

// Goes by the owner id alone, so it needs neither the column nor its section. The bars themselves
// are not erased.
void KRSColumnClearStraightBarMarkListener::clearColumnBarLinks(qint64 columnId)
{
    for (Bar *bar : KRSColumnStraightBarManager::instance()->findByOwnerId(columnId))
        unlinkBothEnds(*bar);
}

// Placing

KRSColumnRebuildStraightBarPileStateListener::KRSColumnRebuildStraightBarPileStateListener(
    IHDWService *service)
    : KRSColumnListenerBase(service)
{}

void KRSColumnRebuildStraightBarPileStateListener::onNotify(int code, IHDWProperties *properties,
                                                            void *item, bool flag)
{
    // A set flag makes the owner null, which isSkip() rejects, so the item's name is read only for
    // a change that belongs to a column.
    const IHDWElementDrawObj *owner = flag ? nullptr : changedDrawObj(code, properties);
    if (!isSkip(owner) && propertyItemName(item) == PropertyKey::BottomAndLeftPileState)
        pendingIds().insert(owner->id());
}

void KRSColumnRebuildStraightBarPileStateListener::onNotify(int code, IHDWElementDrawObj *object,
                                                            void *data, bool flag)
{
    collectIfChanged({PropertyKey::LocalCoordinate, PropertyKey::Mirror, PropertyKey::Angle}, code,
                     object, data, flag);
}

void KRSColumnRebuildStraightBarPileStateListener::rebuildColumnPileState(qint64 columnId) const
{
    // The ids were collected after isSkip() had passed the object, so only null is tested here. A
    // null column leads to a null section and ends the work below.
    const IHDWElementDrawObj *column = findDrawObj(columnId);
    PVLSBEAppService editor;
    const PVLSBESectionBarEO *section = column ? loadSection(editor, column->element()) : nullptr;
    if (!section)
        return;
    // Unlike updateOrEraseBars(), this neither erases bars nor uses up point bars: a bar without a
    // point bar keeps its place, and two bars with the same id go to the same point bar.
    for (Bar *bar : barsOf(column)) {
        if (const NXBSBEPointBarEO *pointBar = firstPointBarFor(*bar, section->getPointBars()))
            placeOnPointBar(*bar, *pointBar, column);
    }
    renewPilesAndNumbers(column, section);
}

// Synchronising

KRSSyncColumnSectionToStraightBarListener::KRSSyncColumnSectionToStraightBarListener(
    IHDWService *service)
    : KRSColumnListenerBase(service)
{
    if (znt::CDBField *field = barModelField())
        field->RegisterUpdateRecordObserver(this);
}

KRSSyncColumnSectionToStraightBarListener::~KRSSyncColumnSectionToStraightBarListener()
{
    // The field is looked up again through the service, so a service that was given must outlive
    // this listener.
    if (znt::CDBField *field = barModelField())
        field->UnregisterUpdateRecordObserver(this);
}

void KRSSyncColumnSectionToStraightBarListener::onNotify(int code, IHDWElementDrawObj *object,
                                                         void *data, bool flag)
{
    collectIfChanged({PropertyKey::WorldPoly}, code, object, data, flag);
}

void KRSSyncColumnSectionToStraightBarListener::AfterUpdateRecord(znt::CDBTable *table,
                                                                  znt::CDBField *,
                                                                  znt::CDBRecord *record)
{
    // sync() uses service() without testing it, so the test here is its precondition. During a
    // replay the bars' own records are restored as well, and synchronising would interfere with
    // that.
    if (!service() || !table || !record || record->IsAlone() || table->Database()->isReplaying())
        return;
    sync(HDWDBRecord(record).getInt64(L"ElementID", NoId));
}

znt::CDBField *KRSSyncColumnSectionToStraightBarListener::barModelField() const
{
    IHDWDocument *document = service() ? service()->document() : nullptr;
    const znt::CDatabase *database = document ? document->database() : nullptr;
    const znt::CDBTable *table = database ? database->GetTable(L"SBEBarModel") : nullptr;
    return table ? table->fieldByName(L"BarModel") : nullptr;
}

void KRSSyncColumnSectionToStraightBarListener::sync(qint64 elementId) const
{
    const IHDWElement *element = service()->model()->elementTable()->findElement(elementId);
    PVLSBEAppService editor;
    // A section is loaded only for an element that passed isSkip(), so past the test below the
    // element is known not to be null.
    const PVLSBESectionBarEO *section = isSkip(element) ? nullptr : loadSection(editor, element);
    if (!section)
        return;
    QList<IHDWElementDrawObj *> columns;
    element->drawObjs(columns, IHDWElement::AllFloors);
    for (const IHDWElementDrawObj *column : qAsConst(columns)) {
        if (column)
            syncColumn(section, column);
    }
}

void KRSSyncColumnSectionToStraightBarListener::syncDrawObj(qint64 columnId) const
{
    const IHDWElementDrawObj *column = findDrawObj(columnId);
    if (isSkip(column))
        return;
    PVLSBEAppService editor;
    if (const PVLSBESectionBarEO *section = loadSection(editor, column->element()))
        syncColumn(section, column);
}

void KRSSyncColumnSectionToStraightBarListener::syncColumn(const PVLSBESectionBarEO *section,
                                                           const IHDWElementDrawObj *column)
{
    // This is a copy of the list, so taking out matched entries leaves the section's own list as
    // it was.
    PointBars unmatched = section->getPointBars();
    if (unmatched.empty()) {
        KRSColumnStraightBarManager::instance()->eraseByOwnerId(column->id());
        return;
    }
    // Matching must come first: what it leaves in the list is what still lacks a bar, and creating
    // earlier would double the bars that exist. The two results are kept in variables because
    // joining the calls with || would skip the creation whenever a bar had been erased.
    const bool anyErased = updateOrEraseBars(column, unmatched);
    const bool anyCreated = createBarsForPlaced(unmatched, column);
    // While the set of bars stays the same, so do the piles and numbers.
    if (anyErased || anyCreated) {
        takePilesFromSection(column, section);
        renewPilesAndNumbers(column, section);
    }
}
