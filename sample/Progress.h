#pragma once

#include "embedded/platform/Sinks.h"

#include <QElapsedTimer>

namespace sample {

/// A line on a terminal's standard error that shows how far a stage has come. It appears only when
/// the stage takes noticeably long, and goes when the object does.
class Progress
{
public:
    Progress(QString text, int total);
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    void set(int done);
    void advance() { set(m_done + 1); }

    /// Shows the progress that the library reports to the host in the same way.
    static void showFor(embedded::Sinks &sinks);

private:
    QString m_text;
    int m_total;
    int m_done = 0;
    bool m_isShown = false;
    QElapsedTimer m_sinceLastShown;
};

template<typename List, typename Work>
void forEachShowingProgress(const QString &text, const List &items, Work work)
{
    Progress progress(text, int(items.size()));
    for (const auto &item : items) {
        work(item);
        progress.advance();
    }
}

} // namespace sample
