#pragma once

#include "host/calc/KRSHoopBarLineItem.h"
#include "host/geometry/Boxes.h"

/// The hoops of one stretch of a member, from the lowest to the highest. It owns them.
class KRSHOST_EXPORT KRSEdoHoopRange
{
public:
    virtual ~KRSEdoHoopRange() = default;
    KRSEdoHoopRange &operator=(const KRSEdoHoopRange &) = delete;

    /// With copies of the hoops.
    virtual std::unique_ptr<KRSEdoHoopRange> clone() const = 0;

    /// In millimetres. Neither binds the hoops that the range holds.
    const znt::CIntervald &getRange() const { return m_interval; }
    void setRange(const znt::CIntervald &value) { m_interval = value; }
    double spacing() const { return m_spacing; }
    void setSpacing(double value) { m_spacing = value; }

    int getLineItemCount() const { return int(m_items.size()); }
    /// Null when there is no such hoop.
    KRSHoopBarLineItem *getLineItem(int index) const;
    /// At its height, after the hoops of the same height. Null is ignored.
    void addLineItem(std::unique_ptr<KRSHoopBarLineItem> item);
    /// Each hands the hoop to the caller; null when the range does not hold it.
    std::unique_ptr<KRSHoopBarLineItem> removeLineItemOnlyIndex(int index);
    std::unique_ptr<KRSHoopBarLineItem> removeLineItemOnlyIndex(const KRSHoopBarLineItem *item);
    /// Deletes the hoop.
    void removeLineItem(const KRSHoopBarLineItem *item) { removeLineItemOnlyIndex(item); }
    /// Restores the order after heights were changed.
    void sortLineItems();

protected:
    explicit KRSEdoHoopRange(const znt::CIntervald &interval) : m_interval(interval) {}
    KRSEdoHoopRange(const KRSEdoHoopRange &other);

private:
    znt::CIntervald m_interval;
    double m_spacing = 0;
    std::vector<std::unique_ptr<KRSHoopBarLineItem>> m_items;
};

/// A foundation range (UpFundation) runs from the bottom of the zone that its hoops come from up to
/// its highest hoop, and its hoops keep their zone's position: a densification drops a hoop whose
/// position is a foundation's.
class KRSHOST_EXPORT KRSColumnEdoHoopRange final : public KRSEdoHoopRange
{
public:
    explicit KRSColumnEdoHoopRange(const znt::CIntervald &interval = {}) : KRSEdoHoopRange(interval)
    {}

    std::unique_ptr<KRSEdoHoopRange> clone() const override;

    EnColumnHoopPosition position() const { return m_position; }
    void setPosition(EnColumnHoopPosition value) { m_position = value; }

private:
    EnColumnHoopPosition m_position = EnColumnHoopPosition::Unknown;
};
