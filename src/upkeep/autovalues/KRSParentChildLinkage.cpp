/*
 * Gathers the ids of the columns around the operated members, both before and after an operation,
 * and recalculates the automatic values of those columns once it has ended. The two id sets carry
 * the state from beginOperate to endOperate, and a column that both passes find is renewed once.
 */
#include "upkeep/autovalues/KRSParentChildLinkage.h"

#include "host/model/IHDWModel.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

KRSParentChildLinkage::KRSParentChildLinkage(IHDWModel *model, IHDWService *service)
    : PVLParentChildLinkage(model, service)
{}

void KRSParentChildLinkage::beginOperate(std::vector<IHDWElementDrawObj *> objects)
{
    // A member that the operation moves away can be traced to its former columns only from its old
    // place.
    collect(objects);
}

void KRSParentChildLinkage::endOperate(std::vector<IHDWElementDrawObj *> objects)
{
    collect(objects);
    // Taken out first: whoever hears of the new values may start another operation.
    const IHDWDrawObjTable &table = *model()->drawObjTable();
    for (const qint64 id : std::exchange(m_beamHeightIds, {}))
        KRSColumnAutoCalcBeamHeight(table.findDrawObj(id)).updateBeamHeight();
    for (const qint64 id : std::exchange(m_foundationThicknessIds, {}))
        KRSColumnAutoCalcFoundationThickness(table.findDrawObj(id)).updateFoundationThickness();
}

void KRSParentChildLinkage::collect(const std::vector<IHDWElementDrawObj *> &objects)
{
    for (IHDWElementDrawObj *object : objects) {
        KRSColumnAutoCalcBeamHeight::GetNeedUpdateColumnID(m_beamHeightIds, object);
        KRSColumnAutoCalcFoundationThickness::GetNeedUpdateColumnID(m_foundationThicknessIds,
                                                                    object);
    }
}
