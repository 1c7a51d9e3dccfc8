/*
 * Keeps two handler lists sorted by priority and walks them for each batch of touches: targeted
 * handlers touch by touch, then standard ones with what was not swallowed. Callbacks may change
 * the registrations during a walk, so m_locked counts nested dispatches and the lists keep their
 * size until it is back at zero. Until then removals only mark entries dead and additions wait in
 * m_toAdd; applyPending settles both. No mutex guards this state, so calls have to come from one
 * thread.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<TouchDispatcher*>& liveDispatchers() {
    static std::vector<TouchDispatcher*> list;
    return list;
}
}  // namespace

// The derived part is already gone here, so the pointer serves only for comparison with stored
// entries.
TouchDelegate::~TouchDelegate() { TouchDispatcher::delegateDestroyed(this); }

// A dispatcher in the middle of a dispatch only marks the entry dead, so a delegate may be
// destroyed from its own callback.
void TouchDispatcher::delegateDestroyed(TouchDelegate* delegate) {
    for (TouchDispatcher* d : liveDispatchers()) d->removeDelegate(delegate);
}

TouchDispatcher::TouchDispatcher() {
    m_targeted.reserve(32);
    m_standard.reserve(16);
    m_remaining.reserve(16);
    liveDispatchers().push_back(this);
}

TouchDispatcher::~TouchDispatcher() {
    auto& list = liveDispatchers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Dead entries are passed over, so a delegate removed during a dispatch counts as absent and can
// be added again at once.
TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) {
    for (auto* list : {&m_targeted, &m_standard})
        for (auto& h : *list)
            if (!h.dead && h.delegate == delegate) return &h;
    return nullptr;
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return const_cast<TouchDispatcher*>(this)->find(delegate) != nullptr ||
           std::any_of(m_toAdd.begin(), m_toAdd.end(), [&](const Pending& p) { return p.delegate == delegate; });
}

void TouchDispatcher::insertHandler(std::vector<Handler>& list, Handler&& h) {
    // Finds the first entry with a greater priority, which puts a newcomer after its equals: 5
    // added to 0, 5, 5, 9 goes to index 3.
    auto it = std::upper_bound(list.begin(), list.end(), h.priority,
                               [](int p, const Handler& x) { return p < x.priority; });
    list.insert(it, std::move(h));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    // hasDelegate searches both lists and the waiting additions, so a targeted delegate has to be
    // removed before it can become a standard one.
    if (!delegate || hasDelegate(delegate)) return;
    // An insert now would shift the entries that touches is walking by index.
    if (m_locked) {
        m_toAdd.push_back({delegate, priority, false, false});
        return;
    }
    insertHandler(m_standard, Handler{delegate, priority, false, false, false, {}});
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || hasDelegate(delegate)) return;
    if (m_locked) {
        m_toAdd.push_back({delegate, priority, true, swallowsTouches});
        return;
    }
    insertHandler(m_targeted, Handler{delegate, priority, true, swallowsTouches, false, {}});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    // A waiting addition must go too, or applyPending would register the delegate after its
    // removal.
    m_toAdd.erase(std::remove_if(m_toAdd.begin(), m_toAdd.end(),
                                 [&](const Pending& p) { return p.delegate == delegate; }),
                  m_toAdd.end());
    for (auto* list : {&m_targeted, &m_standard}) {
        if (m_locked) {
            for (auto& h : *list)
                if (h.delegate == delegate) h.dead = true;
        } else {
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [&](const Handler& h) { return h.delegate == delegate; }),
                        list->end());
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    m_toAdd.clear();
    if (m_locked) {
        for (auto* list : {&m_targeted, &m_standard})
            for (auto& h : *list) h.dead = true;
        return;
    }
    m_targeted.clear();
    m_standard.clear();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    // A delegate waiting here has no live handler, so find returns null below and the new priority
    // counts when the addition is applied.
    for (auto& p : m_toAdd)
        if (p.delegate == delegate) p.priority = priority;
    Handler* h = find(delegate);
    if (!h || h->priority == priority) return;
    if (m_locked) {
        // Re-add after the dispatch, claims dropped with the old entry.
        Pending p{delegate, priority, h->targeted, h->swallows};
        h->dead = true;
        m_toAdd.push_back(p);
        return;
    }
    // Claims travel with the moved entry, so touches in progress keep reaching the delegate. The
    // raw delegate pointer is unchanged by the move, so removeDelegate still matches the old
    // entry.
    Handler copy = std::move(*h);
    removeDelegate(delegate);
    copy.priority = priority;
    insertHandler(copy.targeted ? m_targeted : m_standard, std::move(copy));
}

// Touches are matched by address, so a touch has to keep the same Touch object from began to ended
// or cancelled.
bool TouchDispatcher::claims(const Handler& h, const Touch* t) {
    return std::find(h.claimed.begin(), h.claimed.end(), t) != h.claimed.end();
}

void TouchDispatcher::unclaim(Handler& h, const Touch* t) {
    auto it = std::find(h.claimed.begin(), h.claimed.end(), t);
    if (it != h.claimed.end()) h.claimed.erase(it);
}

void TouchDispatcher::touchesBegan(const TouchSet& t, Event* e) { touches(t, e, kTouchBegan); }
void TouchDispatcher::touchesMoved(const TouchSet& t, Event* e) { touches(t, e, kTouchMoved); }
void TouchDispatcher::touchesEnded(const TouchSet& t, Event* e) { touches(t, e, kTouchEnded); }
void TouchDispatcher::touchesCancelled(const TouchSet& t, Event* e) { touches(t, e, kTouchCancelled); }

void TouchDispatcher::touches(const TouchSet& set, Event* event, TouchPhase phase) {
    if (!m_dispatchEvents || set.empty()) return;
    ++m_locked;
    // A nested dispatch (from inside a callback) keeps its own list of remaining touches.
    std::vector<Touch*> localRemaining;
    std::vector<Touch*>& remaining = m_locked == 1 ? m_remaining : localRemaining;
    remaining.assign(set.begin(), set.end());

    if (!m_targeted.empty()) {
        for (Touch* touch : set) {
            if (!touch) continue;
            // By index: the list does not change size while locked, but entries may die.
            for (size_t i = 0; i < m_targeted.size(); ++i) {
                if (m_targeted[i].dead) continue;
                TouchDelegate* d = m_targeted[i].delegate;
                bool claimed = false;
                if (phase == kTouchBegan) {
                    claimed = d->ccTouchBegan(touch, event);
                    // The callback may have removed or destroyed its own delegate, so the entry is
                    // checked and d is not used again.
                    if (claimed && !m_targeted[i].dead) m_targeted[i].claimed.push_back(touch);
                } else if (claims(m_targeted[i], touch)) {
                    claimed = true;
                    if (phase == kTouchMoved) {
                        d->ccTouchMoved(touch, event);
                    } else {
                        // Dropped before the callback, so a nested dispatch of this touch does not
                        // find the claim again.
                        unclaim(m_targeted[i], touch);
                        if (phase == kTouchEnded)
                            d->ccTouchEnded(touch, event);
                        else
                            d->ccTouchCancelled(touch, event);
                    }
                }
                // Ended and cancelled touches are swallowed too, although their claim is gone by
                // now. Without swallowing, later targeted delegates may claim the same touch.
                if (claimed && m_targeted[i].swallows) {
                    remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                    break;
                }
            }
        }
    }

    if (!m_standard.empty() && !remaining.empty()) {
        for (size_t i = 0; i < m_standard.size(); ++i) {
            if (m_standard[i].dead) continue;
            TouchDelegate* d = m_standard[i].delegate;
            switch (phase) {
                case kTouchBegan: d->ccTouchesBegan(remaining, event); break;
                case kTouchMoved: d->ccTouchesMoved(remaining, event); break;
                case kTouchEnded: d->ccTouchesEnded(remaining, event); break;
                case kTouchCancelled: d->ccTouchesCancelled(remaining, event); break;
            }
        }
    }
    --m_locked;
    // Compacting in a nested dispatch would shift the indices the outer loops still use.
    if (m_locked == 0) applyPending();
}

void TouchDispatcher::applyPending() {
    for (auto* list : {&m_targeted, &m_standard})
        list->erase(std::remove_if(list->begin(), list->end(), [](const Handler& h) { return h.dead; }),
                    list->end());
    if (m_toAdd.empty()) return;
    std::vector<Pending> adds;
    // Emptied first, because hasDelegate also searches m_toAdd and would ignore each waiting
    // addition as a duplicate.
    adds.swap(m_toAdd);
    for (const Pending& p : adds) {
        if (p.targeted)
            addTargetedDelegate(p.delegate, p.priority, p.swallows);
        else
            addStandardDelegate(p.delegate, p.priority);
    }
}

}  // namespace eng
