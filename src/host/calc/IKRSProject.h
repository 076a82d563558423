#pragma once

#include "host/HostExport.h"

class IHDWElementDrawObj;
class IHDWService;
class IKRSBars;
class IKRSClusterStore;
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
    /// Has the lists and quantities that show a drawing object, or else an element, renewed. False
    /// when there is no such object.
    virtual bool refreshData(qint64 id, bool isDrawObj) = 0;
    /// The member's bar list, which lives as long as the member. Null for a member that is not in
    /// the model and, unless `create`, for one that has no list yet.
    virtual IKRSBars *bars(const IHDWElementDrawObj *member, bool create) = 0;
    virtual IKRSClusterStore *clusterStore() = 0;

    /// Either may be null.
    virtual const KRSBendAdjustSettings *bendAdjustSettings() const = 0;
    virtual const KRSGeneralCalcSettingManager *generalCalcSettings() const = 0;
};

/// Null without a service, or when its project is no detailing project.
KRSHOST_EXPORT IKRSProject *GetKRSProjectExtra(IHDWService *service);
