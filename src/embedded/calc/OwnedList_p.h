#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// What the four levels of a cluster do alike with the parts that they own.

namespace embedded {

template<typename T>
using OwnedList = std::vector<std::unique_ptr<T>>;

template<typename T>
T *itemAt(const OwnedList<T> &list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)].get() : nullptr;
}

/// Null when the list does not hold the item.
template<typename T>
std::unique_ptr<T> takeOut(OwnedList<T> &list, const T *item)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [item](const auto &held) { return held.get() == item; });
    if (found == list.end())
        return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

template<typename T>
OwnedList<T> clonesOf(const OwnedList<T> &list)
{
    OwnedList<T> clones;
    clones.reserve(list.size());
    for (const auto &item : list)
        clones.push_back(item->clone());
    return clones;
}

template<typename T>
T *itemWithId(const OwnedList<T> &list, int T::*id, int wanted)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [=](const auto &held) { return (*held).*id == wanted; });
    return found == list.end() ? nullptr : found->get();
}

/// Ids count from 1 and are used again, so that a second calculation numbers like the first.
template<typename T>
int lowestFreeId(const OwnedList<T> &list, int T::*id)
{
    std::vector<bool> isTaken(list.size() + 2);
    for (const auto &held : list) {
        if (const auto index = std::size_t((*held).*id); index < isTaken.size())
            isTaken[index] = true;
    }
    return int(std::find(isTaken.begin() + 1, isTaken.end(), false) - isTaken.begin());
}

} // namespace embedded
