#pragma once

#include "host/view/IHDWMainForm.h"

namespace embedded {

class Project;

class KRSHOST_EXPORT Viewer final : public HDWModelViewer, public znt::CViewer, public znt::CScene
{
public:
    znt::CViewer *viewer() override { return this; }
    znt::CScene *Scene() override { return this; }
    void SetTempDirty(bool isDirty) override;
    void refreshDisplayNodeData(IHDWElementDrawObj *object) override;
    void refreshDisplayNodeState(IHDWElementDrawObj *object) override;
};

/// While it exists, it is the process's main form.
class KRSHOST_EXPORT MainForm final : public IHDWMainForm
{
public:
    explicit MainForm(Project &project);
    ~MainForm() override;
    Q_DISABLE_COPY_MOVE(MainForm)

    IHDWService *service() override;
    Viewer *modelViewer() override { return &m_viewer; }

private:
    Project &m_project;
    Viewer m_viewer;
};

} // namespace embedded
