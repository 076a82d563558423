#pragma once

#include "host/model/IHDWListener.h"
#include "straightbar/ModelExport.h"

#include <set>

class IHDWService;

/// What a listener that collects ids does with them when the host starts a calculation pass. Each
/// listener says so where it is made, since the two kinds look alike in everything else.
enum class KRSCalculationPass {
    /// Works them off then, as at the end of an edit.
    WorksOffIds,
    /// Keeps them for the end of the edit.
    KeepsIds,
};

/// Base of the listeners that collect ids during an edit and work on them, in ascending order, when
/// it ends, and for some also when a calculation starts. Without a service the ids are merely
/// dropped.
class KRSMODEL_EXPORT KRSDeferredListener : public IHDWRelaDataListener
{
public:
    void onEndEdit() override;
    void onCalculate(bool) override;

protected:
    KRSDeferredListener(IHDWService *service, KRSCalculationPass calculationPass);

    virtual void process(qint64 id) = 0;

    IHDWService *service() const { return m_service; }
    std::set<qint64> &pendingIds() { return m_pendingIds; }
    /// Null for an object that has gone since its id was collected, and without a service.
    IHDWElementDrawObj *findDrawObj(qint64 id) const;

private:
    void doCalculate();

    IHDWService *m_service;
    KRSCalculationPass m_calculationPass;
    std::set<qint64> m_pendingIds;
};
