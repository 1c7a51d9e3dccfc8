/*
 * Takes the player through two rule pages and records an answer for each. Init binds the widgets
 * and works out the web view's rectangle, which setURL hands to CMoneyManager, so Init must have
 * found the panel before a page is opened. The button callbacks are static and reach the state
 * through Instance(). One agree flag serves both pages: the next button copies it into the current
 * page's answer.
 */
#include "gameui/GameRuleUIForKaKao.h"

#include <algorithm>

#include "MoneyManager/android/MoneyManager.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"

namespace {

constexpr const char* kFile = "youxiguize_kakao.ui";
constexpr float kOpenSeconds = 120.f;

// Shared by the setter and the getter. The string is built on first use, so a caller running
// during static initialisation still finds it constructed. It has to be set before setURL, which
// reads it for each rule page.
std::string& hostSetting() {
    static std::string host;
    return host;
}

}  // namespace

void CGameRuleUIForKaKao::setCommunityHost(const std::string& host) {
    hostSetting() = host;
}
const std::string& CGameRuleUIForKaKao::communityHost() {
    return hostSetting();
}

// An early return leaves m_initialised false, so the next Instance() call tries again. A panel
// that is already loaded is reused, because UnInit drops only the pointers.
void CGameRuleUIForKaKao::Init() {
    UIManager* ui = UIManager::Instance();
    UI* panel = ui->findUI(kFile);
    if (!panel) {
        if (!panelroot::layoutExists(kFile)) return;
        panel = ui->loadUI(kFile, false, 0);
    }
    if (!panel) return;
    m_panel = panel;
    panel->setVisible(false);
    panel->setMonopolizeTouch(true);
    panel->setLevel(2);
    panel->Top();
    onEnter();

    m_agree = panel->findUI("login_name041");
    m_disagree = panel->findUI("login_name042");
    m_agreeMark = panel->findUI("login_choose1");
    m_disagreeMark = panel->findUI("login_choose2");
    if (m_agree && m_disagree) {
        m_agree->setEvent(TEventType_TouchEnded, &OnBtnToSelectTag, nullptr);
        m_disagree->setEvent(TEventType_TouchEnded, &OnBtnToSelectTag, nullptr);
        // OnBtnToSelectTag serves both widgets and tells them apart by this tag alone: above 0
        // means agree.
        m_agree->setTag(1);
        m_disagree->setTag(0);
        setAgreeTagShow();
    }
    m_next1 = panel->findUI("button_32");
    m_next2 = panel->findUI("button_31");
    if (m_next1 && m_next2) {
        m_next2->setVisible(false);
        m_next1->setEvent(TEventType_TouchEnded, &OnBtnToShowNextInfo, nullptr);
        m_next2->setEvent(TEventType_TouchEnded, &OnBtnToShowNextInfo, nullptr);
        m_next2->setTag(1);
        m_next1->setTag(0);
    }
    if (UI* area = panel->findUI("null1")) {
        float s = 1.f;
        // The larger of the two scales is used for both axes; without a view the factor stays 1.
        if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView())
            s = std::max(view->getScaleX(), view->getScaleY());
        eng::Point p = area->getRealPos();
        int w = area->getWidth();
        int h = area->getHeight();
        float fx = p.x * s;
        // With s = 2, p.y = 300 and h = 200 this gives (300 - 100 + 30) * 2 = 460. h / 2 is an
        // integer division, so an odd height loses its half.
        float fy = (p.y - static_cast<float>(h / 2) + 30.f) * s;
        float fw = static_cast<float>(w) * s;
        float fh = static_cast<float>(h) * s;
        m_webX = static_cast<int>(fx);
        m_webY = static_cast<int>(fy);
        m_webW = static_cast<int>(fw);
        m_webH = static_cast<int>(fh);
        Log::GetInstance()->debug_out("XXX[%f,%f,%f,%f]", fx, fy, fw, fh);
        Log::GetInstance()->debug_out("XXX2[%d,%d,%d,%d]", m_webX, m_webY, m_webW, m_webH);
    }
    m_initialised = true;
}

void CGameRuleUIForKaKao::UnInit() {
    m_initialised = false;
    m_agreeTag = false;
    m_timer = 0.f;
    m_open = false;
    m_gameRule = m_playerRule = false;
    m_webX = m_webY = m_webW = m_webH = 0;
    m_panel = nullptr;
    m_agree = m_disagree = m_agreeMark = m_disagreeMark = m_next1 = m_next2 = nullptr;
    m_lastAddress.clear();
}

void CGameRuleUIForKaKao::release() {
    object().UnInit();
}

// setAgreeTag only stores the flag, so call this after each change to keep exactly one of the
// marks visible.
void CGameRuleUIForKaKao::setAgreeTagShow() {
    if (m_agreeMark) m_agreeMark->setVisible(m_agreeTag);
    if (m_disagreeMark) m_disagreeMark->setVisible(!m_agreeTag);
}

void CGameRuleUIForKaKao::setURL(int page) {
    std::string address;
    if (page == URLType_GameRule || page == URLType_PlayerRule) {
        address = communityHost() +
                  (page == URLType_GameRule ? "/m/community/view/999/1" : "/m/community/view/998/1");
        // Only the button belonging to the open page is shown, since its tag decides what the next
        // tap does.
        if (m_next1) m_next1->setVisible(page == URLType_GameRule);
        if (m_next2) m_next2->setVisible(page == URLType_PlayerRule);
    }
    m_lastAddress = address;
    CMoneyManager::GetInstance()->OpenWebView(address.c_str(), m_webX, m_webY, m_webW, m_webH);
}

void CGameRuleUIForKaKao::Update(float dt) {
    if (!m_open) return;
    m_timer += dt;
    if (m_timer < kOpenSeconds) return;
    // Cleared before closing, so that later frames return at the top and the timeout acts once.
    m_open = false;
    ShowMainUI(false);
}

void CGameRuleUIForKaKao::OnBtnToSelectTag(UI* ui, void*) {
    if (!ui) return;
    CGameRuleUIForKaKao* panel = Instance();
    panel->setAgreeTag(ui->getTag() > 0);
    panel->setAgreeTagShow();
}

void CGameRuleUIForKaKao::OnBtnToShowNextInfo(UI* ui, void*) {
    if (!ui) return;
    CGameRuleUIForKaKao* panel = Instance();
    if (ui->getTag() == 0) {
        // The first answer must be saved before the flag is reset; the reset keeps it from
        // carrying over to the second page.
        panel->setAgreeGameRuleTag(panel->getAgreeTag());
        panel->setAgreeTag(false);
        panel->setAgreeTagShow();
        panel->setURL(URLType_PlayerRule);
        return;
    }
    panel->setAgreePlayerRuleTag(panel->getAgreeTag());
    panel->ShowMainUI(false);
}
