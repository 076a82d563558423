/*
 * Hands out and takes back the bar line clusters that columns carry in their calculation results.
 * Both directions copy, so changes to a cluster reach the column only through saveCluster().
 */
#include "embedded/calc/ClusterStore.h"

#include "embedded/model/Model.h"
#include "host/calc/NXBBarLineCluster.h"
#include "host/view/IHDWMainForm.h"

namespace embedded {

std::unique_ptr<NXBBarLineCluster> ClusterStore::createCluster(qint64 drawObjId, qint64 elementType)
{
    DrawObj *column = m_model.drawObjTable()->findDrawObj(drawObjId);
    if (!isColumnElementType(column) || column->elementType() != elementType)
        return nullptr;
    const auto &saved = column->calcResults().cluster;
    // A column with no saved cluster gets a new one under its id; null is kept for a wrong id or
    // type.
    return saved ? std::make_unique<NXBBarLineCluster>(*saved)
                 : std::make_unique<NXBBarLineCluster>(drawObjId);
}

void ClusterStore::saveCluster(const NXBBarLineCluster *cluster, bool redraw)
{
    DrawObj *column = cluster ? m_model.drawObjTable()->findDrawObj(cluster->getEDOID()) : nullptr;
    if (!isColumnElementType(column))
        return;
    // A new object replaces the old one, so whoever still shares the old cluster sees no change.
    column->calcResults().cluster = std::make_shared<NXBBarLineCluster>(*cluster);
    if (HDWModelViewer *viewer = mainModelViewer(); viewer && redraw)
        viewer->refreshDisplayNodeData(column);
}

} // namespace embedded
