#pragma once

#include "host/calc/KRSHoopBarLineItem.h"
#include "host/geometry/Boxes.h"
#include "straightbar/ModelExport.h"

#include <QString>

#include <map>

class IHDWElementDrawObj;
class IHDWService;
class KRSColumnClusterCalcData;
class KRSColumnHoopBarLineEntity;
class NXBBarLineCluster;
class PVLSBEAppService;
class TBarInfos;
class TColumnHoopBarInfo2009;
class TColumnHoopBarInfos2009;

/// All that densifying a column's hoops needs to know besides the bar lines themselves. Lengths
/// and heights are in millimetres.
///
/// A column has either one hoop specification, and section-bar ids are ignored, or one for each
/// hoop of its section; a negative id then stands for the lowest one.
class KRSMODEL_EXPORT KRSCalcJointDenseBarSettingAdapter
{
public:
    using Entity = KRSColumnHoopBarLineEntity;
    using Group = NXBBarLineGroup;

    /// All are borrowed. An editor has to hold the column's section; without one the adapter loads
    /// the section itself.
    KRSCalcJointDenseBarSettingAdapter(IHDWElementDrawObj *columnEdo, NXBBarLineCluster *cluster,
                                       IHDWService *service, PVLSBEAppService *sbeService);
    ~KRSCalcJointDenseBarSettingAdapter();
    Q_DISABLE_COPY_MOVE(KRSCalcJointDenseBarSettingAdapter)

    /// To be called once, first. False when the column cannot be densified.
    bool initData();

    // The hoop specification. Without one the answers are null, 0 and false.
    TColumnHoopBarInfo2009 *columnHoopBarInfo(int sbeId) const;
    double hoopBarDenseSpace(int sbeId) const;
    double hoopBarLooseSpace(int sbeId) const;
    double getMinDiameter(int sbeId) const;
    double getMaxDiameter(int sbeId) const;
    /// Over all hoops of the column.
    double getMinSpace() const;
    double getMaxSpace() const;
    /// Whether hoops of two diameters alternate at one spacing.
    bool isSeparaeOneByOne(int sbeId) const;
    /// Whether there are two diameters or two grades.
    bool isTwoFormat(int sbeId) const;

    // The zones.
    /// Sets the three reference heights for a hoop; always true.
    bool parseHoopRangeInfo(int sbeId);
    /// Where the node and the upper dense zone begin, and where the lower dense zone ends.
    double nodeRefPosition() const { return m_nodeRef; }
    double highDenseRefPosition() const { return m_highDenseRef; }
    double lowDenseRefPosition() const { return m_lowDenseRef; }
    /// (0, 0) for a position that is none of the host's four zones.
    znt::CIntervald getHoopCalcRange(EnColumnHoopPosition position) const;

    /// The widest gap that the column's formula allows along a lap; -1 when it gives none.
    int getJointDenseBaseSpace();

    // Groups that are alike except in what the name leaves out, in which they must differ. A grade
    // counts as part of the diameter.
    static bool isSameHoopBarLineGroupNoPosType(const Group *a, const Group *b);
    static bool isSameHoopBarLineGroupNoDiameter(const Group *a, const Group *b);
    static bool isSameHoopBarLineGroupNoDiameterNoPosType(const Group *a, const Group *b);
    /// Hoops of the same size whose first ones lie at the same place in plan.
    static bool isSameHoopBarLineEntity(const Entity *a, const Entity *b);
    /// Hoops of the same size of which one's last range meets the other's first.
    static bool isSameHoopBarLineEntityIncludeEmptyBarItem(const Entity *a, const Entity *b);

    // The first of the cluster that is the same but for its position type, or null.
    Entity *findMatchEntity(const Entity *entity) const;
    Entity *findMatchEntityIncludeEmptyBarItem(const Entity *entity) const;
    Group *findMatchGroup(const Group *group, int posType) const;

private:
    static constexpr int NoSpacing = -1;

    bool readSectionSpecs();
    bool readTextSpec();
    std::vector<double> allSpacings() const;
    bool calculateJointDenseBaseSpace();
    static int doCalcJointAreaDenseBaseSpace(const IHDWElementDrawObj *columnEdo, int s, double d);

    NXBBarLineCluster *m_cluster;
    IHDWElementDrawObj *m_columnEdo;
    int m_baseSpace = NoSpacing;
    const KRSColumnClusterCalcData *m_calcData = nullptr;
    /// Null when the hoops follow the section.
    std::unique_ptr<TColumnHoopBarInfos2009> m_spec;
    QString m_hoopFormat;
    std::unique_ptr<PVLSBEAppService> m_ownSbeService;
    PVLSBEAppService *m_sbeService;
    /// Borrowed from the editor.
    std::map<int, TBarInfos *> m_specBySbeId;
    double m_bottomElev = 0;
    double m_topElev = 0;
    double m_beamHeight = 0;
    double m_downDenseLength = 0;
    double m_upDenseLength = 0;
    double m_nodeRef = 0;
    double m_highDenseRef = 0;
    double m_lowDenseRef = 0;
};
