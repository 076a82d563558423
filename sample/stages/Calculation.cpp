/*
 * Calculates the checked columns, sums their bars into a cutting list and exports the bars as a
 * zip archive. The cutting list reads the bar lists that the project holds by then, so it belongs
 * after the calculation. The export works through a temporary folder and reports only once every
 * step has succeeded.
 */
#include "embedded/platform/WholeFile.h"
#include "sample/Detailing.h"
#include "sample/Progress.h"
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "straightbar/calc/KRSBarLine3dExporter.h"

#include <QTemporaryDir>

namespace sample {

void calculate(const Job &job, const QList<IHDWElementDrawObj *> &columns)
{
    {
        // One edit is open around the whole loop, rather than one for each column, and ends before
        // the report.
        const embedded::Edit edit = job.project.edit();
        forEachShowingProgress(QStringLiteral("Calculating"), columns, [&job](auto *column) {
            calculateColumn(job.project, *column, detailingOf(*column));
        });
    }
    report::heading(QStringLiteral("Calculation"));
    report::line(
        QStringLiteral("columns: %1 (laps and bends are illustrations, after no design code)")
            .arg(columns.size()));
}

void showCuttingList(const Job &job)
{
    // Thick and long bars first.
    using Shape = std::tuple<double, int, QString, QString>;
    // The order is descending by diameter, then length, grade and shape: 25 by 3000 comes before
    // 25 by 2000, and both before 20 by 4000. Bars equal in all four share a row, so counts of 4
    // and 6 add up to 10.
    std::map<Shape, qint64, std::greater<>> counts;
    for (const IHDWElementDrawObj *column : job.building.columns()) {
        // A column without a list is passed over, so columns that were not calculated do no harm
        // here.
        if (const embedded::BarList *list = job.project.bars(column, false)) {
            for (const embedded::ListedBar &bar : list->committed())
                counts[{bar.diameter, bar.length, bar.grade(), bar.parameters}] += bar.count;
        }
    }

    report::heading(QStringLiteral("Cutting list"));
    std::vector<QStringList> rows{{QStringLiteral("steel"), QStringLiteral("legs"),
                                   QStringLiteral("length"), QStringLiteral("count")}};
    for (const auto &[shape, count] : counts) {
        const auto &[diameter, length, grade, legs] = shape;
        rows.push_back({grade + QString::number(diameter), legs, QString::number(length),
                        QString::number(count)});
    }
    report::table(rows);
}

void exportBars(const Job &job)
{
    const QString archive = job.outputFolder.filePath(QStringLiteral("bars.zip"));
    // The archive's path serves as the template, so the folder gets a unique name beside the
    // archive. It is deleted with its contents when this function ends.
    const QTemporaryDir unpacked(archive);
    if (!unpacked.isValid())
        throw Failure(QStringLiteral("Cannot write %1: %2").arg(archive, unpacked.errorString()));
    const QList<IHDWElementDrawObj *> &columns = job.building.columns();
    KRSBarLine3dExporter exporter(&job.project, {columns.begin(), columns.end()},
                                  unpacked.filePath(QStringLiteral("bars.json")),
                                  unpacked.filePath(QStringLiteral("bars.obj")));
    // Packing is last because it takes the folder that the exporter's two files go to. A step that
    // returns false throws, and the success line below is not printed.
    const std::vector<std::function<bool()>> steps{
        [&] { return exporter.exportJXW(); },
        [&] { return exporter.exportBarLine3d(); },
        [&] { return exporter.saveAsZipFile(archive, unpacked.path()); },
    };
    forEachShowingProgress(QStringLiteral("Exporting"), steps, [&archive](const auto &step) {
        if (!step())
            throw Failure(QStringLiteral("Cannot write %1: %2")
                              .arg(archive, embedded::WholeFile::lastFailure()));
    });

    report::heading(QStringLiteral("Export"));
    report::line(QStringLiteral("wrote %1: bars.json and bars.obj").arg(archive));
}

} // namespace sample
