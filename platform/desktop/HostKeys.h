#pragma once
// The keys of the desktop window as a device gives them to the renderer: the key codes of its
// views (android.view.KeyEvent) for nativeKeyDown and nativeKeyUp, and the characters its
// keyboard types into the attached text field (nativeInsertText).

#include "gl/EglContext.h"

namespace desktop {

constexpr int kKeyBack = 4;
constexpr int kKeyDirectionUp = 19;
constexpr int kKeyDirectionDown = 20;
constexpr int kKeyDirectionLeft = 21;
constexpr int kKeyDirectionRight = 22;
constexpr int kKeyMenu = 82;
// Backspace: the keyboard's delete in a text field, the back key elsewhere (the host decides).
constexpr int kKeyDel = 67;

// 0 for a key the game does not know (the host drops it).
int androidKeyCode(gl::Key key);
// As above, with Backspace told apart from Escape.
int androidKeyCode(const gl::InputEvent& key);

// The character (a Unicode code point) a press of `typedKeysym` types, as a device's keyboard
// sends it: the return keys type '\n', which ends the field's input; 0 for a key that types
// nothing (function keys, arrows, a press with Control or Alt).
char32_t typedChar(unsigned long typedKeysym);

}  // namespace desktop
