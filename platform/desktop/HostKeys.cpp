#include "desktop/HostKeys.h"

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

}  // namespace desktop
