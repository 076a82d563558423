#pragma once

#include "host/HostExport.h"

#include <QString>

class IHDWElementDrawObj;

namespace CalcSettingId {

/// The largest difference of diameters (mm) across which bars are linked automatically.
inline constexpr int MaxLinkDiameterDifference = 20163;
/// A formula in s and d for the spacing of hoops along a lap splice.
inline constexpr int JointDenseSpacing = 20201;
/// 1 when hoops are densified along lap splices.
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
