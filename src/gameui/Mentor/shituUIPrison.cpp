// The prison dialog, the mentor window's second mode: the mentor experience and the kill value,
// clearing the kill value with experience or gold, and the request to leave the prison.
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Mentor/shituUI.h"
#include "gameui/NPCMissionUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kPrisonFile = "jianyu.ui";
// Gold per point of kill value.
constexpr int kGoldPerKill = 10;

}  // namespace

// A root that UIManager still holds is taken over as it is, so the buttons are not bound again and
// the window is not registered a second time with the open/close handle.
void CshituUI::loadPrison() {
    UIManager* ui = UIManager::Instance();
    if (UI* kept = ui->findUI(kPrisonFile)) {
        m_prisonWindow = kept;
        return;
    }
    m_prisonWindow = ui->loadUI(kPrisonFile, true, 0);
    if (!m_prisonWindow) return;
    panelroot::bindTouch(m_prisonWindow, "button_33", &onYuanBaoKill);
    UI* clear = m_prisonWindow->findUI("button_31");
    UI* leave = m_prisonWindow->findUI("button_32");
    // The clear and leave buttons are wired as a pair and the close button inside the same check,
    // so a layout without either of the first two leaves all three without a handler here.
    if (clear && leave) {
        clear->setIgnoreTouch(false);
        leave->setIgnoreTouch(false);
        clear->setEvent(TEventType_TouchEnded, &OnClickClearKillValueButton, nullptr);
        leave->setEvent(TEventType_TouchEnded, &OnClickExitPrisonExitButton, nullptr);
        if (UI* close = m_prisonWindow->findUI("CloseButton1")) {
            close->setIgnoreTouch(false);
            close->setEvent(TEventType_TouchEnded, &OnClickPrisonCloseButton, nullptr);
        }
    }
    m_prisonWindow->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_prisonWindow, 2, false);
}

// Sets the mode before asking, because updateCurSDinfo reads it to choose the window to fill and
// to decide whether to open it. Nothing is shown at this point.
void CshituUI::openJG() {
    m_prisonMode = 1;
    pk::U2GS_RequestTeacherExp m{};
    m.operation = 1;
    m.Send();
}

void CshituUI::closeJG() {
    if (m_prisonWindow) CMainUIOpenCloseHandle::instance()->CloseUI(m_prisonWindow);
}

// Writes the experience and the kill value into the page or dialog that the mode selects. Both use
// the same widget names, so one piece of code serves both; without a hero the kill value reads 0.
void CshituUI::updateCurSDinfo() {
    CHero* hero = currentHero();
    const std::string exp = std::to_string(m_masterExp);
    const std::string kill = std::to_string(hero ? hero->getPK_Kill_Value() : 0);
    UI* target = nullptr;
    if (m_prisonMode == 0) {
        target = UIManager::Instance()->findUI(pageFile(kPageKill));
    } else {
        target = m_prisonWindow;
    }
    if (!target) return;
    if (UI* a = target->findUI("null5")) a->setText(exp);
    if (UI* b = target->findUI("null6")) b->setText(kill);
    // In prison mode, filling in the values is also what opens the dialog, so it appears with its
    // numbers already set.
    if (m_prisonMode != 0) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_prisonWindow);
        Log::GetInstance()->info_out("prison dialog: open");
    }
}

void CshituUI::OnClickExitPrisonExitButton(UI* button, void* data) {
    CHero* hero = currentHero();
    const int kill = hero ? hero->getPK_Kill_Value() : 0;
    // The kill value only decides whether the dialog closes right away; the request below is sent
    // in either case.
    if (kill <= 0) {
        object().closeJG();
        OnBtnNPCCancel(button, data);
    }
    pk::U2GS_RequestOutPrison m{};
    m.Send();
}

void CshituUI::onYuanBaoKill(UI*, void*) {
    CHero* hero = currentHero();
    if (!hero) return;
    // Widened before multiplying so that a large kill value cannot overflow int. A kill value of
    // 25 gives a price of 250.
    const long long price = static_cast<long long>(hero->getPK_Kill_Value()) * kGoldPerKill;
    if (price <= 0) return;
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(3436).c_str(), price),
                               MessageBoxUI::kYesNo, &MsgYuanBaoKill, nullptr, nullptr, 34);
}

void CshituUI::OnClickPrisonCloseButton(UI*, void*) {
    object().closeJG();
}

void CshituUI::MsgYuanBaoKill(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // The price is not sent, only the operation number; openJG sends the same message with 1 to
    // ask for the experience.
    pk::U2GS_RequestTeacherExp m{};
    m.operation = 3;
    m.Send();
}
