/*
 * Makes the form reachable through a global pointer for as long as it lives.
 */
#include "embedded/view/MainForm.h"

#include "embedded/model/Project.h"

IHDWMainForm *g_pHDWMainForm = nullptr;

namespace embedded {

MainForm::MainForm(Project &project) : m_project(project), m_viewer(project)
{
    g_pHDWMainForm = this;
}

MainForm::~MainForm()
{
    // A form created later may hold the pointer by now.
    if (g_pHDWMainForm == this)
        g_pHDWMainForm = nullptr;
}

IHDWService *MainForm::service()
{
    return &m_project;
}

} // namespace embedded
