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
    // The listener called i-th, or null past the end.
    Listener listener(std::size_t i) const { return i < m_listeners.size() ? m_listeners[i] : nullptr; }

private:
    std::vector<Listener> m_listeners;
};

// The listeners one panel or module holds: each add() subscribes, and clear() (or the end of the
// holder) unsubscribes them all, last first. A panel keeps one holder and clears it when it is
// released, so what it subscribes is written once. The events it names must outlive it (the
// models' events are never destroyed).
class ModelSubscriptions {
public:
    ModelSubscriptions() = default;
    ModelSubscriptions(const ModelSubscriptions&) = delete;
    ModelSubscriptions& operator=(const ModelSubscriptions&) = delete;
    ~ModelSubscriptions() { clear(); }

    template <class... Args>
    void add(ModelEvent<Args...>& event, typename ModelEvent<Args...>::Listener listener) {
        if (!listener) return;
        event.subscribe(listener);
        m_held.push_back({&event, reinterpret_cast<Erased>(listener), [](void* e, Erased l) {
                              static_cast<ModelEvent<Args...>*>(e)->unsubscribe(
                                  reinterpret_cast<typename ModelEvent<Args...>::Listener>(l));
                          }});
    }
    void clear() {
        while (!m_held.empty()) {
            const Held held = m_held.back();
            m_held.pop_back();
            held.leave(held.event, held.listener);
        }
    }
    std::size_t size() const { return m_held.size(); }

private:
    using Erased = void (*)();
    struct Held {
        void* event;
        Erased listener;
        void (*leave)(void* event, Erased listener);
    };
    std::vector<Held> m_held;
};

// A listener for the whole run, connected at start-up from the listening module's own file, for
// what a panel keeps or shows even when it is not built (its model state, a popup), where it is
// the event's one such listener:
//   const ModelListener kGain(itemEvents().gained, [](int itemDataId, int count) { ... });
// Such a listener is never left, so it may only call what lives as long as the process. Where
// several hear one event for the whole run, they join in one place instead (the life table's
// Listen steps), in the order they are to hear it: start-up objects hear it in link order.
struct ModelListener {
    template <class... Args>
    ModelListener(ModelEvent<Args...>& event, typename ModelEvent<Args...>::Listener listener) {
        event.subscribe(listener);
    }
};

namespace modelevents {

// The amounts of items the hero owns changed (a gain, a use, a move between pages).
ModelEvent<>& itemsChanged();
// The hero stood up again after dying.
ModelEvent<>& heroRevived();
// The hero's money or gold changed and is to be shown.
ModelEvent<>& moneyShown();
// The connection's round trip as the world shows it: icon 0 (fast), 1 or 2 (slow).
ModelEvent<int>& netStateShown();
// The server sent the player off; the box that leads back to the login screen is up.
ModelEvent<>& kickedOut();

}  // namespace modelevents
