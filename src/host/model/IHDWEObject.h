#pragma once

#include "host/HostExport.h"
#include "host/model/ElementTypes.h"

#include <QList>
#include <QString>

class IHDWDrawObjTable;
class IHDWElementDrawObj;
class IHDWModel;
class IHDWProperties;
class IHDWShape;

/// The id of nothing: no owner, no bar above, no bar below.
inline constexpr qint64 NoId = -1;

inline constexpr double MillimetresPerMetre = 1000;

class KRSHOST_EXPORT IHDWFloor
{
public:
    virtual ~IHDWFloor() = default;

    virtual qint64 id() const = 0;
    /// In metres, unlike everything else in the model.
    virtual double baseElevation() const = 0;
    virtual double height() const = 0;
    /// Null when there is none.
    virtual IHDWFloor *upperFloor() const = 0;
    virtual IHDWFloor *lowerFloor() const = 0;
};

class KRSHOST_EXPORT IHDWObjectState
{
public:
    virtual ~IHDWObjectState() = default;

    /// Notifications about a muted object are still sent; listeners are asked to ignore them.
    virtual bool isNotifyMuted() const = 0;
    virtual bool isLocked() const = 0;
    virtual bool isSelected() const = 0;
    virtual bool isHighlighted() const = 0;
    /// False when the object is to be drawn with a warning tint.
    virtual bool colorFlag() const = 0;
};

class KRSHOST_EXPORT IHDWEObject
{
public:
    enum Kind { ElementKind = 0, DrawObjKind = 1 };

    virtual ~IHDWEObject() = default;

    virtual qint64 id() const = 0;
    virtual Kind kind() const = 0;
    virtual qint64 elementType() const = 0;
    virtual IHDWModel *model() const = 0;
    virtual IHDWProperties *properties() const = 0;
    virtual const IHDWObjectState *state() const = 0;
};

/// A kind of member, such as the column KZ1 with its section, that may be drawn many times.
class KRSHOST_EXPORT IHDWElement : public IHDWEObject
{
public:
    static constexpr qint64 AllFloors = 0;

    virtual QString name() const = 0;
    /// In ascending id.
    virtual void drawObjs(QList<IHDWElementDrawObj *> &objects, qint64 floorId) const = 0;
};

/// One member of the building, or one part of a member that has several.
class KRSHOST_EXPORT IHDWElementDrawObj : public IHDWEObject
{
public:
    virtual IHDWElement *element() const = 0;
    virtual qint64 ownerElementId() const = 0;
    virtual IHDWFloor *floor() const = 0;
    /// May be null. Valid until the object is next moved or reshaped.
    virtual const IHDWShape *shape() const = 0;
    virtual IHDWDrawObjTable *drawObjTable() const = 0;
    /// The object that stands for this one in reports; null when it stands for itself.
    virtual IHDWElementDrawObj *reportObject() const = 0;

    /// The parts of the member that this object belongs to; a plain member is its own only part.
    virtual IHDWElementDrawObj *firstPart() const = 0;
    virtual IHDWElementDrawObj *nextPart() const = 0;
    /// The object whose looks this one takes where it has none of its own; may be null.
    virtual IHDWElementDrawObj *relatedDrawObj() const = 0;
};

/// Null unless the object is a drawing object.
inline IHDWElementDrawObj *asDrawObj(IHDWEObject *object)
{
    const bool isDrawObj = object && object->kind() == IHDWEObject::DrawObjKind;
    return isDrawObj ? static_cast<IHDWElementDrawObj *>(object) : nullptr;
}

/// Both are false for null.
KRSHOST_EXPORT bool isColumnElementType(const IHDWEObject *object);
KRSHOST_EXPORT bool isBeamElementType(const IHDWEObject *object);
/// Whether the object is a composite component of that type, or a piece of one, such as the beam
/// within a precast stair. False for null.
KRSHOST_EXPORT bool isCompositeComponent(const IHDWElementDrawObj *object, qint64 compositeType);
