#pragma once

#include "host/HostExport.h"

#include <functional>
#include <memory>
#include <vector>

namespace embedded {

/// One reversible change. It holds the state that is not in force, and exchange() swaps the two,
/// so the same three calls do it, undo it and redo it.
class KRSHOST_EXPORT Change
{
public:
    virtual ~Change() = default;

    virtual void announceBefore() {}
    virtual void exchange() = 0;
    virtual void announceAfter() {}

    /// Changes are kept apart from the model's objects. Among those, millions of them would leave
    /// the heap full of holes when the history is cleared, and slow every later allocation down.
    static void *operator new(std::size_t size);
    static void operator delete(void *memory, std::size_t size);
};

/// The edit cycle and the undo history, shared by the model and the database.
class KRSHOST_EXPORT Journal
{
public:
    struct Hooks
    {
        std::function<void()> beginEdit;
        /// Repeated for as long as it causes further changes.
        std::function<void()> endEdit;
        std::function<void()> afterReplay;
        /// The outermost scope has closed, and nothing is pending. May be empty.
        std::function<void()> afterEdit = {};
    };

    explicit Journal(Hooks hooks);
    Q_DISABLE_COPY_MOVE(Journal)

    /// Carries out a change as part of the open edit, or as an edit of its own. During a replay it
    /// is dropped: what observers wrote the first time round is in the history already.
    void perform(std::unique_ptr<Change> change);

    /// For news that listeners may have collected although there is nothing to undo.
    void noteActivity() { ++m_activity; }

    bool isEditing() const { return m_depth > 0; }
    bool isReplaying() const { return m_replaying; }

    /// False when there is no such step, or an edit is open.
    bool undo();
    bool redo();
    std::size_t undoStepCount() const { return m_undoSteps.size(); }
    /// Does nothing while an edit is open.
    void clearHistory();

private:
    friend class Edit;
    using Step = std::vector<std::unique_ptr<Change>>;

    void begin();
    void end();
    void settle();
    bool replay(std::vector<Step> &from, std::vector<Step> &to);

    Hooks m_hooks;
    Step m_openStep;
    std::vector<Step> m_undoSteps;
    std::vector<Step> m_redoSteps;
    quint64 m_activity = 0;
    int m_depth = 0;
    bool m_replaying = false;
};

/// A scoped edit: all changes until the outermost scope ends are one undo step.
class [[nodiscard]] Edit
{
public:
    explicit Edit(Journal &journal) : m_journal(journal) { m_journal.begin(); }
    ~Edit() { m_journal.end(); }
    Q_DISABLE_COPY_MOVE(Edit)

private:
    Journal &m_journal;
};

} // namespace embedded
