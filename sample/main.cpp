/*
 * Runs the whole sample from the command line: it parses the options, takes one project through
 * the stages in a fixed order, saves it and then opens the saved file again. The stages share the
 * project, the building and the output folder through a Job, and each builds on the state that
 * earlier ones left in the project. A Failure thrown on the way ends in main, which prints it and
 * returns a failing exit code.
 */
#include "sample/Display.h"
#include "sample/Options.h"
#include "sample/Plugin.h"
#include "sample/Progress.h"
#include "sample/stages/Stages.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <cstdio>

namespace sample {
namespace {

/// Finds out now, rather than after a long run, whether the results can be written.
QDir writableFolder(const QString &path)
{
    QDir folder(path);
    // An empty path is refused first, because QDir would take it for the current folder. The probe
    // file removes itself.
    if (path.isEmpty() || !QDir().mkpath(path)
        || !QTemporaryFile(folder.filePath(QStringLiteral("probe"))).open()) {
        throw Failure(QStringLiteral("Cannot write to the folder '%1'.").arg(path));
    }
    return folder;
}

/// The project that the run saved, and the columns whose bars it holds.
struct Saved
{
    QString path;
    QList<qint64> columnIds;
};

Saved detail(const Options &options, const QDir &outputFolder)
{
    embedded::Project project;
    // Declared after the project and so destroyed before it, as the building is.
    const Plugin plugin(project);
    addDisplayUnits(project.viewer());
    Progress::showFor(project.sinks());

    const Building building(project, {options.floors, options.grid, options.grid});
    const Job job{project, building, outputFolder};
    showBars(job);
    editSection(job);
    addFrame(job);
    copyNumbers(job);
    connectAndMark(job);
    // Only the columns that this check returns go on to calculation and densifying.
    const QList<IHDWElementDrawObj *> ready = checkColumns(job);
    calculate(job, ready);
    densify(job, ready);
    showCuttingList(job);
    drawPictures(job);
    dumpColumnState(job);
    exportBars(job);

    saveProject(job);
    Saved saved{projectFileIn(outputFolder), {}};
    for (const IHDWElementDrawObj *column : building.columns())
        saved.columnIds.append(column->id());
    return saved;
}

void run(const Options &options)
{
    // The first project is gone once detail returns, so the reopened one stands on the saved file
    // alone.
    const Saved saved = detail(options, writableFolder(options.outputFolder));
    reopenProject(saved.path, saved.columnIds);
}

} // namespace
} // namespace sample

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        const auto options = sample::Options::parse(QCoreApplication::arguments());
        if (options.wantsHelp)
            std::puts(qUtf8Printable(sample::Options::usage()));
        else
            sample::run(options);
        return EXIT_SUCCESS;
    } catch (const sample::Failure &failure) {
        std::fprintf(stderr, "krssample: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
