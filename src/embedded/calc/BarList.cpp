#include "embedded/calc/BarList.h"

namespace embedded {

const ListedBar *BarList::item(int index) const
{
    return index >= 0 && index < count() ? &m_bars.at(index) : nullptr;
}

void BarList::remove(int index)
{
    if (item(index))
        m_bars.remove(index);
}

} // namespace embedded
