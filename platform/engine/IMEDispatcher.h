#pragma once
// The soft keyboard and the one text field that receives its input. A field attaches to
// show the keyboard and detaches to hide it; the platform side (the app's keyboard, or a test)
// feeds typed text and backward deletions through dispatchInsertText / dispatchDeleteBackward.
// The desktop host has no soft keyboard: the show/hide handler is left unset there.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class TextField;

// Where the keyboard is before and after it moves, in GL points.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0.f;
};

// Hears the keyboard come up; a listener that goes away removes itself.
class IMEKeyboardListener {
public:
    virtual ~IMEKeyboardListener();
    virtual void keyboardWillShow(const IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardWillHide(const IMEKeyboardNotificationInfo& info) {}
};

class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    // Makes `field` the receiver and shows the keyboard; the previous receiver is detached first.
    void attach(TextField* field);
    // Hides the keyboard when `field` is the receiver; otherwise nothing.
    void detach(TextField* field);
    TextField* getCurrent() const { return m_current; }

    // Input from the platform; dropped while no field is attached. The return key arrives as "\n".
    void dispatchInsertText(const char* text, size_t length);
    void dispatchDeleteBackward();

    // Called with true when the keyboard should show and false when it should hide.
    void setKeyboardHandler(std::function<void(bool show)> handler) { m_handler = std::move(handler); }
    bool isKeyboardShown() const { return m_shown; }
    // The keyboard's rectangle in GL points, as the platform reports it (empty while hidden).
    void setKeyboardRect(const Rect& rect) { m_keyboardRect = rect; }
    const Rect& getKeyboardRect() const { return m_keyboardRect; }
    // The platform reports the keyboard moving; the final rectangle is kept while shown.
    void dispatchKeyboardWillShow(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(const IMEKeyboardNotificationInfo& info);
    void addKeyboardListener(IMEKeyboardListener* listener);
    void removeKeyboardListener(IMEKeyboardListener* listener);

private:
    IMEDispatcher() = default;
    void showKeyboard(bool show);

    TextField* m_current = nullptr;
    bool m_shown = false;
    Rect m_keyboardRect;
    std::function<void(bool)> m_handler;
    std::vector<IMEKeyboardListener*> m_listeners;
};

}  // namespace eng
