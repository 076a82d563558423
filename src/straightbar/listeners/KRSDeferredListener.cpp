#include "straightbar/listeners/KRSDeferredListener.h"

#include "host/model/IHDWModel.h"
#include "host/model/IHDWService.h"
#include "straightbar/listeners/IdSetClearGuard_p.h"

#include <utility>

KRSDeferredListener::KRSDeferredListener(IHDWService *service, KRSCalculationPass calculationPass)
    : m_service(service), m_calculationPass(calculationPass)
{}

void KRSDeferredListener::onEndEdit()
{
    doCalculate();
}

void KRSDeferredListener::onCalculate(bool)
{
    if (m_calculationPass == KRSCalculationPass::WorksOffIds)
        doCalculate();
}

IHDWElementDrawObj *KRSDeferredListener::findDrawObj(qint64 id) const
{
    return m_service ? m_service->model()->drawObjTable()->findDrawObj(id) : nullptr;
}

void KRSDeferredListener::doCalculate()
{
    const IdSetClearGuard guard(m_pendingIds);
    if (!m_service)
        return;
    // The work writes to the project, which may call this listener again. An id collected that way
    // joins the walk if its turn is still to come, as that of a new object always is.
    std::set<qint64> ids = std::exchange(m_pendingIds, {});
    for (const qint64 id : ids) {
        process(id);
        ids.merge(std::exchange(m_pendingIds, {}));
    }
}
