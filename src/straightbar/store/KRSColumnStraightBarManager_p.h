#pragma once

#include "host/calc/IKRSProject.h"
#include "host/model/HDWObserver.h"
#include "host/model/IHDWListener.h"
#include "host/model/IHDWModel.h"
#include "straightbar/store/BarDirectory_p.h"
#include "straightbar/store/KRSColumnStraightBarMemory.h"
#include "straightbar/store/KRSColumnStraightBarSelSet_p.h"
#include "straightbar/store/KRSColumnStraightBar_p.h"
#include "straightbar/store/RecordAddressIndex_p.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <vector>

/// The store while it is bound to a project: one bar object for each record of the table.
class KRSColumnStraightBarManagerPrivate final : public QObject,
                                                 public IHDWListener,
                                                 public znt::CAddRecordObserver,
                                                 public znt::CDeleteRecordObserver,
                                                 public znt::CUpdateRecordObserver
{
public:
    /// Null without a service, a project or the table.
    static std::shared_ptr<KRSColumnStraightBarManagerPrivate> bind(IHDWService *service);

    KRSColumnStraightBarManagerPrivate(IHDWService &service, IKRSProject &project,
                                       znt::CDBTable &table);
    ~KRSColumnStraightBarManagerPrivate() override;

    const IKRSProject &project() const { return m_project; }
    const BarFieldIndexes &fieldIndexes() const { return m_fieldIndexes; }
    IHDWElementDrawObj *findColumn(qint64 id) const { return m_columns.findDrawObj(id); }
    const IHDWFloor *currentFloor() const;

    const BarDirectory &bars() const { return m_bars; }
    IKRSColumnStraightBar *findSnapshot(qint64 id) const;
    QVector<IKRSColumnStraightBar *> snapshotsOf(qint64 ownerId) const;
    KRSColumnStraightBarSelSet &selection() { return m_selection; }

    KRSColumnStraightBar *createBar(qint64 ownerId);
    void eraseBars(qint64 ownerId);
    void takeSnapshots(qint64 ownerId);
    void clearSnapshots();

private:
    void AfterAddRecord(znt::CDBTable *table, znt::CDBRecord *record) override;
    void AfterUpdateRecord(znt::CDBTable *table, znt::CDBField *field,
                           znt::CDBRecord *record) override;
    void BeforeDeleteRecord(znt::CDBTable *table, znt::CDBRecord *record) override;

    using IHDWListener::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
    void onEndEdit() override;

    bool isReplaying() const;
    /// Makes the object if the record has none yet.
    KRSColumnStraightBar &barAt(znt::FileAddress address);
    void list(KRSColumnStraightBar &bar);
    void unlist(KRSColumnStraightBar &bar);
    /// A replay has put back a record behind the bar's cached lines, details and parameters.
    void forgetCachesOnReplay(KRSColumnStraightBar &bar);
    /// Lists a bar whose "OwnerID" changed under its new column, and marks that one too.
    void followOwnerChange(KRSColumnStraightBar &bar);
    void markDirty(qint64 ownerId);
    void markOwnerDirty(qint64 barId);
    /// The marks of a bar show some values of the bars that it is linked to.
    void markLinkedColumnsDirty(const KRSColumnStraightBar &bar, int changedField);

    /// Lets the store go when the project ends while it is still bound.
    class ProjectEndWatch final : public HDWObserver
    {
    public:
        ProjectEndWatch(KRSColumnStraightBarManagerPrivate &part, IHDWService &service);
        ~ProjectEndWatch() override;
        Q_DISABLE_COPY_MOVE(ProjectEndWatch)

    private:
        void onNotify(int code, void *sender, void *data) override;

        KRSColumnStraightBarManagerPrivate &m_part;
        HDWObserverList *m_observers;
    };

    IHDWService &m_service;
    IKRSProject &m_project;
    znt::CDBTable &m_table;
    const IHDWDrawObjTable &m_columns;
    BarFieldIndexes m_fieldIndexes;
    KRSColumnStraightBarSelSet m_selection;
    RecordAddressIndex<KRSColumnStraightBar> m_barByAddress;
    BarDirectory m_bars;
    /// A later snapshot takes the place of an earlier one with its id.
    std::unordered_map<qint64, KRSColumnStraightBarMemory *> m_memById;
    /// Each column's snapshots in the order they were taken; the lists own them.
    std::unordered_map<qint64, std::vector<std::unique_ptr<KRSColumnStraightBarMemory>>>
        m_memByOwner;
    /// The columns to redraw when the edit ends.
    QSet<qint64> m_dirtyOwnerIds;
    ProjectEndWatch m_endWatch{*this, m_service};
};
