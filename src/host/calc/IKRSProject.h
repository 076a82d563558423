#pragma once

#include "host/HostExport.h"

class IHDWService;
class KRSBendAdjustSettings;
class KRSGeneralCalcSettingManager;
class KRSProjectDbManager;

/// What the detailing product adds to a project.
class KRSHOST_EXPORT IKRSProject
{
public:
    virtual ~IKRSProject() = default;

    virtual IHDWService *service() = 0;
    virtual KRSProjectDbManager *dbManager() = 0;

    /// Either may be null.
    virtual const KRSBendAdjustSettings *bendAdjustSettings() const = 0;
    virtual const KRSGeneralCalcSettingManager *generalCalcSettings() const = 0;
};

/// Null without a service, or when its project is no detailing project.
KRSHOST_EXPORT IKRSProject *GetKRSProjectExtra(IHDWService *service);
