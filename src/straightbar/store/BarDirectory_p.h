#pragma once

#include "straightbar/store/IKRSColumnStraightBar.h"

#include <QVector>

#include <memory_resource>
#include <unordered_map>

/// Borrowed bars by their id and by their column's.
class BarDirectory
{
public:
    using Bar = IKRSColumnStraightBar;

    Bar *find(qint64 id) const { return valueOf(m_byId, id); }
    QVector<Bar *> ownedBy(qint64 ownerId) const { return valueOf(m_byOwner, ownerId); }

    /// The bar comes last in its column, and takes the place of another with its id.
    void add(Bar &bar, qint64 ownerId)
    {
        m_byId[bar.id()] = &bar;
        QVector<Bar *> &owned = m_byOwner[ownerId];
        if (owned.capacity() == 0)
            owned.reserve(UsualBarsPerColumn);
        owned.append(&bar);
    }

    void remove(Bar &bar, qint64 ownerId)
    {
        m_byId.erase(bar.id());
        if (const auto found = m_byOwner.find(ownerId); found != m_byOwner.end())
            found->second.removeOne(&bar);
    }

    /// The bars can still be found by id.
    QVector<Bar *> takeOwnedBy(qint64 ownerId)
    {
        QVector<Bar *> bars = ownedBy(ownerId);
        m_byOwner.erase(ownerId);
        return bars;
    }

    void reserve(std::size_t barCount)
    {
        m_byId.reserve(barCount);
        m_byOwner.reserve(barCount / UsualBarsPerColumn);
    }

    void clear()
    {
        m_byId.clear();
        m_byOwner.clear();
    }

private:
    static constexpr int UsualBarsPerColumn = 12;

    template<typename Value>
    static Value valueOf(const std::pmr::unordered_map<qint64, Value> &map, qint64 key)
    {
        const auto found = map.find(key);
        return found == map.end() ? Value() : found->second;
    }

    /// Keeps the entries of a large building together instead of strewn over the heap.
    std::pmr::unsynchronized_pool_resource m_pool;
    std::pmr::unordered_map<qint64, Bar *> m_byId{&m_pool};
    std::pmr::unordered_map<qint64, QVector<Bar *>> m_byOwner{&m_pool};
};
