/*
 * Holds the state of one bound project: a bar for each known record, found by address, by id or by
 * owner, along with the snapshots, the selection and the ids of columns to redraw. Table
 * observers, model listeners and the undo signal report changes; their handlers update the lists
 * and collect owner ids, and onEndEdit() passes the collected columns on for refreshing. During a
 * replay the records lead and the bars follow, so createBar() and eraseBars() do nothing then. The
 * destructor takes back the registrations made by the constructor.
 */
#include "straightbar/store/KRSColumnStraightBarManager_p.h"

#include "host/model/HDWCmdLogTool.h"
#include "host/model/IHDWService.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Notifications.h"
#include "straightbar/common/Notifications_p.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"
#include "straightbar/store/RefreshColumns_p.h"

using Private = KRSColumnStraightBarManagerPrivate;

namespace {

// A change to another property does not make the properties handler mark the column.
bool isShownInMarks(std::wstring_view property)
{
    return isOneOf(property, {PropertyKey::CodeNumber, PropertyKey::CalcClassification,
                              PropertyKey::ColumnHoopClassification, PropertyKey::IsHighPile});
}

} // namespace

// Null as soon as the service, project, database or table is missing. The constructor takes
// references, so it may only run once all of them are known.
std::shared_ptr<Private> Private::bind(IHDWService *service)
{
    IKRSProject *project = service ? GetKRSProjectExtra(service) : nullptr;
    const KRSProjectDbManager *database = project ? project->dbManager() : nullptr;
    znt::CDBTable *table = database ? database->getTable(StraightBarTableName) : nullptr;
    return table ? std::make_shared<Private>(*service, *project, *table) : nullptr;
}

KRSColumnStraightBarManagerPrivate::KRSColumnStraightBarManagerPrivate(IHDWService &service,
                                                                       IKRSProject &project,
                                                                       znt::CDBTable &table)
    : m_service(service), m_project(project), m_table(table),
      m_columns(*service.model()->drawObjTable()), m_fieldIndexes(table), m_selection(m_columns)
{
    znt::CFileAddressList addresses;
    m_table.GetAllRecords(addresses);
    m_bars.reserve(addresses.size());
    // The existing bars are listed before the observers are registered, so the first callback
    // meets complete lists.
    for (const znt::FileAddress address : addresses)
        barAt(address);

    m_table.RegisterAddRecordObserver(this);
    m_table.RegisterDeleteRecordObserver(this);
    m_table.RegisterUpdateRecordObserver(this);
    m_service.model()->listenerRegistry()->addListener(this, IHDWListenerRegistry::AllNotifications,
                                                       false);
    // An undo or redo ends in the same refresh as an edit.
    connect(HDWCmdLogTool::getInstance(), &HDWCmdLogTool::afterUndoRedo, this,
            [this] { onEndEdit(); });
}

KRSColumnStraightBarManagerPrivate::~KRSColumnStraightBarManagerPrivate()
{
    // QObject disconnects the signal.
    m_table.UnregisterUpdateRecordObserver(this);
    m_table.UnregisterDeleteRecordObserver(this);
    m_table.UnregisterAddRecordObserver(this);
    m_service.model()->listenerRegistry()->removeListener(this);
}

// Without a document there is no list to attach to, and the watch stays idle. The list is kept so
// that the destructor detaches from the same one.
Private::ProjectEndWatch::ProjectEndWatch(Private &part, IHDWService &service)
    : m_part(part), m_observers(service.document() ? service.document()->observerList() : nullptr)
{
    if (m_observers)
        m_observers->attach(this);
}

Private::ProjectEndWatch::~ProjectEndWatch()
{
    if (m_observers)
        m_observers->detach(this);
}

void Private::ProjectEndWatch::onNotify(int code, void *, void *)
{
    // Ends the part that holds this watch: nothing of it may be touched afterwards.
    if (code == DocumentClosing)
        KRSColumnStraightBarManager::instance()->letGoOf(&m_part);
}

const IHDWFloor *Private::currentFloor() const
{
    const IHDWEditContext *context = m_service.editContext();
    return context ? context->currentFloor() : nullptr;
}

KRSColumnStraightBar *Private::createBar(qint64 ownerId)
{
    if (isReplaying())
        return nullptr;
    HDWDBRecord record(&m_table, m_table.NewRecord());
    // Set before barAt(), which files the bar under the owner that it reads from the record.
    record.setInt64(m_fieldIndexes[BarField::OwnerID], ownerId);
    KRSColumnStraightBar &bar = barAt(record.address());
    // Added only after the bar exists: outside a replay AfterAddRecord() looks the address up and
    // ignores a record without a bar.
    record.add();
    return &bar;
}

void Private::eraseBars(qint64 ownerId)
{
    if (isReplaying())
        return;
    // Each erase() comes back through BeforeDeleteRecord(), which changes m_bars. The loop
    // therefore runs over the list handed out here and not over the index.
    for (IKRSColumnStraightBar *bar : m_bars.takeOwnedBy(ownerId)) {
        unlinkBothEnds(*bar);
        bar->erase();
    }
}

IKRSColumnStraightBar *Private::findSnapshot(qint64 id) const
{
    const auto found = m_memById.find(id);
    return found == m_memById.end() ? nullptr : found->second;
}

QVector<IKRSColumnStraightBar *> Private::snapshotsOf(qint64 ownerId) const
{
    QVector<IKRSColumnStraightBar *> snapshots;
    if (const auto found = m_memByOwner.find(ownerId); found != m_memByOwner.end()) {
        for (const auto &snapshot : found->second)
            snapshots.append(snapshot.get());
    }
    return snapshots;
}

void Private::takeSnapshots(qint64 ownerId)
{
    const QVector<IKRSColumnStraightBar *> bars = m_bars.ownedBy(ownerId);
    // Returning before the lookup below keeps operator[] from leaving an empty entry for the
    // column.
    if (bars.isEmpty())
        return;
    auto &owned = m_memByOwner[ownerId];
    for (IKRSColumnStraightBar *bar : bars) {
        // A second call for the same column adds to the first. With 3 bars taken twice,
        // snapshotsOf() gives 6 snapshots, while findSnapshot() gives the later one for each id.
        owned.push_back(std::make_unique<KRSColumnStraightBarMemory>(bar));
        m_memById[bar->id()] = owned.back().get();
    }
}

void Private::clearSnapshots()
{
    // The selection lets go while the snapshots still exist.
    for (const auto &[ownerId, snapshots] : m_memByOwner) {
        for (const auto &snapshot : snapshots)
            m_selection.forget(snapshot.get());
    }
    // These are plain pointers to what m_memByOwner owns, so they go first.
    m_memById.clear();
    m_memByOwner.clear();
}

void Private::AfterAddRecord(znt::CDBTable *, znt::CDBRecord *record)
{
    // A replay can bring back a record whose bar has ended, so the bar is made here. Otherwise
    // createBar() has already made it, and a record added in another way gets no bar.
    const KRSColumnStraightBar *bar =
        isReplaying() ? &barAt(record->address()) : m_barByAddress.find(record->address());
    if (bar)
        markDirty(bar->ownerId());
}

void Private::AfterUpdateRecord(znt::CDBTable *, znt::CDBField *field, znt::CDBRecord *record)
{
    KRSColumnStraightBar *bar =
        record->IsAlone() ? nullptr : m_barByAddress.find(record->address());
    if (!bar)
        return;
    // Each step reads what the one before left: the marks are worked out from the bar's fresh
    // values, and the column that drew the bar is only known until the bar moves to its new owner.
    forgetCachesOnReplay(*bar);
    markDirty(bar->listedOwnerId());
    markLinkedColumnsDirty(*bar, field->index());
    followOwnerChange(*bar);
}

void Private::BeforeDeleteRecord(znt::CDBTable *, znt::CDBRecord *record)
{
    KRSColumnStraightBar *bar = m_barByAddress.find(record->address());
    if (!bar)
        return;
    // A replay brings the links to what they were by itself.
    if (!isReplaying())
        unlinkBothEnds(*bar);
    // The owner is read from the record, which still exists because this runs before the deletion.
    markDirty(bar->ownerId());
    m_selection.forget(bar);
    unlist(*bar);
    // Comes last because it ends the bar, which the steps above still use.
    m_barByAddress.remove(record->address());
}

void Private::onNotify(int code, IHDWElementDrawObj *object, void *data, bool)
{
    if (isEdoLockStateChanged(code, data) && isColumnElementType(object))
        markDirty(object->id());

    // The connection lines of the columns below lead to where this one's bars are.
    if (code == HDWNotifyCode::Changed && isColumnElementType(object)
        && drawObjPropertyName(data) == PropertyKey::LocalCoordinate) {
        // A bar without a link below passes NoId, which marks nothing.
        for (const IKRSColumnStraightBar *bar : m_bars.ownedBy(object->id()))
            markOwnerDirty(bar->downStraightBarId());
    }
}

void Private::onNotify(int code, IHDWProperties *properties, void *item, bool)
{
    const IHDWElementDrawObj *owner = changedDrawObj(code, properties);
    if (isColumnElementType(owner) && isShownInMarks(propertyItemName(item)))
        markDirty(owner->id());
}

void Private::onEndEdit()
{
    refreshColumns(m_dirtyOwnerIds, m_columns, &HDWModelViewer::refreshDisplayNodeData);
}

bool Private::isReplaying() const
{
    return m_table.Database()->isReplaying();
}

KRSColumnStraightBar &Private::barAt(znt::FileAddress address)
{
    // One address has one bar object, so repeated calls give the same bar and pointers to it stay
    // good until its record is deleted.
    if (KRSColumnStraightBar *known = m_barByAddress.find(address))
        return *known;
    KRSColumnStraightBar &bar =
        *m_barByAddress.insert(address, *this, HDWDBRecord(&m_table, address));
    list(bar);
    return bar;
}

void Private::list(KRSColumnStraightBar &bar)
{
    // Remembers the key under which the bar is filed. The record may already name another owner
    // when unlist() has to find the old entry.
    bar.setListedOwnerId(bar.ownerId());
    m_bars.add(bar, bar.listedOwnerId());
}

void Private::unlist(KRSColumnStraightBar &bar)
{
    m_bars.remove(bar, bar.listedOwnerId());
}

void Private::forgetCachesOnReplay(KRSColumnStraightBar &bar)
{
    // Outside a replay the bar wrote the record itself and its caches are current.
    if (isReplaying())
        bar.resetCaches();
}

void Private::followOwnerChange(KRSColumnStraightBar &bar)
{
    if (bar.ownerId() == bar.listedOwnerId())
        return;
    // unlist() uses the remembered owner, and list() takes the new one from the record. A bar
    // moved from column 7 to column 9 leaves the list of 7 and joins that of 9;
    // AfterUpdateRecord() has already marked 7, and the last line marks 9.
    unlist(bar);
    list(bar);
    markDirty(bar.listedOwnerId());
}

void Private::markDirty(qint64 ownerId)
{
    // A bar without an owner has no column to redraw. An id marked repeatedly is held once.
    if (ownerId != NoId)
        m_dirtyOwnerIds.insert(ownerId);
}

void Private::markOwnerDirty(qint64 barId)
{
    // The linked bar may be unknown to the store, and then nothing is marked.
    if (const IKRSColumnStraightBar *bar = barId == NoId ? nullptr : m_bars.find(barId))
        markDirty(bar->ownerId());
}

void Private::markLinkedColumnsDirty(const KRSColumnStraightBar &bar, int changedField)
{
    const auto is = [&](BarField field) { return changedField == m_fieldIndexes[field]; };
    // The line that joins two bars is drawn with the lower one, so a move of this bar also changes
    // the display of the column below. Together with the bar's own column, a new insertion point
    // marks up to two columns, and a new diameter up to three, since it counts for the neighbours
    // on both sides.
    if (is(BarField::Diameter) || is(BarField::IsHighPile) || is(BarField::InsertPt))
        markOwnerDirty(bar.downStraightBarId());
    if (is(BarField::Diameter) || is(BarField::DiamDiffMode))
        markOwnerDirty(bar.upStraightBarId());
}
