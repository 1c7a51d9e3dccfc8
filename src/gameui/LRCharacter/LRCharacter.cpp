#include "gameui/LRCharacter/LRCharacter.h"

// Stubs until the module is built.
CLRCharacter* CLRCharacter::instance() {
    static CLRCharacter s;
    return &s;
}
void CLRCharacter::UnInit() {}
void CLRCharacter::ShowLRCharacterUI(bool) {}
void CLRCharacter::UpdateInfo() {}
void CLRCharacter::Update(float) {}
bool CLRCharacter::isShowTong(int) const {
    return false;
}
CLRCharacterFB* CLRCharacterFB::instance() {
    static CLRCharacterFB s;
    return &s;
}
void CLRCharacterFB::UnInit() {}
CBuffTips* CBuffTips::instance() {
    static CBuffTips s;
    return &s;
}
void CBuffTips::UnInit() {}
void CBuffTips::Show(bool, const BuffData*, UI*) {}
void gShowLRItemTip(UI*, void*) {}
