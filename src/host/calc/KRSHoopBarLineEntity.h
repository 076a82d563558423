#pragma once

#include "host/calc/KRSEdoHoopRange.h"

/// The hoops of one shape and place in the section, in ranges. It owns them.
class KRSHOST_EXPORT KRSHoopBarLineEntity : public NXBCustomBarLineEntity
{
public:
    int entityType() const override { return HoopEntity; }
    void assign(const NXBCustomBarLineEntity &source) override;

    /// The hoop's size (mm) along the section's width and depth.
    double getBSideLength() const { return m_bSide; }
    void setBSideLength(double value) { m_bSide = value; }
    double getHSideLength() const { return m_hSide; }
    void setHSideLength(double value) { m_hSide = value; }

    int getHoopRangeCount() const { return int(m_ranges.size()); }
    /// Null when there is no such range.
    KRSEdoHoopRange *getHoopRange(int index) const;
    /// After the last one.
    void addHoopRange(std::unique_ptr<KRSEdoHoopRange> range);
    /// Hands the range to the caller; null when the entity does not hold it.
    std::unique_ptr<KRSEdoHoopRange> removeHoopRange(const KRSEdoHoopRange *range);
    void removeAllHoopRanges() { m_ranges.clear(); }
    /// From the bottom up, by their intervals.
    void sortHoopRange();

    int calcHoopBarCount() const;

    /// The heights of the lowest and the highest hoop, as of the last refreshHoopDataA().
    const znt::CIntervald &span() const { return m_span; }
    void refreshHoopDataA();
    /// The length (mm) of all lines together, as of the last refreshHoopDataB().
    double totalLength() const { return m_totalLength; }
    void refreshHoopDataB();

protected:
    using NXBCustomBarLineEntity::NXBCustomBarLineEntity;

private:
    std::vector<const KRSHoopBarLineItem *> hoops() const;
    std::vector<Polyline> buildBarFace() const override;

    double m_bSide = 0;
    double m_hSide = 0;
    std::vector<std::unique_ptr<KRSEdoHoopRange>> m_ranges;
    znt::CIntervald m_span;
    double m_totalLength = 0;
};

/// One hoop of a column's section, with a KRSColumnEdoHoopRange for each zone that its group holds.
class KRSHOST_EXPORT KRSColumnHoopBarLineEntity final : public KRSHoopBarLineEntity
{
public:
    explicit KRSColumnHoopBarLineEntity(NXBBarLineGroup *group) : KRSHoopBarLineEntity(group) {}
};
