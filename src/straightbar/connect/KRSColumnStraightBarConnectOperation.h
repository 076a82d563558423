#pragma once

#include "straightbar/ModelExport.h"

#include <utility>
#include <vector>

class IKRSColumnStraightBar;

/// The ids of the lower and the upper bar of a link; both are -1 when none was made.
using KRSBarLink = std::pair<qint64, qint64>;

/// Links bars across floors. A link is always mutual: a bar that loses its partner to another is
/// left with a free end.
class KRSMODEL_EXPORT KRSColumnStraightBarConnectOperation
{
public:
    using Bar = IKRSColumnStraightBar;

    /// Links two bars, given in any order, if one's column ends where the other's begins and no
    /// mark closes their facing ends.
    static KRSBarLink createStraightBarConnect(Bar *a, Bar *b);
    /// The same, but such marks are removed.
    static KRSBarLink forceCreateStraightBarConnect(Bar *a, Bar *b);
    static bool isValid(const KRSBarLink &link);

    /// Links each bar to its nearest free partner within the radius, on the floor above when
    /// `upFirst` and else on the floor below. Where the diameters differ by more than the lower
    /// column allows, the ends stay open or, with `markOnMismatch`, get a top bend and a dowel.
    /// Gives the links made, in ascending id of the lower bar.
    static std::vector<KRSBarLink> autoConnectStraightBar(const std::vector<Bar *> &bars,
                                                          double radius, bool showProgress,
                                                          bool upFirst, bool markOnMismatch);

private:
    /// Leaves the lower bar in *a.
    static bool canCreateStraightBarConnect(Bar **a, Bar **b);
};
