/*
 * Turns change notifications into ids of columns whose automatic values may be out of date, and
 * recalculates those columns one by one. The onNotify overloads only filter and collect into
 * pendingIds; the writing is left to process, which gets one id at a time. Both listeners share
 * collectAffected and differ in the elements and property names they react to.
 */
#include "upkeep/autovalues/AutoValueListeners.h"

#include "host/model/IHDWEObject.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/Notifications.h"
#include "straightbar/common/Notifications_p.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

namespace {

/// The columns around the object and, once it has its new shape, a column itself.
void collectAffected(std::set<qint64> &ids, int code, IHDWElementDrawObj &object)
{
    // Before a change or a deletion the search runs on the object's old shape, so it finds the
    // columns that are about to lose it as a neighbour. The object's own id is left out at that
    // point.
    const bool isBefore =
        code == HDWNotifyCode::BeforeChange || code == HDWNotifyCode::BeforeDelete;
    if (!isBefore && isColumnElementType(&object))
        ids.insert(object.id());
    // The search is the same for both values.
    KRSColumnAutoCalcFoundationThickness::GetNeedUpdateColumnID(ids, &object);
}

} // namespace

// Beam height

KRSColumnUpdateBeamHeightListener::KRSColumnUpdateBeamHeightListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::WorksOffIds)
{}

void KRSColumnUpdateBeamHeightListener::onNotify(int code, IHDWProperties *properties, void *item,
                                                 bool flag)
{
    IHDWElementDrawObj *owner = properties ? asDrawObj(properties->owner()) : nullptr;
    // isSkip is true for null, so it has to come before the call to state().
    if (flag || isSkip(owner) || owner->state()->isNotifyMuted())
        return;
    if (isPropertyChange(code) && isValidPropName(propertyItemName(item), false))
        collectAffected(pendingIds(), code, *owner);
}

void KRSColumnUpdateBeamHeightListener::onNotify(int code, IHDWElementDrawObj *object, void *data,
                                                 bool flag)
{
    if (flag || isSkip(object) || object->state()->isNotifyMuted())
        return;
    // Additions, deletions and changes of placement arrive here, while elevations and section
    // sizes are handled by the overload for properties. For a placement only the Changed code
    // counts, when the object is already at its new place.
    if (isBeforeEdoDelete(code, data) || isRealAfterEdoAdd(code, data, false)
        || (code == HDWNotifyCode::Changed && isValidPropName(drawObjPropertyName(data), true))) {
        collectAffected(pendingIds(), code, *object);
    }
}

void KRSColumnUpdateBeamHeightListener::process(qint64 id)
{
    // The calculator accepts null and then writes nothing, so an id whose column can no longer be
    // found does no harm. A value typed by the user is left alone as well.
    KRSColumnAutoCalcBeamHeight(findDrawObj(id)).updateBeamHeight();
}

bool KRSColumnUpdateBeamHeightListener::isValidPropName(std::wstring_view name, bool isPlacement)
{
    using namespace PropertyKey;
    if (isPlacement)
        return isOneOf(name, {LocalCoordinate, Mirror, Angle, WorldPoly});
    return isOneOf(
        name, {TopElev, BottomElev, StartPtTopElev, EndPtTopElev, SectionWidth, SectionHeight});
}

bool KRSColumnUpdateBeamHeightListener::isSkip(const IHDWEObject *object)
{
    return !object || !(isColumnElementType(object) || isBeamElementType(object));
}

// Foundation thickness

KRSColumnUpdateFoundationThicknessListener::KRSColumnUpdateFoundationThicknessListener(
    IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::WorksOffIds), m_elementTypes{
                                                                         ElementType::Column,
                                                                         ElementType::TieColumn}
{
    // The list of supporting types is taken from the calculator, so that a type added there is
    // followed here too. Columns are added because their own changes count as well.
    QSet<qint64> foundationTypes;
    KRSColumnAutoCalcFoundationThickness::GetFoundationElementTypes(foundationTypes);
    m_elementTypes.insert(foundationTypes.cbegin(), foundationTypes.cend());
}

void KRSColumnUpdateFoundationThicknessListener::onNotify(int code, IHDWElementDrawObj *object,
                                                          void *data, bool flag)
{
    // Members of a composite component are passed over, whatever their type.
    if (flag || !object || !isValidType(object->elementType())
        || isCompositeComponent(object, ElementType::CompositeComponent)) {
        return;
    }
    // Unlike the beam listener, this one accepts each code that isPropertyChange lets through, so
    // a code from before the change makes it search around the old shape.
    if (isBeforeEdoDelete(code, data)
        || (isPropertyChange(code) && isValidPropName(drawObjPropertyName(data)))) {
        collectAffected(pendingIds(), code, *object);
    }
}

void KRSColumnUpdateFoundationThicknessListener::process(qint64 id)
{
    KRSColumnAutoCalcFoundationThickness(findDrawObj(id)).updateFoundationThickness();
}

bool KRSColumnUpdateFoundationThicknessListener::isValidPropName(std::wstring_view name)
{
    using namespace PropertyKey;
    return isOneOf(
        name, {LocalCoordinate, WorldPoly, OriginalBody, BoundingBox, DisplayData, EdgeInfoBody});
}

bool KRSColumnUpdateFoundationThicknessListener::isValidType(qint64 elementType) const
{
    return m_elementTypes.count(elementType) != 0;
}
