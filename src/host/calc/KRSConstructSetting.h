#pragma once

#include "host/HostExport.h"

#include <vector>

class IHDWElementDrawObj;
class IHDWService;

/// How the building is divided into construction zones, which are built one after another.
class KRSHOST_EXPORT KRSConstructSetting
{
public:
    explicit KRSConstructSetting(IHDWService *service) : m_service(service) {}

    /// The zones of the member's floor that share some area with it, in ascending id.
    std::vector<IHDWElementDrawObj *>
    getSaneFloorIntSGDEdos(const IHDWElementDrawObj *member) const;

private:
    IHDWService *m_service;
};
