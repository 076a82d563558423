#pragma once

#include "host/HostExport.h"

#include <memory>

class NXBBarLineCluster;

class KRSHOST_EXPORT IKRSClusterStore
{
public:
    virtual ~IKRSClusterStore() = default;

    /// A copy of the object's saved cluster, or an empty one. Null when the model has no such
    /// object, or the host calculates none of its type.
    virtual std::unique_ptr<NXBBarLineCluster> createCluster(qint64 drawObjId,
                                                             qint64 elementType) = 0;
    /// Keeps a copy in place of the earlier one; with `redraw` the viewer hears of it.
    virtual void saveCluster(const NXBBarLineCluster *cluster, bool redraw) = 0;
};
