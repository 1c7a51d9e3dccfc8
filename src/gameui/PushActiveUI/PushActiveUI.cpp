/*
 * Shows one icon that advertises an event and opens that event's window on a tap. Init loads the
 * layout and walks the configured rows until CheckIsMustShow accepts one, then stores that row's
 * Index as the icon's tag. Update decides frame by frame whether the root is visible, and
 * BtnToOpenUI reads the tag back to choose the window. The tag is thus the link between the row
 * taken and the tap.
 */
#include "gameui/PushActiveUI/PushActiveUI.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/MapSettingCfg.h"
#include "common/PromptCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"

namespace {
constexpr const char* kLayout = "Mail_Gonggao.ui";
constexpr int kDungeonMapType = 2;
constexpr int kHiddenMap = 24;
}  // namespace

bool CPushActiveUI::rootGone() {
    return !panelroot::held(m_root, kLayout);
}

void CPushActiveUI::Init() {
    m_root = UIManager::Instance()->findUI(kLayout, 0);
    if (!m_root) m_root = UIManager::Instance()->loadUIOrNull(kLayout, false, -1);
    if (!m_root) return;
    m_root->setVisible(false);
    if (UI* icon = m_root->findUI("null1")) {
        for (const auto& [key, row] : CPushActiveInfoCfg::Instance()->getAllActiveInfo()->getMap()) {
            if (!CheckIsMustShow(row.Index)) continue;
            icon->setImageByFullPath(SafeFormat("UI/LRes/%s.png", row.iconPath.c_str()), false);
            icon->setEvent(TEventType_TouchEnded, &BtnToOpenUI, nullptr);
            icon->setTag(row.Index);
            Log::GetInstance()->info_out("pushed notice takes index=%d", row.Index);
            m_taken = true;
            break;
        }
        m_canShow = true;
    }
    m_initialised = true;
}

void CPushActiveUI::UnInit() {
    m_initialised = false;
    m_mustShow = false;
    m_canShow = false;
    m_taken = false;
    m_root = nullptr;
}

// An event may be pushed unless the menu hides its button, 11 for the seven days event and 14 for
// the open server one. When no menu exists, neither counts as hidden.
bool CPushActiveUI::CheckIsMustShow(int index) {
    mainPlayGuild* menu = mainPlayGuild::existing();
    if (index == ActiveIndex_SevenDays)
        m_mustShow = !(menu && menu->isHideBtn(11));
    else if (index == ActiveIndex_OpenServer)
        m_mustShow = !(menu && menu->isHideBtn(14));
    return m_mustShow;
}

void CPushActiveUI::Update(float) {
    if (!m_root) return;
    CHero* hero = currentHero();
    const int map = hero ? hero->getCurMap() : 0;
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(map);
    // The map and cross-server checks come before m_canShow, so the notice stays hidden there even
    // when showing is allowed. Without a hero the map counts as 0.
    if ((row && row->type == kDungeonMapType) || map == kHiddenMap ||
        CCrossServerSystem::Instace()->isInCross()) {
        m_root->setVisible(false);
        return;
    }
    if (!m_canShow)
        m_root->setVisible(false);
    else if (!m_root->isVisible())
        m_root->setVisible(true);
}

void BtnToOpenUI(UI* icon, void*) {
    if (!icon) return;
    if (icon->getTag() == ActiveIndex_SevenDays)
        CSevenDaysGift::instance()->IsShowMainUI(true);
    else if (icon->getTag() == ActiveIndex_OpenServer)
        COpenServerActive::instance()->isShowMainUI(true);
}
