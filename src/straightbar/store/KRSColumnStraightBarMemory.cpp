/*
 * Holds a working copy of a bar. The constructor reads the values and clones the curves, the
 * getters and setters then work on the members alone, and save() pushes the result back to the
 * backing bar. The calculation parameters are the exception: they are not copied but shared with
 * that bar. Details and cutting lengths are made on first request and then kept. The base class
 * supplies empty answers for drawing and project operations, so a caller constructs a snapshot,
 * changes it, calculates with it and saves it.
 */
#include "straightbar/store/KRSColumnStraightBarMemory.h"

#include "straightbar/store/BarGeometry_p.h"
#include "straightbar/store/CalcDetails_p.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

int KRSDetachedStraightBar::borderWidth() const
{
    return 0;
}

int KRSDetachedStraightBar::fillColor() const
{
    return 0;
}

// The parameter object belongs to the backing bar, so a snapshot has none of its own to store;
// KRSColumnStraightBarMemory::save() asks the backing bar to do it.
void KRSDetachedStraightBar::saveCalcParams() {}

// A call through IKRSColumnStraightBar lands here even for a snapshot, because
// KRSColumnStraightBarMemory::setInsertPt() takes its point by value and so hides this one without
// overriding it.
void KRSDetachedStraightBar::setInsertPt(const znt::CVec2d &) {}

void KRSDetachedStraightBar::erase() {}

// The link ids of a snapshot stay as they are. To unlink one, pass NoId to setUpStraightBarId() or
// setDownStraightBarId().
void KRSDetachedStraightBar::clearUpConnect() {}

void KRSDetachedStraightBar::clearDownConnect() {}

// Stays false even while the selection set holds this bar: the set keeps a flag on stored bars
// only, so ask selectedBars() about a snapshot.
bool KRSDetachedStraightBar::isSelected() const
{
    return false;
}

// Callers have to accept null here as "no line to draw".
znt::CRefPtr<znt::CCurve2d> KRSDetachedStraightBar::upConnectWorldLine() const
{
    return nullptr;
}

znt::Curve2dList KRSDetachedStraightBar::dowelBarWorldLines() const
{
    return {};
}

znt::Curve2dList KRSDetachedStraightBar::topBendWorldLines() const
{
    return {};
}

// The bar is dereferenced at once and must not be null. Members are initialised in the order of
// their declaration, so m_owner is already set when frameOf() reads it; keep it declared before
// m_frame. The curves are cloned so that edits to the snapshot do not reach those of the bar.
// Details and cutting lengths start empty, which is the sign for calcDetails() and breakLength()
// to build them.
KRSColumnStraightBarMemory::KRSColumnStraightBarMemory(IKRSColumnStraightBar *bar)
    : m_id(bar->id()), m_ownerId(bar->ownerId()), m_upStraightBarId(bar->upStraightBarId()),
      m_downStraightBarId(bar->downStraightBarId()), m_sbeBarId(bar->SBEBarId()),
      m_sbeBarType(bar->SBEBarType()), m_postionNo(bar->postionNo()), m_barLevel(bar->barLevel()),
      m_diamDiffMode(bar->diamDiffMode()), m_jointType(bar->jointType()),
      m_leftJointType(bar->leftJointType()), m_rightJointType(bar->rightJointType()),
      m_calcBarLevel(bar->calcBarLevel()), m_calcDiamDiffMode(bar->calcDiamDiffMode()),
      m_downCalcDiamDiffMode(bar->downCalcDiamDiffMode()),
      m_cuttingLengthRoundType(bar->cuttingLengthRoundType()),
      m_cuttingLengthUnitType(bar->cuttingLengthUnitType()),
      m_graphLenghtRoundType(bar->graphLenghtRoundType()),
      m_graphLenghtUnitType(bar->graphLenghtUnitType()),
      m_jointAdjustLength(bar->jointAdjustLength()), m_jointLength(bar->jointLength()),
      m_diameter(bar->diameter()), m_lowerDiameter(bar->lowerDiameter()),
      m_upperDiameter(bar->upperDiameter()), m_calcDiameter(bar->calcDiameter()),
      m_isHighLowPileSwith(bar->isHighLowPileSwith()), m_isHighPile(bar->isHighPile()),
      m_hasDowelBar(bar->hasDowelBar()), m_hasTopBend(bar->hasTopBend()),
      m_hasDowelBarAnchor(bar->hasDowelBarAnchor()), m_calcIsHighPile(bar->calcIsHighPile()),
      m_insertPt(bar->insertPt()), m_backingBar(bar),
      m_bottomBends(clonesOf(bar->leftBendLine3d())), m_mainCurves(clonesOf(bar->mainLine3d())),
      m_topBends(clonesOf(bar->rightBendLine3d())), m_owner(bar->ownerEdo()),
      m_frame(frameOf(m_owner, false))
{}

// The selection set holds plain pointers to bars, so without this call a selected snapshot would
// leave a dangling one behind.
KRSColumnStraightBarMemory::~KRSColumnStraightBarMemory()
{
    KRSColumnStraightBarManager::instance()->forgetSelected(this);
}

// Reached only when the static type of the object is the snapshot class. The frame and the curves
// are left as they are.
void KRSColumnStraightBarMemory::setInsertPt(znt::CVec2d point)
{
    m_insertPt = point;
}

qint64 KRSColumnStraightBarMemory::id() const
{
    return m_id;
}

qint64 KRSColumnStraightBarMemory::ownerId() const
{
    return m_ownerId;
}

qint64 KRSColumnStraightBarMemory::upStraightBarId() const
{
    return m_upStraightBarId;
}

qint64 KRSColumnStraightBarMemory::downStraightBarId() const
{
    return m_downStraightBarId;
}

int KRSColumnStraightBarMemory::SBEBarId() const
{
    return m_sbeBarId;
}

int KRSColumnStraightBarMemory::SBEBarType() const
{
    return m_sbeBarType;
}

int KRSColumnStraightBarMemory::postionNo() const
{
    return m_postionNo;
}

int KRSColumnStraightBarMemory::barLevel() const
{
    return m_barLevel;
}

int KRSColumnStraightBarMemory::diamDiffMode() const
{
    return m_diamDiffMode;
}

int KRSColumnStraightBarMemory::jointType() const
{
    return m_jointType;
}

int KRSColumnStraightBarMemory::leftJointType() const
{
    return m_leftJointType;
}

int KRSColumnStraightBarMemory::rightJointType() const
{
    return m_rightJointType;
}

int KRSColumnStraightBarMemory::calcBarLevel() const
{
    return m_calcBarLevel;
}

int KRSColumnStraightBarMemory::calcDiamDiffMode() const
{
    return m_calcDiamDiffMode;
}

int KRSColumnStraightBarMemory::downCalcDiamDiffMode() const
{
    return m_downCalcDiamDiffMode;
}

int KRSColumnStraightBarMemory::cuttingLengthRoundType() const
{
    return m_cuttingLengthRoundType;
}

int KRSColumnStraightBarMemory::cuttingLengthUnitType() const
{
    return m_cuttingLengthUnitType;
}

int KRSColumnStraightBarMemory::graphLenghtRoundType() const
{
    return m_graphLenghtRoundType;
}

int KRSColumnStraightBarMemory::graphLenghtUnitType() const
{
    return m_graphLenghtUnitType;
}

double KRSColumnStraightBarMemory::jointAdjustLength() const
{
    return m_jointAdjustLength;
}

double KRSColumnStraightBarMemory::jointLength() const
{
    return m_jointLength;
}

double KRSColumnStraightBarMemory::diameter() const
{
    return m_diameter;
}

double KRSColumnStraightBarMemory::lowerDiameter() const
{
    return m_lowerDiameter;
}

double KRSColumnStraightBarMemory::upperDiameter() const
{
    return m_upperDiameter;
}

double KRSColumnStraightBarMemory::calcDiameter() const
{
    return m_calcDiameter;
}

bool KRSColumnStraightBarMemory::isHighLowPileSwith() const
{
    return m_isHighLowPileSwith;
}

bool KRSColumnStraightBarMemory::isHighPile() const
{
    return m_isHighPile;
}

bool KRSColumnStraightBarMemory::hasDowelBar() const
{
    return m_hasDowelBar;
}

bool KRSColumnStraightBarMemory::hasTopBend() const
{
    return m_hasTopBend;
}

bool KRSColumnStraightBarMemory::hasDowelBarAnchor() const
{
    return m_hasDowelBarAnchor;
}

bool KRSColumnStraightBarMemory::calcIsHighPile() const
{
    return m_calcIsHighPile;
}

znt::CVec2d KRSColumnStraightBarMemory::insertPt() const
{
    return m_insertPt;
}

// Changes the number alone. m_owner and m_frame still describe the column that the bar had when
// the snapshot was taken, so ownerEdo() and ownerId() can then disagree.
void KRSColumnStraightBarMemory::setOwnerId(qint64 id)
{
    m_ownerId = id;
}

void KRSColumnStraightBarMemory::setUpStraightBarId(qint64 id)
{
    m_upStraightBarId = id;
}

void KRSColumnStraightBarMemory::setDownStraightBarId(qint64 id)
{
    m_downStraightBarId = id;
}

void KRSColumnStraightBarMemory::setSBEBarId(int value)
{
    m_sbeBarId = value;
}

void KRSColumnStraightBarMemory::setSBEBarType(int value)
{
    m_sbeBarType = value;
}

void KRSColumnStraightBarMemory::setPostionNo(int value)
{
    m_postionNo = value;
}

void KRSColumnStraightBarMemory::setBarLevel(int value)
{
    m_barLevel = value;
}

void KRSColumnStraightBarMemory::setDiamDiffMode(int value)
{
    m_diamDiffMode = value;
}

void KRSColumnStraightBarMemory::setJointType(int value)
{
    m_jointType = value;
}

void KRSColumnStraightBarMemory::setLeftJointType(int value)
{
    m_leftJointType = value;
}

void KRSColumnStraightBarMemory::setRightJointType(int value)
{
    m_rightJointType = value;
}

void KRSColumnStraightBarMemory::setCalcBarLevel(int value)
{
    m_calcBarLevel = value;
}

void KRSColumnStraightBarMemory::setCalcDiamDiffMode(int value)
{
    m_calcDiamDiffMode = value;
}

void KRSColumnStraightBarMemory::setDownCalcDiamDiffMode(int value)
{
    m_downCalcDiamDiffMode = value;
}

void KRSColumnStraightBarMemory::setCuttingLengthRoundType(int value)
{
    m_cuttingLengthRoundType = value;
}

void KRSColumnStraightBarMemory::setCuttingLengthUnitType(int value)
{
    m_cuttingLengthUnitType = value;
}

void KRSColumnStraightBarMemory::setGraphLenghtRoundType(int value)
{
    m_graphLenghtRoundType = value;
}

void KRSColumnStraightBarMemory::setGraphLenghtUnitType(int value)
{
    m_graphLenghtUnitType = value;
}

void KRSColumnStraightBarMemory::setJointAdjustLength(double value)
{
    m_jointAdjustLength = value;
}

void KRSColumnStraightBarMemory::setJointLength(double value)
{
    m_jointLength = value;
}

// Like the other setters, it touches only the snapshot. If the bar has 20 and this is called with
// 25, the snapshot answers 25 while the backing bar keeps 20 until save() writes the new value.
void KRSColumnStraightBarMemory::setDiameter(double value)
{
    m_diameter = value;
}

void KRSColumnStraightBarMemory::setLowerDiameter(double value)
{
    m_lowerDiameter = value;
}

void KRSColumnStraightBarMemory::setUpperDiameter(double value)
{
    m_upperDiameter = value;
}

void KRSColumnStraightBarMemory::setCalcDiameter(double value)
{
    m_calcDiameter = value;
}

void KRSColumnStraightBarMemory::setIsHighLowPileSwith(bool on)
{
    m_isHighLowPileSwith = on;
}

void KRSColumnStraightBarMemory::setIsHighPile(bool on)
{
    m_isHighPile = on;
}

void KRSColumnStraightBarMemory::setHasDowelBar(bool on)
{
    m_hasDowelBar = on;
}

void KRSColumnStraightBarMemory::setHasTopBend(bool on)
{
    m_hasTopBend = on;
}

void KRSColumnStraightBarMemory::setHasDowelBarAnchor(bool on)
{
    m_hasDowelBarAnchor = on;
}

void KRSColumnStraightBarMemory::setCalcIsHighPile(bool on)
{
    m_calcIsHighPile = on;
}

// Changes made through this pointer are seen by the backing bar at once, and by every other
// snapshot of it, even if save() is never called.
KRSColumnStraightBarCalcParams *KRSColumnStraightBarMemory::calcParams()
{
    return m_backingBar->calcParams();
}

// The frame worked out at construction; it does not follow a column that is moved or turned later.
znt::CCoord3d KRSColumnStraightBarMemory::coordinate() const
{
    return m_frame;
}

IHDWElementDrawObj *KRSColumnStraightBarMemory::ownerEdo() const
{
    return m_owner;
}

// Compares the id only, so true does not prove that the linked bar still exists.
bool KRSColumnStraightBarMemory::hasUpStraightBar() const
{
    return m_upStraightBarId != NoId;
}

bool KRSColumnStraightBarMemory::hasDownStraightBar() const
{
    return m_downStraightBarId != NoId;
}

// Lets code that holds only the interface tell a snapshot from a stored bar, which answers false.
bool KRSColumnStraightBarMemory::isMemoryBar() const
{
    return true;
}

// What the interface calls the left bend is kept as the bottom one, and the right bend as the top
// one. The reference is to the snapshot's own list, so edits through it count for the next save().
znt::Curve3dList &KRSColumnStraightBarMemory::leftBendLine3d()
{
    return m_bottomBends;
}

znt::Curve3dList &KRSColumnStraightBarMemory::rightBendLine3d()
{
    return m_topBends;
}

znt::Curve3dList &KRSColumnStraightBarMemory::mainLine3d()
{
    return m_mainCurves;
}

// Overload resolution picks this one for a Curve3dList, so handing over an owning list leaves the
// snapshot unchanged without any sign of it.
void KRSColumnStraightBarMemory::saveLeftBendLine3d(const znt::Curve3dList &) {}

void KRSColumnStraightBarMemory::saveRightBendLine3d(const znt::Curve3dList &) {}

void KRSColumnStraightBarMemory::saveMainLine3d(const znt::Curve3dList &) {}

// The snapshot's own list stays filled, so calcDetails() goes on returning it until
// buildCalcDetail() is called.
void KRSColumnStraightBarMemory::clearCalcDetails()
{
    m_backingBar->clearCalcDetails();
}

// Writes each of these values whether or not it was changed here, so a value that the backing bar
// received after the snapshot was taken is overwritten with the older one.
void KRSColumnStraightBarMemory::save()
{
    IKRSColumnStraightBar &bar = *m_backingBar;
    bar.setBarLevel(m_barLevel);
    bar.setDiamDiffMode(m_diamDiffMode);
    bar.setJointType(m_jointType);
    bar.setLeftJointType(m_leftJointType);
    bar.setRightJointType(m_rightJointType);
    bar.setCalcBarLevel(m_calcBarLevel);
    bar.setCalcDiamDiffMode(m_calcDiamDiffMode);
    bar.setDownCalcDiamDiffMode(m_downCalcDiamDiffMode);
    bar.setCuttingLengthRoundType(m_cuttingLengthRoundType);
    bar.setCuttingLengthUnitType(m_cuttingLengthUnitType);
    bar.setGraphLenghtRoundType(m_graphLenghtRoundType);
    bar.setGraphLenghtUnitType(m_graphLenghtUnitType);
    bar.setJointAdjustLength(m_jointAdjustLength);
    bar.setJointLength(m_jointLength);
    bar.setDiameter(m_diameter);
    bar.setLowerDiameter(m_lowerDiameter);
    bar.setUpperDiameter(m_upperDiameter);
    bar.setCalcDiameter(m_calcDiameter);
    bar.setIsHighLowPileSwith(m_isHighLowPileSwith);
    bar.setIsHighPile(m_isHighPile);
    bar.setHasDowelBar(m_hasDowelBar);
    bar.setHasTopBend(m_hasTopBend);
    bar.setHasDowelBarAnchor(m_hasDowelBarAnchor);
    bar.setCalcIsHighPile(m_calcIsHighPile);
    bar.setInsertPt(m_insertPt);
    // Stores the shared parameter object, which a calculation on the snapshot may have changed
    // through calcParams().
    bar.saveCalcParams();
    // The members are owning lists, so these calls go to the Curve3dList overloads of the backing
    // bar.
    bar.saveLeftBendLine3d(m_bottomBends);
    bar.saveMainLine3d(m_mainCurves);
    bar.saveRightBendLine3d(m_topBends);
    // Comes last, once the values and curves are written, so that details worked out before the
    // save do not remain beside the new data.
    bar.clearCalcDetails();
}

// Replaces the whole list. A reference to the list itself stays good, but references and iterators
// to its elements do not.
void KRSColumnStraightBarMemory::buildCalcDetail()
{
    m_details = calcDetailsOf(*this);
}

void KRSColumnStraightBarMemory::buildBreakLength()
{
    m_breakLengths = breakLengthsOf(*this);
}

// Built anew from the snapshot at each call; nothing is cached here.
znt::CRefPtr<znt::CPolygon> KRSColumnStraightBarMemory::worldPoly() const
{
    return BarSymbol::circle(*this);
}

// The clones are complete before the assignment drops the old list, so the curves may be borrowed
// from this same bar. Neither details nor cutting lengths are renewed.
void KRSColumnStraightBarMemory::saveLeftBendLine3d(const BorrowedCurves &curves)
{
    m_bottomBends = clonesOf(curves);
}

void KRSColumnStraightBarMemory::saveRightBendLine3d(const BorrowedCurves &curves)
{
    m_topBends = clonesOf(curves);
}

void KRSColumnStraightBarMemory::saveMainLine3d(const BorrowedCurves &curves)
{
    m_mainCurves = clonesOf(curves);
}

std::vector<KRSStraightBarCalcDetail> &KRSColumnStraightBarMemory::calcDetails()
{
    // An empty list stands for "not built yet", so a bar that yields no details is calculated
    // again at each call.
    if (m_details.empty())
        buildCalcDetail();
    return m_details;
}

std::vector<int> &KRSColumnStraightBarMemory::breakLength()
{
    // Without main curves the empty list is returned and nothing is calculated. With them, a
    // result of two lengths, say, is stored by the first call and returned as it is by the second.
    if (m_breakLengths.empty() && !m_mainCurves.empty())
        buildBreakLength();
    return m_breakLengths;
}
