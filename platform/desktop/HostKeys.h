#pragma once
// The keys of the desktop window as the key codes a device's views give the renderer
// (android.view.KeyEvent): what the host forwards to nativeKeyDown and nativeKeyUp.

#include "gl/EglContext.h"

namespace desktop {

constexpr int kKeyBack = 4;
constexpr int kKeyDirectionUp = 19;
constexpr int kKeyDirectionDown = 20;
constexpr int kKeyDirectionLeft = 21;
constexpr int kKeyDirectionRight = 22;
constexpr int kKeyMenu = 82;

// 0 for a key the game does not know (the host drops it).
int androidKeyCode(gl::Key key);

}  // namespace desktop
