/*
 * Models hoops as plan paths set at a height, gathered in ranges that an entity owns. The entity
 * walks its ranges to count the hoops, to find their span of heights and total length, and to
 * build their polylines. Span and total are stored, so refreshHoopDataA() and refreshHoopDataB()
 * must run again after hoops change. Copies clone items and ranges, and removal passes ownership
 * to the caller.
 */
#include "embedded/calc/OwnedList_p.h"
#include "host/calc/KRSHoopBarLineEntity.h"

namespace {

using ItemPtr = std::unique_ptr<KRSHoopBarLineItem>;

bool isLower(const ItemPtr &a, const ItemPtr &b)
{
    return a->height() < b->height();
}

} // namespace

// The height is held twice: the offset places the line in space, the number stands on its own. The
// path must not be null, as the methods read it unchecked.
KRSHoopBarLineItem::KRSHoopBarLineItem(Path path, double height)
    : m_path(std::move(path)), m_offset{0, 0, height}, m_height(height)
{}

znt::CVec2d KRSHoopBarLineItem::getRefPoint() const
{
    // An empty path has no front(), so the offset alone serves as the point.
    return m_path->empty() ? m_offset.Vec2() : m_path->front() + m_offset.Vec2();
}

NXBCustomBarLineEntity::Polyline KRSHoopBarLineItem::line3d() const
{
    NXBCustomBarLineEntity::Polyline line;
    line.reserve(m_path->size());
    for (const znt::CVec2d &corner : *m_path)
        line.push_back(atElevation(corner, 0) + m_offset);
    return line;
}

double KRSHoopBarLineItem::lineLength() const
{
    double length = 0;
    // The closing side counts only if the path repeats its first corner: a square of side 200
    // gives 800 with the repeated corner and 600 without. An empty path or a single corner gives
    // 0.
    for (std::size_t i = 1; i < m_path->size(); ++i)
        length += ((*m_path)[i] - (*m_path)[i - 1]).Length();
    return length;
}

ItemPtr KRSColumnHoopBarLineItem::clone() const
{
    return std::make_unique<KRSColumnHoopBarLineItem>(*this);
}

// The items are held by unique pointers, so a copy has to clone them; the two ranges then share no
// item.
KRSEdoHoopRange::KRSEdoHoopRange(const KRSEdoHoopRange &other)
    : m_interval(other.m_interval), m_spacing(other.m_spacing),
      m_items(embedded::clonesOf(other.m_items))
{}

KRSHoopBarLineItem *KRSEdoHoopRange::getLineItem(int index) const
{
    return embedded::itemAt(m_items, index);
}

void KRSEdoHoopRange::addLineItem(ItemPtr item)
{
    if (!item)
        return;
    // The search needs the items already sorted. A new hoop goes behind those of equal height:
    // with 100, 200, 200 and 300, another 200 lands at index 3.
    const auto above = std::upper_bound(m_items.begin(), m_items.end(), item, isLower);
    m_items.insert(above, std::move(item));
}

ItemPtr KRSEdoHoopRange::removeLineItemOnlyIndex(int index)
{
    return removeLineItemOnlyIndex(getLineItem(index));
}

ItemPtr KRSEdoHoopRange::removeLineItemOnlyIndex(const KRSHoopBarLineItem *item)
{
    return embedded::takeOut(m_items, item);
}

void KRSEdoHoopRange::sortLineItems()
{
    // Needed once heights of items already in the range have changed, since addLineItem() counts
    // on the order. Hoops of equal height keep their sequence.
    if (!std::is_sorted(m_items.begin(), m_items.end(), isLower))
        std::stable_sort(m_items.begin(), m_items.end(), isLower);
}

std::unique_ptr<KRSEdoHoopRange> KRSColumnEdoHoopRange::clone() const
{
    return std::make_unique<KRSColumnEdoHoopRange>(*this);
}

void KRSHoopBarLineEntity::assign(const NXBCustomBarLineEntity &source)
{
    if (source.entityType() != entityType())
        return;
    const auto &other = static_cast<const KRSHoopBarLineEntity &>(source);
    m_bSide = other.m_bSide;
    m_hSide = other.m_hSide;
    m_ranges = embedded::clonesOf(other.m_ranges);
    m_span = other.m_span;
    m_totalLength = other.m_totalLength;
    clearBarFace();
}

KRSEdoHoopRange *KRSHoopBarLineEntity::getHoopRange(int index) const
{
    return embedded::itemAt(m_ranges, index);
}

void KRSHoopBarLineEntity::addHoopRange(std::unique_ptr<KRSEdoHoopRange> range)
{
    if (range)
        m_ranges.push_back(std::move(range));
}

std::unique_ptr<KRSEdoHoopRange> KRSHoopBarLineEntity::removeHoopRange(const KRSEdoHoopRange *range)
{
    return embedded::takeOut(m_ranges, range);
}

void KRSHoopBarLineEntity::sortHoopRange()
{
    // A range may run downwards, so its ends are put in order first. The declared return type
    // copies the values, as std::minmax itself returns only references.
    const auto endsOf = [](const auto &range) -> std::pair<double, double> {
        return std::minmax(range->getRange().min, range->getRange().max);
    };
    // The lower end decides, then the upper: 900 to 500, 0 to 500 and 0 to 300 are sorted as 0 to
    // 300, 0 to 500, 900 to 500.
    std::stable_sort(m_ranges.begin(), m_ranges.end(),
                     [&](const auto &a, const auto &b) { return endsOf(a) < endsOf(b); });
}

int KRSHoopBarLineEntity::calcHoopBarCount() const
{
    int count = 0;
    for (const auto &range : m_ranges)
        count += range->getLineItemCount();
    return count;
}

void KRSHoopBarLineEntity::refreshHoopDataA()
{
    const auto all = hoops();
    const auto [lowest, highest] = std::minmax_element(
        all.begin(), all.end(), [](auto *a, auto *b) { return a->height() < b->height(); });
    // Without hoops both iterators are the end and must not be dereferenced, hence the default
    // interval.
    m_span = all.empty() ? znt::CIntervald()
                         : znt::CIntervald{(*lowest)->height(), (*highest)->height()};
}

void KRSHoopBarLineEntity::refreshHoopDataB()
{
    // Starting from zero lets the method be called repeatedly without adding the hoops up twice.
    m_totalLength = 0;
    for (const KRSHoopBarLineItem *hoop : hoops())
        m_totalLength += hoop->lineLength();
}

std::vector<const KRSHoopBarLineItem *> KRSHoopBarLineEntity::hoops() const
{
    // The pointers still belong to the ranges and are good only while the hoops stay there.
    std::vector<const KRSHoopBarLineItem *> all;
    all.reserve(std::size_t(calcHoopBarCount()));
    for (const auto &range : m_ranges) {
        for (int i = 0; i < range->getLineItemCount(); ++i)
            all.push_back(range->getLineItem(i));
    }
    return all;
}

std::vector<NXBCustomBarLineEntity::Polyline> KRSHoopBarLineEntity::buildBarFace() const
{
    std::vector<Polyline> face;
    for (const KRSHoopBarLineItem *hoop : hoops())
        face.push_back(hoop->line3d());
    return face;
}
