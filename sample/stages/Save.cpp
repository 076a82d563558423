#include "sample/Report.h"
#include "sample/stages/Stages.h"

namespace sample {

void saveProject(const Job &job)
{
    const QString path = job.outputFolder.filePath(QStringLiteral("project.sqlite"));
    if (const embedded::Outcome saved = job.project.saveDatabase(path); !saved)
        throw Failure(saved.error);
    report::heading(QStringLiteral("Project"));
    report::line(QStringLiteral("wrote %1").arg(path));
}

} // namespace sample
