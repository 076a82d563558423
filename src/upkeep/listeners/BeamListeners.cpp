/*
 * Four listeners note the ids of beams while an edit runs and act on them later, in process, which
 * gets nothing but an id. The delete listener removes reference lines, two recheck listeners clear
 * the flags of a finished check through their common base, and the last one has the viewer redraw.
 * What depends on the notification itself, such as the property's name or the type of a beam about
 * to go, is therefore tested in onNotify.
 */
#include "upkeep/listeners/BeamListeners.h"

#include "host/calc/Reinforcement.h"
#include "host/model/IHDWEObject.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "host/view/IHDWMainForm.h"
#include "straightbar/common/Notifications.h"
#include "straightbar/common/Notifications_p.h"

#include <utility>

// Deleting

KRSDeleteBeamEDOListener::KRSDeleteBeamEDOListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::WorksOffIds)
{}

KRSDeleteBeamEDOListener::KRSDeleteBeamEDOListener(KRSDeleteBeamEDOListener &&other) noexcept
    : KRSDeferredListener(other.service(), KRSCalculationPass::WorksOffIds)
{
    // Swapping hands the ids over without copying a node, so nothing is allocated that could throw
    // out of this noexcept constructor.
    pendingIds().swap(other.pendingIds());
}

KRSDeleteBeamEDOListener &
KRSDeleteBeamEDOListener::operator=(KRSDeleteBeamEDOListener &&other) noexcept
{
    if (this != &other) {
        // Emptied first, so that taking the service copies no ids.
        std::set<qint64> own = std::exchange(pendingIds(), {});
        std::set<qint64> theirs = std::exchange(other.pendingIds(), {});
        KRSDeferredListener::operator=(other);
        // With ids 1 and 2 here and 3 in the other, this listener ends up with 3 and the other
        // with 1 and 2.
        pendingIds() = std::move(theirs);
        other.pendingIds() = std::move(own);
    }
    return *this;
}

void KRSDeleteBeamEDOListener::onNotify(int code, IHDWElementDrawObj *object, void *data, bool)
{
    // The type has to be tested now, because process works with the id of a beam that may no
    // longer exist.
    if (object && isBeforeEdoDelete(code, data) && object->elementType() == ElementType::Beam)
        pendingIds().insert(object->id());
}

void KRSDeleteBeamEDOListener::process(qint64 id)
{
    KRSBarArrangeReflineOperator::deleteReferenceLinesByOwnerId(service(), id);
}

// Checking again

KRSBeamRecheckListener::KRSBeamRecheckListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::KeepsIds)
{}

bool KRSBeamRecheckListener::isSkip(const IHDWEObject *object)
{
    return !object || !isBeamElementType(object);
}

void KRSBeamRecheckListener::process(qint64 id)
{
    // The beam is looked up afresh, since it may have been deleted after its id was noted.
    if (const IHDWElementDrawObj *beam = findDrawObj(id)) {
        beam->properties()->setBool(PropertyKey::Checked, false, true);
        beam->properties()->setBool(PropertyKey::BeamCalcResultChecked, false, true);
    }
}

KRSBeamNameListener::KRSBeamNameListener(IHDWService *service) : KRSBeamRecheckListener(service) {}

void KRSBeamNameListener::onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag)
{
    // isSkip has to come before the look at the state, as it is the test that rules out a null
    // object.
    if (flag || isSkip(object) || code != HDWNotifyCode::Changed
        || object->state()->isNotifyMuted()) {
        return;
    }
    if (drawObjPropertyName(data) == PropertyKey::ElementId)
        pendingIds().insert(object->id());
}

KRSBeamSpanCountListener::KRSBeamSpanCountListener(IHDWService *service)
    : KRSBeamRecheckListener(service)
{}

void KRSBeamSpanCountListener::onNotify(int code, IHDWProperties *properties, void *item, bool flag)
{
    const IHDWElementDrawObj *owner = changedDrawObj(code, properties);
    // isSkip also covers a null owner, which changedDrawObj may return, so owner->id() below is
    // reached with a beam.
    if (!flag && !isSkip(owner) && propertyItemName(item) == PropertyKey::SpanCount)
        pendingIds().insert(owner->id());
}

// Redrawing

KRSBeamNumberListener::KRSBeamNumberListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::KeepsIds)
{}

void KRSBeamNumberListener::onNotify(int code, IHDWProperties *properties, void *item, bool)
{
    const IHDWElementDrawObj *owner = changedDrawObj(code, properties);
    if (isBeamElementType(owner) && propertyItemName(item) == PropertyKey::CodeNumber)
        pendingIds().insert(owner->id());
}

void KRSBeamNumberListener::process(qint64 id)
{
    IHDWElementDrawObj *beam = findDrawObj(id);
    // Without a viewer there is nothing to redraw, and a beam that was renumbered and then deleted
    // in one edit is no longer found.
    if (HDWModelViewer *viewer = mainModelViewer(); viewer && beam)
        viewer->refreshDisplayNodeData(beam);
}
