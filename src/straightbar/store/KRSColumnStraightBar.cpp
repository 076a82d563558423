/*
 * Presents one database record as a bar. Plain values go straight to and from the record, by field
 * indexes that the store supplies, while decoded curves, calculation parameters, details and
 * cutting lengths sit in a block of caches made on first use. Saving curves replaces the cached
 * list, drops the details and lengths worked out from the old one, and writes the record last. The
 * column and the current floor are looked up through the store, so a bar must not outlive it.
 */
#include "straightbar/store/KRSColumnStraightBar_p.h"

#include "straightbar/common/Floors_p.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/store/BarGeometry_p.h"
#include "straightbar/store/CalcDetails_p.h"
#include "straightbar/store/CurveListStream_p.h"
#include "straightbar/store/KRSColumnStraightBarManager_p.h"

namespace {

// The fallback for integer fields. It differs from 0, which is a real position number.
constexpr int NoValue = -1;
// Equal to NoValue, so a joint field that falls back reads as no joint.
constexpr int NoJoint = -1;

constexpr int HighPileBorder = 4;
constexpr int LowPileBorder = 1;
constexpr int BarGreen = 0x00FF00;

} // namespace

// The id is read through m_record and, for the field index, m_store. Both must be declared ahead
// of m_id, since members are initialised in the order of their declaration, not of this list.
KRSColumnStraightBar::KRSColumnStraightBar(const KRSColumnStraightBarManagerPrivate &store,
                                           const HDWDBRecordBase &record)
    : m_record(record), m_store(store), m_id(readId(F::ID))
{}

znt::CVec2d KRSColumnStraightBar::insertPt() const
{
    return m_record.getVector2d(indexOf(F::InsertPt), {0, 0});
}

void KRSColumnStraightBar::setInsertPt(const znt::CVec2d &point)
{
    m_record.setVector2d(indexOf(F::InsertPt), point);
}

KRSColumnStraightBarCalcParams *KRSColumnStraightBar::calcParams()
{
    std::unique_ptr<KRSColumnStraightBarCalcParams> &params = caches().calcParams;
    // A record without a stream leaves the new object at its defaults: no face, and 0 for the four
    // lengths.
    if (!params) {
        params = std::make_unique<KRSColumnStraightBarCalcParams>();
        params->LoadFromStream(m_record.getStream(indexOf(F::CalcSettings)));
    }
    return params.get();
}

void KRSColumnStraightBar::saveCalcParams()
{
    znt::CRefPtr<znt::CStream> stream;
    // Goes through calcParams(), so a save with nothing cached yet first loads what the record
    // holds instead of overwriting it with defaults.
    calcParams()->saveToStream(stream);
    m_record.setStream(indexOf(F::CalcSettings), stream);
}

void KRSColumnStraightBar::erase()
{
    // The store's delete observer drops this object while the record is being removed, so no
    // member may be used after this call.
    m_record.remove();
}

// These two call each other. Writing NoId first is what stops the recursion.

void KRSColumnStraightBar::clearUpConnect()
{
    // Looked up before the link is cleared, because the lookup needs the link. With A below B, A
    // clears its link and calls B, B clears its own and calls A again, and that inner call finds
    // nothing above. The steps after the call thus run twice for A, with the same values.
    IKRSColumnStraightBar *above = KRSColumnStraightBarCommon::upStraightBar(this);
    setUpStraightBarId(NoId);
    if (above)
        above->clearDownConnect();
    if (hasDowelBar())
        setJointType(NoJoint);
    // The mode describes the joint with the bar above, which is now gone.
    setDiamDiffMode(DiamDiffTakeUpper);
}

void KRSColumnStraightBar::clearDownConnect()
{
    IKRSColumnStraightBar *below = KRSColumnStraightBarCommon::downStraightBar(this);
    setDownStraightBarId(NoId);
    if (below)
        below->clearUpConnect();
    setJointType(NoJoint);
}

znt::CCoord3d KRSColumnStraightBar::coordinate() const
{
    return frameOf(ownerEdo(), IHDWModel::g_bDefaultAutoCalc);
}

IHDWElementDrawObj *KRSColumnStraightBar::ownerEdo() const
{
    return m_store.findColumn(ownerId());
}

int KRSColumnStraightBar::borderWidth() const
{
    return isHighPile() ? HighPileBorder : LowPileBorder;
}

int KRSColumnStraightBar::fillColor() const
{
    const IHDWElementDrawObj *column = ownerEdo();
    return colorByFloor(column ? column->floor() : nullptr, m_store.currentFloor(), BarGreen);
}

znt::CRefPtr<znt::CPolygon> KRSColumnStraightBar::worldPoly() const
{
    return BarSymbol::circle(*this);
}

znt::CRefPtr<znt::CCurve2d> KRSColumnStraightBar::upConnectWorldLine() const
{
    return BarSymbol::lineToBarAbove(*this);
}

znt::Curve2dList KRSColumnStraightBar::dowelBarWorldLines() const
{
    return BarSymbol::dowelArrow(*this);
}

znt::Curve2dList KRSColumnStraightBar::topBendWorldLines() const
{
    return BarSymbol::topBendCross(*this);
}

znt::Curve3dList &KRSColumnStraightBar::leftBendLine3d()
{
    return readCurves(F::LeftLines3D, caches().bottomBends);
}

znt::Curve3dList &KRSColumnStraightBar::rightBendLine3d()
{
    return readCurves(F::RightLines3D, caches().topBends);
}

znt::Curve3dList &KRSColumnStraightBar::mainLine3d()
{
    return readCurves(F::MainLines3D, caches().mainCurves);
}

void KRSColumnStraightBar::saveLeftBendLine3d(const znt::Curve3dList &curves)
{
    // The pointer list selects the other overload. The curves stay owned by the caller's list,
    // which lives through the call.
    saveLeftBendLine3d(borrowed(curves));
}

void KRSColumnStraightBar::saveLeftBendLine3d(const BorrowedCurves &curves)
{
    saveCurves(F::LeftLines3D, caches().bottomBends, curves);
}

void KRSColumnStraightBar::saveRightBendLine3d(const znt::Curve3dList &curves)
{
    saveRightBendLine3d(borrowed(curves));
}

void KRSColumnStraightBar::saveRightBendLine3d(const BorrowedCurves &curves)
{
    saveCurves(F::RightLines3D, caches().topBends, curves);
}

void KRSColumnStraightBar::saveMainLine3d(const znt::Curve3dList &curves)
{
    saveMainLine3d(borrowed(curves));
}

void KRSColumnStraightBar::saveMainLine3d(const BorrowedCurves &curves)
{
    saveCurves(F::MainLines3D, caches().mainCurves, curves);
}

std::vector<KRSStraightBarCalcDetail> &KRSColumnStraightBar::calcDetails()
{
    std::vector<KRSStraightBarCalcDetail> &details = caches().details;
    // Empty stands for not yet worked out, so a bar that yields no details is worked out again on
    // each call.
    if (details.empty())
        details = calcDetailsOf(*this);
    return details;
}

void KRSColumnStraightBar::clearCalcDetails()
{
    caches().details.clear();
}

std::vector<int> &KRSColumnStraightBar::breakLength()
{
    std::vector<int> &lengths = caches().breakLengths;
    // Without calculation data the list stays empty, and the next call asks again.
    if (lengths.empty() && KRSColumnStraightBarCommon::isHasCalcData(this))
        lengths = breakLengthsOf(*this);
    return lengths;
}

void KRSColumnStraightBar::resetCaches()
{
    // The lists are emptied in place, so references to them stay bound, but the parameters object
    // is destroyed and pointers from calcParams() end here.
    if (m_caches)
        *m_caches = {};
}

KRSColumnStraightBar::Caches &KRSColumnStraightBar::caches()
{
    if (!m_caches)
        m_caches = std::make_unique<Caches>();
    return *m_caches;
}

int KRSColumnStraightBar::indexOf(BarField field) const
{
    return m_store.fieldIndexes()[field];
}

qint64 KRSColumnStraightBar::readId(BarField field) const
{
    return m_record.getInt64(indexOf(field), NoId);
}

int KRSColumnStraightBar::readInt(BarField field) const
{
    return m_record.getInteger(indexOf(field), NoValue);
}

double KRSColumnStraightBar::readDouble(BarField field) const
{
    return m_record.getDouble(indexOf(field), 0.0);
}

bool KRSColumnStraightBar::readFlag(BarField field) const
{
    return m_record.getBool(indexOf(field), false);
}

// The overload follows the type of the value, not the field: an id has to arrive as qint64 to
// reach setInt64().
void KRSColumnStraightBar::write(BarField field, qint64 id)
{
    m_record.setInt64(indexOf(field), id);
}

void KRSColumnStraightBar::write(BarField field, int value)
{
    m_record.setInteger(indexOf(field), value);
}

void KRSColumnStraightBar::write(BarField field, double value)
{
    m_record.setDouble(indexOf(field), value);
}

void KRSColumnStraightBar::write(BarField field, bool on)
{
    m_record.setBool(indexOf(field), on);
}

znt::Curve3dList &KRSColumnStraightBar::readCurves(BarField field, znt::Curve3dList &cache)
{
    // An empty cache counts as unread, so a bar without curves decodes its stream on each call.
    // The temporary stream pointer lives until decode() has returned.
    if (cache.empty())
        cache = CurveListStream::decode(m_record.getStream(indexOf(field)).get());
    return cache;
}

void KRSColumnStraightBar::saveCurves(BarField field, znt::Curve3dList &cache,
                                      const BorrowedCurves &curves)
{
    // The curves may be those of the cache or of the details, so they are used before either goes.
    const znt::CRefPtr<znt::CStream> stream = CurveListStream::encode(curves);
    cache = clonesOf(curves);
    caches().details.clear();
    caches().breakLengths.clear();
    // Written last, so that observers called by the write find the caches already renewed.
    m_record.setStream(indexOf(field), stream);
}
