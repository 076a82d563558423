/*
 * Two listeners gather the ids of renumbered objects during an edit and pass the change on at its
 * end. The first has the project refresh the object itself, leaving out those added in the same
 * edit. The second looks up the bars related to a slab and makes them take its number again, by
 * writing and then resetting the property that ties them to it. Each keeps a set of its own beside
 * pendingIds, which is needed until its onEndEdit has done its work.
 */
#include "upkeep/numbering/NumberListeners.h"

#include "host/calc/IKRSProject.h"
#include "host/calc/Reinforcement.h"
#include "host/model/IHDWEObject.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/Notifications_p.h"
#include "straightbar/listeners/IdSetClearGuard_p.h"

#include <QRegExp>

using namespace PropertyKey;

namespace {

QSet<IHDWElementDrawObj *> barsAt(int position, const IHDWElementDrawObj *slab,
                                  IHDWService *service)
{
    std::vector<IHDWElementDrawObj *> related;
    // A null slab leaves the list empty, so callers may pass on the result of findDrawObj without
    // testing it.
    if (slab)
        NXBReinfInfoOperator(service).getRelatedReinfEdos(slab, related, true);

    QSet<IHDWElementDrawObj *> bars;
    for (IHDWElementDrawObj *bar : related) {
        if (bar->properties()->getInt(Position) == position)
            bars.insert(bar);
    }
    return bars;
}

void refreshOwnerSlab(const QSet<IHDWElementDrawObj *> &bars)
{
    for (const IHDWElementDrawObj *bar : bars) {
        IHDWProperties &properties = *bar->properties();
        // A bar without the property is left alone; the write below would otherwise give it one.
        if (!properties.isPresent(ReinforcementBarOwnerSlab))
            continue;
        // A host may skip the reset of a value that nobody has overwritten.
        properties.setString(ReinforcementBarOwnerSlab, QStringLiteral("scratch"), true);
        properties.reset(ReinforcementBarOwnerSlab);
    }
}

// Splits at the first run of digits: LB12a3 gives LB before and a3 after it, and the later 3 does
// not count. A number without digits writes nothing, so the parts stored earlier stay.
void splitNumber(IHDWProperties &properties)
{
    const QString number = properties.getString(CodeNumber);
    QRegExp digits(QStringLiteral("([0-9]+)"));
    const int start = digits.indexIn(number);
    if (start < 0)
        return;
    properties.setString(CodeNumberPre, number.left(start), true);
    properties.setString(CodeNumberAfter, number.mid(start + digits.matchedLength()), true);
}

} // namespace

// Drawing objects

KRSEdoNumberListener::KRSEdoNumberListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::KeepsIds)
{}

void KRSEdoNumberListener::onNotify(int code, IHDWProperties *properties, void *item, bool flag)
{
    // A set flag is turned into a null owner, so one test below covers both cases.
    const IHDWElementDrawObj *owner = flag ? nullptr : changedDrawObj(code, properties);
    if (owner
        && isOneOf(propertyItemName(item), {CodeNumber, SlabTemperatureBarNumber,
                                            SlabDistributedBarNumber, ReinforcementBarOwnerSlab})) {
        pendingIds().insert(owner->id());
    }
}

void KRSEdoNumberListener::onNotify(int code, IHDWElementDrawObj *object, void *, bool flag)
{
    if (!flag && object && code == HDWNotifyCode::Added)
        m_addedIds.insert(object->id());
}

void KRSEdoNumberListener::onEndEdit()
{
    // process reads m_addedIds during the base call, so the set may not be emptied before that
    // call returns.
    const IdSetClearGuard guard(m_addedIds);
    KRSDeferredListener::onEndEdit();
}

void KRSEdoNumberListener::process(qint64 id)
{
    IKRSProject *project = GetKRSProjectExtra(service());
    // The object must still exist, as it may have been renumbered and then deleted in one edit.
    if (project && m_addedIds.count(id) == 0 && findDrawObj(id))
        project->refreshData(id, true);
}

// Slabs

KRSSlabNumberListener::KRSSlabNumberListener(IHDWService *service)
    : KRSDeferredListener(service, KRSCalculationPass::KeepsIds)
{}

void KRSSlabNumberListener::onNotify(int code, IHDWProperties *properties, void *item, bool)
{
    const IHDWElementDrawObj *slab = changedDrawObj(code, properties);
    if (!slab || slab->elementType() != ElementType::Slab)
        return;
    const std::wstring name = propertyItemName(item);
    // The two numbers take separate routes, because they concern different bars: the slab's own
    // goes through pendingIds and process to the bottom bars, the other waits in its own set for
    // onEndEdit. A slab that changed both is handled on both routes.
    if (isOneOf(name, {CodeNumber, CodeNumberContent}))
        pendingIds().insert(slab->id());
    else if (isOneOf(name, {SlabTemperatureBarNumber, SlabTemperatureBarNumberContent}))
        m_newTemperatureNumberIds.insert(slab->id());
}

void KRSSlabNumberListener::onEndEdit()
{
    const IdSetClearGuard guard(m_newTemperatureNumberIds);
    KRSDeferredListener::onEndEdit();
    // The ids are taken out first, because the writes to the bars can end an edit and so lead back
    // into this method. The inner call then finds the set empty, and the loop here keeps its own
    // ids.
    for (const qint64 id : std::exchange(m_newTemperatureNumberIds, {}))
        refreshOwnerSlab(collectTemperatureBars(findDrawObj(id)));
}

QSet<IHDWElementDrawObj *>
KRSSlabNumberListener::collectBottomBars(const IHDWElementDrawObj *slab) const
{
    return barsAt(SlabBarPosition::Bottom, slab, service());
}

QSet<IHDWElementDrawObj *>
KRSSlabNumberListener::collectTemperatureBars(const IHDWElementDrawObj *slab) const
{
    return barsAt(SlabBarPosition::Temperature, slab, service());
}

void KRSSlabNumberListener::updateSlabProperties()
{
    // A copy: outside an edit each write ends one, which empties the set.
    for (const qint64 id : std::set<qint64>(pendingIds())) {
        // A slab that was renumbered and has since been deleted is passed over.
        if (const IHDWElementDrawObj *slab = findDrawObj(id))
            splitNumber(*slab->properties());
    }
}

void KRSSlabNumberListener::process(qint64 id)
{
    refreshOwnerSlab(collectBottomBars(findDrawObj(id)));
}
