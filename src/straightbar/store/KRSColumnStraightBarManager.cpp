/*
 * Forwards calls to the part that holds the state of the bound project, and answers null, empty or
 * 0 when there is none. Binding replaces that part as a whole, so bars, snapshots and selection go
 * together. Copies of the store share the part, which ends with its last holder. The stream
 * functions are static and need no binding.
 */
#include "straightbar/store/KRSColumnStraightBarManager.h"

#include "host/calc/KRSBendAdjustSettings.h"
#include "straightbar/store/BarGeometry_p.h"
#include "straightbar/store/CurveListStream_p.h"
#include "straightbar/store/KRSColumnStraightBarManager_p.h"

using Bar = IKRSColumnStraightBar;

KRSColumnStraightBarManager *KRSColumnStraightBarManager::instance()
{
    static KRSColumnStraightBarManager store;
    return &store;
}

KRSColumnStraightBarManager::~KRSColumnStraightBarManager()
{
    // reset() empties d before the part is destroyed, so forgetSelected() finds no part and
    // returns.
    d.reset(); // ending snapshots call back, and have to find a store that is unbound but whole
}

void KRSColumnStraightBarManager::resetService(IHDWService *service)
{
    // The selection belongs to the part about to be replaced, so it is cleared while its bars and
    // columns still exist.
    if (IKRSColumnStraightBarSelSet *selection = selSet()) {
        selection->beginUpdate();
        selection->clearSelection();
        selection->endUpdate();
    }
    // The new part is complete before the old one is released. Without a service, or without the
    // bar table, bind() gives null and the store is unbound.
    d = KRSColumnStraightBarManagerPrivate::bind(service);
}

void KRSColumnStraightBarManager::letGoOf(const KRSColumnStraightBarManagerPrivate *part)
{
    // A part that has been replaced may live on in a copy of the store. The comparison keeps the
    // closing of its project from unbinding the current one.
    if (d && d.get() == part)
        resetService(nullptr);
}

Bar *KRSColumnStraightBarManager::createStraightBar(qint64 ownerId)
{
    return d ? d->createBar(ownerId) : nullptr;
}

void KRSColumnStraightBarManager::eraseByOwnerId(qint64 ownerId)
{
    if (d)
        d->eraseBars(ownerId);
}

Bar *KRSColumnStraightBarManager::find(qint64 id) const
{
    return d ? d->bars().find(id) : nullptr;
}

QVector<Bar *> KRSColumnStraightBarManager::findByOwnerId(qint64 ownerId) const
{
    return d ? d->bars().ownedBy(ownerId) : QVector<Bar *>();
}

int KRSColumnStraightBarManager::straightBarCountByOwnerId(qint64 ownerId) const
{
    // Builds the whole list to count it, so a loop does better to call findByOwnerId() once.
    return findByOwnerId(ownerId).size();
}

Bar *KRSColumnStraightBarManager::straightBarItemByOwnerId(qint64 ownerId, int index) const
{
    // value() gives null for an index outside the list, negative ones included.
    return findByOwnerId(ownerId).value(index);
}

void KRSColumnStraightBarManager::creatMemoryBarByID(qint64 ownerId)
{
    if (d)
        d->takeSnapshots(ownerId);
}

Bar *KRSColumnStraightBarManager::findMemory(qint64 id) const
{
    return d ? d->findSnapshot(id) : nullptr;
}

QVector<Bar *> KRSColumnStraightBarManager::findMemoryBarByOwnerId(qint64 ownerId) const
{
    return d ? d->snapshotsOf(ownerId) : QVector<Bar *>();
}

void KRSColumnStraightBarManager::clearMemoryBars()
{
    if (d)
        d->clearSnapshots();
}

IKRSColumnStraightBarSelSet *KRSColumnStraightBarManager::selSet() const
{
    return d ? &d->selection() : nullptr;
}

double KRSColumnStraightBarManager::bendAdjsutFactor(double degrees, double diameter,
                                                     TNXBBarLevel level) const
{
    if (!d)
        return 0;
    const KRSBendAdjustSettings *bends = d->project().bendAdjustSettings();
    const KRSGeneralCalcSettingManager *general = d->project().generalCalcSettings();
    // The project's switch is asked before a setting is looked up, so with it off the level and
    // the diameter do not matter.
    if (!bends || !general || !general->needCalcBendAdjust())
        return 0;
    const KRSBendAdjustSetting *setting =
        bends->getSettingObj(bends->bendAdjustType(false, level, diameter));
    // A level and diameter for which no setting is found count as no adjustment.
    return setting ? setting->getBendAdjust(degrees) : 0;
}

znt::CRefPtr<znt::CStream>
KRSColumnStraightBarManager::saveToStream(const std::vector<znt::CCurve3d *> &curves)
{
    return CurveListStream::encode(curves);
}

znt::CRefPtr<znt::CStream> KRSColumnStraightBarManager::saveToStream(const znt::Curve3dList &curves)
{
    return saveToStream(borrowed(curves));
}

znt::Curve3dList
KRSColumnStraightBarManager::loadFromStream(const znt::CRefPtr<znt::CStream> &stream)
{
    return CurveListStream::decode(stream.get());
}

void KRSColumnStraightBarManager::forgetSelected(Bar *bar)
{
    // Reached from snapshots as they end, possibly while the store is being unbound, hence the
    // test.
    if (d)
        d->selection().forget(bar);
}
