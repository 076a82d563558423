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
    int borderWidth() const override;
    int fillColor() const override;
    void saveCalcParams() override;
    void setInsertPt(const znt::CVec2d &) override;
    void erase() override;
    void clearUpConnect() override;
    void clearDownConnect() override;
    bool isSelected() const override;
    znt::CRefPtr<znt::CCurve2d> upConnectWorldLine() const override;
    znt::Curve2dList dowelBarWorldLines() const override;
    znt::Curve2dList topBendWorldLines() const override;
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
    void setInsertPt(znt::CVec2d point);
    /// Writes all back but the ids, the links, the section-bar type and the position number.
    void save();
    /// Details and cutting lengths outlast every change; only these two renew them.
    void buildCalcDetail();
    void buildBreakLength();

    qint64 id() const override;
    qint64 ownerId() const override;
    qint64 upStraightBarId() const override;
    qint64 downStraightBarId() const override;
    int SBEBarId() const override;
    int SBEBarType() const override;
    int postionNo() const override;
    int barLevel() const override;
    int diamDiffMode() const override;
    int jointType() const override;
    int leftJointType() const override;
    int rightJointType() const override;
    int calcBarLevel() const override;
    int calcDiamDiffMode() const override;
    int downCalcDiamDiffMode() const override;
    int cuttingLengthRoundType() const override;
    int cuttingLengthUnitType() const override;
    int graphLenghtRoundType() const override;
    int graphLenghtUnitType() const override;
    double jointAdjustLength() const override;
    double jointLength() const override;
    double diameter() const override;
    double lowerDiameter() const override;
    double upperDiameter() const override;
    double calcDiameter() const override;
    bool isHighLowPileSwith() const override;
    bool isHighPile() const override;
    bool hasDowelBar() const override;
    bool hasTopBend() const override;
    bool hasDowelBarAnchor() const override;
    bool calcIsHighPile() const override;
    znt::CVec2d insertPt() const override;

    void setOwnerId(qint64 id) override;
    void setUpStraightBarId(qint64 id) override;
    void setDownStraightBarId(qint64 id) override;
    void setSBEBarId(int value) override;
    void setSBEBarType(int value) override;
    void setPostionNo(int value) override;
    void setBarLevel(int value) override;
    void setDiamDiffMode(int value) override;
    void setJointType(int value) override;
    void setLeftJointType(int value) override;
    void setRightJointType(int value) override;
    void setCalcBarLevel(int value) override;
    void setCalcDiamDiffMode(int value) override;
    void setDownCalcDiamDiffMode(int value) override;
    void setCuttingLengthRoundType(int value) override;
    void setCuttingLengthUnitType(int value) override;
    void setGraphLenghtRoundType(int value) override;
    void setGraphLenghtUnitType(int value) override;
    void setJointAdjustLength(double value) override;
    void setJointLength(double value) override;
    void setDiameter(double value) override;
    void setLowerDiameter(double value) override;
    void setUpperDiameter(double value) override;
    void setCalcDiameter(double value) override;
    void setIsHighLowPileSwith(bool on) override;
    void setIsHighPile(bool on) override;
    void setHasDowelBar(bool on) override;
    void setHasTopBend(bool on) override;
    void setHasDowelBarAnchor(bool on) override;
    void setCalcIsHighPile(bool on) override;

    /// The backing bar's own object.
    KRSColumnStraightBarCalcParams *calcParams() override;
    znt::CCoord3d coordinate() const override;
    IHDWElementDrawObj *ownerEdo() const override;
    znt::CRefPtr<znt::CPolygon> worldPoly() const override;
    bool hasUpStraightBar() const override;
    bool hasDownStraightBar() const override;
    bool isMemoryBar() const override;

    znt::Curve3dList &leftBendLine3d() override;
    znt::Curve3dList &rightBendLine3d() override;
    znt::Curve3dList &mainLine3d() override;
    /// Of each pair, only the overload for borrowed curves changes a snapshot.
    void saveLeftBendLine3d(const znt::Curve3dList &) override;
    void saveLeftBendLine3d(const BorrowedCurves &curves) override;
    void saveRightBendLine3d(const znt::Curve3dList &) override;
    void saveRightBendLine3d(const BorrowedCurves &curves) override;
    void saveMainLine3d(const znt::Curve3dList &) override;
    void saveMainLine3d(const BorrowedCurves &curves) override;

    std::vector<KRSStraightBarCalcDetail> &calcDetails() override;
    /// Clears those of the backing bar.
    void clearCalcDetails() override;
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
