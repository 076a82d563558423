#pragma once

#include "host/HostExport.h"

/// Hears at once of events that are no edits.
class KRSHOST_EXPORT HDWObserver
{
public:
    /// After either, IHDWService::drawObjSet() holds the objects that may look different now.
    enum : int { CurrentFloorChanged = 15, ViewChanged = 16 };
    /// The project is about to end, and all of it is still there: whoever holds on to it lets go.
    enum : int { DocumentClosing = 17 };

    virtual ~HDWObserver() = default;

    virtual void onNotify(int code, void *sender, void *data) = 0;
};

class KRSHOST_EXPORT HDWObserverList
{
public:
    virtual ~HDWObserverList() = default;

    /// The observer is borrowed.
    virtual void attach(HDWObserver *observer) = 0;
    virtual void detach(HDWObserver *observer) = 0;
};
