/*
 * Answers confirmations and reports errors through a project's sinks; without a project or the
 * sink, the default button is returned and errors are dropped.
 */
#include "host/platform/Prompts.h"

#include "embedded/model/Project.h"

using embedded::Project;

QWidget *g_pMainWindow = nullptr;

int hdw::confirmDlg(const QString &text, QWidget *, int, int buttons, int defaultButton)
{
    Project *project = Project::current();
    if (!project || !project->sinks().confirmationAsked)
        return defaultButton;
    // An answer outside the offered buttons becomes 0, not the default.
    return project->sinks().confirmationAsked(text) & buttons;
}

PVLErrorPromptMgr *PVLErrorPromptMgr::instance()
{
    static PVLErrorPromptMgr panel;
    return &panel;
}

void PVLErrorPromptMgr::displayError(IHDWService *service, const std::vector<ErrorEDOInfo> &rows)
{
    if (auto *project = dynamic_cast<Project *>(service); project && project->sinks().errorsShown)
        project->sinks().errorsShown(rows);
}
