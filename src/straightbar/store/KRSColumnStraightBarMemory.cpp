#include "straightbar/store/KRSColumnStraightBarMemory.h"

#include "straightbar/store/BarGeometry_p.h"
#include "straightbar/store/CalcDetails_p.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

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

KRSColumnStraightBarMemory::~KRSColumnStraightBarMemory()
{
    KRSColumnStraightBarManager::instance()->forgetSelected(this);
}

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
    bar.saveCalcParams();
    bar.saveLeftBendLine3d(m_bottomBends);
    bar.saveMainLine3d(m_mainCurves);
    bar.saveRightBendLine3d(m_topBends);
    bar.clearCalcDetails();
}

void KRSColumnStraightBarMemory::buildCalcDetail()
{
    m_details = calcDetailsOf(*this);
}

void KRSColumnStraightBarMemory::buildBreakLength()
{
    m_breakLengths = breakLengthsOf(*this);
}

znt::CRefPtr<znt::CPolygon> KRSColumnStraightBarMemory::worldPoly() const
{
    return BarSymbol::circle(*this);
}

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
    if (m_details.empty())
        buildCalcDetail();
    return m_details;
}

std::vector<int> &KRSColumnStraightBarMemory::breakLength()
{
    if (m_breakLengths.empty() && !m_mainCurves.empty())
        buildBreakLength();
    return m_breakLengths;
}
