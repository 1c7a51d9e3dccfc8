#include "gameui/ZORCard/ZORListUI.h"

// Stubs until the module is built.
CZORListUI* CZORListUI::Instace() {
    static CZORListUI s;
    return &s;
}
void CZORListUI::unInit() {}
void CZORListUI::Show(bool, PetFightLocation_Type, int) {}
bool CZORListUI::isShow() const {
    return false;
}
void CZORListUI::updateCard() {}
