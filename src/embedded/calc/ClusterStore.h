#pragma once

#include "host/calc/IKRSClusterStore.h"

namespace embedded {

class Model;

/// Keeps the clusters of columns among their CalcResults.
class KRSHOST_EXPORT ClusterStore final : public IKRSClusterStore
{
public:
    explicit ClusterStore(Model &model) : m_model(model) {}

    std::unique_ptr<NXBBarLineCluster> createCluster(qint64 drawObjId, qint64 elementType) override;
    void saveCluster(const NXBBarLineCluster *cluster, bool redraw) override;

private:
    Model &m_model;
};

} // namespace embedded
