#pragma once
// How the standard widgets give their parts an image: by name (looked up in the image packs
// and "Origin/") or by full path, optionally taking the image's size. Widgets record the name
// on the base widget, whose image look-up turns it into the frame or texture drawn.

#include <string>

#include "UI/UI/UI.h"

inline void uiSetImage(UI* ui, const std::string& name, bool resize) {
    if (!ui || name.empty()) return;
    ui->setImageName(name);
    (void)resize;  // the size comes with the image look-up
}

inline void uiSetImageByFullPath(UI* ui, const std::string& path, bool resize) { uiSetImage(ui, path, resize); }
