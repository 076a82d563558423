#pragma once

#include "host/model/HDWObserver.h"
#include "straightbar/ModelExport.h"

class IHDWService;

/// Has the numbered objects of a view redrawn as soon as the view changes, so that their marks
/// follow. It attaches itself to the service's document, and has to end before that does.
class KRSMODEL_EXPORT KRSColumnStraightBarVisibleListener : public HDWObserver
{
public:
    explicit KRSColumnStraightBarVisibleListener(IHDWService *service);
    /// Copying takes over the service, and neither attaches nor detaches.
    KRSColumnStraightBarVisibleListener(const KRSColumnStraightBarVisibleListener &other);
    KRSColumnStraightBarVisibleListener &
    operator=(const KRSColumnStraightBarVisibleListener &other);
    ~KRSColumnStraightBarVisibleListener() override;

    void onNotify(int code, void *sender, void *data) override;

private:
    IHDWService *m_service;
    HDWObserverList *m_attachedTo = nullptr;
};
