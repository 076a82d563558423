#pragma once

#include <algorithm>
#include <vector>

namespace embedded {

/// Borrowed observers that may be added and removed while they are being called. One that is
/// removed gets no further call; one that is added waits for the next round.
template<typename Observer>
class ObserverList
{
public:
    void add(Observer *observer)
    {
        if (observer && !contains(observer))
            m_observers.push_back(observer);
    }

    void remove(Observer *observer)
    {
        std::replace(m_observers.begin(), m_observers.end(), observer,
                     static_cast<Observer *>(nullptr));
        m_hasGaps = true;
        closeGaps();
    }

    bool contains(const Observer *observer) const
    {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }

    template<typename Call>
    void forEach(Call call)
    {
        ++m_runningRounds;
        for (std::size_t i = 0, count = m_observers.size(); i < count; ++i) {
            if (Observer *observer = m_observers[i])
                call(*observer);
        }
        --m_runningRounds;
        closeGaps();
    }

private:
    void closeGaps()
    {
        if (!m_hasGaps || m_runningRounds > 0)
            return;
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr),
                          m_observers.end());
        m_hasGaps = false;
    }

    std::vector<Observer *> m_observers;
    int m_runningRounds = 0;
    bool m_hasGaps = false;
};

} // namespace embedded
