/*
 * Maps a block and position to an object by plain indexing for ordinary addresses, and through an
 * ordered map for the rest. Lookups go through slotAt, which creates nothing, while occupy builds
 * the page and slot array it needs and is reached from insert alone. A pointer that was handed out
 * stays valid until its own address is removed or the index is destroyed.
 */
#pragma once

#include "host/database/CDBTable.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

/// Holds one object for each record address, at a place that never moves. Every field write looks
/// its bar up here, so the usual addresses are found by indexing alone: block, page entry, slot.
template<typename Object>
class RecordAddressIndex
{
public:
    std::size_t size() const { return m_size; }

    Object *find(znt::FileAddress address)
    {
        Slot *slot = slotAt(address);
        return slot && *slot ? &**slot : nullptr;
    }

    /// Makes the object for an address. Null when the address is taken; it keeps its object.
    template<typename... Args>
    Object *insert(znt::FileAddress address, Args &&...args)
    {
        if (find(address))
            return nullptr;
        ++m_size;
        return &occupy(address).emplace(std::forward<Args>(args)...);
    }

    void remove(znt::FileAddress address)
    {
        if (!find(address))
            return;
        slotAt(address)->reset();
        // A slot array that has become empty is kept until the count of its page reaches zero;
        // then the page goes with all its arrays.
        if (!isInRange(address))
            m_overflow.erase(keyOf(address));
        else if (auto &page = m_pages[std::size_t(address.block)]; --page->usedSlots == 0)
            page.reset();
        --m_size;
    }

private:
    static constexpr std::size_t BlockCount = 4096;
    static constexpr std::size_t Fanout = 2048;

    using Slot = std::optional<Object>;
    using Slots = std::array<Slot, Fanout>;
    using Key = std::pair<qint32, qint32>;
    struct Page
    {
        std::array<std::unique_ptr<Slots>, Fanout> entries;
        int usedSlots = 0;
    };

    static bool isInRange(znt::FileAddress address)
    {
        // The casts turn a negative number into a large unsigned one, so it fails the test and
        // lands in m_overflow. Blocks 0 to 4095 and positions 0 to 4194303 are in range.
        return quint32(address.block) < BlockCount && quint32(address.position) < Fanout * Fanout;
    }
    static Key keyOf(znt::FileAddress address) { return {address.block, address.position}; }

    Slot *slotAt(znt::FileAddress address)
    {
        if (!isInRange(address)) {
            const auto found = m_overflow.find(keyOf(address));
            return found == m_overflow.end() ? nullptr : &found->second;
        }
        const auto position = std::size_t(address.position);
        const Page *page = m_pages[std::size_t(address.block)].get();
        Slots *entry = page ? page->entries[position / Fanout].get() : nullptr;
        // Position 5000 is in entry 5000 / 2048 = 2, at slot 5000 % 2048 = 904.
        return entry ? &(*entry)[position % Fanout] : nullptr;
    }

    Slot &occupy(znt::FileAddress address)
    {
        if (!isInRange(address))
            return m_overflow[keyOf(address)];
        const auto position = std::size_t(address.position);
        Page &page = made(m_pages[std::size_t(address.block)]);
        // Counts on each call, so occupy may run only for an address that find has just reported
        // empty. Counted twice, an object would keep its page from being freed.
        ++page.usedSlots;
        return made(page.entries[position / Fanout])[position % Fanout];
    }

    template<typename T>
    static T &made(std::unique_ptr<T> &pointer)
    {
        if (!pointer)
            pointer = std::make_unique<T>();
        return *pointer;
    }

    std::array<std::unique_ptr<Page>, BlockCount> m_pages;
    // Map nodes stay put while others come and go, so pointers into them last as long as those
    // into the arrays.
    std::map<Key, Slot> m_overflow;
    std::size_t m_size = 0;
};
