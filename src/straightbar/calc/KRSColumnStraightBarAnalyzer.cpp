/*
 * Cuts a column's straight bars into dowel parts and main parts and saves them. Both calculate
 * overloads run doCalculate, which rebuilds m_interBars, and then doSave, which replaces the
 * straight bars in the cluster and after that in the bar list. The list is filled from the
 * cluster, so that order has to stay. Copies of the analyzer share m_interBars, so a calculation
 * on one replaces the parts that the others see.
 */
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"

#include "host/calc/BarPosTypes.h"
#include "host/calc/IKRSClusterStore.h"
#include "host/calc/IKRSProject.h"
#include "host/calc/KRSColumnInterBar.h"
#include "host/calc/NXBBarLineCluster.h"
#include "straightbar/calc/BarLists_p.h"
#include "straightbar/calc/KRSBar3dCacheManager.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/ColumnGeometry_p.h"
#include "straightbar/common/Numbers_p.h"

namespace {

constexpr int OrdinaryUsage = 0;

// Used both to clear the cluster and to fill the bar list, so that the two steps cover the same
// groups.
const std::set<int> &straightPosTypes()
{
    static const std::set<int> types{BarPosType::Dowel, BarPosType::MainBar};
    return types;
}

// BarCommon::calcDiameter can give the diameter of the floor above, unlike the bar's own
// calcDiameter(). buildDowelPart sets the own one again for a separate dowel.
auto makeInterBar(const IKRSColumnStraightBar *bar, int type)
{
    return std::make_unique<KRSColumnInterStraightBar>(
        TNXBBarLevel(bar->calcBarLevel()), BarCommon::calcDiameter(bar), type, OrdinaryUsage);
}

} // namespace

KRSColumnStraightBarAnalyzer::KRSColumnStraightBarAnalyzer(IKRSProject *project,
                                                           bool replaceKeptBars)
    : m_project(project), m_interBars(std::make_shared<KRSColumnInterBars>()),
      m_replaceKeptBars(replaceKeptBars)
{}

void KRSColumnStraightBarAnalyzer::calculate(IHDWElementDrawObj *column, QVector<Bar *> bars,
                                             NXBBarLineCluster *cluster, bool isTrial)
{
    if (!m_project || !column || !cluster)
        return;
    m_givenBars = std::move(bars);
    m_useGivenBars = isTrial;
    doCalculate(column);
    doSave(column, cluster, isTrial);
}

void KRSColumnStraightBarAnalyzer::calculate(IHDWElementDrawObj *column, bool isTrial)
{
    if (!m_project || !column)
        return;
    // Bars given earlier were another call's, and may have ended since.
    m_givenBars.clear();
    m_useGivenBars = false;
    doCalculate(column);
    doSave(column, isTrial);
}

NXBBarLineCluster *KRSColumnStraightBarAnalyzer::getCluster(const IHDWElementDrawObj *column) const
{
    KRSBar3dCacheManager *cache = KRSBar3dCacheManager::instance();
    return cache && column ? cache->getCluster(column->id()) : nullptr;
}

void KRSColumnStraightBarAnalyzer::doCalculate(const IHDWElementDrawObj *column)
{
    QVector<Bar *> bars = m_useGivenBars ? m_givenBars : barsOf(column);
    // Nulls have to go before the sort, whose comparison dereferences the bars.
    bars.removeAll(nullptr);
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Bar *a, const Bar *b) { return a->postionNo() < b->postionNo(); });

    m_interBars->clear();
    // Main parts are collected apart so that all dowels come first. Bar A with a separate dowel, B
    // without a dowel and C with an anchored dowel give: dowel of A, dowel of C, main part of A,
    // main part of B.
    KRSColumnInterBars mainParts;
    for (Bar *bar : qAsConst(bars)) {
        bar->clearCalcDetails();
        if (bar->hasDowelBar())
            m_interBars->add(buildDowelPart(bar));
        // An anchored dowel is one piece with its bar and has been built whole as the dowel part.
        if (!bar->hasDowelBar() || !bar->hasDowelBarAnchor())
            mainParts.add(buildMainPart(bar));
    }
    // Hands the parts over without destroying them, as the local list ends with this method.
    for (auto &part : mainParts.clearNoDelete())
        m_interBars->add(std::move(part));
}

std::unique_ptr<KRSColumnInterStraightBar> KRSColumnStraightBarAnalyzer::buildDowelPart(Bar *bar)
{
    auto part = makeInterBar(bar, InterBar::DowelPart);
    part->getPreEdoId().push_back(NoId);
    updatePreEdoId(bar, part.get());
    // The dowel is the lowest piece: it stands on nothing of another diameter.
    const LowerPart itself{bar->calcDiameter(), false};
    if (bar->hasDowelBarAnchor()) {
        doBuildInterBar(bar, part.get(), Piece::WholeBar, itself);
        updateNextEdoId(bar, part.get());
    } else {
        // A dowel of its own never takes the diameter of the floor above.
        part->setDiameter(bar->calcDiameter());
        doBuildInterBar(bar, part.get(), Piece::Dowel, itself);
        // The piece above a separate dowel belongs to the same host bar, so the link is the bar's
        // own id. buildMainPart sets the matching link downwards.
        part->getNextEdoId().push_back(bar->id());
    }
    return part;
}

std::unique_ptr<KRSColumnInterStraightBar> KRSColumnStraightBarAnalyzer::buildMainPart(Bar *bar)
{
    auto part = makeInterBar(bar, InterBar::MainPart);
    const LowerPart lower = lowerPartOf(bar);
    if (bar->hasDowelBar()) {
        part->getPreEdoId().push_back(bar->id());
        doBuildInterBar(bar, part.get(), Piece::AboveDowel, lower);
    } else {
        updatePreEdoId(bar, part.get());
        doBuildInterBar(bar, part.get(), Piece::WholeBar, lower);
    }
    updateNextEdoId(bar, part.get());
    // Left unset on equal diameters. bottomSplice copies the value to the splice.
    if (lower.differs)
        part->setLeftDiffDiameter(lower.diameter);
    return part;
}

/// The part below a main part is the bar's own dowel, cut in its own diameter, or the linked bar,
/// which may have taken this one's. A bar that stands on neither splices onto nothing.
KRSColumnStraightBarAnalyzer::LowerPart KRSColumnStraightBarAnalyzer::lowerPartOf(const Bar *bar)
{
    double diameter = bar->calcDiameter();
    if (!bar->hasDowelBar()) {
        const Bar *lower = BarCommon::downStraightBar(bar);
        if (!lower)
            return {diameter, false};
        // A lower bar of 20 that takes the upper diameter counts as 25 under a bar of 25, so an
        // upper piece cut at 25 gets a plain joint; without that mode it counts as 20 and the
        // joint is a reducing one. A thicker lower bar keeps its own diameter.
        const bool takesOurs = lower->diamDiffMode() == DiamDiffTakeUpper
                               && bar->calcDiameter() - lower->diameter() > znt::g_DistEpsilon;
        diameter = takesOurs ? bar->calcDiameter() : lower->diameter();
    }
    // Compares with the diameter that this piece is cut in. A bar of 20 that is cut in 25 to suit
    // the floor above therefore differs from its own dowel, which stays at 20.
    const bool differs =
        compareWithTolerance(BarCommon::calcDiameter(bar), diameter, znt::g_DistEpsilon) != 0;
    return {diameter, differs};
}

void KRSColumnStraightBarAnalyzer::doSave(IHDWElementDrawObj *column, NXBBarLineCluster *cluster,
                                          bool isTrial)
{
    // The old straight groups have to go before the new ones are added, and the bar list is read
    // from the finished cluster.
    saveCalcData(cluster, column);
    clearBarLine3d(cluster);
    saveToLines3d(column, cluster);
    saveToBars(column, cluster, isTrial);
}

void KRSColumnStraightBarAnalyzer::doSave(IHDWElementDrawObj *column, bool isTrial)
{
    IKRSClusterStore *store = m_project->clusterStore();
    // Without a cluster nothing is written. The trial flag only affects the commit of the bar
    // list; the cluster is saved either way.
    if (const auto cluster = store->createCluster(column->id(), column->elementType())) {
        doSave(column, cluster.get(), isTrial);
        store->saveCluster(cluster.get(), false);
    }
}

void KRSColumnStraightBarAnalyzer::saveCalcData(NXBBarLineCluster *cluster,
                                                const IHDWElementDrawObj *column)
{
    // Existing calculation data is kept, and just its outline is replaced.
    if (!cluster->getCalcData())
        cluster->setCalcData(std::make_shared<KRSColumnClusterCalcData>());
    cluster->getCalcData()->setWorldPoly(outlineOf(column));
}

void KRSColumnStraightBarAnalyzer::clearBarLine3d(NXBBarLineCluster *cluster)
{
    // Runs backwards, so that a removal does not shift groups still to be checked. Groups of other
    // position types, such as hoops, stay.
    for (int i = cluster->getCount() - 1; i >= 0; --i) {
        const NXBBarLineGroup *group = cluster->getGroup(i);
        if (straightPosTypes().count(group->getBarPosType()) > 0)
            cluster->removeGroup(group);
    }
}

void KRSColumnStraightBarAnalyzer::saveToBars(const IHDWElementDrawObj *column,
                                              const NXBBarLineCluster *cluster, bool isTrial) const
{
    IKRSBars *bars = m_project->bars(column, true);
    if (!bars)
        return;
    // A bar with a kept mark other than 0 stays even with m_replaceKeptBars. One that is merely
    // kept on rebuild stays unless that flag is set. Other kinds of bar are not touched.
    removeBarsIf(*bars, [this](const IKRSBar &bar) {
        const int kind = bar.straightBarKind();
        return bar.keptMark() == 0 && (kind == IKRSBar::Dowel || kind == IKRSBar::MainBar)
               && (!bar.isKeptOnRebuild() || m_replaceKeptBars);
    });
    cluster->transformToBarsByBarPosType(bars, straightPosTypes());
    // A trial has changed the list by now as well; it just leaves the change uncommitted.
    if (!isTrial)
        bars->commit();
}
