#pragma once
// The device's keys: back, menu and the direction pad.

#include <vector>

namespace eng {

// The engine's direction bits.
enum KeypadDirection { kDirectionLeft = 1, kDirectionRight = 2, kDirectionUp = 4, kDirectionDown = 8 };

enum KeypadMSGType { kTypeBackClicked = 1, kTypeMenuClicked = 2 };

class KeypadDelegate {
public:
    KeypadDelegate() = default;
    // A delegate that goes away removes itself from every dispatcher.
    virtual ~KeypadDelegate();
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual void keyDirectionPressed(int direction) {}
    virtual void keyDirectionReleased(int direction) {}
};

class KeypadDispatcher {
public:
    KeypadDispatcher();
    ~KeypadDispatcher();
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    // Delegates are called in the order added; adding twice does nothing. Adding or removing
    // from inside a callback applies after the current dispatch (a removed delegate is skipped).
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool hasDelegate(const KeypadDelegate* delegate) const;

    // True when there was a delegate to tell.
    bool dispatchKeypadMSG(KeypadMSGType type);
    bool dispatchDirection(int direction, bool pressed);

    static void delegateDestroyed(KeypadDelegate* delegate);

private:
    template <typename F>
    bool dispatch(F&& call);
    struct Entry {
        KeypadDelegate* delegate;
        bool dead;
    };
    std::vector<Entry> m_delegates;
    std::vector<KeypadDelegate*> m_toAdd;
    int m_locked = 0;
};

}  // namespace eng
