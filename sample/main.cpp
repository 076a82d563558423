#include "sample/Plugin.h"
#include "sample/stages/Stages.h"

#include <cstdio>

namespace sample {
namespace {

void run()
{
    const QDir outputFolder(QStringLiteral("out"));
    if (!QDir().mkpath(outputFolder.path()))
        throw Failure(QStringLiteral("Cannot make the folder %1").arg(outputFolder.path()));

    embedded::Project project;
    const Plugin plugin(project);
    const Building building(project, {4, 3, 3});
    const Job job{project, building, outputFolder};

    showBars(job);
    addFrame(job);
    copyNumbers(job);
    connectAndMark(job);
    const QList<IHDWElementDrawObj *> ready = checkColumns(job);
    calculate(job, ready);
    densify(job, ready);
    showCuttingList(job);
    exportBars(job);
    drawPictures(job);
    dumpColumnState(job);
    saveProject(job);
}

} // namespace
} // namespace sample

int main()
{
    try {
        sample::run();
        return 0;
    } catch (const sample::Failure &failure) {
        std::fprintf(stderr, "krssample: %s\n", failure.what());
        return 1;
    }
}
