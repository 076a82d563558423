/*
 * Finds the construction zones on a member's floor whose plan outline shares area with the
 * member's. A box query narrows the choice, then floor and outlines decide.
 */
#include "host/calc/KRSConstructSetting.h"

#include "host/geometry/Algorithms2d.h"
#include "host/model/IHDWModel.h"
#include "host/model/IHDWService.h"
#include "host/model/IHDWShape.h"

namespace {

constexpr bool AutoCalc = IHDWModel::g_bDefaultAutoCalc;

bool shareArea(const IHDWShape &a, const IHDWShape &b)
{
    const auto position = KRSPosition2dAlgorithm::polyPolyPosition(a.planPolygon(AutoCalc).get(),
                                                                   b.planPolygon(AutoCalc).get());
    return position == KRSPosition2dAlgorithm::PolygonsOverlap
           || position == KRSPosition2dAlgorithm::PolygonsCoincide;
}

} // namespace

std::vector<IHDWElementDrawObj *>
KRSConstructSetting::getSaneFloorIntSGDEdos(const IHDWElementDrawObj *member) const
{
    if (!m_service || !member || !member->shape())
        return {};

    static const QSet<qint64> zoneTypes{ElementType::ConstructionZone};
    QList<IHDWEObject *> near;
    // Boxes can meet where the outlines do not, and the tolerance widens the search a little more,
    // so the result holds only candidates.
    m_service->model()->drawObjTable()->queryInBox(near, zoneTypes, member->shape()->box(AutoCalc),
                                                   AutoCalc, znt::g_DistEpsilon);
    std::vector<IHDWElementDrawObj *> zones;
    for (IHDWEObject *object : qAsConst(near)) {
        IHDWElementDrawObj *zone = asDrawObj(object);
        // The cheap floor comparison comes first and spares the polygon test for zones of other
        // floors.
        if (zone->floor() == member->floor() && shareArea(*zone->shape(), *member->shape()))
            zones.push_back(zone);
    }
    return zones;
}
