/*
 * Keeps one cluster per drawing object id for the whole process. getCluster answers from the map
 * and falls back on load, which gets the cluster from the project's store, updates its calculation
 * data and only then enters it. initCache goes straight to load and so replaces what was cached. A
 * failed load is not remembered, so the next request tries again.
 */
#include "straightbar/calc/KRSBar3dCacheManager.h"

#include "host/calc/IKRSClusterStore.h"
#include "host/calc/IKRSProject.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "host/calc/NXBBarLineCluster.h"
#include "host/model/IHDWModel.h"
#include "host/model/IHDWService.h"

KRSBar3dCacheManager *KRSBar3dCacheManager::m_pInstance = nullptr;

void KRSBar3dCacheManager::createInstance(IKRSProject *project)
{
    // A different project is ignored while an instance exists, so changing projects takes
    // freeInstance first.
    if (!m_pInstance)
        m_pInstance = new KRSBar3dCacheManager(project);
}

void KRSBar3dCacheManager::freeInstance()
{
    // The pointer is null before the destructor runs, and a second call deletes null, which does
    // nothing.
    delete std::exchange(m_pInstance, nullptr);
}

KRSStraightBarLineEntity *KRSBar3dCacheManager::findEntity(NXBBarLineCluster *cluster, int groupId,
                                                           int entityId)
{
    const NXBBarLineGroup *group = cluster ? cluster->getGroupByID(groupId) : nullptr;
    return group ? dynamic_cast<KRSStraightBarLineEntity *>(group->getEntityByID(entityId))
                 : nullptr;
}

NXBBarLineCluster *KRSBar3dCacheManager::getCluster(qint64 drawObjId)
{
    if (const auto cached = m_clusters.find(drawObjId); cached != m_clusters.end())
        return cached->second.get();
    // The object may not be found; load answers a null object with null.
    return m_project ? load(m_project->service()->model()->drawObjTable()->findDrawObj(drawObjId))
                     : nullptr;
}

void KRSBar3dCacheManager::initCache(std::vector<IHDWElementDrawObj *> objects)
{
    for (const IHDWElementDrawObj *object : objects)
        load(object);
}

NXBBarLineCluster *KRSBar3dCacheManager::load(const IHDWElementDrawObj *object)
{
    if (!m_project || !object)
        return nullptr;
    auto cluster = m_project->clusterStore()->createCluster(object->id(), object->elementType());
    if (!cluster)
        return nullptr;
    cluster->updateCalcData(object);
    // A reload drops the cache's hold on the earlier cluster, so plain pointers taken before it
    // have to be fetched again.
    return (m_clusters[object->id()] = std::move(cluster)).get();
}
