#include "desktop/HostKeys.h"

#include <X11/keysym.h>

namespace desktop {

int androidKeyCode(gl::Key key) {
    switch (key) {
        case gl::Key::Back:
            return kKeyBack;
        case gl::Key::Menu:
            return kKeyMenu;
        case gl::Key::Up:
            return kKeyDirectionUp;
        case gl::Key::Down:
            return kKeyDirectionDown;
        case gl::Key::Left:
            return kKeyDirectionLeft;
        case gl::Key::Right:
            return kKeyDirectionRight;
        case gl::Key::Other:
            break;
    }
    return 0;
}

int androidKeyCode(const gl::InputEvent& key) {
    if (key.keysym == XK_BackSpace) return kKeyDel;
    return androidKeyCode(key.key);
}

char32_t typedChar(unsigned long keysym) {
    // Latin-1 symbols are their own code points; others carry theirs above 0x01000000.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return static_cast<char32_t>(keysym);
    if (keysym >= 0x01000100 && keysym <= 0x0110ffff) {
        const unsigned long cp = keysym - 0x01000000;
        if (cp >= 0xd800 && cp <= 0xdfff) return 0;
        return static_cast<char32_t>(cp);
    }
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<char32_t>('0' + (keysym - XK_KP_0));
    switch (keysym) {
        case XK_Return:
        case XK_KP_Enter:
            return U'\n';
        case XK_KP_Space:
            return U' ';
        case XK_KP_Decimal:
            return U'.';
        case XK_KP_Add:
            return U'+';
        case XK_KP_Subtract:
            return U'-';
        case XK_KP_Multiply:
            return U'*';
        case XK_KP_Divide:
            return U'/';
        default:
            return 0;
    }
}

}  // namespace desktop
