/*
 * Converts bar diameters to whole-number ids and back, and hands out the one settings object.
 */
#include "host/calc/PVLProjSettingFacade.h"

#include <cmath>
#include <limits>

namespace {

constexpr double IdsPerMillimetre = 100;
constexpr int NoDiameter = 0;

} // namespace

int NXBBarLevelDiamInfo::mapDiameterToID(double diameter) const
{
    const double id = std::round(diameter * IdsPerMillimetre);
    // 12.5 gives 1250. The range is checked before the cast, which would be undefined for a number
    // that int cannot hold; NaN fails the first test and gives NoDiameter.
    return id > 0 && id <= std::numeric_limits<int>::max() ? int(id) : NoDiameter;
}

double NXBBarLevelDiamInfo::mapIDToDiameter(int id) const
{
    return id / IdsPerMillimetre;
}

const PVLProjSettingFacade *PVLProjSettingFacade::instance()
{
    static const PVLProjSettingFacade facade;
    return &facade;
}
