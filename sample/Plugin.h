#pragma once

#include "display/KRSColumnStraightBarVisibleListener.h"
#include "embedded/model/Project.h"
#include "upkeep/autovalues/KRSParentChildLinkage.h"

#include <memory>
#include <vector>

namespace sample {

/// All that a host does to put the library to work on a project. It has to end before the project.
class Plugin
{
public:
    explicit Plugin(embedded::Project &project);
    ~Plugin();
    Q_DISABLE_COPY_MOVE(Plugin)

private:
    template<typename Listener>
    void listen();

    embedded::Project &m_project;
    KRSParentChildLinkage m_linkage;
    std::vector<std::unique_ptr<IHDWListener>> m_listeners;
    KRSColumnStraightBarVisibleListener m_visibleListener{&m_project};
};

} // namespace sample
