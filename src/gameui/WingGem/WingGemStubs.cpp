/*
 * Gives the wing level-up, gem level-up, gem tips and gem suit windows, and the two gem tips
 * callbacks, bodies that do nothing, so a call to them returns at once and leaves the screen as it
 * was.
 */
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingLevelUpUI.h"

// Stand-in bodies; the wing-gem windows replace them.
CWingLevelUpUI* CWingLevelUpUI::Instace() {
    // Built on the first call and kept until the program ends, so callers share one object and may
    // hold the pointer.
    static CWingLevelUpUI s;
    return &s;
}
void CWingLevelUpUI::init() {}
void CWingLevelUpUI::unInit() {}
void CWingLevelUpUI::Show(bool, int) {}
void CWingLevelUpUI::updateUI() {}
void CWingLevelUpUI::updateItem() {}

CGemLevelUpUI* CGemLevelUpUI::Instace() {
    static CGemLevelUpUI s;
    return &s;
}
void CGemLevelUpUI::init() {}
void CGemLevelUpUI::unInit() {}
void CGemLevelUpUI::Show(bool, int) {}
void CGemLevelUpUI::selectGem(int) {}
void CGemLevelUpUI::updateUI() {}

CGemTips* CGemTips::Instace() {
    static CGemTips s;
    return &s;
}
void CGemTips::init() {}
void CGemTips::unInit() {}
void CGemTips::Show(bool, bool, int, int, int) {}

CGemSuitTips* CGemSuitTips::Instace() {
    static CGemSuitTips s;
    return &s;
}
void CGemSuitTips::init() {}
void CGemSuitTips::unInit() {}
void CGemSuitTips::Show(bool, int, int) {}

void onShowGemTips(UI*, void*) {}
void onCloseGemTips(UI*, void*) {}
