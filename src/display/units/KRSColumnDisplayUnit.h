#pragma once

#include "host/view/PVLDisplayUnits.h"
#include "straightbar/ModelExport.h"

/// Gives the concrete of a column its colour. All else about it comes from the base.
class KRSMODEL_EXPORT KRSColumnDisplayUnit : public PVLGeoDisplayUnitCanUseBodyIn2dCase
{
public:
    using PVLGeoDisplayUnitCanUseBodyIn2dCase::PVLGeoDisplayUnitCanUseBodyIn2dCase;

protected:
    int getColor(IHDWElementDrawObj *column, HDWDisplayType type) const override;
    /// On the floors next to the current one, a colour of the floor takes the place of the given
    /// one. Tie columns keep theirs.
    int getColumnColor(int color, IHDWElementDrawObj *column) const;
};
