/*
 * Keeps a list of started actions and steps each unpaused one on every update, stopping and
 * dropping those that are done. While the list is being walked its length stays fixed: a removal
 * only blanks the entry and an addition waits in m_pending, so actions may add or remove others
 * from inside a step. Blanked entries are swept out and pending ones joined after the walk, and
 * lookups cover both lists.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

ActionManager::ActionManager() {
    m_entries.reserve(64);
    m_pending.reserve(16);
}

ActionManager::~ActionManager() {
    for (auto* v : {&m_entries, &m_pending})
        for (Entry& e : *v) safeRelease(e.action);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (auto* v : {&m_entries, &m_pending})
        for (const Entry& e : *v)
            if (e.action == action) return;
    action->retain();
    // Starts at once even when paused or added during an update, so start values are those of this
    // moment; the first step comes later.
    action->startWithTarget(target);
    Entry e{target, action, paused};
    if (m_inUpdate)
        m_pending.push_back(e);
    else
        m_entries.push_back(e);
}

void ActionManager::removeAt(size_t index) {
    Action* a = m_entries[index].action;
    if (m_inUpdate) {
        m_entries[index].action = nullptr;
        m_entries[index].target = nullptr;
    } else {
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Released last, when the list no longer refers to the action, since that may destroy it.
    if (a) a->release();
}

void ActionManager::removeAllActions() {
    // Backwards, so an erase does not shift the entries still to be visited.
    for (size_t i = m_entries.size(); i-- > 0;)
        if (m_entries[i].action) removeAt(i);
    for (Entry& e : m_pending) safeRelease(e.action);
    m_pending.clear();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (!target) return;
    for (size_t i = m_entries.size(); i-- > 0;)
        if (m_entries[i].action && m_entries[i].target == target) removeAt(i);
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](Entry& e) {
                                       if (e.target != target) return false;
                                       safeRelease(e.action);
                                       return true;
                                   }),
                    m_pending.end());
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].action == action) {
            removeAt(i);
            return;
        }
    }
    for (size_t i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].action == action) {
            Action* a = m_pending[i].action;
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            a->release();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    // Untagged actions carry this value, so it matches nothing instead of an arbitrary one of
    // them.
    if (tag == kActionTagInvalid) return nullptr;
    for (auto* v : {&m_entries, &m_pending})
        for (const Entry& e : *v)
            if (e.action && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

// Paused and pending actions count too.
unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    unsigned int n = 0;
    for (auto* v : {&m_entries, &m_pending})
        for (const Entry& e : *v)
            if (e.action && e.target == target) ++n;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    for (auto* v : {&m_entries, &m_pending})
        for (Entry& e : *v)
            if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    for (auto* v : {&m_entries, &m_pending})
        for (Entry& e : *v)
            if (e.target == target) e.paused = false;
}

// The first entry found answers for the target; a target without actions counts as not paused.
bool ActionManager::isTargetPaused(const Node* target) const {
    for (auto* v : {&m_entries, &m_pending})
        for (const Entry& e : *v)
            if (e.action && e.target == target) return e.paused;
    return false;
}

void ActionManager::update(float dt) {
    // A nested call would compact the list under the outer loop.
    if (m_inUpdate) return;
    m_inUpdate = true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Action* a = m_entries[i].action;
        if (!a || m_entries[i].paused) continue;
        // A step may stop this action, other actions or destroy the target; hold the action.
        a->retain();
        a->step(dt);
        // The step may have removed the action and blanked its entry; stop may do the same, hence
        // the second test.
        if (m_entries[i].action == a && a->isDone()) {
            a->stop();
            if (m_entries[i].action == a) removeAt(i);
        }
        a->release();
    }
    m_inUpdate = false;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.action; }),
                    m_entries.end());
    // Joined only now, so an action added during the walk gets its first step in the next update.
    if (!m_pending.empty()) {
        m_entries.insert(m_entries.end(), m_pending.begin(), m_pending.end());
        m_pending.clear();
    }
}

}  // namespace eng
