#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"

// Stubs until the module is built.
CZORCardLevelUpUI* CZORCardLevelUpUI::instance() {
    static CZORCardLevelUpUI s;
    return &s;
}
void CZORCardLevelUpUI::UnInit() {}
void CZORCardLevelUpUI::ShowUI(bool) {}
void CZORCardLevelUpUI::Update(float) {}
void CZORCardLevelUpUI::UpdateInfo() {}
bool CZORCardLevelUpUI::isAddExp() const {
    return false;
}
bool CZORCardLevelUpUI::isBreakSent() const {
    return false;
}
void CZORCardLevelUpUI::clearBreakSent() {}
void CZORCardLevelUpUI::SetAnimStart() {}
CZORCardLevelFangRuCaiLiaoUI* CZORCardLevelFangRuCaiLiaoUI::instance() {
    static CZORCardLevelFangRuCaiLiaoUI s;
    return &s;
}
void CZORCardLevelFangRuCaiLiaoUI::UnInit() {}
CZORCardLevelNumMaxUI* CZORCardLevelNumMaxUI::instance() {
    static CZORCardLevelNumMaxUI s;
    return &s;
}
void CZORCardLevelNumMaxUI::UnInit() {}
void CZORCardLevelNumMaxUI::Update(float) {}
