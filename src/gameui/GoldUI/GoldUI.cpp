// The treasure bowl window and the handlers of the bowl's server messages.
#include "gameui/GoldUI/GoldUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/GoldSystem.h"
#include "common/StaminaCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "graphics/ParticleSFX.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

namespace {

// Serves both to find a layout that is already loaded and to load it.
constexpr const char* kLayout = "GetMoneyUI.ui";
// The window's images are held only while it is open: showGoldUI loads the pack and hideGoldUI
// unloads it.
constexpr const char* kPack = "Origin/Gold.png";
constexpr int kOpenLevel = 20;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Lets the window work with a layout that lacks a label, and makes the text setters harmless
// before init and after unInit.
void setIf(UI* w, const std::string& text) {
    if (w) w->setText(text);
}

// Plays the coin burst for a kind of result at a screen point. Any kind other than 1 and 2 gets
// the third effect; the caller has already turned away kinds outside 1 to 3.
void playCoins(int goldType, const eng::Point& centre) {
    const char* file = goldType == 1   ? "Particle/jinbi_1.plist"
                       : goldType == 2 ? "Particle/jinbi_2.plist"
                                       : "Particle/jinbi_3.plist";
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    // Checked before the effect is created, so nothing is allocated when there is no module to
    // hand it to.
    if (!effects) return;
    auto* fx = new ParticleSFX();
    fx->load(file);
    fx->SetSFXLocation(SFXLocation_UIFront);
    fx->SetParticleSystemPosition(static_cast<int>(centre.x), static_cast<int>(centre.y));
    effects->AddSFX(fx);
}

}  // namespace

// Finds or loads the window, binds its buttons and looks up its labels. m_initialised is set only
// at the end, so it stays unset if the layout cannot be loaded.
void GoldUI::init() {
    ImageCenter::instance()->LoadResource(kPack);
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kLayout);
    const bool fresh = !root;
    if (!root) root = manager->loadUIOrNull(kLayout, true, 0);
    if (!root) return;
    m_pMainWindow = root;
    // A layout that was already loaded skips this block, so it is not registered with the
    // open-close handle again.
    if (fresh) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    }
    if (UI* close = root->findUI("GoldCloseButton")) {
        close->setEvent(TEventType_TouchEnded, &OnBtnCloseGold, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    panelroot::bindTouch(root, "GoldButton", &OnGiveGold);
    m_pCostText = root->findUI("GoldCost");
    m_pRemainCntText = root->findUI("GoldRemainCnt");
    m_pGiveMoneyText = root->findUI("GoldGiveMoney");
    m_pLevelText = root->findUI("GoldLevel");
    m_pExpBar = root->findUI("ConvoyScrollImage");
    m_pExpText = root->findUI("GoldScrollInfo");
    m_pEffectWindow = root->findUI("reasureBowl");
    // Closes the window and releases the pack loaded at the top. It needs m_pMainWindow, which is
    // set above.
    hideGoldUI();
    m_initialised = true;
}

void GoldUI::unInit() {
    m_pLevelText = m_pMainWindow = m_pCostText = m_pRemainCntText = nullptr;
    m_pGiveMoneyText = m_pExpBar = m_pExpText = m_pEffectWindow = nullptr;
    // A flag left over from an unanswered use would make OnGiveGold return at once after the next
    // init.
    m_bOpenFlags = false;
    m_initialised = false;
}

// Works as a toggle: a visible window is closed, otherwise the bowl's state is requested. The
// window does not open here; in this file showGoldUI is called by OnU2GS_GoldResetTimer.
void GoldUI::OnOpenGoldUI() {
    CHero* hero = currentHero();
    if (!hero) return;
    // Level 19 gets the tip, level 20 passes.
    if (hero->getLevel() < kOpenLevel) {
        tip(740);
        return;
    }
    if (!m_pMainWindow) return;
    if (m_pMainWindow->isVisible()) {
        hideGoldUI();
        return;
    }
    GoldSystem::Instance()->questGiveGoldCheck();
}

void GoldUI::showGoldUI() {
    if (!m_pMainWindow) return;
    refreshGoldUI();
    CMainUIOpenCloseHandle::instance()->OpenUI(m_pMainWindow);
    ImageCenter::instance()->LoadResource(kPack);
}

void GoldUI::hideGoldUI() {
    if (!m_pMainWindow) return;
    CMainUIOpenCloseHandle::instance()->CloseUI(m_pMainWindow);
    ImageCenter::instance()->UnLoadResource(kPack);
}

void GoldUI::setGoldCostText(const std::string& text) {
    setIf(m_pCostText, text);
}
void GoldUI::setGoldLevelText(const std::string& text) {
    setIf(m_pLevelText, text);
}
void GoldUI::setGoldRemainCntText(const std::string& text) {
    setIf(m_pRemainCntText, text);
}
void GoldUI::setGoldGiveMoneyText(const std::string& text) {
    setIf(m_pGiveMoneyText, text);
}

// Redraws the labels and the experience bar from GoldSystem and GoldCfg, so message handlers must
// store new values in GoldSystem before calling it. If a configuration entry is missing it returns
// early: the remaining count and level are already updated, and what follows keeps its old
// content.
void GoldUI::refreshGoldUI() {
    GoldSystem* bowl = GoldSystem::Instance();
    GoldCfg* cfg = GoldCfg::Instance();
    const int remaining = bowl->getGoldMaxCnt() - bowl->getGoldRealCnt();
    const int level = bowl->getGoldRealLevel();
    const int exp = bowl->getGoldCurExp();
    setGoldRemainCntText(SafeFormat("%d", remaining));
    setGoldLevelText(SafeFormat("%d", level));
    const ST_GOLD_UPGRADE_BASE* up = nullptr;
    if (remaining != 0) {
        // Prices go by the number of the coming use: after 3 uses the entry for the 4th is read.
        const ST_GOLD_NEED_BASE* need = cfg->getGoldNeedByTimes(bowl->getGoldRealCnt() + 1);
        if (!need) return;
        // A free use shows text 973 instead of the number 0.
        setGoldCostText(need->goldneed == 0 ? CText::GetText(973) : SafeFormat("%d", need->goldneed));
        up = cfg->getGoldUpgradeByLevel(level);
        if (!up) return;
        // The rate counts in ten-thousandths, so 10000 leaves the amount unchanged: 2000 money at
        // a rate of 15000 gives 3000. The fraction is cut off for display.
        const float money = static_cast<float>(up->givemoney) * static_cast<float>(need->goldrate) / 10000.f;
        setGoldGiveMoneyText(SafeFormat("%d", static_cast<int>(money)));
    } else {
        // With no uses left there is no next price to look up, but the upgrade entry is still
        // needed for the bar.
        setGoldCostText("0");
        setGoldGiveMoneyText("0");
        up = cfg->getGoldUpgradeByLevel(level);
        if (!up) return;
    }
    if (!m_pExpBar) return;
    const int h = m_pExpBar->getHeight();
    // Keeps the division below from having a zero divisor; the bar is shown empty with "0/0".
    if (up->goldexp <= 0) {
        m_pExpBar->SetClip(eng::Rect(0, 0, 0, static_cast<float>(h)));
        setIf(m_pExpText, SafeFormat("%d/%d", 0, 0));
        return;
    }
    // The bar is clipped, not resized. A width of 200 with 30 of 120 experience shows 50. The cast
    // matters, as integer division would give 0 for any exp below goldexp.
    const float width = static_cast<float>(m_pExpBar->getWidth()) * (static_cast<float>(exp) / up->goldexp);
    m_pExpBar->SetClip(eng::Rect(0, 0, width, static_cast<float>(h)));
    setIf(m_pExpText, SafeFormat("%d/%d", exp, up->goldexp));
}

void OnBtnCloseGold(UI*, void*) {
    GoldUI::instance()->hideGoldUI();
}

void OnGiveGold(UI*, void*) {
    GoldUI* window = GoldUI::instance();
    // One use at a time: the flag drops when the result arrives.
    if (window->getOpenFlags()) return;
    // Set before the request goes out, so a second tap returns above until
    // OnU2GS_StartGiveGoldResult clears it.
    window->setOpenFlags(true);
    CWaitingUI::instance()->Open();
    GoldSystem::Instance()->startGiveGold();
}

void pk::OnU2GS_StartGiveGoldResult(pk::U2GS_StartGiveGoldResult* msg) {
    if (!msg) return;
    GoldUI* window = GoldUI::instance();
    // Flag and waiting window are released before the result is examined, so a refused use also
    // frees the button.
    window->setOpenFlags(false);
    CWaitingUI::instance()->Close();
    switch (msg->result) {
        case 1:
            break;
        case 2:
            tip(734);
            return;
        case 3:
            tip(737);
            return;
        case 4:
            tip(738);
            return;
        default:
            return;
    }
    GoldSystem* bowl = GoldSystem::Instance();
    // Only result 1 gets here. The values go into GoldSystem first because refreshGoldUI reads
    // them from there.
    bowl->setGoldType(msg->goldType);
    bowl->setGoldRealLevel(msg->level);
    bowl->setGoldRealCnt(msg->usedCount);
    bowl->setGoldCurExp(msg->exp);
    Log::GetInstance()->info_out("treasure bowl: used %d times, kind %d, money %d", msg->usedCount,
                                 msg->goldType, msg->money);
    UI* bowlWidget = window->getEffectWindow();
    if (!bowlWidget) return;
    window->refreshGoldUI();
    const eng::Point at = bowlWidget->getRealPos();
    // The burst starts in the middle of the bowl: a widget at (100, 200) of 80 by 60 gives (140,
    // 230).
    const eng::Point centre(at.x + bowlWidget->getWidth() / 2.f, at.y + bowlWidget->getHeight() / 2.f);
    // Each kind has its own message; an unknown kind gives 0 and ends without tip or coins.
    const int text = msg->goldType == 1 ? 739 : msg->goldType == 2 ? 735 : msg->goldType == 3 ? 736 : 0;
    if (!text) return;
    // The text itself is the format string, and the money won is filled into it.
    MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(text).c_str(), msg->money));
    playCoins(msg->goldType, centre);
}

// Updates level, uses and experience and redraws the labels, but does not open the window.
void pk::OnU2GS_GoldLineInfo(pk::U2GS_GoldLineInfo* msg) {
    if (!msg) return;
    GoldSystem* bowl = GoldSystem::Instance();
    bowl->setGoldRealLevel(msg->level);
    bowl->setGoldRealCnt(msg->usedCount);
    bowl->setGoldCurExp(msg->exp);
    GoldUI::instance()->refreshGoldUI();
}

// Carries only the number of uses; level and experience stay as stored. showGoldUI refreshes
// before it opens, so the new count is already on display.
void pk::OnU2GS_GoldResetTimer(pk::U2GS_GoldResetTimer* msg) {
    if (!msg) return;
    GoldSystem::Instance()->setGoldRealCnt(msg->usedCount);
    GoldUI::instance()->showGoldUI();
}
