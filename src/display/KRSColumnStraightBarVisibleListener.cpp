/*
 * Refreshes the display of numbered objects when the current floor or the view changes. The
 * listener attaches itself to the document's observer list on construction and detaches on
 * destruction; without a service it does neither and ignores notifications.
 */
#include "display/KRSColumnStraightBarVisibleListener.h"

#include "host/model/IHDWEObject.h"
#include "host/model/IHDWProperties.h"
#include "host/model/IHDWService.h"
#include "host/model/PropertyKeys.h"
#include "host/view/IHDWMainForm.h"

using Listener = KRSColumnStraightBarVisibleListener;

Listener::KRSColumnStraightBarVisibleListener(IHDWService *service)
    : m_service(service), m_attachedTo(service ? service->document()->observerList() : nullptr)
{
    if (m_attachedTo)
        m_attachedTo->attach(this);
}

// A copy takes over the service but does not attach itself to the list.
Listener::KRSColumnStraightBarVisibleListener(const Listener &other)
    : HDWObserver(other), m_service(other.m_service)
{}

Listener &Listener::operator=(const Listener &other)
{
    // The attachment stays as it was, so the destructor still detaches from the list that this
    // object joined.
    m_service = other.m_service;
    return *this;
}

KRSColumnStraightBarVisibleListener::~KRSColumnStraightBarVisibleListener()
{
    if (m_attachedTo)
        m_attachedTo->detach(this);
}

void Listener::onNotify(int code, void *, void *)
{
    if (!m_service || (code != CurrentFloorChanged && code != ViewChanged))
        return;
    QSet<IHDWElementDrawObj *> objects;
    m_service->drawObjSet(objects);
    for (IHDWElementDrawObj *object : qAsConst(objects)) {
        HDWModelViewer *viewer = mainModelViewer();
        // Objects without a number property are skipped, as is everything while there is no main
        // viewer.
        if (viewer && object->properties()->has(PropertyKey::CodeNumber))
            viewer->refreshDisplayNodeData(object);
    }
}
