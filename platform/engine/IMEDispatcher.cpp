#include "engine/IMEDispatcher.h"

#include "engine/TextField.h"

namespace eng {

IMEDispatcher* IMEDispatcher::getInstance() {
    static IMEDispatcher instance;
    return &instance;
}

void IMEDispatcher::showKeyboard(bool show) {
    m_shown = show;
    if (!show) m_keyboardRect = Rect();
    if (m_handler) m_handler(show);
}

void IMEDispatcher::attach(TextField* field) {
    if (!field || field == m_current) return;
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

}  // namespace eng
