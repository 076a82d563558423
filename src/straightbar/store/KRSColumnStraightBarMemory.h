#pragma once

#include "straightbar/store/IKRSColumnStraightBar.h"

// A snapshot hides setInsertPt() on purpose.
QT_WARNING_PUSH
QT_WARNING_DISABLE_GCC("-Woverloaded-virtual")
QT_WARNING_DISABLE_CLANG("-Woverloaded-virtual")

/// What a bar that is detached from the project and never drawn does with the operations that
/// would write to the one or draw the other: nothing.
class KRSMODEL_EXPORT KRSDetachedStraightBar : public IKRSColumnStraightBar
{
public:
    int borderWidth() const override { return 0; }
    int fillColor() const override { return 0; }
    void saveCalcParams() override {}
    void setInsertPt(const znt::CVec2d &) override {}
    void erase() override {}
    void clearUpConnect() override {}
    void clearDownConnect() override {}
    bool isSelected() const override { return false; }
    znt::CRefPtr<znt::CCurve2d> upConnectWorldLine() const override { return nullptr; }
    znt::Curve2dList dowelBarWorldLines() const override { return {}; }
    znt::Curve2dList topBendWorldLines() const override { return {}; }
};

/// A snapshot of a bar that can be changed and calculated without touching the project, and then
/// be written back. It must not be used once its backing bar is gone.
class KRSMODEL_EXPORT KRSColumnStraightBarMemory : public KRSDetachedStraightBar
{
public:
    explicit KRSColumnStraightBarMemory(IKRSColumnStraightBar *bar);
    KRSColumnStraightBarMemory(const KRSColumnStraightBarMemory &) = default;
    KRSColumnStraightBarMemory &operator=(const KRSColumnStraightBarMemory &) = default;
    ~KRSColumnStraightBarMemory() override;

    /// Moves the snapshot. It hides the operation of the interface, which does not.
    void setInsertPt(znt::CVec2d point) { m_insertPt = point; }
    /// Writes all back but the ids, the links, the section-bar type and the position number.
    void save();
    /// Details and cutting lengths outlast every change; only these two renew them.
    void buildCalcDetail();
    void buildBreakLength();

    qint64 id() const override { return m_id; }
    qint64 ownerId() const override { return m_ownerId; }
    qint64 upStraightBarId() const override { return m_upStraightBarId; }
    qint64 downStraightBarId() const override { return m_downStraightBarId; }
    int SBEBarId() const override { return m_sbeBarId; }
    int SBEBarType() const override { return m_sbeBarType; }
    int postionNo() const override { return m_postionNo; }
    int barLevel() const override { return m_barLevel; }
    int diamDiffMode() const override { return m_diamDiffMode; }
    int jointType() const override { return m_jointType; }
    int leftJointType() const override { return m_leftJointType; }
    int rightJointType() const override { return m_rightJointType; }
    int calcBarLevel() const override { return m_calcBarLevel; }
    int calcDiamDiffMode() const override { return m_calcDiamDiffMode; }
    int downCalcDiamDiffMode() const override { return m_downCalcDiamDiffMode; }
    int cuttingLengthRoundType() const override { return m_cuttingLengthRoundType; }
    int cuttingLengthUnitType() const override { return m_cuttingLengthUnitType; }
    int graphLenghtRoundType() const override { return m_graphLenghtRoundType; }
    int graphLenghtUnitType() const override { return m_graphLenghtUnitType; }
    double jointAdjustLength() const override { return m_jointAdjustLength; }
    double jointLength() const override { return m_jointLength; }
    double diameter() const override { return m_diameter; }
    double lowerDiameter() const override { return m_lowerDiameter; }
    double upperDiameter() const override { return m_upperDiameter; }
    double calcDiameter() const override { return m_calcDiameter; }
    bool isHighLowPileSwith() const override { return m_isHighLowPileSwith; }
    bool isHighPile() const override { return m_isHighPile; }
    bool hasDowelBar() const override { return m_hasDowelBar; }
    bool hasTopBend() const override { return m_hasTopBend; }
    bool hasDowelBarAnchor() const override { return m_hasDowelBarAnchor; }
    bool calcIsHighPile() const override { return m_calcIsHighPile; }
    znt::CVec2d insertPt() const override { return m_insertPt; }

    void setOwnerId(qint64 id) override { m_ownerId = id; }
    void setUpStraightBarId(qint64 id) override { m_upStraightBarId = id; }
    void setDownStraightBarId(qint64 id) override { m_downStraightBarId = id; }
    void setSBEBarId(int value) override { m_sbeBarId = value; }
    void setSBEBarType(int value) override { m_sbeBarType = value; }
    void setPostionNo(int value) override { m_postionNo = value; }
    void setBarLevel(int value) override { m_barLevel = value; }
    void setDiamDiffMode(int value) override { m_diamDiffMode = value; }
    void setJointType(int value) override { m_jointType = value; }
    void setLeftJointType(int value) override { m_leftJointType = value; }
    void setRightJointType(int value) override { m_rightJointType = value; }
    void setCalcBarLevel(int value) override { m_calcBarLevel = value; }
    void setCalcDiamDiffMode(int value) override { m_calcDiamDiffMode = value; }
    void setDownCalcDiamDiffMode(int value) override { m_downCalcDiamDiffMode = value; }
    void setCuttingLengthRoundType(int value) override { m_cuttingLengthRoundType = value; }
    void setCuttingLengthUnitType(int value) override { m_cuttingLengthUnitType = value; }
    void setGraphLenghtRoundType(int value) override { m_graphLenghtRoundType = value; }
    void setGraphLenghtUnitType(int value) override { m_graphLenghtUnitType = value; }
    void setJointAdjustLength(double value) override { m_jointAdjustLength = value; }
    void setJointLength(double value) override { m_jointLength = value; }
    void setDiameter(double value) override { m_diameter = value; }
    void setLowerDiameter(double value) override { m_lowerDiameter = value; }
    void setUpperDiameter(double value) override { m_upperDiameter = value; }
    void setCalcDiameter(double value) override { m_calcDiameter = value; }
    void setIsHighLowPileSwith(bool on) override { m_isHighLowPileSwith = on; }
    void setIsHighPile(bool on) override { m_isHighPile = on; }
    void setHasDowelBar(bool on) override { m_hasDowelBar = on; }
    void setHasTopBend(bool on) override { m_hasTopBend = on; }
    void setHasDowelBarAnchor(bool on) override { m_hasDowelBarAnchor = on; }
    void setCalcIsHighPile(bool on) override { m_calcIsHighPile = on; }

    /// The backing bar's own object.
    KRSColumnStraightBarCalcParams *calcParams() override { return m_backingBar->calcParams(); }
    znt::CCoord3d coordinate() const override { return m_frame; }
    IHDWElementDrawObj *ownerEdo() const override { return m_owner; }
    znt::CRefPtr<znt::CPolygon> worldPoly() const override;
    bool hasUpStraightBar() const override { return m_upStraightBarId != NoId; }
    bool hasDownStraightBar() const override { return m_downStraightBarId != NoId; }
    bool isMemoryBar() const override { return true; }

    znt::Curve3dList &leftBendLine3d() override { return m_bottomBends; }
    znt::Curve3dList &rightBendLine3d() override { return m_topBends; }
    znt::Curve3dList &mainLine3d() override { return m_mainCurves; }
    /// Of each pair, only the overload for borrowed curves changes a snapshot.
    void saveLeftBendLine3d(const znt::Curve3dList &) override {}
    void saveLeftBendLine3d(const BorrowedCurves &curves) override;
    void saveRightBendLine3d(const znt::Curve3dList &) override {}
    void saveRightBendLine3d(const BorrowedCurves &curves) override;
    void saveMainLine3d(const znt::Curve3dList &) override {}
    void saveMainLine3d(const BorrowedCurves &curves) override;

    std::vector<KRSStraightBarCalcDetail> &calcDetails() override;
    /// Clears those of the backing bar.
    void clearCalcDetails() override { m_backingBar->clearCalcDetails(); }
    std::vector<int> &breakLength() override;

private:
    qint64 m_id;
    qint64 m_ownerId;
    qint64 m_upStraightBarId;
    qint64 m_downStraightBarId;
    int m_sbeBarId;
    int m_sbeBarType;
    int m_postionNo;
    int m_barLevel;
    int m_diamDiffMode;
    int m_jointType;
    int m_leftJointType;
    int m_rightJointType;
    int m_calcBarLevel;
    int m_calcDiamDiffMode;
    int m_downCalcDiamDiffMode;
    int m_cuttingLengthRoundType;
    int m_cuttingLengthUnitType;
    int m_graphLenghtRoundType;
    int m_graphLenghtUnitType;
    double m_jointAdjustLength;
    double m_jointLength;
    double m_diameter;
    double m_lowerDiameter;
    double m_upperDiameter;
    double m_calcDiameter;
    bool m_isHighLowPileSwith;
    bool m_isHighPile;
    bool m_hasDowelBar;
    bool m_hasTopBend;
    bool m_hasDowelBarAnchor;
    bool m_calcIsHighPile;
    znt::CVec2d m_insertPt;
    IKRSColumnStraightBar *m_backingBar;
    std::vector<int> m_breakLengths;
    znt::Curve3dList m_bottomBends;
    znt::Curve3dList m_mainCurves;
    znt::Curve3dList m_topBends;
    std::vector<KRSStraightBarCalcDetail> m_details;
    IHDWElementDrawObj *m_owner;
    znt::CCoord3d m_frame;
};

QT_WARNING_POP
