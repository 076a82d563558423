#pragma once

#include "straightbar/ModelExport.h"

#include <map>
#include <memory>
#include <vector>

class IHDWElementDrawObj;
class IKRSProject;
class KRSStraightBarLineEntity;
class NXBBarLineCluster;

/// The process-wide cache of clusters, by drawing object. It holds them as they were when they
/// were loaded. The host creates it for a project, and frees it before the project closes.
class KRSMODEL_EXPORT KRSBar3dCacheManager
{
public:
    /// Does nothing while there is an instance.
    static void createInstance(IKRSProject *project);
    /// Null while there is none.
    static KRSBar3dCacheManager *instance() { return m_pInstance; }
    static void freeInstance();

    /// Null unless the cluster has that group, the group that entity, and it is a straight bar.
    static KRSStraightBarLineEntity *findEntity(NXBBarLineCluster *cluster, int groupId,
                                                int entityId);

    /// Loaded on first use; null when the object has none. It lives until the cache, and every
    /// copy of the cache, has dropped or replaced it.
    NXBBarLineCluster *getCluster(qint64 drawObjId);
    /// Loads the objects' clusters anew.
    void initCache(std::vector<IHDWElementDrawObj *> objects);
    void clearCache() { m_clusters.clear(); }

    static KRSBar3dCacheManager *m_pInstance;

private:
    explicit KRSBar3dCacheManager(IKRSProject *project) : m_project(project) {}

    NXBBarLineCluster *load(const IHDWElementDrawObj *object);

    IKRSProject *m_project;
    std::map<qint64, std::shared_ptr<NXBBarLineCluster>> m_clusters;
};
