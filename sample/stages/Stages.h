#pragma once

#include "sample/Building.h"
#include "sample/Failure.h"

#include <QDir>

namespace sample {

/// What the stages work on. Each does what a user's command would, and reports on it.
struct Job
{
    embedded::Project &project;
    const Building &building;
    QDir outputFolder;
};

void showBars(const Job &job);
void editSection(const Job &job);
void addFrame(const Job &job);
void copyNumbers(const Job &job);
void connectAndMark(const Job &job);
/// Gives the columns that may be calculated.
QList<IHDWElementDrawObj *> checkColumns(const Job &job);
void calculate(const Job &job, const QList<IHDWElementDrawObj *> &columns);
void densify(const Job &job, const QList<IHDWElementDrawObj *> &columns);
void showCuttingList(const Job &job);
void exportBars(const Job &job);
void drawPictures(const Job &job);
void dumpColumnState(const Job &job);
QString projectFileIn(const QDir &outputFolder);
void saveProject(const Job &job);
/// Opens a saved project on its own. It has the bars and sections, not the floors and members, so
/// the bars are found by the ids of the columns that they belong to.
void reopenProject(const QString &path, const QList<qint64> &columnIds);

} // namespace sample
