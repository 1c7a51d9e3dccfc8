// The cross-server boss map's banner: the fight's time left, green above ten minutes and red
// below, with the world map and leave buttons.
#include <algorithm>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/base/SafeFormat.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"
#include "gameui/GameMainUI.h"

namespace {
constexpr const char* kBannerFile = "kf_boss.ui";
}

UI* CCrossBossTime::getRoot() {
    return panelroot::held(m_root, kBannerFile);
}

void CCrossBossTime::init() {
    m_timeLeft = 0.f;
    m_initialised = true;
    if (!(m_root = panelroot::loadHidden(kBannerFile, false))) return;
    panelroot::bindTouch(m_root, "main_map1", &CGameMainUI::OnBtnWorldMap);
    panelroot::bindTouch(m_root, "button31", &onExitCrossBoss);
}

void CCrossBossTime::unInit() {
    m_root = m_shown.root = nullptr;
    m_initialised = false;
}

void CCrossBossTime::updateCrossBossTime(pk::GS2U_CrossBossTime* msg) {
    if (msg) m_timeLeft = static_cast<float>(msg->secondsLeft);
}

void CCrossBossTime::update(float dt) {
    m_timeLeft = m_timeLeft <= 0.f ? 0.f : std::max(m_timeLeft - dt, 0.f);
    const int s = static_cast<int>(m_timeLeft);
    const bool green = m_timeLeft > 600.f;
    UI* root = getRoot();
    if (!root) return;
    // Rewritten when the shown second or colour changes (or the root is new), not every frame.
    if (!m_shown.due(root, s) && green == m_shownGreen) return;
    m_shownGreen = green;
    const std::string text = panelroot::minutesText(3287, s);
    root->SetSubValue("time", SafeFormat(green ? "<C=0,255,0>%s</C>" : "<C=255,0,0>%s</C>", text));
}

void onExitCrossBoss(UI*, void*) {
    pk::U2GS_leaveCrossWar leave;
    leave.Send();
}
