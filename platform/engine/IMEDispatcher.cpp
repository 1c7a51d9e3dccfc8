/*
 * Keeps at most one text field as the receiver of keyboard input and forwards typed text and
 * deletions to it. Attaching or detaching a field switches the keyboard through showKeyboard,
 * while the platform's reports of keyboard movement update the stored rectangle and then go out to
 * the registered listeners.
 */
#include "engine/IMEDispatcher.h"

#include <algorithm>

#include "engine/TextField.h"

namespace eng {

IMEKeyboardListener::~IMEKeyboardListener() {
    IMEDispatcher::getInstance()->removeKeyboardListener(this);
}

IMEDispatcher* IMEDispatcher::getInstance() {
    static IMEDispatcher instance;
    return &instance;
}

void IMEDispatcher::showKeyboard(bool show) {
    m_shown = show;
    // A hidden keyboard covers nothing, so the old rectangle goes before the handler runs.
    if (!show) m_keyboardRect = Rect();
    if (m_handler) m_handler(show);
}

void IMEDispatcher::attach(TextField* field) {
    if (!field || field == m_current) return;
    // The old field is detached while it is still m_current, because detach ignores a field that
    // is not the receiver.
    if (m_current) m_current->detachWithIME();
    m_current = field;
    showKeyboard(true);
}

void IMEDispatcher::detach(TextField* field) {
    if (!field || field != m_current) return;
    m_current = nullptr;
    showKeyboard(false);
}

void IMEDispatcher::dispatchInsertText(const char* text, size_t length) {
    if (m_current && text && length > 0) m_current->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (m_current) m_current->deleteBackward();
}

void IMEDispatcher::addKeyboardListener(IMEKeyboardListener* listener) {
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void IMEDispatcher::removeKeyboardListener(IMEKeyboardListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void IMEDispatcher::dispatchKeyboardWillShow(const IMEKeyboardNotificationInfo& info) {
    m_keyboardRect = info.end;
    // A copy: a listener may remove itself.
    std::vector<IMEKeyboardListener*> listeners = m_listeners;
    // The second lookup skips a listener that an earlier callback removed or destroyed; one added
    // meanwhile waits for the next dispatch.
    for (IMEKeyboardListener* l : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
            l->keyboardWillShow(info);
}

void IMEDispatcher::dispatchKeyboardWillHide(const IMEKeyboardNotificationInfo& info) {
    m_keyboardRect = Rect();
    std::vector<IMEKeyboardListener*> listeners = m_listeners;
    for (IMEKeyboardListener* l : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
            l->keyboardWillHide(info);
}

}  // namespace eng
