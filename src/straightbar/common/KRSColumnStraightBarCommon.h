#pragma once

#include "straightbar/common/MarkStates.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

#include <QVector>

#include <functional>

class NXBSBEPointBarEO;
class PVLSBESectionBarEO;

/// Questions about a straight bar and its neighbours. Any bar may be null.
class KRSMODEL_EXPORT KRSColumnStraightBarCommon
{
public:
    using Bar = IKRSColumnStraightBar;
    using BarFilter = std::function<bool(Bar *)>;

    /// Stands for the diameter below a bar whose dowel is anchored.
    static const double s_dDiamOfDowelBarAnchor;

    // Place and neighbours.

    /// The bar's place in plan, on which all distances and orders between bars are taken.
    static znt::CVec2d straightBarWorldInsertPoint(const Bar *bar);
    /// The linked bars. Snapshots find only snapshots, and stored bars only stored ones.
    static Bar *upStraightBar(const Bar *bar);
    static Bar *downStraightBar(const Bar *bar);
    /// Whether one bar's column ends where the other's begins. With `swap`, *a is then the lower.
    static bool IsUpAndDownStraightBar(Bar **a, Bar **b, bool swap);
    /// The nearest bar of the next floor whose facing end is free and that `accept`, if set, lets
    /// pass. Among nearly equal distances the last bar of the same pile wins.
    static Bar *findDownNearestBar(Bar *bar, double radius, const BarFilter &accept);
    static Bar *findUpNearestBar(Bar *bar, double radius, const BarFilter &accept);
    static Bar *findStraightBarFromColumnBySBEId(int sectionBarId,
                                                 const IHDWElementDrawObj *column);
    /// The upright face through the bar in which its bends are taken to lie, or null.
    static znt::CRefPtr<znt::CSurface> proCylinder(const Bar *bar);

    // The section.

    /// Null while the store is unbound.
    static Bar *createColumnStraightBar(const IHDWElementDrawObj *column,
                                        const NXBSBEPointBarEO *pointBar);
    static bool firstColumnStraightBarIsBottomLeft(const Bar *a, const Bar *b);
    /// By geometry, among the bars of the outer ring.
    static Bar *calcBottomLeftColumnStraightBar(const QVector<Bar *> &bars,
                                                const PVLSBESectionBarEO *section);
    /// By position number.
    static Bar *findBottomLeftColumnStraightBar(const QVector<Bar *> &bars);

    // Marks, piles and diameters.

    static EnStraightBarMarkState straightBarMarkState(const Bar *bar);
    static EnColumnConnectState connectState(const Bar *bar);
    static bool isUpPileChanged(const Bar *bar);
    static EnUpDiamMode upDiamMode(const Bar *bar);
    static EnDownDiamMode downDiamMode(const Bar *bar);
    /// The bar's own mode counts only under a thicker bar.
    static KRSDiamDiffMode straightBarDiamDiffMode(const Bar *bar);
    static KRSDiamDiffMode straightBarDiamDiffMode(const Bar *bar, double upperDiameter);
    static bool isStraightBarHasDiamChange(const Bar *bar);
    /// The diameters below, of the bar, and above.
    static std::vector<double> upLowerFloorStraightBarDiamVector(const Bar *bar,
                                                                 bool withDowelAnchor);
    /// The same, with the diameter that the bar is really made with in the middle.
    static std::vector<double> realUpLowerFloorStraightBarDiamVector(const Bar *bar);

    // The calculation.

    /// The diameter that the bar is calculated with, which may be that of the bar above.
    static double calcDiameter(const Bar *bar);
    static int calcBarType(const Bar *bar);
    static bool isHasCalcData(Bar *bar);
    static bool isHasMultipleCalcData(Bar *bar);

private:
    static QVector<Bar *> findDownColumnStraightBar(const Bar *bar, double radius);
    static QVector<Bar *> findUpColumnStraightBar(const Bar *bar, double radius);
    static QVector<Bar *> findBarsNear(const QList<IHDWElementDrawObj *> &columns, const Bar *bar,
                                       double radius);
    static QVector<Bar *> findStraightBarInRange(const QVector<Bar *> &bars, const Bar *bar,
                                                 double radius);
};
