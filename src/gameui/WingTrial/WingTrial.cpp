/*
 * Runs two windows that preview the hero with a wing: the popup greeting a newly gained wing, and
 * the trial window, which opens when the hero gets the trial wing. Both are loaded hidden by init
 * and opened and closed through CMainUIOpenCloseHandle, where init registers them first. Opening
 * fills the preview holder, and closing or unInit empties it. The popup also plays three effects,
 * which its per-frame update hides once they have ended.
 */
#include "gameui/WingTrial/WingTrial.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/WingCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kPlayerBackPack = "Origin/wen/PlayerBack.wen";
const char* const kEffects[] = {"null3", "null4", "null5"};

// Removing the children with cleanup ends the hero preview, so its model does not linger in a
// closed window.
void clearHolder(UI* root, const char* name) {
    if (UI* holder = panelroot::child(root, name)) holder->removeAllChildrenWithCleanup(true);
}

using panelroot::childAs;

}  // namespace

// ---- the new-wing popup ----------------------------------------------------------------

void CWingGetUI::init() {
    m_rootUI = UIManager::Instance()->loadUI("ZOR_LYGet.ui", true, 0);
    if (m_rootUI) {
        m_rootUI->setVisible(false);
        panelroot::bindTouch(m_rootUI, "null11", &onCloseGetWingUI);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_rootUI, 1, false);
    }
    m_initialised = true;
}

void CWingGetUI::unInit() {
    // The flag guards against a second unInit, or one without init, since m_rootUI is not reset
    // here.
    if (m_initialised) clearHolder(m_rootUI, "ZOR_pz1");
    m_initialised = false;
}

void CWingGetUI::show(bool open, int wingId) {
    if (!m_rootUI) return;
    if (open) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_rootUI);
        // heroPreview puts its model into the holder that closing empties, so the preview has to
        // be built anew at each opening.
        loadWingInfo(wingId);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_rootUI);
        clearHolder(m_rootUI, "ZOR_pz1");
    }
}

void CWingGetUI::loadWingInfo(int wingId) {
    CHero* hero = currentHero();
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(wingId);
    // The artifact wing of the hero's camp is not greeted.
    if (!hero || !m_rootUI || !wing || wingId == CChibangCfg::artifactWingId(hero->getCamp())) return;
    // The scale of -1 leaves the sprite's own size, as a new wing is shown without its level;
    // false keeps the worn weapon in the hero's hand.
    winggem::heroPreview(m_rootUI->findUI("ZOR_pz1"), wing->chibang_waiguan, -1.f, false);
    for (const char* name : kEffects) {
        if (UIAnimation* fx = childAs<UIAnimation>(m_rootUI, name)) {
            // update hid the effect when it last ended, so it has to be made visible again before
            // it restarts.
            fx->setVisible(true);
            fx->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 29, 1.0f, 1, 0, 1);
        }
    }
    if (UI* name = m_rootUI->findUI("ZOR_Name")) name->setText(wing->chibangName);
}

void CWingGetUI::update(float) {
    if (!m_initialised) return;
    for (const char* name : kEffects) {
        UIAnimation* fx = childAs<UIAnimation>(m_rootUI, name);
        // A missing widget or an animation not yet set gives null and is passed over; the effect
        // is then looked at again next frame.
        Animation* a = fx ? fx->getAnimation() : nullptr;
        if (a && a->isEnd()) fx->setVisible(false);
    }
}

void onCloseGetWingUI(UI*, void*) {
    CWingGetUI::instance()->show(false, 0);
}

// ---- the trial-wing window ---------------------------------------------------------------

void CWingTrial::init() {
    m_rootUI = UIManager::Instance()->loadUI("ZOR_LYTY2.ui", true, 0);
    if (m_rootUI) {
        m_rootUI->setVisible(false);
        panelroot::bindTouch(m_rootUI, "CloseButton1", &onCloseWingTrial);
        panelroot::bindTouch(m_rootUI, "button_31", &onShowVip);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_rootUI, 1, false);
    }
    m_initialised = true;
}

void CWingTrial::unInit() {
    if (m_initialised) clearHolder(m_rootUI, "null2");
    m_initialised = false;
}

void CWingTrial::show(bool open) {
    if (!m_rootUI) return;
    if (open) {
        // The resource pack is loaded before the preview is drawn and released in the closing
        // branch, so each opening needs its matching close.
        ImageCenter::instance()->LoadResource(kPlayerBackPack);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_rootUI);
        updateAnimation();
    } else {
        ImageCenter::instance()->UnLoadResource(kPlayerBackPack);
        CMainUIOpenCloseHandle::instance()->CloseUI(m_rootUI);
        clearHolder(m_rootUI, "null2");
    }
}

void CWingTrial::updateAnimation() {
    if (!m_rootUI) return;
    const WingBaseData* wing = CChibangCfg::instance()->getWingBaseCfgData(kTrialWing);
    // Without a table row for the trial wing the sprite is -1, and the hero is previewed with no
    // wing layer.
    winggem::heroPreview(m_rootUI->findUI("null2"), wing ? wing->chibang_waiguan : -1, 1.0f, false);
}

void onCloseWingTrial(UI*, void*) {
    CWingTrial::instance()->show(false);
}

void onShowVip(UI*, void*) {
    // The VIP window opens on VIP level 2's welfare gifts; the trial window stays open.
    VIPZORUI* vip = VIPZORUI::instance();
    vip->IsShowUI(true, VIPPanel_Welfare);
    vip->SetLevelCkeckBtnsShowEffectByTag(1);
    vip->UpdateWelfaresUI(2);
    vip->SetBtnForReviceWlefaresByLevel(2);
    vip->setcurrenctSmallPanel(2);
}

void CWingTrial::listenToModels() {
    worldlife::listening().add(heroEvents().trialWingChanged, [](bool held, float) {
        // Only gaining the trial wing opens the window; losing it leaves an open window alone. The
        // instance is fetched when the event fires, so subscribing does not need a built window.
        if (held) CWingTrial::instance()->show(true);
    });
}
