/*
 * Separates the search for partners from the writing of links. A task collects pairs for its own
 * bars in two maps and reports through a callback when it is done. The connecting object creates
 * the tasks, gathers their pairs in containers keyed by bar id and passes each pair to its
 * KRSColumnStraightBarConnect, whose remembered settings last as long as the object does.
 */
#pragma once

#include "host/platform/CriticalSection.h"
#include "straightbar/connect/KRSColumnStraightBarConnect_p.h"

#include <functional>
#include <memory_resource>
#include <unordered_set>

class IKRSTask
{
public:
    virtual ~IKRSTask() = default;
    virtual void run() = 0;
};

/// Finds partners for the bars of one column. It writes nothing.
class KRSColumnStraigthBarAutoConnectTask final : public IKRSTask
{
public:
    using Bar = IKRSColumnStraightBar;
    using Partners = std::map<Bar *, Bar *>;
    using Callback = std::function<void(const KRSColumnStraigthBarAutoConnectTask &)>;

    KRSColumnStraigthBarAutoConnectTask(double radius, std::vector<Bar *> bars, bool upFirst,
                                        Callback finished);

    void run() override;

    const std::vector<Bar *> &bars() const { return m_bars; }
    const Partners &lowerToUpper() const { return m_lowerToUpper; }

private:
    void matchUpFirst(Bar *bar);
    void matchDownFirst(Bar *bar);
    Bar *nearestUnpairedAbove(Bar *bar) const;
    Bar *nearestUnpairedBelow(Bar *bar) const;
    Bar *winnerOf(Bar *bar, Bar *rival);
    void record(Bar *lower, Bar *upper);

    double m_radius;
    std::vector<Bar *> m_bars;
    bool m_upFirst;
    Callback m_finished;
    Partners m_lowerToUpper;
    // The reverse of m_lowerToUpper, kept in step by record so that an upper bar can be looked up
    // directly.
    Partners m_upperToLower;
    // Cleared at the start of each sweep and set by winnerOf when a bar loses its partner to a
    // rival.
    bool m_needsAnotherSweep = false;
};

/// One automatic connection: pairs column by column, then links the pairs.
class KRSColumnStraigthBarAutoConnect
{
public:
    using Bar = IKRSColumnStraightBar;

    explicit KRSColumnStraigthBarAutoConnect(double radius) : m_radius(radius) {}

    std::vector<KRSBarLink> execute(const std::vector<Bar *> &bars, bool showProgress, bool upFirst,
                                    bool markOnMismatch);

private:
    using Task = KRSColumnStraigthBarAutoConnectTask;

    std::vector<Task> buildTasks(const std::vector<Bar *> &bars, bool upFirst);
    void onTaskFinished(const Task &task);
    void merge(const Task &task);
    std::vector<KRSBarLink> buildConnectPairs(bool showProgress, bool markOnMismatch);

    double m_radius;
    KRSColumnStraightBarConnect m_connect;
    // Must stay declared before the containers that allocate from it, so that it is destroyed
    // after them. It gives memory back only when released or destroyed, not when they are cleared.
    std::pmr::monotonic_buffer_resource m_arena;
    /// Lower and upper bar, by the id of the lower one.
    std::pmr::map<qint64, std::pair<Bar *, Bar *>> m_pairs{&m_arena};
    // m_pairs can only be searched by the lower id; this set answers whether an upper bar is
    // taken.
    std::pmr::unordered_set<qint64> m_pairedUpperIds{&m_arena};
    int m_progressCount = 0;
    // Guards m_progressCount together with the progress display that is updated from it.
    CriticalSection m_progressLock;
};
