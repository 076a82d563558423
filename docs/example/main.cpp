/*
 * Builds two floors with one column each, marks their bars and prints which bar each lower one
 * continues in. The store is bound and the listener registered before the first column is added,
 * and both are detached before the project is destroyed.
 */
#include "embedded/model/Project.h"
#include "host/calc/KRSColumnCalcSettingService.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/listeners/StraightBarListeners.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

#include <iostream>

int main()
{
    embedded::Project project;
    project.calcSettings().setDefault(CalcSettingId::MaxLinkDiameterDifference, "5");
    auto *store = KRSColumnStraightBarManager::instance();
    store->resetService(&project);
    KRSColumnBuildStraightBarListener builder(&project);
    project.model()->listenerRegistry()->addListener(&builder, 255, false);

    // Four bars a side with shared corners: 4 * 4 - 4 = 12.
    const auto section = embedded::Section::rectangular(500, 500, 4, 25); // 12 bars of 25 mm
    auto *lower = project.addColumn(*project.addFloor(), {0, 0}, section);
    auto *upper = project.addColumn(*project.addFloor(), {0, 0}, section);
    KRSColumnStraightBarAutoMarkOperation::autoMark(50, {lower, upper});

    for (const auto *bar : store->findByOwnerId(lower->id()))
        std::cout << bar->postionNo() << " continues in " << bar->upStraightBarId() << '\n';

    // The registry holds a plain pointer to builder, which is destroyed before project.
    project.model()->listenerRegistry()->removeListener(&builder);
    store->resetService(nullptr);
}
