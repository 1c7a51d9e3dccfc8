#pragma once
// An event: an ordered set of bound callbacks (free functions or member functions on objects)
// that are all called, once each, when the event is fired. The order is the delegates' own
// comparison, not the order of adding; adding a callback that is already there does nothing.
//
//   Event<void (net::HttpClient*, net::HttpResponse*)> done;
//   done += fastdelegate::MakeDelegate(this, &Report::onDone);
//   done(client, response);

#include <set>
#include <utility>

#include "support/FastDelegate.h"

template <class Signature>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    using Delegate = fastdelegate::FastDelegate<R(A...)>;

    // True when the callback was added (false when it was there already or is empty).
    bool operator+=(const Delegate& d) {
        if (d.empty()) return false;
        return m_delegates.insert(d).second;
    }
    bool operator+=(R (*fn)(A...)) { return *this += Delegate(fn); }
    // True when the callback was there.
    bool operator-=(const Delegate& d) { return m_delegates.erase(d) > 0; }
    bool operator-=(R (*fn)(A...)) { return *this -= Delegate(fn); }

    // Calls every callback. Callbacks may add or remove callbacks meanwhile: the set as it was
    // when the fire began is called.
    void operator()(A... args) const {
        if (m_delegates.empty()) return;
        if (m_delegates.size() == 1) {
            Delegate only = *m_delegates.begin();
            only(args...);
            return;
        }
        const std::set<Delegate> copy = m_delegates;
        for (const Delegate& d : copy) d(args...);
    }

    bool empty() const { return m_delegates.empty(); }
    size_t size() const { return m_delegates.size(); }
    bool contains(const Delegate& d) const { return m_delegates.count(d) > 0; }
    void clear() { m_delegates.clear(); }

private:
    std::set<Delegate> m_delegates;
};
