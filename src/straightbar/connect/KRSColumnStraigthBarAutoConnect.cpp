/*
 * Pairs bars with their nearest partners and turns the pairs into links. The bars are grouped by
 * column, and each group's task searches in sweeps until none of its bars has lost a partner to
 * another. The finished pairs are merged in the order of the columns, where earlier ones take
 * precedence, and only buildConnectPairs then writes to the bars. Tasks therefore do not see each
 * other's pairs, and merge has to settle conflicts.
 */
#include "straightbar/connect/KRSColumnStraigthBarAutoConnect_p.h"

#include "host/platform/Progress.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"

#include <QCoreApplication>

using Bar = IKRSColumnStraightBar;

KRSColumnStraigthBarAutoConnectTask::KRSColumnStraigthBarAutoConnectTask(double radius,
                                                                         std::vector<Bar *> bars,
                                                                         bool upFirst,
                                                                         Callback finished)
    : m_radius(radius), m_bars(std::move(bars)), m_upFirst(upFirst), m_finished(std::move(finished))
{}

void KRSColumnStraigthBarAutoConnectTask::run()
{
    // A sweep that asks for another has paired at least one of this task's bars with a partner, so
    // as many sweeps as there are bars are enough.
    for (std::size_t sweep = 0; sweep < m_bars.size(); ++sweep) {
        m_needsAnotherSweep = false;
        for (Bar *bar : m_bars) {
            if (m_upFirst)
                matchUpFirst(bar);
            else
                matchDownFirst(bar);
        }
        if (!m_needsAnotherSweep)
            break;
    }
    if (m_finished)
        m_finished(*this);
}

void KRSColumnStraigthBarAutoConnectTask::matchUpFirst(Bar *bar)
{
    if (bar->hasUpStraightBar() || m_lowerToUpper.count(bar) != 0)
        return;
    Bar *above = nearestUnpairedAbove(bar);
    // The partner is asked in turn for its own nearest free bar. If A and B both want U and U is
    // nearest to B, visiting A records B with U, and A tries again in the next sweep.
    if (Bar *rival = nearestUnpairedBelow(above))
        record(winnerOf(bar, rival), above);
}

void KRSColumnStraigthBarAutoConnectTask::matchDownFirst(Bar *bar)
{
    if (bar->hasDownStraightBar() || m_upperToLower.count(bar) != 0)
        return;
    Bar *below = nearestUnpairedBelow(bar);
    if (Bar *rival = nearestUnpairedAbove(below))
        record(below, winnerOf(bar, rival));
}

Bar *KRSColumnStraigthBarAutoConnectTask::nearestUnpairedAbove(Bar *bar) const
{
    // Pairs found so far are not yet written to the bars, so the filter has to leave out those
    // this task has already taken.
    return KRSColumnStraightBarCommon::findUpNearestBar(
        bar, m_radius, [this](Bar *above) { return m_upperToLower.count(above) == 0; });
}

Bar *KRSColumnStraigthBarAutoConnectTask::nearestUnpairedBelow(Bar *bar) const
{
    return KRSColumnStraightBarCommon::findDownNearestBar(
        bar, m_radius, [this](Bar *below) { return m_lowerToUpper.count(below) == 0; });
}

/// The rival is the bar that is nearest to the bar's partner. Only one of this task's own bars
/// takes the partner away, and the loser then looks again in the next sweep.
Bar *KRSColumnStraigthBarAutoConnectTask::winnerOf(Bar *bar, Bar *rival)
{
    if (rival == bar || std::find(m_bars.begin(), m_bars.end(), rival) == m_bars.end())
        return bar;
    m_needsAnotherSweep = true;
    return rival;
}

void KRSColumnStraigthBarAutoConnectTask::record(Bar *lower, Bar *upper)
{
    // Both maps are filled together, since each search direction looks up taken bars in its own
    // map.
    m_lowerToUpper.emplace(lower, upper);
    m_upperToLower.emplace(upper, lower);
}

std::vector<KRSBarLink> KRSColumnStraigthBarAutoConnect::execute(const std::vector<Bar *> &bars,
                                                                 bool showProgress, bool upFirst,
                                                                 bool markOnMismatch)
{
    m_pairs.clear();
    m_pairedUpperIds.clear();
    m_pairedUpperIds.reserve(bars.size());
    m_progressCount = 0;

    if (showProgress) {
        ShowProgress(int(bars.size()),
                     QCoreApplication::translate("KRSStraightBarConnect", "正在计算连通..."),
                     false);
    }
    for (Task &waiting : buildTasks(bars, upFirst)) {
        Task task = std::move(waiting); // so that its memory serves the next one
        task.run();
        merge(task);
    }
    if (showProgress)
        HideProgress(false);

    return buildConnectPairs(showProgress, markOnMismatch);
}

std::vector<KRSColumnStraigthBarAutoConnectTask>
KRSColumnStraigthBarAutoConnect::buildTasks(const std::vector<Bar *> &bars, bool upFirst)
{
    // The map sorts columns by id, so tasks run in that order and a column with a lower id wins an
    // end that two columns claim.
    std::map<qint64, std::vector<Bar *>> barsByColumn;
    for (Bar *bar : bars) {
        // Null bars and bars without an owning column are dropped here, so the tasks need no such
        // checks.
        if (const IHDWElementDrawObj *column = bar ? bar->ownerEdo() : nullptr)
            barsByColumn[column->id()].push_back(bar);
    }

    std::vector<Task> tasks;
    tasks.reserve(barsByColumn.size());
    for (auto &[id, columnBars] : barsByColumn) {
        // The callback holds a pointer to this object, so the tasks must not outlive it; execute
        // uses them up before it returns.
        tasks.emplace_back(m_radius, std::move(columnBars), upFirst,
                           [this](const Task &task) { onTaskFinished(task); });
    }
    return tasks;
}

void KRSColumnStraigthBarAutoConnect::onTaskFinished(const Task &task)
{
    const std::lock_guard lock(m_progressLock);
    m_progressCount += int(task.bars().size());
    UpdateProgress(m_progressCount, false);
}

/// An end that an earlier task has paired stays with that task.
void KRSColumnStraigthBarAutoConnect::merge(const Task &task)
{
    for (const auto &[lower, upper] : task.lowerToUpper()) {
        // The upper id is noted only once the pair is stored. A pair refused because its lower bar
        // is taken thus leaves the upper one free for a later task.
        if (m_pairedUpperIds.count(upper->id()) == 0
            && m_pairs.try_emplace(lower->id(), lower, upper).second) {
            m_pairedUpperIds.insert(upper->id());
        }
    }
}

std::vector<KRSBarLink> KRSColumnStraigthBarAutoConnect::buildConnectPairs(bool showProgress,
                                                                           bool markOnMismatch)
{
    if (showProgress) {
        ShowProgress(int(m_pairs.size()),
                     QCoreApplication::translate("KRSStraightBarConnect", "正在构造连通..."),
                     false);
    }
    std::vector<KRSBarLink> links;
    int nextPair = 1;
    // The map is keyed by the lower bar's id, which gives the links their ascending order.
    for (const auto &[id, pair] : m_pairs) {
        const auto [lower, upper] = pair;
        // A pair whose diameters do not fit is not matched anew, so this run leaves both of its
        // facing ends unlinked.
        const KRSBarLink link = KRSColumnStraightBarConnect::connectIfDiameterFits(
            lower, upper, m_connect.maxDiameterDifference(lower), markOnMismatch);
        if (KRSColumnStraightBarConnectOperation::isValid(link))
            links.push_back(link);
        ++nextPair;
        if (showProgress)
            UpdateProgress(nextPair, false);
    }
    if (showProgress)
        HideProgress(false);
    return links;
}
