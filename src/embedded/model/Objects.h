/*
 * Holds the state of floors, elements and drawing objects and shows it through the host's
 * read-only interfaces. The private fields have no public setters; Model changes them as a friend.
 * Elements and drawing objects point at each other without owning, and the parts of a member form
 * a chain that starts at its first part and ends with null.
 */
#pragma once

#include "embedded/calc/CalcResults.h"
#include "embedded/model/Properties.h"
#include "embedded/model/Shape.h"
#include "host/model/IHDWEObject.h"

// The objects of the model. Model makes and changes them, so that every change can be undone.

namespace embedded {

class KRSHOST_EXPORT Floor final : public IHDWFloor
{
public:
    Floor(qint64 id, double baseElevation, double height)
        : m_id(id), m_baseElevation(baseElevation), m_height(height)
    {}

    qint64 id() const override { return m_id; }
    double baseElevation() const override { return m_baseElevation; }
    double height() const override { return m_height; }
    Floor *upperFloor() const override { return m_upper; }
    Floor *lowerFloor() const override { return m_lower; }

    /// In millimetres.
    double bottom() const { return m_baseElevation * MillimetresPerMetre; }
    // Elevation and height are stored in metres, so a floor at 3.0 with a height of 3.0 reaches
    // from 3000 to 6000 here.
    double top() const { return bottom() + m_height * MillimetresPerMetre; }

private:
    friend class Model;

    qint64 m_id;
    double m_baseElevation;
    double m_height;
    // The neighbours are borrowed, and null where none is linked.
    Floor *m_upper = nullptr;
    Floor *m_lower = nullptr;
};

struct KRSHOST_EXPORT ObjectState final : IHDWObjectState
{
    bool isNotifyMuted() const override { return muted; }
    bool isLocked() const override { return locked; }
    bool isSelected() const override { return selected; }
    bool isHighlighted() const override { return highlighted; }
    // Derived from the lock, so the two can never disagree.
    bool colorFlag() const override { return !locked; }

    bool muted = false;
    bool locked = false;
    bool selected = false;
    bool highlighted = false;
};

class KRSHOST_EXPORT Element final : public IHDWElement
{
public:
    Element(Model &model, qint64 id, qint64 type, QString name);

    qint64 id() const override { return m_id; }
    Kind kind() const override { return ElementKind; }
    qint64 elementType() const override { return m_type; }
    IHDWModel *model() const override;
    Properties *properties() const override { return &m_properties; }
    const IHDWObjectState *state() const override { return &m_state; }
    QString name() const override { return m_name; }
    void drawObjs(QList<IHDWElementDrawObj *> &objects, qint64 floorId) const override;

private:
    friend class Model;

    Model &m_model;
    qint64 m_id;
    qint64 m_type;
    QString m_name;
    // Mutable because the const properties() of the interface hands out a set that can be written
    // to.
    mutable Properties m_properties;
    ObjectState m_state;
    // Borrowed and ordered by key; drawObjs() relies on that order for its result.
    std::map<qint64, DrawObj *> m_drawObjs;
};

class KRSHOST_EXPORT DrawObj final : public IHDWElementDrawObj
{
public:
    DrawObj(Model &model, qint64 id, Element &element, Floor &floor, ShapePtr shape);

    qint64 id() const override { return m_id; }
    Kind kind() const override { return DrawObjKind; }
    qint64 elementType() const override { return m_type; }
    IHDWModel *model() const override;
    Properties *properties() const override { return &m_properties; }
    const IHDWObjectState *state() const override { return &m_state; }
    Element *element() const override { return m_element; }
    qint64 ownerElementId() const override { return m_element->id(); }
    Floor *floor() const override { return &m_floor; }
    const IHDWShape *shape() const override { return m_hostShape; }
    IHDWDrawObjTable *drawObjTable() const override;
    DrawObj *reportObject() const override { return relatedDrawObj(); }
    DrawObj *firstPart() const override { return m_firstPart; }
    DrawObj *nextPart() const override { return m_nextPart; }
    // Null for the first part itself, while each later part gives the first one. A member of a
    // single part therefore has no related object.
    DrawObj *relatedDrawObj() const override { return m_firstPart == this ? nullptr : m_firstPart; }

    const ShapePtr &ownShape() const { return m_shape; }
    CalcResults &calcResults() { return m_calcResults; }

private:
    friend class Model;

    void swapShape(ShapePtr &shape);

    qint64 m_id;
    // Taken from the element at construction and not read from it again, which is why a new
    // element has to be of the same type.
    qint64 m_type;
    // The host's view of m_shape, null when there is no shape. It is valid only as long as m_shape
    // holds the same object, so both change in swapShape alone.
    const IHDWShape *m_hostShape = nullptr;
    ShapePtr m_shape;
    Model &m_model;
    Element *m_element;
    // A reference, so an object stays on one floor for life, whereas its element can be exchanged.
    Floor &m_floor;
    // Starts as the object itself, so that a walk from firstPart() along nextPart() also works for
    // a member of one part.
    DrawObj *m_firstPart = this;
    DrawObj *m_nextPart = nullptr;
    mutable Properties m_properties;
    ObjectState m_state;
    CalcResults m_calcResults;
};

} // namespace embedded
