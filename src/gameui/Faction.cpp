/*
 * Runs the faction change box from opening to answer. showFactionBoxUI loads or finds the box and
 * shows it; the yes handler hides it and sends the request, the no handler only hides it. The
 * server's result later comes in through the packet handler at the end, which turns it into a text
 * and shows it as a tip.
 */
#include "gameui/Faction.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "protocol/player.h"

namespace {

constexpr int kCoolingDown = 2;
constexpr int kDaysText = 926;
constexpr int kHoursText = 927;
constexpr int kMinutesText = 928;
constexpr int kUnknownText = 925;

// Only the largest unit that reaches one is shown, rounded down: 90000 seconds give 1 day, 7200
// give 2 hours. 40 seconds give 0 minutes, which is raised to 1 so that a running wait never reads
// as zero.
std::string coolDownText(int seconds) {
    if (seconds < 1) return std::string();
    TIME_CD cd;
    cd.days = seconds / 86400;
    cd.hours = seconds / 3600;
    cd.minutes = seconds / 60;
    if (cd.days >= 1) return SafeFormat(CText::GetText(kDaysText).c_str(), cd.days);
    if (cd.hours >= 1) return SafeFormat(CText::GetText(kHoursText).c_str(), cd.hours);
    return SafeFormat(CText::GetText(kMinutesText).c_str(), cd.minutes < 1 ? 1 : cd.minutes);
}

}  // namespace

void CFaction::showFactionBoxUI() {
    init();
}

void CFaction::init() {
    m_initialised = true;
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kFile);
    if (!m_root) {
        m_root = ui->loadUI(kFile, true, 0);
        if (!m_root) return;
        m_yes = m_root->findUI("YES");
        m_no = m_root->findUI("NO");
        if (m_yes && m_no) {
            m_no->setEvent(TEventType_TouchEnded, &OnCancalChangeFaction, nullptr);
            m_yes->setEvent(TEventType_TouchEnded, &OnChangeFaction, nullptr);
        }
    }
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(true);
}

void CFaction::unInit() {
    // The box itself stays with the manager. The click handlers look it up by file name, so they
    // work without these pointers.
    m_root = m_yes = m_no = nullptr;
}

bool CFaction::isPlayerCanCFaction() {
    pk::U2GS_ChangeFaction ask;
    ask.Send();
    return true;
}

std::string CFaction::answerText(int result, int seconds) {
    if (result == kCoolingDown) return coolDownText(seconds);
    // Results 0 and 1 and 3 to 8 each have their own text; the cool-down sits between them.
    if (result == 0 || result == 1) return CText::GetText(917 + result);
    // Code 2 has no text in the run, so the base drops by one here: 1 gives 918, 3 gives 919 and 8
    // gives 924.
    if (result >= 3 && result <= 8) return CText::GetText(916 + result);
    return CText::GetText(kUnknownText);
}

void CFaction::getChangeFactionState(int result, int seconds) {
    const std::string text = answerText(result, seconds);
    if (!text.empty()) MessageTips::instance()->showMessageTips(text);
}

void CFaction::OnChangeFaction(UI*, void*) {
    if (UI* root = UIManager::Instance()->findUI(kFile)) root->setVisible(false);
    object().isPlayerCanCFaction();
}

void CFaction::OnCancalChangeFaction(UI*, void*) {
    if (UI* root = UIManager::Instance()->findUI(kFile)) root->setVisible(false);
}

void pk::OnU2GS_ChangeFactionResult(pk::U2GS_ChangeFactionResult* msg) {
    if (!msg) return;
    CFaction::object().getChangeFactionState(msg->result, msg->cooldownSeconds);
}
