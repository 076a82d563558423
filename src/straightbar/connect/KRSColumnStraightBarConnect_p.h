#pragma once

#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

#include <map>

inline constexpr KRSBarLink NoLink{NoId, NoId};

/// Writes links. An object remembers its columns' settings, so it serves one operation only.
class KRSColumnStraightBarConnect
{
public:
    using Bar = IKRSColumnStraightBar;

    static KRSBarLink linkBars(Bar *lower, Bar *upper);
    /// Removes the marks of the facing ends first.
    static KRSBarLink forceLinkBars(Bar *lower, Bar *upper);
    /// A maximum outside the range that the setting allows neither links nor marks.
    static KRSBarLink connectIfDiameterFits(Bar *lower, Bar *upper, int maxDifference,
                                            bool markOnMismatch);

    /// The setting of the bar's column; 0 when it is missing or no number.
    int maxDiameterDifference(const Bar *lower);

private:
    std::map<qint64, int> m_maxDiffByOwner;
};
