/*
 * Groups changes into steps that can be undone and redone. perform applies a change and adds it to
 * the open step; when the outermost edit ends, that step goes onto the undo stack and the redo
 * stack is emptied. Undo and redo share replay, which moves a step from one stack to the other and
 * exchanges its changes again.
 */
#include "embedded/database/Journal.h"

#include <algorithm>
#include <memory_resource>
#include <utility>

namespace embedded {
namespace {

/// Listeners that still answer each other after this many rounds will do so for ever.
constexpr int MostEndRounds = 64;

/// Exists for as long as any change does.
std::pmr::unsynchronized_pool_resource *changePool = nullptr;
// Neither the count nor the pool is locked, so changes must be made and destroyed on one thread.
std::size_t changeCount = 0;

} // namespace

void *Change::operator new(std::size_t size)
{
    if (!changePool)
        changePool = new std::pmr::unsynchronized_pool_resource;
    // Counted only once the allocation has succeeded, so one that throws leaves the count right.
    void *memory = changePool->allocate(size);
    ++changeCount;
    return memory;
}

void Change::operator delete(void *memory, std::size_t size)
{
    changePool->deallocate(memory, size);
    if (--changeCount == 0)
        delete std::exchange(changePool, nullptr);
}

Journal::Journal(Hooks hooks) : m_hooks(std::move(hooks)) {}

void Journal::perform(std::unique_ptr<Change> change)
{
    // Observers react to a replay as they did at first, but the step already holds what they wrote
    // then, so the new change is dropped unapplied.
    if (m_replaying)
        return;

    // What observers write on either announcement lands on that side of the change in the step.
    const Edit edit(*this);
    change->announceBefore();
    change->exchange();
    noteActivity();
    m_openStep.emplace_back(std::move(change))->announceAfter();
}

bool Journal::undo()
{
    return replay(m_undoSteps, m_redoSteps);
}

bool Journal::redo()
{
    return replay(m_redoSteps, m_undoSteps);
}

void Journal::clearHistory()
{
    if (isEditing())
        return;
    m_undoSteps.clear();
    m_redoSteps.clear();
}

void Journal::begin()
{
    if (m_depth++ == 0)
        m_hooks.beginEdit();
}

void Journal::end()
{
    // Settling while the depth is still 1 puts what listeners write into this same step. An empty
    // step leaves redo alone, as at the end of a replay.
    if (m_depth == 1) {
        settle();
        if (!m_openStep.empty()) {
            m_undoSteps.push_back(std::exchange(m_openStep, {}));
            m_redoSteps.clear();
        }
    }
    if (--m_depth == 0 && m_hooks.afterEdit)
        m_hooks.afterEdit();
}

void Journal::settle()
{
    for (int round = 0; round < MostEndRounds; ++round) {
        // Listeners that write only in the first round cost a second, quiet one.
        const quint64 before = m_activity;
        m_hooks.endEdit();
        if (m_activity == before)
            return;
    }
    qWarning("The listeners keep changing the project; the edit ends unsettled.");
}

bool Journal::replay(std::vector<Step> &from, std::vector<Step> &to)
{
    if (from.empty() || isEditing())
        return false;

    Step &step = to.emplace_back(std::move(from.back()));
    from.pop_back();
    // Changes a, b, c are undone as c, b, a and kept in that order, so a redo reverses them back.
    std::reverse(step.begin(), step.end());

    m_replaying = true;
    {
        // The edit closes inside this block, while m_replaying still holds, so what listeners
        // write as it ends is dropped too.
        const Edit edit(*this);
        for (const auto &change : step) {
            change->announceBefore();
            change->exchange();
            change->announceAfter();
        }
    }
    m_replaying = false;
    m_hooks.afterReplay();
    return true;
}

} // namespace embedded
