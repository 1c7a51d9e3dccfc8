/*
 * Each update(dt) runs the per-frame updates in rising priority order and then the timers. During
 * a tick the two main lists neither grow nor shrink: new entries go to the pending lists, removals
 * only set a dead flag, and compact() settles both when the tick ends. This keeps the loop indexes
 * and the running callback valid. Outside a tick, changes take effect at once. Targets are
 * compared by address and not retained, so a dying one has to be dropped through
 * targetDestroyed().
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Every live scheduler, so that a dying target can be dropped from all of them.
std::vector<Scheduler*>& liveSchedulers() {
    // Built on first use, so even a scheduler created during static initialization finds it ready.
    static std::vector<Scheduler*> list;
    return list;
}
// Float sums of frame times fall a hair short of the interval they should reach.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

Scheduler::Scheduler() {
    m_updates.reserve(64);
    m_pendingUpdates.reserve(16);
    m_timers.reserve(64);
    m_pendingTimers.reserve(16);
    liveSchedulers().push_back(this);
}

Scheduler::~Scheduler() {
    auto& list = liveSchedulers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Scheduler::targetDestroyed(Ref* target) {
    for (Scheduler* s : liveSchedulers()) s->unscheduleAllForTarget(target);
}

// Counts pending entries and skips dead ones, so the number also holds in the middle of a tick.
size_t Scheduler::entryCount() const {
    size_t n = 0;
    for (const auto& e : m_updates) n += e.dead ? 0 : 1;
    for (const auto& e : m_pendingUpdates) n += e.dead ? 0 : 1;
    for (const auto& t : m_timers) n += t.dead ? 0 : 1;
    for (const auto& t : m_pendingTimers) n += t.dead ? 0 : 1;
    return n;
}

// ---- timers ----

const Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, const void* target,
                                             const std::string* key) const {
    // With a key, only function timers are compared, by target and key; without one, the selector
    // decides. The pointer returned is good only until the timer lists next change.
    auto match = [&](const Timer& t) {
        if (t.dead || t.target != target) return false;
        if (key) return t.selector == nullptr && t.key == *key;
        return t.selector == selector;
    };
    for (const auto& t : m_timers)
        if (match(t)) return &t;
    for (const auto& t : m_pendingTimers)
        if (match(t)) return &t;
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, const void* target, const std::string* key) {
    return const_cast<Timer*>(static_cast<const Scheduler*>(this)->findTimer(selector, target, key));
}

// Serves new timers and restarts alike: time and run count begin at zero. The new generation tells
// tickTimer() that a callback has restarted its own timer. A negative interval or delay becomes 0,
// and interval 0 means a run on every tick.
void Scheduler::startTimer(Timer& t, float interval, unsigned int repeat, float delay, bool paused) {
    t.interval = interval > 0.f ? interval : 0.f;
    t.delay = delay > 0.f ? delay : 0.f;
    t.repeat = repeat;
    t.useDelay = t.delay > 0.f;
    t.elapsed = 0.f;
    t.executed = 0;
    t.paused = paused;
    t.dead = false;
    ++t.generation;
}

void Scheduler::addTimer(Timer&& t) {
    // Growing m_timers during a tick could move the entry whose function is being called.
    if (m_inTick)
        m_pendingTimers.push_back(std::move(t));
    else
        m_timers.push_back(std::move(t));
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    if (!selector || !target) return;
    target->m_scheduled = true;
    // Scheduling the same selector again restarts the existing timer instead of adding a second
    // one. This may happen in place even during a tick, because tickTimer() calls a copy of the
    // member pointer.
    if (Timer* t = findTimer(selector, target, nullptr)) {
        startTimer(*t, interval, repeat, delay, paused);
        return;
    }
    Timer t;
    t.target = target;
    t.ref = target;
    t.selector = selector;
    startTimer(t, interval, repeat, delay, paused);
    addTimer(std::move(t));
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::schedule(const std::function<void(float)>& callback, Ref* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    // The void* overload cannot set this flag, since it does not know its target as a Ref.
    if (target) target->m_scheduled = true;
    schedule(callback, static_cast<void*>(target), interval, repeat, delay, paused, key);
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    if (!callback) return;
    if (Timer* t = findTimer(nullptr, target, &key)) {
        // Only outside a tick is the function replaced in place; assigning to a std::function that
        // is executing would destroy it during its own call.
        if (!m_inTick) {
            t->callback = callback;
            startTimer(*t, interval, repeat, delay, paused);
            return;
        }
        // The old function may be the one running now: retire it and add a fresh entry.
        t->dead = true;
        m_needsCompact = true;
    }
    Timer t;
    t.target = target;
    t.callback = callback;
    t.key = key;
    startTimer(t, interval, repeat, delay, paused);
    addTimer(std::move(t));
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* t = findTimer(selector, target, nullptr)) {
        // From here findTimer() and the tick pass the timer over, even if the entry itself stays
        // until the tick ends.
        t->dead = true;
        m_needsCompact = true;
        if (!m_inTick) compact();
    }
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = findTimer(nullptr, target, &key)) {
        t->dead = true;
        m_needsCompact = true;
        if (!m_inTick) compact();
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(selector, target, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(nullptr, target, &key) != nullptr;
}

// ---- per-frame updates ----

void Scheduler::insertUpdate(const UpdateEntry& e) {
    // After every entry of the same priority, so ties keep their scheduling order.
    auto it = std::upper_bound(m_updates.begin(), m_updates.end(), e.priority,
                               [](int p, const UpdateEntry& x) { return p < x.priority; });
    // With priorities -1, 0, 0, 5 in the list, a new 0 goes just before the 5.
    m_updates.insert(it, e);
}

void Scheduler::scheduleUpdateForTarget(Ref* target, int priority, bool paused) {
    if (!target) return;
    target->m_scheduled = true;
    auto live = [&](std::vector<UpdateEntry>& v) -> UpdateEntry* {
        for (auto& e : v)
            if (!e.dead && e.target == target) return &e;
        return nullptr;
    };
    UpdateEntry* existing = live(m_updates);
    if (!existing) existing = live(m_pendingUpdates);
    if (existing) {
        // The same priority keeps its place and only takes the new pause flag. A different one
        // needs another place in the sorted list, so the old entry dies and a fresh one is added;
        // during a tick, that one first runs in the next tick.
        if (existing->priority == priority) {
            existing->paused = paused;
            return;
        }
        existing->dead = true;
        m_needsCompact = true;
        if (!m_inTick) compact();
    }
    UpdateEntry e{target, priority, paused, false};
    if (m_inTick)
        m_pendingUpdates.push_back(e);
    else
        insertUpdate(e);
}

void Scheduler::unscheduleUpdateForTarget(const Ref* target) {
    bool found = false;
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v)
            if (!e.dead && e.target == target) {
                e.dead = true;
                found = true;
            }
    if (found) {
        m_needsCompact = true;
        if (!m_inTick) compact();
    }
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    // An entry still pending counts as scheduled, so asking twice within one tick does not lead a
    // caller to add it again.
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v)
            if (!e.dead && e.target == target) return true;
    return false;
}

// ---- whole targets ----

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (!target) return;
    bool found = false;
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v)
            if (!e.dead && e.target == target) e.dead = found = true;
    for (auto* v : {&m_timers, &m_pendingTimers})
        for (auto& t : *v)
            if (!t.dead && t.target == target) t.dead = found = true;
    if (found) {
        m_needsCompact = true;
        if (!m_inTick) compact();
    }
}

void Scheduler::unscheduleAll() {
    // This also ends a running tick early, since both loops in update() test the flag before each
    // entry.
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v) e.dead = true;
    for (auto* v : {&m_timers, &m_pendingTimers})
        for (auto& t : *v) t.dead = true;
    m_needsCompact = true;
    if (!m_inTick) compact();
}

// A paused timer is skipped whole, so its elapsed time stands still and continues from there on
// resuming. Only entries that exist now are touched; later ones take the pause flag they are
// scheduled with.
void Scheduler::pauseTarget(const void* target) {
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v)
            if (e.target == target) e.paused = true;
    for (auto* v : {&m_timers, &m_pendingTimers})
        for (auto& t : *v)
            if (t.target == target) t.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v)
            if (e.target == target) e.paused = false;
    for (auto* v : {&m_timers, &m_pendingTimers})
        for (auto& t : *v)
            if (t.target == target) t.paused = false;
}

// The first live entry answers for the target, with updates looked at before timers. A target with
// no entries is reported as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    for (auto* v : {&m_updates, &m_pendingUpdates})
        for (auto& e : *v)
            if (!e.dead && e.target == target) return e.paused;
    for (auto* v : {&m_timers, &m_pendingTimers})
        for (auto& t : *v)
            if (!t.dead && t.target == target) return t.paused;
    return false;
}

// ---- the tick ----

void Scheduler::tickTimer(size_t i, float dt) {
    Timer& t = m_timers[i];
    t.elapsed += dt;
    // The delay replaces the first interval and is not added to it: with delay 2 and interval 0.5,
    // runs fall due at about 2, 2.5 and 3.
    float due = t.useDelay ? t.delay : t.interval;
    if (t.elapsed + kTimeEpsilon < due) return;
    float sinceLast = t.elapsed;
    t.elapsed -= due;
    // With interval 0.5 and frames of 0.3 the timer fires at 0.6 and carries 0.1 over. A single
    // frame of 1.2 would leave 0.7, at least a whole interval, so it is dropped: a timer runs at
    // most once per tick and does not catch up. Firing within the epsilon can leave a tiny
    // negative rest, which becomes 0 too.
    if (t.elapsed < 0.f || t.interval <= 0.f || t.elapsed + kTimeEpsilon >= t.interval) t.elapsed = 0.f;
    t.useDelay = false;
    unsigned int generation = t.generation;
    // The callback may add timers (to the pending list) or change this one; index again after.
    if (t.selector) {
        Ref* ref = t.ref;
        SEL_SCHEDULE sel = t.selector;
        (ref->*sel)(sinceLast);
    } else {
        // Entries are never replaced in place during a tick, so the function outlives its call.
        t.callback(sinceLast);
    }
    Timer& after = m_timers[i];
    // If the callback restarted its timer, this run belongs to the old schedule and must not use
    // up one of the new repeats.
    if (after.dead || after.generation != generation) return;
    ++after.executed;
    // The repeat number counts runs after the first: 0 fires once, 2 fires three times.
    if (after.repeat != kRepeatForever && after.executed > after.repeat) {
        after.dead = true;
        m_needsCompact = true;
    }
}

void Scheduler::update(float dt) {
    if (m_inTick) return;  // a callback asked for a nested tick
    // Updates and timers both see scaled time: at scale 0.5 a frame of 0.02 counts as 0.01.
    if (m_timeScale != 1.f) dt *= m_timeScale;
    m_inTick = true;
    for (size_t i = 0; i < m_updates.size(); ++i) {
        const UpdateEntry& e = m_updates[i];
        if (e.dead || e.paused) continue;
        Ref* target = e.target;
        // The target may unschedule or even destroy itself in this call, so the entry is not read
        // again after it.
        target->update(dt);
    }
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (m_timers[i].dead || m_timers[i].paused) continue;
        tickTimer(i, dt);
    }
    m_inTick = false;
    // Timers added during this tick enter the list only now, so they start to count time with the
    // next tick.
    compact();
}

void Scheduler::compact() {
    if (m_needsCompact) {
        m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const UpdateEntry& e) { return e.dead; }),
                        m_updates.end());
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.dead; }),
                       m_timers.end());
        m_needsCompact = false;
    }
    // Pending updates go through insertUpdate() because m_updates must stay sorted for its binary
    // search; timers are simply appended and run in the order they were added. An entry both
    // scheduled and unscheduled within one tick is dropped here without having run.
    if (!m_pendingUpdates.empty()) {
        for (const auto& e : m_pendingUpdates)
            if (!e.dead) insertUpdate(e);
        m_pendingUpdates.clear();
    }
    if (!m_pendingTimers.empty()) {
        for (auto& t : m_pendingTimers)
            if (!t.dead) m_timers.push_back(std::move(t));
        m_pendingTimers.clear();
    }
}

}  // namespace eng
