#pragma once

#include "embedded/view/Viewer.h"

namespace embedded {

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
