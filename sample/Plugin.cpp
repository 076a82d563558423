#include "sample/Plugin.h"

#include "host/model/IHDWModel.h"
#include "straightbar/listeners/StraightBarListeners.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

namespace sample {

template<typename Listener>
void Plugin::listen()
{
    m_listeners.push_back(std::make_unique<Listener>(&m_service));
    m_service.model()->listenerRegistry()->addListener(
        m_listeners.back().get(), IHDWListenerRegistry::AllNotifications, false);
}

Plugin::Plugin(IHDWService &service) : m_service(service)
{
    KRSColumnStraightBarManager::instance()->resetService(&service);

    // Bars follow their columns.
    listen<KRSColumnBuildStraightBarListener>();
    listen<KRSSyncColumnSectionToStraightBarListener>();
    listen<KRSColumnRebuildStraightBarPileStateListener>();
    listen<KRSColumnClearStraightBarMarkListener>();
}

Plugin::~Plugin()
{
    for (const auto &listener : m_listeners)
        m_service.model()->listenerRegistry()->removeListener(listener.get());
    KRSColumnStraightBarManager::instance()->resetService(nullptr);
}

} // namespace sample
