#pragma once

#include "host/calc/KRSHoopBarLineEntity.h"
#include "jointdense/KRSIntHoopBarInfo.h"
#include "straightbar/ModelExport.h"

#include <QString>

#include <set>

class IHDWElementDrawObj;
class IHDWService;
class KRSCalcJointDenseBarSettingAdapter;
class NXBBarLineCluster;
class PVLSBEAppService;

/// Densifies the hoops of one calculated column where its vertical bars are lapped, if the column's
/// settings ask for it and the cluster has the host's hoop layout. KRSCleanJointDenseRestorer
/// undoes it. An analyzer serves one run, and a column is densified once: densifying a densified
/// column without restoring it first is not supported.
class KRSMODEL_EXPORT KRSCalcJointDenseBarAnalyzer
{
public:
    /// All are borrowed. The editor may be null; if not, it has to hold the column's section.
    KRSCalcJointDenseBarAnalyzer(IHDWService *service, NXBBarLineCluster *cluster,
                                 PVLSBEAppService *sbeService);
    ~KRSCalcJointDenseBarAnalyzer();
    Q_DISABLE_COPY_MOVE(KRSCalcJointDenseBarAnalyzer)

    /// Changes the cluster in place and renews the hoops of the column's bar list. Saving the one
    /// and committing the other is left to the caller.
    void analyse();

protected:
    using Entity = KRSColumnHoopBarLineEntity;
    using Range = KRSColumnEdoHoopRange;
    using Item = KRSColumnHoopBarLineItem;

    /// A foundation range holds a column's first few hoops, however dense those are. So it lends
    /// its hoops to a reference entity, which holds the same hoop further up, and afterwards takes
    /// as many back from the bottom of that. Two ranges of different steel do so together.
    struct KRSIntLocationInfo
    {
        Entity *entityA = nullptr;
        /// In a group of shaft hoops.
        Entity *refEntityA = nullptr;
        /// In a group of node hoops; may be null.
        Entity *refEntity5A = nullptr;
        KRSEdoHoopRange *rangeA = nullptr;
        /// Of the lowest hoop that rangeA had.
        znt::CVec2d refPoint;
        double z = 0;
        // The upper range of a pair; otherwise null.
        Entity *entityB = nullptr;
        Entity *refEntityB = nullptr;
        Entity *refEntity5B = nullptr;
        KRSEdoHoopRange *rangeB = nullptr;
        int sbeId = 0;
        /// How many hoops the ranges had.
        int count = 0;
    };

    // The steps of analyse(), in order.
    bool isNeedCalcJointDense() const;
    bool init();
    void initHoopBarInfo();
    void collectJointDenseRange();
    void initLocationBarInfo();
    void splitHoopRange();
    void addJointDenseBar();
    void adjustLocationBar();
    void updateRemark();

    void doInitLocationBarInfo(Entity *entity, int sbeId);
    static void doAdjustLocationBar1(KRSIntLocationInfo *info, int sbeId);
    static void doAdjustLocationBar2(KRSIntLocationInfo *info, int sbeId);
    /// The lowest hoop that the entity can spare for a foundation range, or null.
    static Item *getFirstLineItem(const Entity *entity);
    static std::unique_ptr<Item> cutFirstLineItem(Entity *entity);

    /// The hoops of each zone from the bottom up, as in 密4+绑6+非13.
    static QString formatRemark(const Entity *entity);

    // To the debugger output.
    void dump() const;
    static void dumpGroup(const NXBBarLineGroup *group);
    static void dumpEntity(const Entity *entity);
    static void dumpRange(const Range *range);

private:
    IHDWElementDrawObj *getColumnEdo() const;
    int calcJointDenseBaseSpace() const;
    void doInitHoopBarInfo(Entity *entity, int sbeId);
    bool collectStraightBarsJointRange(std::vector<znt::CIntervald> &zones) const;

    // Foundation ranges.
    Entity *findMatchEntity(const Entity *entity, int posType) const;
    NXBBarLineGroup *findMatchGroup(const NXBBarLineGroup *group, int posType) const;
    Entity *addReferenceEntity(const Entity *entity, int sbeId);
    void lendHoops(const KRSIntLocationInfo &info);
    void pairLocationInfos();
    static void takePartner(KRSIntLocationInfo &info, KRSIntLocationInfo partner);
    static void fillUp(KRSEdoHoopRange &range, int count, Entity *donor);
    static Range *findHoopRange(const Entity *entity, EnColumnHoopPosition position);
    Range *newHoopRange(Entity *entity, EnColumnHoopPosition position, int sbeId) const;
    void adjustRangeForLocationReverse(Range *range) const;

    // Splitting.
    static void doSplitHoopRange(Range *range, Entity *entity, const znt::CIntervald &zone,
                                 int sbeId);
    static std::vector<Item *> barLineItems(const znt::CIntervald &interval, const Range *range);
    static Range *buildHoopRange(const znt::CIntervald &interval, EnColumnHoopPosition position,
                                 Range *source, const std::vector<Item *> &items, Entity *entity);
    void deleteUselessHoopRange(Entity *entity) const;
    static void sortHoopEntity(Entity *entity);

    // Inserting; "ObO" is for hoops of two diameters that alternate one by one.
    void doInsertJointDenseBar(Entity *entity, int sbeId) const;
    void doInsertJointDenseBar(Range *range, int sbeId) const;
    void doInsertJointDenseBarObO(Entity *entity, int sbeId) const;
    void doInsertJointDenseBarObO(Range *range, int sbeId) const;

    void updateEntityRemark(Entity *entity, std::set<const NXBBarLineGroup *> &recounted);

    IHDWService *m_service;
    NXBBarLineCluster *m_cluster;
    IHDWElementDrawObj *m_columnEdo;
    /// The heights along which bars are lapped; no two of them touch.
    std::vector<znt::CIntervald> m_jointZones;
    std::unique_ptr<KRSCalcJointDenseBarSettingAdapter> m_adapter;
    std::vector<KRSIntHoopBarInfo> m_hoopInfos;
    std::vector<KRSIntLocationInfo> m_locationInfos;
    /// Entities that have left the cluster, kept because the infos may still name them.
    std::vector<std::unique_ptr<NXBCustomBarLineEntity>> m_removedEntities;
};
