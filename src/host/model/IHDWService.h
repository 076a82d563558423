#pragma once

#include "host/HostExport.h"

#include <QList>
#include <QSet>

class HDWObserverList;
class IHDWElementDrawObj;
class IHDWFloor;
class IHDWModel;

namespace znt {
class CDatabase;
}

class KRSHOST_EXPORT IHDWDocument
{
public:
    virtual ~IHDWDocument() = default;
    virtual znt::CDatabase *database() = 0;
    virtual HDWObserverList *observerList() = 0;
};

class KRSHOST_EXPORT IHDWEditContext
{
public:
    virtual ~IHDWEditContext() = default;
    /// The floor that the user works on; may be null.
    virtual IHDWFloor *currentFloor() const = 0;
    /// The objects that the user has selected.
    virtual QList<IHDWElementDrawObj *> drawObjList() = 0;
};

/// The way into an open project.
class KRSHOST_EXPORT IHDWService
{
public:
    virtual ~IHDWService() = default;

    virtual IHDWModel *model() = 0;
    virtual IHDWEditContext *editContext() = 0;
    virtual IHDWDocument *document() = 0;
    /// The objects that the main view shows.
    virtual void drawObjSet(QSet<IHDWElementDrawObj *> &objects) = 0;
};
