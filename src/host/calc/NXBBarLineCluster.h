#pragma once

#include "host/calc/KRSClusterCalcData.h"
#include "host/calc/NXBBarLineGroup.h"

#include <set>

class IKRSBars;

/// All the calculated bars of one drawing object, in groups. It owns them.
class KRSHOST_EXPORT NXBBarLineCluster
{
public:
    explicit NXBBarLineCluster(qint64 drawObjId) : m_drawObjId(drawObjId) {}
    /// An equal cluster that shares nothing changeable with the other.
    NXBBarLineCluster(const NXBBarLineCluster &other);
    NXBBarLineCluster &operator=(const NXBBarLineCluster &) = delete;

    qint64 getEDOID() const { return m_drawObjId; }

    int getCount() const { return int(m_groups.size()); }
    /// Null when there is no such group.
    NXBBarLineGroup *getGroup(int index) const;
    NXBBarLineGroup *getGroupByID(int id) const;
    /// After the last one, under the lowest free id.
    NXBBarLineGroup *addGroup(std::unique_ptr<NXBBarLineGroup> group);
    /// Hands the group to the caller; null when the cluster does not hold it.
    std::unique_ptr<NXBBarLineGroup> removeGroup(const NXBBarLineGroup *group);

    /// May be null.
    const std::shared_ptr<KRSClusterCalcDataBase> &getCalcData() const { return m_calcData; }
    void setCalcData(std::shared_ptr<KRSClusterCalcDataBase> data) { m_calcData = std::move(data); }
    /// Gives the calculation data, if there are any, the object's present outline.
    void updateCalcData(const IHDWElementDrawObj *object);

    /// Appends one bar for each group of these position types that counts any bars. The host
    /// removes the bars that these replace first, and commits the list afterwards.
    void transformToBarsByBarPosType(IKRSBars *bars, const std::set<int> &posTypes) const;

private:
    qint64 m_drawObjId;
    std::vector<std::unique_ptr<NXBBarLineGroup>> m_groups;
    std::shared_ptr<KRSClusterCalcDataBase> m_calcData;
};
