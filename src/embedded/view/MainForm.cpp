#include "embedded/view/MainForm.h"

#include "embedded/model/Project.h"

IHDWMainForm *g_pHDWMainForm = nullptr;

namespace embedded {

void Viewer::SetTempDirty(bool isDirty)
{
    if (isDirty)
        Project::tell(&Sinks::repaintRequested);
}

void Viewer::refreshDisplayNodeData(IHDWElementDrawObj *object)
{
    Project::tell(&Sinks::dataRefreshRequested, object);
}

void Viewer::refreshDisplayNodeState(IHDWElementDrawObj *object)
{
    Project::tell(&Sinks::stateRefreshRequested, object);
}

MainForm::MainForm(Project &project) : m_project(project)
{
    g_pHDWMainForm = this;
}

MainForm::~MainForm()
{
    if (g_pHDWMainForm == this)
        g_pHDWMainForm = nullptr;
}

IHDWService *MainForm::service()
{
    return &m_project;
}

} // namespace embedded
