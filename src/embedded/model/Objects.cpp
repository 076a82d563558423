/*
 * Sorts host objects by element type and gives elements and drawing objects the parts that need
 * the full Model. The constructor of DrawObj and later shape changes share swapShape, so a shape
 * and its cached host view are set together.
 */
#include "embedded/model/Objects.h"

#include "embedded/model/Model.h"
#include "host/model/PropertyKeys.h"

bool isColumnElementType(const IHDWEObject *object)
{
    const qint64 type = object ? object->elementType() : NoId;
    return type == ElementType::Column || type == ElementType::TieColumn;
}

bool isBeamElementType(const IHDWEObject *object)
{
    const qint64 type = object ? object->elementType() : NoId;
    return type == ElementType::Beam || type == ElementType::FoundationBeam;
}

bool isCompositeComponent(const IHDWElementDrawObj *object, qint64 compositeType)
{
    // The element's properties are read only when the object's own type does not match. Null gives
    // false.
    return object
           && (object->elementType() == compositeType
               || object->element()->properties()->getInt(PropertyKey::CompositeType)
                      == compositeType);
}

namespace embedded {

Element::Element(Model &model, qint64 id, qint64 type, QString name)
    : m_model(model), m_id(id), m_type(type), m_name(std::move(name)), m_properties(model, *this)
{}

IHDWModel *Element::model() const
{
    return &m_model;
}

void Element::drawObjs(QList<IHDWElementDrawObj *> &objects, qint64 floorId) const
{
    // Whatever the caller's list held is dropped. The map then yields the objects in ascending key
    // order.
    objects.clear();
    for (const auto &[id, object] : m_drawObjs) {
        if (floorId == AllFloors || object->floor()->id() == floorId)
            objects.append(object);
    }
}

DrawObj::DrawObj(Model &model, qint64 id, Element &element, Floor &floor, ShapePtr shape)
    : m_id(id), m_type(element.elementType()), m_model(model), m_element(&element), m_floor(floor),
      m_properties(model, *this)
{
    swapShape(shape);
}

IHDWModel *DrawObj::model() const
{
    return &m_model;
}

IHDWDrawObjTable *DrawObj::drawObjTable() const
{
    return m_model.drawObjTable();
}

// Hands the former shape back in the argument, so a second call with the same variable restores
// it. The cached pointer has to follow, or shape() would still lead into the former shape.
void DrawObj::swapShape(ShapePtr &shape)
{
    m_shape.swap(shape);
    m_hostShape = m_shape ? &m_shape->hostShape() : nullptr;
}

} // namespace embedded
