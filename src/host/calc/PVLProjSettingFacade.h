#pragma once

#include "host/HostExport.h"

/// The table of diameters (mm). Those that agree to a hundredth of a millimetre share an id, which
/// is the one that a group is made with.
class KRSHOST_EXPORT NXBBarLevelDiamInfo
{
public:
    int mapDiameterToID(double diameter) const;
    double mapIDToDiameter(int id) const;
};

class NXBJointBarSettingsService
{
public:
    const NXBBarLevelDiamInfo *barLevelDiamInfo() const { return &m_diameters; }

private:
    NXBBarLevelDiamInfo m_diameters;
};

class KRSHOST_EXPORT PVLProjSettingFacade
{
public:
    static const PVLProjSettingFacade *instance();
    const NXBJointBarSettingsService *jointBarSettingsService() const { return &m_jointBars; }

private:
    NXBJointBarSettingsService m_jointBars;
};
