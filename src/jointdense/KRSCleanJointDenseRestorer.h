#pragma once

#include "host/calc/KRSHoopBarLineEntity.h"
#include "straightbar/ModelExport.h"

#include <QList>

#include <map>

class IHDWService;
class KRSCalcJointDenseBarSettingAdapter;
class NXBBarLineCluster;

/// Undoes the work of KRSCalcJointDenseBarAnalyzer on a column's cluster: the inserted hoops go,
/// split ranges are joined, and foundation ranges are filled up again. Counts, remarks and the bar
/// list are left to the caller, who recounts and relists the hoops as after laying them out and
/// then saves the cluster. A restorer serves one run.
class KRSMODEL_EXPORT KRSCleanJointDenseRestorer
{
public:
    /// A foundation range, borrowed from its entity.
    struct KRSLocationRangeItem
    {
        KRSColumnEdoHoopRange *range = nullptr;
        KRSColumnHoopBarLineEntity *entity = nullptr;
        int sbeBarId = 0;
    };

    /// The second is the same hoop in another steel; empty when there is none.
    struct KRSRangeItemCouple
    {
        KRSLocationRangeItem first;
        KRSLocationRangeItem second;
    };

    /// Both are borrowed.
    KRSCleanJointDenseRestorer(IHDWService *service, NXBBarLineCluster *cluster);
    ~KRSCleanJointDenseRestorer();
    Q_DISABLE_COPY_MOVE(KRSCleanJointDenseRestorer)

    void restore();

protected:
    using Entity = KRSColumnHoopBarLineEntity;
    using Range = KRSColumnEdoHoopRange;
    using Group = NXBBarLineGroup;

    bool init();

    // One range for each zone again.
    void clearJointDenseRange();
    void doClearJointDenseRange(Entity *entity, int sbeId);
    void mergeHoopRange(Entity *entity);
    void doMergeHoopRange(EnColumnHoopPosition position, Range *range, Entity *entity);
    void rebuidHoopRange(EnColumnHoopPosition position, Entity *entity,
                         std::unique_ptr<KRSHoopBarLineItem> item, int sbeId);
    /// Gives the range the extent of a zone.
    void updateRange(Range *range, EnColumnHoopPosition position) const;
    /// Lets every range that has hoops begin where its zone does, or at 0.
    void adjustRangeInterval();
    static EnColumnHoopPosition toRangePosition(EnColumnHoopLinePosition position);
    /// Deletes the ranges into which mergeHoopRange() has gathered the hoops.
    void clearMapRange();

    // The foundation ranges.
    void restoreLocationBars();
    void doRestoreLocationBars();
    /// A couple of ranges.
    void doRestoreLocationBarsDiverseLevelDiam(Range *rangeA, Entity *entityA, Range *rangeB,
                                               Entity *entityB, int sbeId);
    /// One range, in a column that has hoops of another steel too: the partner's shaft. What the
    /// range lacks is the partner's, whose own foundation group the densification has removed.
    void doRestoreLocationBarsDiverseLevelDiam2(Range *range, Entity *entity, Group *partner);
    void doRestoreLocationBarsSameLevelDiam(Range *range, Entity *entity);
    Group *findMatchGroupButDiffLevelDiam(const Group *group, int posType) const;
    Entity *findSimilarEntityButDiffLevelDiam(const Entity *entity) const;

private:
    static void deleteDenseAddBar(Range *range);
    Group *findPartnerAtPlace(const Entity &entity) const;
    void makeRangeItemCouple(QList<KRSLocationRangeItem> &items);
    static KRSLocationRangeItem getFirstMatchRangeItem(const Group *group,
                                                       EnColumnHoopPosition position);
    static void moveBarItem(Range *target, Range *source, int other, int total);
    bool clearFoundationRange(Range *range, Entity *match) const;
    static void refillFoundationRange(Range *range, Entity *match, int most);
    bool moveBarItemFromRelatedHoopRange(Range *target, const Entity *entity, const Range *partner,
                                         EnColumnHoopPosition position, int total);

    std::unique_ptr<KRSCalcJointDenseBarSettingAdapter> m_adapter;
    IHDWService *m_service;
    NXBBarLineCluster *m_cluster;
    /// The range that is kept for each zone of the entity in work.
    std::map<EnColumnHoopPosition, Range *> m_slots;
    std::vector<KRSRangeItemCouple> m_couples;
    /// Groups that have left the cluster, kept because a couple may still name their ranges.
    std::vector<std::unique_ptr<Group>> m_removedGroups;
};
