#pragma once

#include "host/HostExport.h"

class IHDWComment;
class IHDWElement;
class IHDWElementDrawObj;
class IHDWFloor;
class IHDWProperties;
class IHDWPropertySchema;
class IHDWRegion;
class IHDWWorkPlane;

/// What a notification reports. With a property change, `data` is the property's name (a wide
/// string) for a drawing object and an IHDWPropertyItem for a property set.
struct HDWNotifyCode
{
    enum : int { Added = 1, BeforeDelete = 2, BeforeChange = 3, Changed = 4, StateChanged = 5 };
};

/// With HDWNotifyCode::StateChanged, the value of the `data` pointer itself.
struct HDWStateChange
{
    enum : int { ReallyAdded = 0, Selected = 4, Unselected = 5, Lock = 8 };
};

/// Hears of every edit: onBeginEdit(), the notifications, then onEndEdit(), which comes again
/// while listeners keep making changes. The trailing flag is set during undo and redo.
class KRSHOST_EXPORT IHDWListener
{
public:
    virtual ~IHDWListener() = default;

    virtual void onNotify(int, IHDWPropertySchema *, void *, bool) {}
    virtual void onNotify(int, IHDWComment *, void *, bool) {}
    virtual void onNotify(int, IHDWWorkPlane *, void *, bool) {}
    virtual void onNotify(int, IHDWProperties *, void *, bool) {}
    virtual void onNotify(int, IHDWElementDrawObj *, void *, bool) {}
    virtual void onNotify(int, IHDWElement *, void *, bool) {}
    virtual void onNotify(int, IHDWFloor *, void *, bool) {}
    virtual void onNotify(int, IHDWRegion *, void *, bool) {}
    virtual void onBeginEdit() {}
    virtual void onEndEdit() {}
};

/// A listener that also takes part in the host's calculation pass.
class KRSHOST_EXPORT IHDWRelaDataListener : public IHDWListener
{
public:
    virtual void onBeginCalculate() {}
    virtual void onEndCalculate() {}
    virtual void onCalculate(bool) {}
};

class KRSHOST_EXPORT IHDWListenerRegistry
{
public:
    /// One bit for each onNotify() overload, in their order.
    static constexpr int AllNotifications = 255;

    virtual ~IHDWListenerRegistry() = default;

    /// The listener is borrowed. With `first` it is called before all those added without.
    virtual void addListener(IHDWListener *listener, int notifications, bool first) = 0;
    virtual void removeListener(IHDWListener *listener) = 0;
};
