#pragma once

#include "host/HostExport.h"

#include <QSet>

class IHDWElementDrawObj;
class IHDWFloor;

enum class HDWDisplayType : int { Plan = 0, Wireframe = 1, HiddenLine = 2, Shaded = 3, Print = 4 };

/// The things that the user can switch on and off in a view.
class KRSHOST_EXPORT IHDWDisplayItemSet
{
public:
    static constexpr qint64 AnyElementType = -1;
    static constexpr int WholeItem = 0;

    virtual ~IHDWDisplayItemSet() = default;

    virtual void enabledItemIds(QSet<qint64> &ids) const = 0;
    virtual bool isItemEnabled(qint64 id, qint64 elementType, int subItem) const = 0;
};

class KRSHOST_EXPORT IHDWViewState
{
public:
    virtual ~IHDWViewState() = default;

    virtual const IHDWDisplayItemSet *displayItems() const = 0;
    /// May be null.
    virtual const IHDWFloor *currentFloor() const = 0;
    /// 0 while the current floor is shown alone.
    virtual int multiFloorMode() const = 0;
    /// The current floor need not be among them.
    virtual void shownFloors(QSet<const IHDWFloor *> &floors) const = 0;
};

class KRSHOST_EXPORT IHDWDisplayContext
{
public:
    virtual ~IHDWDisplayContext() = default;
    virtual const IHDWViewState *viewState() const = 0;
};

class KRSHOST_EXPORT IHDWDisplaySettings
{
public:
    virtual ~IHDWDisplaySettings() = default;

    virtual int basePriority(qint64 elementType, bool isOverlay) const = 0;
    virtual int basePolyOffset(qint64 elementType) const = 0;
    /// How much of a colour shows, from 0 to 1.
    virtual double colorFraction(bool isOverlay, HDWDisplayType type) const = 0;
};

class KRSHOST_EXPORT HDWDisplayBuilderEx
{
public:
    virtual ~HDWDisplayBuilderEx() = default;

    /// An object's own colour under a tint. Equal colours give that colour.
    virtual int mixColor(IHDWElementDrawObj *object, int tint, int own) const = 0;
};

/// Gives the tags of scene nodes, in which ids of different kinds do not clash.
class KRSHOST_EXPORT HDWDrawObjHitConfig
{
public:
    enum Kind { StraightBar = 8 };

    static const HDWDrawObjHitConfig *instance();

    qint64 getTagID(qint64 id, Kind kind) const;
    qint64 getOrigID(qint64 tag, Kind kind) const;
};
