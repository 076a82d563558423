#pragma once

#include "host/model/IHDWListener.h"
#include "straightbar/ModelExport.h"

#include <set>

class IHDWService;

/// Base of the listeners that collect ids during an edit and work on them, in ascending order, when
/// it ends or a calculation starts. Without a service the ids are merely dropped.
class KRSMODEL_EXPORT KRSDeferredListener : public IHDWRelaDataListener
{
public:
    void onEndEdit() override { doCalculate(); }
    void onCalculate(bool) override { doCalculate(); }

protected:
    explicit KRSDeferredListener(IHDWService *service) : m_service(service) {}

    virtual void process(qint64 id) = 0;

    IHDWService *service() const { return m_service; }
    std::set<qint64> &pendingIds() { return m_pendingIds; }
    /// Null for an object that has gone since its id was collected, and without a service.
    IHDWElementDrawObj *findDrawObj(qint64 id) const;

private:
    void doCalculate();

    IHDWService *m_service;
    std::set<qint64> m_pendingIds;
};

/// The same for the listeners that leave their ids alone in a calculation pass.
class KRSMODEL_EXPORT KRSEndOfEditListener : public KRSDeferredListener
{
public:
    void onCalculate(bool) override {}

protected:
    using KRSDeferredListener::KRSDeferredListener;
};
