#include "sample/Detailing.h"
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "straightbar/calc/KRSBarLine3dExporter.h"

namespace sample {

void calculate(const Job &job, const QList<IHDWElementDrawObj *> &columns)
{
    {
        const embedded::Edit edit = job.project.edit();
        for (IHDWElementDrawObj *column : columns)
            calculateColumn(job.project, *column, detailingOf(*column));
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
    std::map<Shape, qint64, std::greater<>> counts;
    for (const IHDWElementDrawObj *column : job.building.columns()) {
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
    const QDir &folder = job.outputFolder;
    const QString exchangeFile = folder.filePath(QStringLiteral("bars.json"));
    const QString barLineFile = folder.filePath(QStringLiteral("bars.obj"));
    const QString archive = folder.filePath(QStringLiteral("bars.zip"));
    const auto tell = [](bool isWritten, const QString &path) {
        if (!isWritten)
            throw Failure(QStringLiteral("Cannot write %1").arg(path));
        report::line(QStringLiteral("wrote %1").arg(path));
    };

    const QList<IHDWElementDrawObj *> &columns = job.building.columns();
    KRSBarLine3dExporter exporter(&job.project, {columns.begin(), columns.end()}, exchangeFile,
                                  barLineFile);
    report::heading(QStringLiteral("Export"));
    tell(exporter.exportJXW(), exchangeFile);
    tell(exporter.exportBarLine3d(), barLineFile);
    tell(exporter.saveAsZipFile(archive, folder.path()), archive);
}

} // namespace sample
