/*
 * Declares the registry through which the model tells its listeners of changes, edits and
 * calculations. The journal is held by reference and must outlive the registry: each notice is
 * reported to it as activity, and it says whether a replay is running, which listeners are told
 * too.
 */
#pragma once

#include "embedded/database/Journal.h"
#include "embedded/platform/ObserverList.h"
#include "host/model/IHDWListener.h"

#include <string_view>
#include <unordered_map>

namespace embedded {

class KRSHOST_EXPORT ListenerRegistry final : public IHDWListenerRegistry
{
public:
    explicit ListenerRegistry(Journal &journal) : m_journal(journal) {}

    void addListener(IHDWListener *listener, int notifications, bool first) override;
    void removeListener(IHDWListener *listener) override;

    void notify(int code, IHDWProperties *properties, std::wstring_view name);
    void notify(int code, IHDWElementDrawObj *object, const wchar_t *name = nullptr);
    void notify(int code, IHDWElement *element);
    void notify(int code, IHDWFloor *floor);
    void notifyState(IHDWElementDrawObj *object, int stateChange);

    void beginEdit();
    void endEdit();
    void calculate();

private:
    template<typename Call>
    void forEach(Call call);
    template<typename Subject>
    void send(int bit, int code, Subject *subject, void *data);

    Journal &m_journal;
    ObserverList<IHDWListener> m_first;
    ObserverList<IHDWListener> m_others;
    // Has an entry just as long as the listener is in one of the two lists.
    std::unordered_map<const IHDWListener *, int> m_notifications;
};

} // namespace embedded
