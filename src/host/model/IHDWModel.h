#pragma once

#include "host/geometry/Boxes.h"
#include "host/model/IHDWEObject.h"

#include <QSet>

class IHDWListenerRegistry;

class KRSHOST_EXPORT IHDWDrawObjTable
{
public:
    enum Face { BottomFace = 0, TopFace = 1 };

    virtual ~IHDWDrawObjTable() = default;

    virtual IHDWElementDrawObj *findDrawObj(qint64 id) const = 0;
    /// The drawing objects of the given types whose box meets the box grown by the tolerance, in
    /// ascending id. An inverted or non-finite box meets nothing.
    virtual void queryInBox(QList<IHDWEObject *> &found, const QSet<qint64> &elementTypes,
                            const znt::CBox3d &box, bool autoCalc, double tolerance) const = 0;
    /// The elevation of a face of the shape, continued beyond its outline, at a point in plan; NaN
    /// without a shape. The last three arguments only matter for faces that are not plane.
    virtual double elevationAt(const IHDWShape *shape, const znt::CVec2d &point, Face face, bool,
                               bool, int) const = 0;
};

class KRSHOST_EXPORT IHDWElementTable
{
public:
    virtual ~IHDWElementTable() = default;
    virtual IHDWElement *findElement(qint64 id) const = 0;
};

class KRSHOST_EXPORT IHDWModel
{
public:
    static constexpr bool g_bDefaultAutoCalc = true;

    virtual ~IHDWModel() = default;

    virtual IHDWDrawObjTable *drawObjTable() = 0;
    virtual IHDWElementTable *elementTable() = 0;
    virtual IHDWListenerRegistry *listenerRegistry() = 0;
};
