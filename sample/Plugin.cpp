/*
 * Ties the library to one project for as long as the object lives. The constructor gives the
 * project to the bar manager, registers the listeners, sets the linkage and adds the check rules;
 * the destructor takes these back, rules first and manager last. The manager is a shared instance,
 * so two plugins must not overlap: the first to end would clear it for both.
 */
#include "sample/Plugin.h"

#include "straightbar/listeners/StraightBarListeners.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"
#include "upkeep/autovalues/AutoValueListeners.h"
#include "upkeep/checks/KRSValidityCheckReg.h"
#include "upkeep/listeners/BeamListeners.h"
#include "upkeep/listeners/KRSUpdateCollectListener.h"
#include "upkeep/numbering/NumberListeners.h"

namespace sample {

template<typename Listener>
void Plugin::listen()
{
    // The plugin owns the listener and the registry gets a plain pointer. Growth of the vector
    // moves the owners, not the listeners, so the pointers stay valid.
    m_listeners.push_back(std::make_unique<Listener>(&m_project));
    m_project.model()->listenerRegistry()->addListener(
        m_listeners.back().get(), IHDWListenerRegistry::AllNotifications, false);
}

Plugin::Plugin(embedded::Project &project)
    : m_project(project), m_linkage(project.model(), &project)
{
    KRSColumnStraightBarManager::instance()->resetService(&project);

    // Bars follow their columns.
    listen<KRSColumnBuildStraightBarListener>();
    listen<KRSSyncColumnSectionToStraightBarListener>();
    listen<KRSColumnRebuildStraightBarPileStateListener>();
    listen<KRSColumnClearStraightBarMarkListener>();

    // Automatic values follow the members around their columns.
    listen<KRSColumnUpdateBeamHeightListener>();
    listen<KRSColumnUpdateFoundationThicknessListener>();
    project.model()->setLinkage(&m_linkage);

    // Beams, numbers and the project's lists follow the edits.
    listen<KRSDeleteBeamEDOListener>();
    listen<KRSBeamNameListener>();
    listen<KRSBeamNumberListener>();
    listen<KRSBeamSpanCountListener>();
    listen<KRSSlabNumberListener>();
    listen<KRSEdoNumberListener>();
    listen<KRSUpdateCollectListener>();

    KRSValidityCheckReg::Instance()->registerCheckRules(&project.checkOperator());
}

Plugin::~Plugin()
{
    m_project.checkOperator().unregisterRules();
    // The model must let go of the linkage and the listeners here, since both are members and are
    // destroyed right after this body.
    m_project.model()->setLinkage(nullptr);
    for (const auto &listener : m_listeners)
        m_project.model()->listenerRegistry()->removeListener(listener.get());
    KRSColumnStraightBarManager::instance()->resetService(nullptr);
}

} // namespace sample
