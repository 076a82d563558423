/*
 * Saves the project to a database file and reads it back into a new project to count its bars.
 * Both stages turn a failed outcome into a thrown Failure that carries its error text.
 */
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

namespace sample {

// The one place that names the file, so that saving and reopening agree on it.
QString projectFileIn(const QDir &outputFolder)
{
    return outputFolder.filePath(QStringLiteral("project.sqlite"));
}

void saveProject(const Job &job)
{
    const QString path = projectFileIn(job.outputFolder);
    if (const embedded::Outcome saved = job.project.saveDatabase(path); !saved)
        throw Failure(saved.error);
    report::heading(QStringLiteral("Project"));
    report::line(QStringLiteral("wrote %1").arg(path));
}

void reopenProject(const QString &path, const QList<qint64> &columnIds)
{
    embedded::Project project;
    if (const embedded::Outcome opened = project.openDatabase(path); !opened)
        throw Failure(opened.error);
    // Bound only now, so that the store reads the records that the file holds.
    KRSColumnStraightBarManager &store = *KRSColumnStraightBarManager::instance();
    store.resetService(&project);
    int bars = 0;
    for (const qint64 id : columnIds)
        bars += store.straightBarCountByOwnerId(id);
    // The store is shared and outlives this function, so it has to let go of the local project
    // before that is destroyed.
    store.resetService(nullptr);

    report::heading(QStringLiteral("Reopened"));
    report::line(QStringLiteral("%1: %2 bars, found by the ids of %3 columns that it does not hold")
                     .arg(path, QString::number(bars), QString::number(columnIds.size())));
}

} // namespace sample
