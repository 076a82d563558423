#pragma once

#include "host/database/CDBTable.h"
#include "straightbar/listeners/KRSDeferredListener.h"

#include <string_view>

class IHDWEObject;
class PVLSBESectionBarEO;

// The listeners that keep straight bars in step with their columns. The host registers them. They
// all sit out undo and redo, which bring the bars' records back by themselves.

class KRSMODEL_EXPORT KRSColumnListenerBase : public KRSDeferredListener
{
protected:
    explicit KRSColumnListenerBase(IHDWService *service)
        : KRSDeferredListener(service, KRSCalculationPass::WorksOffIds)
    {}

    /// True for null and for anything but a column.
    static bool isSkip(const IHDWEObject *object);

    /// Collects a column that is not muted when one of these properties of it has changed.
    void collectIfChanged(std::initializer_list<std::wstring_view> names, int code,
                          const IHDWElementDrawObj *object, const void *data, bool flag);
};

/// Gives a new column its bars, and takes them away when it is deleted.
class KRSMODEL_EXPORT KRSColumnBuildStraightBarListener : public KRSColumnListenerBase
{
public:
    explicit KRSColumnBuildStraightBarListener(IHDWService *service);

    using KRSColumnListenerBase::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;

private:
    void process(qint64 id) override;
    static void buildColumnStraight(const IHDWElementDrawObj *column);
};

/// Unlinks the bars of a column that has become one of another element.
class KRSMODEL_EXPORT KRSColumnClearStraightBarMarkListener : public KRSColumnListenerBase
{
public:
    explicit KRSColumnClearStraightBarMarkListener(IHDWService *service);

    using KRSColumnListenerBase::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;

private:
    void process(qint64 id) override { clearColumnBarLinks(id); }
    static void clearColumnBarLinks(qint64 columnId);
};

/// Places and numbers the bars anew when a column is placed anew or asks for the other pile.
class KRSMODEL_EXPORT KRSColumnRebuildStraightBarPileStateListener : public KRSColumnListenerBase
{
public:
    explicit KRSColumnRebuildStraightBarPileStateListener(IHDWService *service);

    using KRSColumnListenerBase::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;

private:
    void process(qint64 id) override { rebuildColumnPileState(id); }
    void rebuildColumnPileState(qint64 columnId) const;
};

/// Updates, erases and creates bars to match the section: at once when the section is edited, and
/// at the end of the edit when a column's outline has changed.
///
/// It observes the sections from its construction on; a copy does not.
class KRSMODEL_EXPORT KRSSyncColumnSectionToStraightBarListener : public KRSColumnListenerBase,
                                                                  public znt::CUpdateRecordObserver
{
public:
    explicit KRSSyncColumnSectionToStraightBarListener(IHDWService *service);
    KRSSyncColumnSectionToStraightBarListener(const KRSSyncColumnSectionToStraightBarListener &) =
        default;
    KRSSyncColumnSectionToStraightBarListener &
    operator=(const KRSSyncColumnSectionToStraightBarListener &) = default;
    ~KRSSyncColumnSectionToStraightBarListener() override;

    using KRSColumnListenerBase::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;
    void AfterUpdateRecord(znt::CDBTable *table, znt::CDBField *field,
                           znt::CDBRecord *record) override;

private:
    void process(qint64 id) override { syncDrawObj(id); }
    znt::CDBField *barModelField() const;
    void sync(qint64 elementId) const;
    void syncDrawObj(qint64 columnId) const;
    static void syncColumn(const PVLSBESectionBarEO *section, const IHDWElementDrawObj *column);
};
