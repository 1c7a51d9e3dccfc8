#pragma once
// The guild dialogs' common first build: loaded on top, exclusive touch, registered with the
// open/close handler (style 2) and opened.

class UI;

namespace guildui {

// The freshly built and opened dialog, or null when its layout is missing.
UI* openNewDialog(const char* layout);
// Opens or closes a built dialog through the open/close handler; nothing without one.
void showDialog(UI* root, bool open);

}  // namespace guildui
