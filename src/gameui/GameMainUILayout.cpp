// What the HUD shows by map and by the feature switches of world variant 11.
#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/Variant.h"
#include "game/Actor/Hero.h"
#include "gameui/ActivePushZOR/ActivePushZOR.h"
#include "gameui/GameMainUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/Shop/Shop.h"
#include "gameui/WorldMiniMap.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

// Maps the HUD treats apart: the scripted arena (24) hides the panels; the others are handled
// by the map change itself.
constexpr int kBareMap = 24;

void showLayout(const char* name, bool show) {
    if (UI* u = UIManager::Instance()->findUI(name)) u->setVisible(show);
}

void showShortcutBar(bool show) {
    if (CNewShortcutPage* bar = CNewShortcutPage::existing()) bar->show(show);
}

bool scenarioShown() {
    UI* scene = UIManager::Instance()->findUI("Scenario.ui");
    return scene && scene->isVisible();
}

// A clear bit of world variable 11 switches its feature on.
bool switchOn(int bit) {
    return Variant::instance()->getWorldVariantFlag(11, bit) == 0;
}

void showPlayMenuEntry(int id, bool show) {
    mainPlayGuild* menu = mainPlayGuild::instance();
    if (!menu) return;
    if (show)
        menu->ShowIcon(id);
    else
        menu->HideIcon(id);
}

std::string pictureOf(int id) {
    char path[32];
    std::snprintf(path, sizeof path, "Origin/%d.png", id);
    return path;
}

}  // namespace

void CGameMainUI::OnBtnBackCity(UI* widget, void* data) {
    ::OnBtnBackCity(widget, data);
}

void CGameMainUI::OnBtnToEnterJRHD(UI*, void*) {
    pk::U2GS_OpenALTUi open;
    open.Send();
}

bool CGameMainUI::isPanelMap(int mapId) {
    return mapId != 44 && mapId != 888 && mapId != 600 && mapId != kBareMap;
}

bool CGameMainUI::IsShowPanelCondition() const {
    CHero* hero = currentHero();
    if (!hero) return true;
    return isPanelMap(hero->getCurMap());
}

// The pad takes touches again after the bare map, in the pad scheme only (the handle state is
// also the scheme).
void CGameMainUI::restorePad() {
    if (m_eHandleMode == HandleMode_Pad) showScreen();
}

void CGameMainUI::ShowPanelIcon(int mapId) {
    showLayout("huicheng.ui", mapId == 59);
    if (mapId == kBareMap) {
        // The direction pad stops taking touches and the function row counts as slid away.
        clearScreen();
        onFunctionRowHidden();
        for (const char* name :
             {"main_dazuo3.ui", "Main_mountUI.ui", "Main_Map.ui", "PlayerHead.ui", "Main_Gn.ui"})
            showLayout(name, false);
        ShowJRHDIcon(false);
        for (const char* name : {"MenuUI3.ui", "main_gj.ui", "MenuUI2.ui"}) showLayout(name, false);
        // The toggle mark is cleared while the short buttons are expanded.
        if (getMainShortBtnShowState()) m_bShortBtnToggled = false;
        showLayout("Lingdi_search.ui", false);
        showShortcutBar(false);
        return;
    }
    if (scenarioShown()) return;
    if (mapId == 1) {
        if (!functionGroupsUnfolded()) {
            restorePad();
            for (const char* name : {"main_dazuo3.ui", "Main_mountUI.ui", "main_gj.ui"})
                showLayout(name, true);
        }
        showLayout("Main_Map.ui", true);
        if (!m_bShortBtnToggled) {
            // The short buttons' expand/collapse button is pressed once, the first time here.
            OnChangeMainShortBtnShowStateUP(
                panelroot::child(UIManager::Instance()->findUI("Main_Map.ui"), "buttonHide"), nullptr);
            m_bShortBtnToggled = true;
        }
        showLayout("PlayerHead.ui", true);
        showLayout("Main_Gn.ui", true);
        if (m_bHaveToShow) ShowJRHDIcon(true);
        for (const char* name : {"MenuUI3.ui", "main_gj.ui", "MenuUI2.ui", "main_dazuo3.ui",
                                 "Main_mountUI.ui", "Lingdi_search.ui", "Main_Control_Skill.ui"})
            showLayout(name, true);
        showShortcutBar(true);
        return;
    }
    if (functionGroupsUnfolded()) {
        for (const char* name : {"Main_Gn.ui", "Main_Map.ui", "PlayerHead.ui", "MenuUI3.ui", "MenuUI2.ui"})
            showLayout(name, true);
    } else {
        showLayout("Main_Gn.ui", true);
        restorePad();
        for (const char* name : {"main_dazuo3.ui", "main_gj.ui", "Main_mountUI.ui", "Main_Map.ui",
                                 "PlayerHead.ui", "MenuUI3.ui", "MenuUI2.ui"})
            showLayout(name, true);
    }
    showShortcutBar(true);
}

bool CGameMainUI::functionGroupsUnfolded() const {
    const UI* first = m_GongNengDownBtnSize > 0 ? m_GongNengDownBtn[0].widget : nullptr;
    return first && first->isVisible();
}

void CGameMainUI::checkFunctionOpen() {
    // Bit 0 the month card and gameplay entry 15, bit 1 (a set bit opens it) the supreme-card
    // tab with the recharge list rebuilt around it, bit 3 the sale-event short button, bit 4 the
    // wheel button, bit 5 the companion shop tab, bit 6 the first-charge short button, bit 9
    // gameplay entry 28 and the cross-server shop tab.
    const bool monthCard = switchOn(0);
    showMainShortBtn(eMainShortBtn_Yueka, monthCard);
    showPlayMenuEntry(15, monthCard);
    CRechargeUI::instance()->UpdateInfo();
    const bool supremeCard = Variant::instance()->getWorldVariantFlag(11, 1) != 0;
    CYueKaZhiZunKaBack::instance()->isOpenZhunXiang(supremeCard);
    CRechargeUI::instance()->UpdateInfo();
    showMainShortBtn(eMainShortBtn_Hdbf, switchOn(3));
    isShowLRZP(switchOn(4));
    if (ZORUI* companions = ZORUI::instance()) companions->isOpenZORShop(switchOn(5));
    showMainShortBtn(eMainShortBtn_FirstCharge, switchOn(6));
    showPlayMenuEntry(28, switchOn(9));
    if (CShop* shop = CShop::existing()) shop->isOpenCrossServerShop(switchOn(9));
}

void CGameMainUI::onWorldVariableChanged(int index) {
    if (index == 11) checkFunctionOpen();
    // The holiday icon comes for a value above 0, unless the hero is below level 20.
    if (index == 9 && Variant::instance()->getWorldVariant(9) > 0) {
        const CHero* hero = currentHero();
        CIconRemindPage* icons = CIconRemindPage::instance();
        if (icons && !(hero && hero->getLevel() <= 19)) icons->addIcon(Icon_Holiday, nullptr);
    }
}

void CGameMainUI::onPlayerVariableChanged(int index) {
    // The month card glows while it is to be bought, or when the server says so.
    const CHero* hero = currentHero();
    if (index != 58 || !hero) return;
    showMainShortBtnAnimation(eMainShortBtn_Yueka,
                              Variant::instance()->getPlayerVariant(58) == 1 || !hero->getBuyMonthCard());
}

void CGameMainUI::ShowJRHDIcon(bool show) {
    if (UI* u = UIManager::Instance()->findUI("huodong2.ui")) u->setVisible(show);
}

void CGameMainUI::setHDIcon(int pictureId) {
    UI* layout = UIManager::Instance()->findUI("huodong2.ui");
    UI* button = panelroot::child(layout, "Jrhd1");
    if (!button) return;
    m_iHaveToShowPicture = pictureId;
    const std::string path = pictureOf(pictureId);
    ImageCenter::instance()->LoadResource(path.c_str());
    button->setImageByFullPath(path, false);
}

void CGameMainUI::releaseHaveToShowPicture() {
    if (m_iHaveToShowPicture == 0) return;
    ImageCenter::instance()->UnLoadResource(pictureOf(m_iHaveToShowPicture).c_str());
    m_iHaveToShowPicture = 0;  // released once: a second release must not drop another holder's
}

void pk::OnGS2U_ActiveLimitTimeUi(pk::GS2U_ActiveLimitTimeUi* msg) {
    CGameMainUI* hud = &CGameMainUI::object();
    if (msg->open != 0) {
        hud->ShowJRHDIcon(true);
        hud->sethavetoShow(true);
        hud->setHDIcon(msg->iconId);
        CActivePushZOR::instance()->SetActiveListInfo(msg);
    } else {
        hud->ShowJRHDIcon(false);
        hud->sethavetoShow(false);
    }
}
