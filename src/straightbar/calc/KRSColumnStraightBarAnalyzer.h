#pragma once

#include "host/calc/JointTypes.h"
#include "straightbar/ModelExport.h"

#include <QVector>

#include <memory>

class IHDWElementDrawObj;
class IKRSColumnStraightBar;
class IKRSProject;
class KRSColumnInterBars;
class KRSColumnInterStraightBar;
class NXBBarLineCluster;

/// Turns the straight bars of a column, once the host has given them their 3D lines, splices,
/// parameters and calculation values, into the pieces that are cut, and writes those into the
/// column's cluster and bar list. Hoops stay as they are. Without a project, a column or a cluster
/// nothing is written.
class KRSMODEL_EXPORT KRSColumnStraightBarAnalyzer
{
public:
    /// With `replaceKeptBars`, listed bars are replaced even if they are kept on rebuild.
    KRSColumnStraightBarAnalyzer(IKRSProject *project, bool replaceKeptBars);
    KRSColumnStraightBarAnalyzer(const KRSColumnStraightBarAnalyzer &) = default;
    KRSColumnStraightBarAnalyzer &operator=(const KRSColumnStraightBarAnalyzer &) = default;

    /// Into the caller's cluster, to which the host then adds the column's hoops before it saves
    /// it. A trial takes the given bars, such as snapshots, in place of the column's own, and does
    /// not commit the bar list.
    void calculate(IHDWElementDrawObj *column, QVector<IKRSColumnStraightBar *> bars,
                   NXBBarLineCluster *cluster, bool isTrial);
    /// The column's own bars, into its cluster in the project's store, which is saved at once with
    /// the hoops that it held.
    void calculate(IHDWElementDrawObj *column, bool isTrial);

    /// The cluster that KRSBar3dCacheManager has for the column; null without a cache.
    NXBBarLineCluster *getCluster(const IHDWElementDrawObj *column) const;

private:
    using Bar = IKRSColumnStraightBar;
    using InterBar = KRSColumnInterStraightBar;

    /// What an inter bar stands for. A dowel that is not anchored is a piece of its own.
    enum class Piece { WholeBar = -1, Dowel = 0, AboveDowel = 1 };

    /// The part that a piece stands on: the bar's own dowel, the bar linked below, or, for a piece
    /// at the bottom, the piece itself. A bottom splice onto another diameter is a reducing one.
    struct LowerPart
    {
        double diameter;
        bool differs;
    };

    // From bars to inter bars.
    void doCalculate(const IHDWElementDrawObj *column);
    std::unique_ptr<InterBar> buildDowelPart(Bar *bar);
    std::unique_ptr<InterBar> buildMainPart(Bar *bar);
    static LowerPart lowerPartOf(const Bar *bar);
    static void doBuildInterBar(Bar *bar, InterBar *interBar, Piece piece, LowerPart lower);
    static void updatePreEdoId(const Bar *bar, InterBar *interBar);
    static void updateNextEdoId(const Bar *bar, InterBar *interBar);
    static krs::EnPNQJointType convertLeftJointType(int jointType, LowerPart lower,
                                                    krs::EnPNQJointType &converted);
    static krs::EnPNQJointType convertRightJointType(int jointType, krs::EnPNQJointType &converted);

    // From inter bars to the host.
    void doSave(IHDWElementDrawObj *column, NXBBarLineCluster *cluster, bool isTrial);
    void doSave(IHDWElementDrawObj *column, bool isTrial);
    static void saveCalcData(NXBBarLineCluster *cluster, const IHDWElementDrawObj *column);
    static void clearBarLine3d(NXBBarLineCluster *cluster);
    void saveToLines3d(const IHDWElementDrawObj *column, NXBBarLineCluster *cluster) const;
    void saveToBars(const IHDWElementDrawObj *column, const NXBBarLineCluster *cluster,
                    bool isTrial) const;

    IKRSProject *m_project;
    /// Those of the last calculation, dowels first. Copies of the analyzer share them.
    std::shared_ptr<KRSColumnInterBars> m_interBars;
    bool m_replaceKeptBars;
    QVector<Bar *> m_givenBars;
    bool m_useGivenBars = false;
};
