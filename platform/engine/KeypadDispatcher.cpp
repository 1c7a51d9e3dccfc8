/*
 * Passes key events to registered delegates and lets the list change while it is being walked.
 * Changes made during a dispatch are deferred: additions wait in m_toAdd and removals mark entries
 * dead, until the outermost dispatch ends. A shared list of live dispatchers lets a dying delegate
 * be withdrawn from each of them.
 */
#include "engine/KeypadDispatcher.h"

#include <algorithm>

namespace eng {

namespace {
// Built on first use, so a dispatcher constructed during static initialisation already finds the
// list ready.
std::vector<KeypadDispatcher*>& liveDispatchers() {
    static std::vector<KeypadDispatcher*> list;
    return list;
}
}  // namespace

KeypadDelegate::~KeypadDelegate() { KeypadDispatcher::delegateDestroyed(this); }

void KeypadDispatcher::delegateDestroyed(KeypadDelegate* delegate) {
    for (KeypadDispatcher* d : liveDispatchers()) d->removeDelegate(delegate);
}

KeypadDispatcher::KeypadDispatcher() { liveDispatchers().push_back(this); }

KeypadDispatcher::~KeypadDispatcher() {
    auto& list = liveDispatchers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// A delegate waiting in m_toAdd counts as present, while one marked dead does not. One removed and
// added again within a callback is therefore queued afresh and moves to the end.
bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
    for (const Entry& e : m_delegates)
        if (!e.dead && e.delegate == delegate) return true;
    return std::find(m_toAdd.begin(), m_toAdd.end(), delegate) != m_toAdd.end();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || hasDelegate(delegate)) return;
    if (m_locked)
        m_toAdd.push_back(delegate);
    else
        m_delegates.push_back({delegate, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    // Cancels an addition still waiting, which would otherwise be appended when the dispatch ends.
    m_toAdd.erase(std::remove(m_toAdd.begin(), m_toAdd.end(), delegate), m_toAdd.end());
    // Erasing here would shift the entries under the running index loop and make it miss one.
    // Marking is enough, as a dead entry's pointer is never called again.
    if (m_locked) {
        for (Entry& e : m_delegates)
            if (e.delegate == delegate) e.dead = true;
    } else {
        m_delegates.erase(std::remove_if(m_delegates.begin(), m_delegates.end(),
                                         [&](const Entry& e) { return e.delegate == delegate; }),
                          m_delegates.end());
    }
}

template <typename F>
bool KeypadDispatcher::dispatch(F&& call) {
    bool any = false;
    // A counter and not a flag, because a callback may dispatch another key. With two nested
    // dispatches it goes 1, 2, 1, 0, and the list is tidied at 0 alone.
    ++m_locked;
    for (size_t i = 0; i < m_delegates.size(); ++i) {
        if (m_delegates[i].dead) continue;
        any = true;
        call(m_delegates[i].delegate);
    }
    --m_locked;
    if (m_locked == 0) {
        m_delegates.erase(
            std::remove_if(m_delegates.begin(), m_delegates.end(), [](const Entry& e) { return e.dead; }),
            m_delegates.end());
        for (KeypadDelegate* d : m_toAdd) m_delegates.push_back({d, false});
        m_toAdd.clear();
    }
    return any;
}

bool KeypadDispatcher::dispatchKeypadMSG(KeypadMSGType type) {
    // Other values reach no delegate, so the else branch below can only mean the menu key.
    if (type != kTypeBackClicked && type != kTypeMenuClicked) return false;
    return dispatch([type](KeypadDelegate* d) {
        if (type == kTypeBackClicked)
            d->keyBackClicked();
        else
            d->keyMenuClicked();
    });
}

bool KeypadDispatcher::dispatchDirection(int direction, bool pressed) {
    return dispatch([=](KeypadDelegate* d) {
        if (pressed)
            d->keyDirectionPressed(direction);
        else
            d->keyDirectionReleased(direction);
    });
}

}  // namespace eng
