#include "gameui/MagicSystem/MagicCardPages.h"

// Stand-in bodies of the card pages until they land.
CMagicCardEquipUI* CMagicCardEquipUI::instance() {
    static CMagicCardEquipUI s;
    return &s;
}
UI* CMagicCardEquipUI::getUI() {
    return nullptr;
}
void CMagicCardEquipUI::updateUI() {}
void CMagicCardEquipUI::onShow(bool) {}
void CMagicCardEquipUI::uninit() {}

CMagicCardRecastUI* CMagicCardRecastUI::instance() {
    static CMagicCardRecastUI s;
    return &s;
}
UI* CMagicCardRecastUI::getUI() {
    return nullptr;
}
void CMagicCardRecastUI::updateUI() {}
void CMagicCardRecastUI::uninit() {}

CMagicCardUpgradeUI* CMagicCardUpgradeUI::instance() {
    static CMagicCardUpgradeUI s;
    return &s;
}
void CMagicCardUpgradeUI::init() {}
void CMagicCardUpgradeUI::unInit() {}
void CMagicCardUpgradeUI::open(int) {}
void CMagicCardUpgradeUI::close() {}
