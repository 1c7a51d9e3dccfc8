#pragma once
// Typed events of the models: a model says what changed, and the panels that show it listen.
// A panel subscribes when it is built and unsubscribes when it is released, so a model never
// names a panel and a released panel is never called. Listeners are plain functions (a panel's
// static member, a lambda without captures): subscribing one twice keeps it once.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class... Args>
class ModelEvent {
public:
    using Listener = void (*)(Args...);

    void subscribe(Listener listener) {
        if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            m_listeners.push_back(listener);
    }
    void unsubscribe(Listener listener) {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    }
    // Calls every listener in the order they subscribed. A listener that unsubscribes itself or
    // another while the event runs is safe: the walk goes by index over the list as it stands.
    void emit(Args... args) {
        for (std::size_t i = 0; i < m_listeners.size(); ++i) {
            const Listener listener = m_listeners[i];
            listener(args...);
            if (i < m_listeners.size() && m_listeners[i] != listener) --i;
        }
    }
    std::size_t listeners() const { return m_listeners.size(); }

private:
    std::vector<Listener> m_listeners;
};

namespace modelevents {

// The amounts of items the hero owns changed (a gain, a use, a move between pages).
ModelEvent<>& itemsChanged();
// The hero stood up again after dying.
ModelEvent<>& heroRevived();
// The hero's money or gold changed and is to be shown.
ModelEvent<>& moneyShown();

}  // namespace modelevents
