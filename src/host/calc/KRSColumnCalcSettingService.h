#pragma once

#include "host/HostExport.h"

#include <QString>

class IHDWElementDrawObj;

namespace CalcSettingId {

/// The largest difference of diameters (mm) across which bars are linked automatically.
inline constexpr int MaxLinkDiameterDifference = 20163;
/// The spacing of hoops along a lap splice (mm), as a formula such as "min(5*d,100)": s is the
/// column's smallest hoop spacing and d the smallest diameter of its lapped bars, both in mm. Each
/// letter s or d of the text is replaced, also within a function's name. Below 30 nothing is
/// densified.
inline constexpr int JointDenseSpacing = 20201;
/// 1 when hoops are densified along lap splices; anything else densifies nothing.
inline constexpr int JointDenseEnabled = 20202;

} // namespace CalcSettingId

/// The calculation settings that hold for one column.
class KRSHOST_EXPORT KRSColumnCalcSettingService
{
public:
    explicit KRSColumnCalcSettingService(const IHDWElementDrawObj *column) : m_column(column) {}

    /// Empty when the setting is not made, or there is no column.
    QString getValueByCalcID(int id) const;

private:
    const IHDWElementDrawObj *m_column;
};
