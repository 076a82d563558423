#pragma once

#include "host/model/IHDWShape.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

/// The world system for a column that is null or has no shape.
inline znt::CCoord3d frameOf(const IHDWElementDrawObj *column, bool autoCalc)
{
    const IHDWShape *shape = column ? column->shape() : nullptr;
    return shape ? shape->coordinate(autoCalc) : znt::CCoord3d();
}

/// Of shared or borrowed curves; null entries are left out.
template<typename Curves>
znt::Curve3dList clonesOf(const Curves &curves)
{
    znt::Curve3dList clones;
    clones.reserve(curves.size());
    for (const auto &curve : curves) {
        if (curve)
            clones.push_back(curve->Clone());
    }
    return clones;
}

IKRSColumnStraightBar::BorrowedCurves borrowed(const znt::Curve3dList &curves);

/// What stands for a bar in plan, in world coordinates.
namespace BarSymbol {

znt::CRefPtr<znt::CPolygon> circle(const IKRSColumnStraightBar &bar);
/// Null without a bar above.
znt::CRefPtr<znt::CCurve2d> lineToBarAbove(const IKRSColumnStraightBar &bar);
znt::Curve2dList dowelArrow(const IKRSColumnStraightBar &bar);
znt::Curve2dList topBendCross(const IKRSColumnStraightBar &bar);

} // namespace BarSymbol
