/*
 * Carries model events to the listeners. The notify() overloads and notifyState() pick a bit for
 * the kind of subject and go through send(), which calls the listeners whose mask has that bit.
 * Edit and calculation calls bypass the masks. Listeners added as first are called before the
 * others.
 */
#include "embedded/model/ListenerRegistry.h"

#include "host/model/HDWCmdLogTool.h"
#include "host/model/IHDWProperties.h"

namespace embedded {
namespace {

enum NotificationBit {
    PropertiesBit = 0x08,
    DrawObjBit = 0x10,
    ElementBit = 0x20,
    FloorBit = 0x40
};

class PropertyItem final : public IHDWPropertyItem
{
public:
    explicit PropertyItem(std::wstring_view name)
        : m_name(QString::fromWCharArray(name.data(), int(name.size())))
    {}

    QString name() const override { return m_name; }

private:
    QString m_name;
};

} // namespace

template<typename Call>
void ListenerRegistry::forEach(Call call)
{
    m_first.forEach(call);
    m_others.forEach(call);
}

template<typename Subject>
void ListenerRegistry::send(int bit, int code, Subject *subject, void *data)
{
    m_journal.noteActivity();
    forEach([&](IHDWListener &listener) {
        // With a mask of 0x30, a listener hears of drawing objects and elements but not of floors,
        // as 0x30 & 0x40 is 0. at() throws for a listener without a mask, so the lists and the map
        // have to change together.
        if (m_notifications.at(&listener) & bit)
            listener.onNotify(code, subject, data, m_journal.isReplaying());
    });
}

void ListenerRegistry::addListener(IHDWListener *listener, int notifications, bool first)
{
    // Adding a known listener again replaces its mask but leaves it in its group, even if the
    // group asked for is now the other one.
    if (m_notifications.insert_or_assign(listener, notifications).second)
        (first ? m_first : m_others).add(listener);
}

void ListenerRegistry::removeListener(IHDWListener *listener)
{
    m_notifications.erase(listener);
    m_first.remove(listener);
    m_others.remove(listener);
}

void ListenerRegistry::notify(int code, IHDWProperties *properties, std::wstring_view name)
{
    PropertyItem item(name);
    // The item lives on the stack, so listeners may use it only during the call. It is cast to the
    // interface before it becomes a void pointer, so that a listener can cast back to that
    // interface.
    send(PropertiesBit, code, properties, static_cast<IHDWPropertyItem *>(&item));
}

void ListenerRegistry::notify(int code, IHDWElementDrawObj *object, const wchar_t *name)
{
    send(DrawObjBit, code, object, const_cast<wchar_t *>(name));
}

void ListenerRegistry::notify(int code, IHDWElement *element)
{
    send(ElementBit, code, element, nullptr);
}

void ListenerRegistry::notify(int code, IHDWFloor *floor)
{
    send(FloorBit, code, floor, nullptr);
}

void ListenerRegistry::notifyState(IHDWElementDrawObj *object, int stateChange)
{
    // The data pointer carries the state change itself as a number and must not be dereferenced.
    send(DrawObjBit, HDWNotifyCode::StateChanged, object,
         reinterpret_cast<void *>(qintptr(stateChange)));
}

void ListenerRegistry::beginEdit()
{
    forEach(std::mem_fn(&IHDWListener::onBeginEdit));
}

void ListenerRegistry::endEdit()
{
    forEach(std::mem_fn(&IHDWListener::onEndEdit));
}

void ListenerRegistry::calculate()
{
    const auto forEachTakingPart = [this](auto call) {
        forEach([&](IHDWListener &listener) {
            if (auto *takingPart = dynamic_cast<IHDWRelaDataListener *>(&listener))
                call(*takingPart);
        });
    };
    // The three rounds run one after another inside one edit, so every participant has begun
    // before the first one calculates, and all have calculated before the first one ends.
    const Edit edit(m_journal);
    forEachTakingPart([](auto &listener) { listener.onBeginCalculate(); });
    forEachTakingPart([](auto &listener) { listener.onCalculate(false); });
    forEachTakingPart([](auto &listener) { listener.onEndCalculate(); });
}

} // namespace embedded

HDWCmdLogTool *HDWCmdLogTool::getInstance()
{
    static HDWCmdLogTool instance;
    return &instance;
}
