#pragma once

#include "host/geometry/CPolygon.h"
#include "host/model/IHDWEObject.h"
#include "straightbar/store/KRSColumnStraightBarCalcParams.h"

/// One piece in which a bar is cut, from the bottom up, in whole millimetres.
struct KRSStraightBarCalcDetail
{
    /// Bends are signed by their direction.
    qint32 bottomBend = 0;
    /// The anchorage below the floor, the splice with the bar below, or the lap with the piece
    /// below.
    qint32 bottomAnchor = 0;
    qint32 mainLength = 0;
    /// The anchorage in the top node, or what stands out for the piece or bar above.
    qint32 topAnchor = 0;
    qint32 topBend = 0;
    /// How many ends are bent.
    qint32 bendCount = 0;
    znt::Curve3dList lines;
};

/// One vertical bar of one column on one floor. Lengths are in millimetres; NoId stands for no
/// link or owner. What is returned by reference belongs to the bar.
class KRSMODEL_EXPORT IKRSColumnStraightBar
{
public:
    using BorrowedCurves = std::vector<znt::CCurve3d *>;

    IKRSColumnStraightBar() = default;
    IKRSColumnStraightBar(const IKRSColumnStraightBar &) = default;
    IKRSColumnStraightBar &operator=(const IKRSColumnStraightBar &) = default;
    virtual ~IKRSColumnStraightBar() = default;

    virtual qint64 id() const = 0;
    virtual qint64 ownerId() const = 0;
    virtual qint64 upStraightBarId() const = 0;
    virtual qint64 downStraightBarId() const = 0;

    /// The id and the type of the section's point bar that this bar stands for.
    virtual int SBEBarId() const = 0;
    virtual int SBEBarType() const = 0;
    /// Counted around the column from 0 at the bottom left.
    virtual int postionNo() const = 0;
    /// A TNXBBarLevel.
    virtual int barLevel() const = 0;
    /// A KRSDiamDiffMode, for the joint with the bar above.
    virtual int diamDiffMode() const = 0;
    /// Splice types of the host; -1 for none. Left is the lower end, right the upper.
    virtual int jointType() const = 0;
    virtual int leftJointType() const = 0;
    virtual int rightJointType() const = 0;
    /// The "calc" values are the host's: it sets them before each calculation, which takes the
    /// bar's steel from them alone, so that a bar whose calcDiameter() is 0 is listed with
    /// diameter 0.
    virtual int calcBarLevel() const = 0;
    virtual int calcDiamDiffMode() const = 0;
    virtual int downCalcDiamDiffMode() const = 0;
    /// How cut and drawn lengths are rounded; see KRSAdjustMantissa.
    virtual int cuttingLengthRoundType() const = 0;
    virtual int cuttingLengthUnitType() const = 0;
    virtual int graphLenghtRoundType() const = 0;
    virtual int graphLenghtUnitType() const = 0;

    /// Of the bar's symbol in plan.
    virtual int borderWidth() const = 0;
    virtual int fillColor() const = 0;

    virtual double jointAdjustLength() const = 0;
    virtual double jointLength() const = 0;
    virtual double diameter() const = 0;
    /// Of the bars met below and above; more than 2 tells the calculation that there is one.
    virtual double lowerDiameter() const = 0;
    virtual double upperDiameter() const = 0;
    virtual double calcDiameter() const = 0;

    virtual bool isHighLowPileSwith() const = 0;
    /// Splices are staggered: a high pile stands out further from the floor than a low one.
    virtual bool isHighPile() const = 0;
    /// The marks that close an end without a link: a dowel below, a bend at the top.
    virtual bool hasDowelBar() const = 0;
    virtual bool hasTopBend() const = 0;
    virtual bool hasDowelBarAnchor() const = 0;
    virtual bool calcIsHighPile() const = 0;

    /// Changes made through it last only once saveCalcParams() is called. An undo or redo that
    /// touches the bar ends the object.
    virtual KRSColumnStraightBarCalcParams *calcParams() = 0;
    /// In the system that coordinate() gives.
    virtual znt::CVec2d insertPt() const = 0;

    virtual void setOwnerId(qint64 id) = 0;
    virtual void setUpStraightBarId(qint64 id) = 0;
    virtual void setDownStraightBarId(qint64 id) = 0;
    virtual void setSBEBarId(int value) = 0;
    virtual void setSBEBarType(int value) = 0;
    virtual void setPostionNo(int value) = 0;
    virtual void setBarLevel(int value) = 0;
    virtual void setDiamDiffMode(int value) = 0;
    virtual void setJointType(int value) = 0;
    virtual void setLeftJointType(int value) = 0;
    virtual void setRightJointType(int value) = 0;
    /// With setCalcDiameter() and setCalcIsHighPile(), set by the host before each calculation, as
    /// a rule to barLevel(), diamDiffMode(), diameter() and isHighPile().
    virtual void setCalcBarLevel(int value) = 0;
    virtual void setCalcDiamDiffMode(int value) = 0;
    virtual void setDownCalcDiamDiffMode(int value) = 0;
    virtual void setCuttingLengthRoundType(int value) = 0;
    virtual void setCuttingLengthUnitType(int value) = 0;
    virtual void setGraphLenghtRoundType(int value) = 0;
    virtual void setGraphLenghtUnitType(int value) = 0;
    virtual void setJointAdjustLength(double value) = 0;
    virtual void setJointLength(double value) = 0;
    virtual void setDiameter(double value) = 0;
    virtual void setLowerDiameter(double value) = 0;
    virtual void setUpperDiameter(double value) = 0;
    virtual void setCalcDiameter(double value) = 0;
    virtual void setIsHighLowPileSwith(bool on) = 0;
    virtual void setIsHighPile(bool on) = 0;
    virtual void setHasDowelBar(bool on) = 0;
    virtual void setHasTopBend(bool on) = 0;
    virtual void setHasDowelBarAnchor(bool on) = 0;
    virtual void setCalcIsHighPile(bool on) = 0;
    virtual void saveCalcParams() = 0;
    virtual void setInsertPt(const znt::CVec2d &point) = 0;

    /// Deletes the record, and this object with it.
    virtual void erase() = 0;
    /// Each takes the link off both bars.
    virtual void clearUpConnect() = 0;
    virtual void clearDownConnect() = 0;

    /// The system of the column's shape.
    virtual znt::CCoord3d coordinate() const = 0;
    /// Null when the host no longer knows the column.
    virtual IHDWElementDrawObj *ownerEdo() const = 0;
    virtual bool isSelected() const = 0;

    /// The symbols in plan. The marks are given whether or not the bar carries them.
    virtual znt::CRefPtr<znt::CPolygon> worldPoly() const = 0;
    virtual znt::CRefPtr<znt::CCurve2d> upConnectWorldLine() const = 0;
    virtual znt::Curve2dList dowelBarWorldLines() const = 0;
    virtual znt::Curve2dList topBendWorldLines() const = 0;

    virtual bool hasUpStraightBar() const = 0;
    virtual bool hasDownStraightBar() const = 0;

    /// The bottom bends, the top bends, and the one or two straight pieces from the bottom up.
    virtual znt::Curve3dList &leftBendLine3d() = 0;
    virtual znt::Curve3dList &rightBendLine3d() = 0;
    virtual znt::Curve3dList &mainLine3d() = 0;
    /// The bar keeps copies of the curves.
    virtual void saveLeftBendLine3d(const znt::Curve3dList &curves) = 0;
    virtual void saveLeftBendLine3d(const BorrowedCurves &curves) = 0;
    virtual void saveRightBendLine3d(const znt::Curve3dList &curves) = 0;
    virtual void saveRightBendLine3d(const BorrowedCurves &curves) = 0;
    virtual void saveMainLine3d(const znt::Curve3dList &curves) = 0;
    virtual void saveMainLine3d(const BorrowedCurves &curves) = 0;

    /// Worked out from the lines and parameters on first use, then kept.
    virtual std::vector<KRSStraightBarCalcDetail> &calcDetails() = 0;
    virtual void clearCalcDetails() = 0;
    /// The cutting length of each detail; kept likewise.
    virtual std::vector<int> &breakLength() = 0;

    /// True for a snapshot, false for a bar that is backed by a record.
    virtual bool isMemoryBar() const = 0;
};
