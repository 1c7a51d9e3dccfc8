// The mentor reminder icon and the notice it opens, which walks or flies the hero to the
// mentor's place.
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Mentor/shituUI.h"

namespace {

constexpr const char* kNoticeFile = "shitu_notify.ui";
constexpr const char* kStripFile = "IconRemindPage.ui";

const ObjectPos* mentorPlace() {
    const ObjectPos* p = MapCfg::instance()->getPilePosByID(CshituUI::kMentorPile);
    return p && p->mapId != 0 ? p : nullptr;
}

}  // namespace

bool CshituUI::isReminderLevel(int level, bool hasApprentice) {
    return level >= 30 && level <= 40 && !hasApprentice;
}

bool CshituUI::check_playerLevel() {
    CHero* hero = currentHero();
    return hero && isReminderLevel(hero->getLevel(), !hero->getStudentIdList().empty());
}

void CshituUI::show_shituReminder() {
    // The in-game state builds the strip before the hero arrives; the icon goes only onto a
    // strip whose root is still the loaded one (never onto a root its layer has dropped).
    CIconRemindPage* strip = CIconRemindPage::existing();
    if (!strip || !strip->getRoot() || UIManager::Instance()->findUI(kStripFile) != strip->getRoot()) return;
    if (strip->isHaveIcon(Icon_ShiTu)) return;
    strip->addIcon(Icon_ShiTu, nullptr);
    Log::GetInstance()->info_out("mentor reminder: shown");
}

void CshituUI::openDialog() {
    // A notice closed this frame still waits for its removal: it goes now and is built anew.
    UIManager::Instance()->dropRemovedRoot(kNoticeFile);
    m_noticeDialog = UIManager::Instance()->loadUI(kNoticeFile, true, 0);
    if (!m_noticeDialog) return;
    panelroot::bindTouch(m_noticeDialog, "TraceTo", &onBtnClick_Goto);
    panelroot::bindTouch(m_noticeDialog, "FlyTo", &onBtnClick_FlyTo);
    panelroot::bindTouch(m_noticeDialog, "Close", &onBtnClick_CloseDialog);
    if (UI* text = m_noticeDialog->findUI("textBox")) text->setText(CText::GetText(2106));
    m_noticeDialog->setMonopolizeTouch(true);
    m_noticeDialog->setVisible(false);
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    handle->AddHandleUI(m_noticeDialog, 2, true);
    handle->OpenUI(m_noticeDialog);
}

void CshituUI::closeDialog() {
    if (m_noticeDialog) CMainUIOpenCloseHandle::instance()->CloseUI(m_noticeDialog);
    UIManager::Instance()->removeUI(kNoticeFile);
    m_noticeDialog = nullptr;
}

void CshituUI::onBtnClick_Goto(UI*, void*) {
    if (const ObjectPos* p = mentorPlace())
        CRouting::instance()->runNavigation(p->mapId,
                                            eng::Point(static_cast<float>(p->x), static_cast<float>(p->y)));
    object().closeDialog();
}

void CshituUI::onBtnClick_FlyTo(UI*, void*) {
    if (const ObjectPos* p = mentorPlace()) CRouting::instance()->flyTo(p->mapId, p->x, p->y, true);
    object().closeDialog();
}

void CshituUI::onBtnClick_CloseDialog(UI*, void*) {
    object().closeDialog();
}
