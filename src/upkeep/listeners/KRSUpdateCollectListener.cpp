/*
 * During an edit the notifications fill sets of ids, and at its end these become a list of
 * elements for the project to refresh. Ids of drawing objects go to pendingIds, and process turns
 * them into ids of their elements; changes that point to an element directly go straight to
 * m_elementIds. refreshElements has to run last, when both routes have delivered. Because the ids
 * are kept in sets, an element that was touched several times is refreshed once.
 */
#include "upkeep/listeners/KRSUpdateCollectListener.h"

#include "host/calc/IKRSProject.h"
#include "host/model/IHDWModel.h"
#include "host/model/IHDWProperties.h"
#include "host/model/IHDWService.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/Notifications_p.h"
#include "straightbar/listeners/IdSetClearGuard_p.h"

namespace {

bool isDrawn(const IHDWElement &element)
{
    QList<IHDWElementDrawObj *> objects;
    element.drawObjs(objects, IHDWElement::AllFloors);
    return !objects.isEmpty();
}

} // namespace

KRSUpdateCollectListener::KRSUpdateCollectListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::KeepsIds)
{}

void KRSUpdateCollectListener::onNotify(int code, IHDWProperties *properties, void *item, bool flag)
{
    IHDWEObject *owner = properties ? properties->owner() : nullptr;
    if (flag || !owner || !isPropertyChange(code))
        return;
    const std::wstring name = propertyItemName(item);
    // A drawing object is noted through collectChanged. Another owner is taken for an element and
    // its own id is stored; refreshElements drops an id that the element table does not find.
    if (const IHDWElementDrawObj *object = asDrawObj(owner)) {
        if (isNeedUpateEdo(name) && !object->state()->isNotifyMuted())
            collectChanged(code, *object, name);
    } else if (code == HDWNotifyCode::Changed && isNeedUpateEnt(name)) {
        m_elementIds.insert(owner->id());
    }
}

void KRSUpdateCollectListener::onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag)
{
    if (flag || !object)
        return;
    if (code == HDWNotifyCode::Added) {
        m_addedIds.insert(object->id());
    } else if (isPropertyChange(code) && !object->state()->isNotifyMuted()
               && drawObjPropertyName(data) == PropertyKey::ElementId) {
        // Before the change the object still names the element it leaves, afterwards the one it
        // joins. A move from element 5 to element 8 thus notes 5 in both sets and 8 in
        // m_elementIds.
        if (code == HDWNotifyCode::BeforeChange)
            m_leftElementIds.insert(object->ownerElementId());
        m_elementIds.insert(object->ownerElementId());
    }
}

void KRSUpdateCollectListener::onEndEdit()
{
    // The sets must stay filled to the end of this method, as process reads m_addedIds and
    // refreshElements reads m_leftElementIds. Hence the guards cover the whole scope.
    const IdSetClearGuard elements(m_elementIds);
    const IdSetClearGuard added(m_addedIds);
    const IdSetClearGuard left(m_leftElementIds);
    KRSDeferredListener::onEndEdit();
    refreshElements();
}

void KRSUpdateCollectListener::collectChanged(int code, const IHDWElementDrawObj &object,
                                              std::wstring_view name)
{
    // The object itself is noted once, after the change; the notification before it matters for
    // the tied members alone.
    if (code == HDWNotifyCode::Changed)
        pendingIds().insert(object.id());
    if (!isConstrainedAreaProp(name))
        return;
    // Before the change this is the member that loses the tie, after it the one that gains it.
    pendingIds().insert(object.properties()->getInt(name));
    if (const IHDWElementDrawObj *related = object.relatedDrawObj())
        pendingIds().insert(related->id());
}

void KRSUpdateCollectListener::process(qint64 id)
{
    // An object added in this edit counts as not found, so its own changes do not bring its
    // element into the list.
    if (const IHDWElementDrawObj *object = m_addedIds.count(id) ? nullptr : findDrawObj(id))
        m_elementIds.insert(object->ownerElementId());
}

void KRSUpdateCollectListener::refreshElements()
{
    IKRSProject *project = m_elementIds.empty() ? nullptr : GetKRSProjectExtra(service());
    if (!project)
        return;
    // The loop runs over a set taken out of the member, so a refresh that leads to further
    // notifications or to another end of an edit cannot alter it on the way.
    for (const qint64 id : std::exchange(m_elementIds, {})) {
        const IHDWElement *element = service()->model()->elementTable()->findElement(id);
        // An element that is drawn on no floor is passed over unless an object has just left it,
        // for then the project still has to learn of the loss.
        if (element && (m_leftElementIds.count(id) || isDrawn(*element)))
            project->refreshData(id, false);
    }
}

bool KRSUpdateCollectListener::isNeedUpateEdo(std::wstring_view name)
{
    using namespace PropertyKey;
    return isOneOf(name, {Type, Type1, InnerOuterFlag, Position}) || isConstrainedAreaProp(name);
}

bool KRSUpdateCollectListener::isConstrainedAreaProp(std::wstring_view name)
{
    return isOneOf(name, {PropertyKey::RelaColumn, PropertyKey::RelaWall});
}

bool KRSUpdateCollectListener::isNeedUpateEnt(std::wstring_view name)
{
    return isOneOf(name, {PropertyKey::Type, PropertyKey::Type1});
}
