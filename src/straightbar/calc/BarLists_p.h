#pragma once

#include "host/calc/IKRSBars.h"

/// From the end of the list, so that no removal shifts a bar that is still to be looked at.
template<typename Condition>
void removeBarsIf(IKRSBars &bars, Condition condition)
{
    for (int i = bars.count() - 1; i >= 0; --i) {
        if (condition(*bars.item(i)))
            bars.remove(i);
    }
}
