#pragma once

#include "host/model/IHDWEObject.h"
#include "host/platform/Prompts.h"

#include <algorithm>
#include <functional>
#include <vector>

using CheckedMembers = std::vector<IHDWElementDrawObj *>;
using ErrorRows = std::vector<ErrorEDOInfo>;

/// Takes the members with a defect out of the list and gives them. Both keep their order.
template<typename HasDefect>
CheckedMembers takeOut(CheckedMembers &members, HasDefect hasDefect)
{
    const auto firstTaken =
        std::stable_partition(members.begin(), members.end(), std::not_fn(hasDefect));
    CheckedMembers taken(firstTaken, members.end());
    members.erase(firstTaken, members.end());
    return taken;
}

/// Fills in the name of the member's element and the member's id.
QString messageAbout(const IHDWElementDrawObj &member, QStringView message);
ErrorRows rowsAbout(const CheckedMembers &members, int kind, QStringView message);

/// Asks whether to go on in spite of the rows, and shows them unless the answer is Yes. True when
/// the calculation may go on, as it may without rows.
bool confirmOrReport(const ErrorRows &rows, QStringView prompt);
