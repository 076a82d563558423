#pragma once

#include "host/model/IHDWListener.h"
#include "host/model/IHDWService.h"

#include <memory>
#include <vector>

namespace sample {

/// All that a host does to put the library to work on a project. It has to end before the project.
class Plugin
{
public:
    explicit Plugin(IHDWService &service);
    ~Plugin();
    Q_DISABLE_COPY_MOVE(Plugin)

private:
    template<typename Listener>
    void listen();

    IHDWService &m_service;
    std::vector<std::unique_ptr<IHDWListener>> m_listeners;
};

} // namespace sample
