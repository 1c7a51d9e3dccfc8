// The companion return prompt and the ride button.
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Item/BagState.h"
#include "gameui/BazzarItem.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/GameMainUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

// Runs the timed prompt for bringing a companion back and the ride button. OpenZORTSWWUI takes the
// fighting companion from CHeroPet, copies it through setPetData into m_ZorPet and picks one of
// three states from the bag count and the auto setting. The prompt's user data points at that
// copy, and without it the prompt neither opens nor sends a request. A button click, or
// UpdateZORTSWWUI after five seconds, closes it again.
constexpr const char* kPrompt = "ZOR_TSWW.ui";
// The item that brings a fallen companion back.
constexpr int kComebackItem = 1255;
constexpr float kPromptSeconds = 5.f;
constexpr int kTextAutoReturn = 1895;
constexpr int kTextUseItem = 1896;
constexpr int kTextBuyItem = 1897;

int comebackItemCount() {
    return BagState::getItemCount(ItemLocation_Bag, kComebackItem);
}

bool comebackAuto() {
    return ZORUI::instance()->getPetComebackAuto();
}

void bind(UI* button, UIEventFun fn) {
    if (!button) return;
    button->setEvent(TEventType_TouchBegan, fn, nullptr);
    // Hidden at first, because OpenZORTSWWUI decides which button suits the bag.
    button->setVisible(false);
}

}  // namespace

void CGameMainUI::LoadZORTSWWUI() {
    m_pZor = UIManager::Instance()->loadUI(kPrompt, true, 0);
    m_pZorUse = m_pZorBuy = m_pZorText = nullptr;
    if (!m_pZor) return;
    m_pZor->setVisible(false);
    // A companion set before this load is attached again; with null the prompt stays closed.
    m_pZor->setUserData(m_bZorHasPet ? &m_ZorPet : nullptr);
    bind(m_pZorUse = m_pZor->findUI("button31"), &onUseZORTSWWBtn);
    bind(m_pZorBuy = m_pZor->findUI("button30"), &onBuyZORTSWWBtn);
    m_pZorText = m_pZor->findUI("null1");
}

void CGameMainUI::setPetData(const PlayerPetData& pet) {
    UIManager* ui = UIManager::Instance();
    if (!(m_pZor = ui->findUI(kPrompt))) m_pZor = ui->loadUI(kPrompt, true, 0);
    // Copied into the HUD, so the prompt's user data does not depend on how long the caller's
    // record lives.
    m_ZorPet = pet;
    m_bZorHasPet = true;
    if (m_pZor) m_pZor->setUserData(&m_ZorPet);
}

void CGameMainUI::OpenZORTSWWUI() {
    m_bZorOpen = true;
    // The companion list is the one that knows the fighting companion now.
    if (const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByLocation(PetFightLocation_Fight))
        setPetData(*pet);
    const int count = comebackItemCount();
    if (!m_pZor || !m_pZor->getUserData()) return;
    m_pZor->setVisible(true);
    const bool use = count > 0 && !comebackAuto();
    // An empty bag offers buying even with the auto setting on. With 3 items, the use button shows
    // only when the setting is off; with it on, neither button shows and the text is 1895.
    const bool buy = count == 0;
    const int text = buy ? kTextBuyItem : (use ? kTextUseItem : kTextAutoReturn);
    if (m_pZorUse) m_pZorUse->setVisible(use);
    if (m_pZorBuy) m_pZorBuy->setVisible(buy);
    if (m_pZorText) m_pZorText->setText(CUtil::getStringBySex(CText::GetText(text)));
}

void CGameMainUI::UpdateZORTSWWUI(float dt) {
    if (!m_bZorOpen) return;
    m_fZorTime += dt;
    if (m_fZorTime >= kPromptSeconds) {
        m_fZorTime = 0.f;
        CloseZORTSWWUI();
    }
}

void CGameMainUI::CloseZORTSWWUI() {
    if (m_pZor) m_pZor->setVisible(false);
    if (m_pZorUse) m_pZorUse->setVisible(false);
    if (m_pZorBuy) m_pZorBuy->setVisible(false);
    if (m_pZorText) m_pZorText->setText("");
    // Without this, a prompt closed by a click after 4 seconds would leave the next one only 1.
    m_fZorTime = 0.f;
    m_bZorOpen = false;
}

void CGameMainUI::resetZORTSWW() {
    m_bZorOpen = false;
    m_fZorTime = 0.f;
    // The widgets go with the UI manager after the unload, and the companion with the
    // character: the next entry may be another character's.
    m_pZor = m_pZorUse = m_pZorBuy = m_pZorText = nullptr;
    m_ZorPet = PlayerPetData();
    m_bZorHasPet = false;
}

void CGameMainUI::onUseZORTSWW() {
    const CGameMainUI& hud = gMainUI;
    // Counted again at the click, since the last item may have gone while the prompt was up;
    // nothing is sent then and no waiting screen opens.
    if (comebackItemCount() < 1 || !hud.m_pZor || !hud.m_pZor->getUserData()) return;
    CWaitingUI::instance()->Open();
    pk::PetComeBackByHand back{};
    back.petId = static_cast<const PlayerPetData*>(hud.m_pZor->getUserData())->petId;
    back.Send();
}

void CGameMainUI::onBuyZORTSWW() {
    // Lacking items are bought without asking, in the quick-buy prompt for the item.
    CBazzarItem::setBazzarDefault(true);
    // The id repeats kComebackItem, so both have to change together.
    CBazzarItem::instance()->Open(1255, 0);
    gMainUI.CloseZORTSWWUI();
}

void onUseZORTSWWBtn(UI*, void*) {
    CGameMainUI::onUseZORTSWW();
    gMainUI.CloseZORTSWWUI();
}

void onBuyZORTSWWBtn(UI*, void*) {
    CGameMainUI::onBuyZORTSWW();
    gMainUI.CloseZORTSWWUI();
}

void CGameMainUI::ShowRideUI(bool show) {
    if (UI* ride = UIManager::Instance()->findUI("Main_mountUI.ui")) ride->setVisible(show);
}

void CGameMainUI::OnSwitchRideState() {
    CHero* hero = currentHero();
    if (!hero) return;
    CHeroMount* mount = CHeroMount::instance();
    // Tested before the convoy flag, so a hero on a convoy can still dismount; the flag only
    // refuses mounting.
    if (hero->IsInMount()) {
        mount->MountDownRequest();
        return;
    }
    if (ConvoySystem::Instance()->getConvoyFlag()) {
        MessageTips::instance()->showMessageTips(CText::GetText(720));
        return;
    }
    mount->MountUpRequest();
}

void CGameMainUI::onMainRideBtnUP(UI*, void*) {
    gMainUI.OnSwitchRideState();
}
