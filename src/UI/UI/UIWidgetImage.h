#pragma once
// How the standard widgets give their parts an image: by name (looked up in the image packs
// and "Origin/") or by full path, optionally taking the image's size (UI::setImage and
// UI::setImageByFullPath).

#include <string>

#include "UI/UI/UI.h"

inline void uiSetImage(UI* ui, const std::string& name, bool resize) {
    if (!ui || name.empty()) return;
    ui->setImageName(name);
    ui->setImage(name, resize);
}

inline void uiSetImageByFullPath(UI* ui, const std::string& path, bool resize) {
    if (!ui || path.empty()) return;
    ui->setImageName(path);
    ui->setImageByFullPath(path, resize);
}
