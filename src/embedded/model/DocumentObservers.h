/*
 * Hands each notification to the attached observers with the caller's code and sender and a null
 * third argument; attach() and detach() decide who is on the list.
 */
#pragma once

#include "embedded/platform/ObserverList.h"
#include "host/model/HDWObserver.h"

namespace embedded {

class DocumentObservers final : public HDWObserverList
{
public:
    void attach(HDWObserver *observer) override { m_observers.add(observer); }
    void detach(HDWObserver *observer) override { m_observers.remove(observer); }

    void notify(int code, void *sender)
    {
        m_observers.forEach([=](HDWObserver &each) { each.onNotify(code, sender, nullptr); });
    }

private:
    ObserverList<HDWObserver> m_observers;
};

} // namespace embedded
