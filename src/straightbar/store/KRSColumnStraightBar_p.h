/*
 * Presents one record of the table as a bar. Scalar getters and setters name a field and go to the
 * record, so there is no second copy of those values to keep in step. The object itself holds only
 * its id, the selection flag and the column it is listed under, besides a cache for curves,
 * details, cutting lengths and calculation parameters. Since that cache does not see changes made
 * to the record from elsewhere, the store has to call resetCaches() after them.
 */
#pragma once

#include "host/database/HDWDBRecord.h"
#include "straightbar/store/IKRSColumnStraightBar.h"
#include "straightbar/store/StraightBarFields_p.h"

#include <memory>

// Only declared, because the store's header includes this one; a reference member needs no more.
class KRSColumnStraightBarManagerPrivate;

/// A bar whose every value is a field of its record. Only the store makes and ends these.
class KRSColumnStraightBar final : public IKRSColumnStraightBar
{
public:
    // The store is kept by reference, so a bar must not outlive it.
    KRSColumnStraightBar(const KRSColumnStraightBarManagerPrivate &store,
                         const HDWDBRecordBase &record);
    // The selection set knows a bar by its address and the store keeps one object for each record,
    // so a copy or a moved bar would break both.
    Q_DISABLE_COPY_MOVE(KRSColumnStraightBar)

    qint64 id() const override { return m_id; }
    // Read from the record at each call, unlike id(), which answers from a member.
    qint64 ownerId() const override { return readId(F::OwnerID); }
    qint64 upStraightBarId() const override { return readId(F::UpStraightBarID); }
    qint64 downStraightBarId() const override { return readId(F::DownStraightBarID); }
    int SBEBarId() const override { return readInt(F::SBEBarID); }
    int SBEBarType() const override { return readInt(F::SBEBarType); }
    int postionNo() const override { return readInt(F::PostionNo); }
    int barLevel() const override { return readInt(F::BarLevel); }
    int diamDiffMode() const override { return readInt(F::DiamDiffMode); }
    int jointType() const override { return readInt(F::JointType); }
    int leftJointType() const override { return readInt(F::LeftJointType); }
    int rightJointType() const override { return readInt(F::RightJointType); }
    int calcBarLevel() const override { return readInt(F::CalcBarLevel); }
    int calcDiamDiffMode() const override { return readInt(F::CalcDiamDiffMode); }
    int downCalcDiamDiffMode() const override { return readInt(F::DownCalcDiamDiffMode); }
    int cuttingLengthRoundType() const override { return readInt(F::CuttingLengthRoundType); }
    // Some fields are spelled differently from their methods: this one, GraphLengthRoundType and
    // GraphLenUnitType below, and IsHighLowPileSwitch among the flags.
    int cuttingLengthUnitType() const override { return readInt(F::CuttingLenUnitType); }
    int graphLenghtRoundType() const override { return readInt(F::GraphLengthRoundType); }
    int graphLenghtUnitType() const override { return readInt(F::GraphLenUnitType); }
    double jointAdjustLength() const override { return readDouble(F::JointAdjustLength); }
    double jointLength() const override { return readDouble(F::JointLength); }
    double diameter() const override { return readDouble(F::Diameter); }
    double lowerDiameter() const override { return readDouble(F::LowerDiameter); }
    double upperDiameter() const override { return readDouble(F::UpperDiameter); }
    double calcDiameter() const override { return readDouble(F::CalcDiameter); }
    bool isHighLowPileSwith() const override { return readFlag(F::IsHighLowPileSwitch); }
    bool isHighPile() const override { return readFlag(F::IsHighPile); }
    bool hasDowelBar() const override { return readFlag(F::HasDowelBar); }
    bool hasTopBend() const override { return readFlag(F::HasTopBend); }
    bool hasDowelBarAnchor() const override { return readFlag(F::HasDowelBarAnchor); }
    bool calcIsHighPile() const override { return readFlag(F::CalcIsHighPile); }
    znt::CVec2d insertPt() const override;

    // Writes the field only. The store moves the bar to the list of its new column separately,
    // through setListedOwnerId().
    void setOwnerId(qint64 id) override { write(F::OwnerID, id); }
    void setUpStraightBarId(qint64 id) override { write(F::UpStraightBarID, id); }
    void setDownStraightBarId(qint64 id) override { write(F::DownStraightBarID, id); }
    void setSBEBarId(int value) override { write(F::SBEBarID, value); }
    void setSBEBarType(int value) override { write(F::SBEBarType, value); }
    void setPostionNo(int value) override { write(F::PostionNo, value); }
    void setBarLevel(int value) override { write(F::BarLevel, value); }
    void setDiamDiffMode(int value) override { write(F::DiamDiffMode, value); }
    void setJointType(int value) override { write(F::JointType, value); }
    void setLeftJointType(int value) override { write(F::LeftJointType, value); }
    void setRightJointType(int value) override { write(F::RightJointType, value); }
    void setCalcBarLevel(int value) override { write(F::CalcBarLevel, value); }
    void setCalcDiamDiffMode(int value) override { write(F::CalcDiamDiffMode, value); }
    void setDownCalcDiamDiffMode(int value) override { write(F::DownCalcDiamDiffMode, value); }
    void setCuttingLengthRoundType(int value) override { write(F::CuttingLengthRoundType, value); }
    void setCuttingLengthUnitType(int value) override { write(F::CuttingLenUnitType, value); }
    void setGraphLenghtRoundType(int value) override { write(F::GraphLengthRoundType, value); }
    void setGraphLenghtUnitType(int value) override { write(F::GraphLenUnitType, value); }
    void setJointAdjustLength(double value) override { write(F::JointAdjustLength, value); }
    void setJointLength(double value) override { write(F::JointLength, value); }
    void setDiameter(double value) override { write(F::Diameter, value); }
    void setLowerDiameter(double value) override { write(F::LowerDiameter, value); }
    void setUpperDiameter(double value) override { write(F::UpperDiameter, value); }
    void setCalcDiameter(double value) override { write(F::CalcDiameter, value); }
    void setIsHighLowPileSwith(bool on) override { write(F::IsHighLowPileSwitch, on); }
    void setIsHighPile(bool on) override { write(F::IsHighPile, on); }
    void setHasDowelBar(bool on) override { write(F::HasDowelBar, on); }
    void setHasTopBend(bool on) override { write(F::HasTopBend, on); }
    void setHasDowelBarAnchor(bool on) override { write(F::HasDowelBarAnchor, on); }
    void setCalcIsHighPile(bool on) override { write(F::CalcIsHighPile, on); }
    // This is the override that a call through the interface reaches, and so the one by which a
    // snapshot's save() moves the stored bar.
    void setInsertPt(const znt::CVec2d &point) override;

    // The object is owned by the cache and ends with it, so do not keep the pointer across
    // resetCaches(). Snapshots of this bar hand out the same object.
    KRSColumnStraightBarCalcParams *calcParams() override;
    void saveCalcParams() override;

    void erase() override;
    void clearUpConnect() override;
    void clearDownConnect() override;
    // NoId in the field means that there is no link. Any other id counts as one, without a look at
    // whether that bar exists.
    bool hasUpStraightBar() const override { return upStraightBarId() != NoId; }
    bool hasDownStraightBar() const override { return downStraightBarId() != NoId; }

    znt::CCoord3d coordinate() const override;
    IHDWElementDrawObj *ownerEdo() const override;
    bool isSelected() const override { return m_selected; }
    bool isMemoryBar() const override { return false; }

    int borderWidth() const override;
    int fillColor() const override;
    znt::CRefPtr<znt::CPolygon> worldPoly() const override;
    znt::CRefPtr<znt::CCurve2d> upConnectWorldLine() const override;
    znt::Curve2dList dowelBarWorldLines() const override;
    znt::Curve2dList topBendWorldLines() const override;

    // These three return references to lists, not copies, so a caller can change the curves in
    // place; the save methods below are the way to the record.
    znt::Curve3dList &leftBendLine3d() override;
    znt::Curve3dList &rightBendLine3d() override;
    znt::Curve3dList &mainLine3d() override;
    // KRSColumnStraightBarMemory::save() passes owning lists, so this overload and its two
    // counterparts bring the curves of a snapshot to the stored bar.
    void saveLeftBendLine3d(const znt::Curve3dList &curves) override;
    void saveLeftBendLine3d(const BorrowedCurves &curves) override;
    void saveRightBendLine3d(const znt::Curve3dList &curves) override;
    void saveRightBendLine3d(const BorrowedCurves &curves) override;
    void saveMainLine3d(const znt::Curve3dList &curves) override;
    void saveMainLine3d(const BorrowedCurves &curves) override;

    std::vector<KRSStraightBarCalcDetail> &calcDetails() override;
    void clearCalcDetails() override;
    std::vector<int> &breakLength() override;

    // Sets the flag and nothing else. KRSColumnStraightBarSelSet calls it together with changing
    // its set and noting the column for a redraw; a call from elsewhere would let flag and set
    // disagree.
    void setSelected(bool selected) { m_selected = selected; }
    /// Forgets all that was read or derived from the record, which has changed behind the bar.
    void resetCaches();

    /// The column under which the store lists the bar; it trails "OwnerID" while that is written.
    qint64 listedOwnerId() const { return m_listedOwnerId; }
    // If "OwnerID" goes from 7 to 9, ownerId() answers 9 at once while listedOwnerId() still
    // answers 7. That old value tells the store which list to take the bar from before it sets 9
    // here.
    void setListedOwnerId(qint64 id) { m_listedOwnerId = id; }

private:
    using F = BarField;

    /// Made on first use, so that a bar that is only searched and linked stays small.
    struct Caches
    {
        znt::Curve3dList bottomBends;
        znt::Curve3dList mainCurves;
        znt::Curve3dList topBends;
        std::vector<KRSStraightBarCalcDetail> details;
        std::vector<int> breakLengths;
        // Starts null even when the rest of the cache has been made.
        std::unique_ptr<KRSColumnStraightBarCalcParams> calcParams;
    };

    // m_caches starts null, so reach an entry through this and not through the pointer.
    Caches &caches();
    int indexOf(BarField field) const;
    qint64 readId(BarField field) const;
    int readInt(BarField field) const;
    double readDouble(BarField field) const;
    bool readFlag(BarField field) const;
    // The type of the argument picks the overload, so it has to fit the field: a plain 0 meant as
    // an id would go to the int version.
    void write(BarField field, qint64 id);
    void write(BarField field, int value);
    void write(BarField field, double value);
    void write(BarField field, bool on);

    // Nothing ties the field to the cache entry, so the caller must pass a pair that belongs
    // together; a wrong pair would mix main curves with bends.
    znt::Curve3dList &readCurves(BarField field, znt::Curve3dList &cache);
    void saveCurves(BarField field, znt::Curve3dList &cache, const BorrowedCurves &curves);

    // Declared before m_id, and members are initialised in this order, so the record is ready by
    // the time m_id is set.
    HDWDBDynamicRecord m_record;
    const KRSColumnStraightBarManagerPrivate &m_store;
    qint64 m_id;
    // NoId until the store has listed the bar.
    qint64 m_listedOwnerId = NoId;
    // Has no field behind it, so the selection is not part of the record.
    bool m_selected = false;
    std::unique_ptr<Caches> m_caches;
};
