/*
 * Owns the bar line groups of one drawing object and keeps their ids and their pointers back to
 * the cluster in step. Groups enter through addGroup() and leave through removeGroup(), which
 * gives them to the caller. A copied cluster shares neither groups nor calculation data with its
 * source.
 */
#include "host/calc/NXBBarLineCluster.h"

#include "embedded/calc/BarList.h"
#include "embedded/calc/OwnedList_p.h"
#include "host/model/IHDWModel.h"
#include "host/model/IHDWShape.h"

std::shared_ptr<KRSClusterCalcDataBase> KRSColumnClusterCalcData::clone() const
{
    return std::make_shared<KRSColumnClusterCalcData>(*this);
}

NXBBarLineCluster::NXBBarLineCluster(const NXBBarLineCluster &other)
    : m_drawObjId(other.m_drawObjId),
      m_calcData(other.m_calcData ? other.m_calcData->clone() : nullptr)
{
    m_groups.reserve(other.m_groups.size());
    for (const auto &group : other.m_groups) {
        NXBBarLineGroup &copy = *m_groups.emplace_back(group->clone());
        copy.assign(*group, true);
        copy.m_cluster = this;
        // The id is copied, not assigned as in addGroup(), so that gaps left by removed groups
        // stay and getGroupByID() finds the same group in both clusters.
        copy.m_id = group->m_id;
    }
}

NXBBarLineGroup *NXBBarLineCluster::getGroup(int index) const
{
    return embedded::itemAt(m_groups, index);
}

NXBBarLineGroup *NXBBarLineCluster::getGroupByID(int id) const
{
    return embedded::itemWithId(m_groups, &NXBBarLineGroup::m_id, id);
}

NXBBarLineGroup *NXBBarLineCluster::addGroup(std::unique_ptr<NXBBarLineGroup> group)
{
    if (!group)
        return nullptr;
    group->m_cluster = this;
    // The id is chosen before the group joins the list, so an id it brings along does not count as
    // taken. Ids of removed groups are given out again.
    group->m_id = embedded::lowestFreeId(m_groups, &NXBBarLineGroup::m_id);
    return m_groups.emplace_back(std::move(group)).get();
}

std::unique_ptr<NXBBarLineGroup> NXBBarLineCluster::removeGroup(const NXBBarLineGroup *group)
{
    auto taken = embedded::takeOut(m_groups, group);
    // Null means that the group is not in this cluster.
    if (taken)
        taken->m_cluster = nullptr;
    return taken;
}

void NXBBarLineCluster::updateCalcData(const IHDWElementDrawObj *object)
{
    if (m_calcData && object && object->shape())
        m_calcData->setWorldPoly(object->shape()->planPolygon(IHDWModel::g_bDefaultAutoCalc));
}

void NXBBarLineCluster::transformToBarsByBarPosType(IKRSBars *bars,
                                                    const std::set<int> &posTypes) const
{
    // Only a BarList can take the entries; null or another kind of list is left as it is.
    auto *list = dynamic_cast<embedded::BarList *>(bars);
    if (!list)
        return;
    for (const auto &group : m_groups) {
        // Entries are appended to what the list holds, so a second call adds the same groups
        // again.
        if (posTypes.count(group->getBarPosType()) > 0 && group->getBarsCount() > 0)
            list->add(embedded::ListedBar::of(*group));
    }
}
