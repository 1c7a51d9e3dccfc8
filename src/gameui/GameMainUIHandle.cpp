// The control scheme (touch or direction pad) and the stamina bar.
#include <algorithm>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/GlobalSetup.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/ItemGetUI.h"
#include "gameui/SystemSetUI.h"

// Ignores any value but the two schemes, so m_eHandleMode never takes another one here. The new
// scheme is stored, then the layouts move and the pad and the gains panel are told.
void CGameMainUI::ChangeHandleMode(int mode) {
    if (mode != HandleMode_Touch && mode != HandleMode_Pad) return;
    m_eHandleMode = mode;
    const float w = eng::Director::getInstance()->getWinSize().width;
    UIManager* ui = UIManager::Instance();
    // With a window 1280 wide the chat layouts go to x 780 for the pad and to 1280 for touch.
    const float chatX = mode == HandleMode_Pad ? w / 2 + 140 : w;
    for (const char* name : {"Chat_MainUISmall.ui", "Chat_MainUI.ui", "Chat_MainUI_History.ui"}) {
        if (UI* chat = ui->findUI(name)) chat->setPosition(chatX, 0.f, false);
    }
    CDirectHandleUI::instance()->ChangeHandleState(static_cast<int8_t>(mode));
    if (CItemGetUI* gains = CItemGetUI::existing()) gains->ChangeHandleState(static_cast<int8_t>(mode));
    if (UI* exp = ui->findUI("Main_Exp.ui"))
        exp->setPosition(mode == HandleMode_Pad ? w / 2 : w / 2 - 105, exp->getPositionY(), false);
}

float CGameMainUI::getMaxPower() {
    return static_cast<float>(GlobalSetup::instance()->geGlobalSetupData()->basePhysicalPower);
}

void CGameMainUI::updatePlayerPower(float) {
    CHero* hero = currentHero();
    // m_pInstanceNow is filled by loadPlayerHead; until then there is no bar to clip.
    if (!m_pInstanceNow || !hero) return;
    // Without a maximum the bar stays empty; above it the bar is full.
    const float max = getMaxPower();
    // A body value of 30 against a maximum of 120 gives 0.25; 150 is held at 1.
    const float ratio = max > 0.f ? std::clamp(hero->getBodyValue() / max, 0.f, 1.f) : 0.f;
    const float width = static_cast<float>(m_pInstanceNow->getWidth());
    m_pInstanceNow->SetClip(
        eng::Rect(0.f, 0.f, ratio * width, static_cast<float>(m_pInstanceNow->getHeight())));
}

// Flips setting 4 between 0 and 1, refreshes the settings window and sends the settings. It does
// not call ChangeHandleMode itself.
void CGameMainUI::OnSwitchHandleModeBtnUP(UI*, void*) {
    GameSettings* settings = GameSettings::instance();
    settings->setSetValueByIndex(4, settings->getSetValueByIndex(4) ? 0 : 1);
    CSystemSetUI::instance()->updateUI();
    settings->sendSetting();
}
