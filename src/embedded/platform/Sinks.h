#pragma once

#include <QString>

#include <functional>

class IHDWElementDrawObj;

namespace embedded {

/// Where the things go that a host with a window would show. Any of them may be left empty.
struct Sinks
{
    std::function<void(int maximum, const QString &text)> progressShown;
    std::function<void(int value)> progressUpdated;
    std::function<void()> progressHidden;

    std::function<void(IHDWElementDrawObj *)> dataRefreshRequested;
    std::function<void(IHDWElementDrawObj *)> stateRefreshRequested;
    std::function<void()> repaintRequested;
};

} // namespace embedded
