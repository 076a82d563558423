#pragma once

#include "host/platform/Prompts.h"

#include <functional>

class IHDWElementDrawObj;
class IHDWEObject;

namespace embedded {

/// Where the things go that a host with a window would show. Any of them may be left empty.
struct Sinks
{
    std::function<void(int maximum, const QString &text)> progressShown;
    std::function<void(int value)> progressUpdated;
    std::function<void()> progressHidden;

    /// Answers with a button. Left empty, the prompt's default button is pressed.
    std::function<hdw::DialogButton(const QString &text)> confirmationAsked;
    std::function<void(const std::vector<ErrorEDOInfo> &rows)> errorsShown;
    std::function<void(IHDWEObject *)> listsRefreshRequested;
    std::function<void(const QString &text)> debugOutput;

    std::function<void(IHDWElementDrawObj *)> dataRefreshRequested;
    std::function<void(IHDWElementDrawObj *)> stateRefreshRequested;
    std::function<void()> repaintRequested;
};

} // namespace embedded
