#pragma once

#include "host/HostExport.h"
#include "host/calc/TNXBBarLevel.h"

class KRSHOST_EXPORT KRSGeneralCalcSettingManager
{
public:
    virtual ~KRSGeneralCalcSettingManager() = default;
    virtual bool needCalcBendAdjust() const = 0;
};

/// The bends of the bars that share a mandrel size.
class KRSHOST_EXPORT KRSBendAdjustSetting
{
public:
    virtual ~KRSBendAdjustSetting() = default;
    /// By how many bar diameters a bar with one such bend is shorter than its outer dimensions.
    virtual double getBendAdjust(double degrees) const = 0;
};

class KRSHOST_EXPORT KRSBendAdjustSettings
{
public:
    virtual ~KRSBendAdjustSettings() = default;

    virtual int bendAdjustType(bool isHoop, TNXBBarLevel level, double diameter) const = 0;
    /// Null for a type without settings.
    virtual const KRSBendAdjustSetting *getSettingObj(int type) const = 0;
};
