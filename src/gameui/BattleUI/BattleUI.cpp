// The camp battlefield's state machine: building the roots, the states, the battlefield
// button, the enrolment dialog and questions, the scores and the two countdowns.
#include "gameui/BattleUI/BattleUI.h"

#include <algorithm>
#include <cmath>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/MotionModule.h"
#include "game/Battle/BattleState.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kScoreFile = "BattleScore.ui";
constexpr const char* kStartFile = "BattleStartTime.ui";
constexpr const char* kEnrollFile = "BattleEnroll.ui";
constexpr const char* kMainMapFile = "Main_Map.ui";
constexpr const char* kTrackerFile = "TaskShortCutUI.ui";
constexpr const char* kNumberFont = "Font/1.fnt";

// Sends the player's consent and halts the hero; the state is not moved on here.
void onEnterAsk(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_SureEnterBattle enter;
    enter.reserved = 0;
    enter.Send();
    ActorManager* actors = ActorManager::current();
    if (auto* hero = actors ? dynamic_cast<Charactor*>(actors->GetHero()) : nullptr)
        if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
}

// Unlike entering, leaving the enrolment does not wait for an answer: the state falls back to NONE
// at once, which also hides the battlefield button.
void onLeaveEnrollAsk(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_leaveCampusBattle leave;
    leave.reserved = 0;
    leave.Send();
    CBattleUI::instance()->ChangeState(CBattleUI::BATTLE_STATE_NONE);
}

}  // namespace

UI* CBattleUI::scoreRoot() {
    return panelroot::held(m_scoreRoot, kScoreFile);
}
UI* CBattleUI::startRoot() {
    return panelroot::held(m_startRoot, kStartFile);
}
UI* CBattleUI::enrollRoot() {
    return panelroot::held(m_enrollRoot, kEnrollFile);
}

// Builds the four roots in order and stops at the first layout that is missing. The roots after it
// stay null, and the methods that use them test for that.
void CBattleUI::init() {
    forgetWidgets();
    // Marked built even when a layout is missing: the per-frame access must not reload it.
    m_initialised = true;
    if (!(m_scoreRoot = panelroot::loadHidden(kScoreFile, true))) return;
    // This callback is what drives Update, so both countdowns depend on the score root.
    m_scoreRoot->setUpdateFunc(&BattleUpdateFunc);
    if (!(m_resultRoot = panelroot::loadHidden("Rank_Battle.ui", true))) return;
    buildResultList();
    if (!(m_startRoot = panelroot::loadHidden(kStartFile, true))) return;
    m_startRoot->setIgnoreTouch(true);
    if (!(m_enrollRoot = panelroot::loadHidden(kEnrollFile, true))) return;
    m_enrollRoot->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_enrollRoot, 2, false);
    panelroot::bindTouch(m_enrollRoot, "YES", &OnBattleEnrollUIYes);
    panelroot::bindTouch(m_enrollRoot, "NO", &OnBattleEnrollUINO);
    ShowBattleMainBtn(false);
}

// Only drops the pointers and releases nothing. init calls it too, so a rebuild that stops halfway
// cannot leave pointers from the earlier interface.
void CBattleUI::forgetWidgets() {
    m_highlight = nullptr;
    m_scoreRoot = m_resultRoot = m_startRoot = m_enrollRoot = nullptr;
    for (UI*& r : m_rows) r = nullptr;
}

void CBattleUI::unInit() {
    forgetWidgets();
    m_mapId = 0;
    m_initialised = false;
}

// Looked up afresh from m_mapId on each call. It is null for an id the map settings don't know,
// and callers use that to hold back dialogs that would have no battle name.
const MapSettingData* CBattleUI::battleRow() const {
    return MapSettingCfg::instance()->getMapSettingCfgData(m_mapId);
}

std::string CBattleUI::battleName() const {
    const MapSettingData* row = battleRow();
    return row ? row->name : std::string();
}

// Every state the battle takes, whoever set it (its messages and timers, the map loading), is
// drawn at once; the panel is made on its first use.
void CBattleUI::listenToModels() {
    worldlife::listening().add(battleEvents().stateChanged,
                               [](int state) { CBattleUI::instance()->onStateChanged(state); });
}

// Only hands the value to BattleState. The drawing comes back through the stateChanged event and
// onStateChanged, so setting the state elsewhere draws the same way.
void CBattleUI::ChangeState(int state) {
    BattleState::get().ChangeState(state);
}

// Draws the given state and never sets one, so it cannot trigger itself.
void CBattleUI::onStateChanged(int state) {
    // The countdown widget belongs to the fight alone, and Update stops touching it in other
    // states, so a number still up has to be hidden here.
    if (state != BATTLE_STATE_FIGHTING)
        if (UI* start = startRoot()) start->setVisible(false);
    switch (state) {
        case BATTLE_STATE_NONE:
            ShowBattleMainBtn(false);
            ShowScoreUI(false);
            CloseEnrollUI();
            break;
        case BATTLE_STATE_ENROLLED:
            ShowBattleMainBtn(true);
            ShowScoreUI(false);
            break;
        case BATTLE_STATE_CAN_ENTER:
            ShowBattleMainBtn(true);
            ShowScoreUI(false);
            CloseEnrollUI();
            break;
        case BATTLE_STATE_FIGHTING:
            ShowBattleMainBtn(true);
            // The counters are cleared but the bar is not shown yet: it appears with the first
            // score message, through UpdateScoreUI.
            m_firstScore = m_secondScore = 0;
            setLeaveText(std::string());
            CloseEnrollUI();
            break;
        case BATTLE_STATE_END:
            ShowBattleMainBtn(false);
            // The score bar is left up on purpose of the countdown: Update runs from its root and
            // has to count the 30 seconds set below.
            ShowResultUI(true);
            m_leaveSeconds = kLeaveSeconds;
            setLeaveText(std::string());
            CloseEnrollUI();
            break;
        default:
            break;
    }
    Log::GetInstance()->info_out("camp battle state %d", state);
}

// What the button does depends on the state: enrolled asks for the enrolment numbers, can-enter
// repeats the entry question, fighting requests the result list. The two requests open the waiting
// window, which their answers close.
void CBattleUI::OnBattleBtnCheck() {
    switch (getState()) {
        case BATTLE_STATE_ENROLLED: {
            CWaitingUI::instance()->Open();
            pk::U2GS_requestEnrollInfo ask;
            ask.reserved = 0;
            ask.Send();
            break;
        }
        case BATTLE_STATE_CAN_ENTER:
            askEntry();
            break;
        case BATTLE_STATE_FIGHTING: {
            CWaitingUI::instance()->Open();
            pk::U2GS_RequestBattleResultList ask;
            ask.reserved = 0;
            ask.Send();
            break;
        }
        default:
            // The button has no use in the remaining states, so a tap that still arrives takes it
            // away.
            ShowBattleMainBtn(false);
            break;
    }
}

void CBattleUI::ShowBattleMainBtn(bool show) {
    UI* main = UIManager::Instance()->findUI(kMainMapFile);
    panelroot::setShown(main, "Battle1", show);
}

// The bar and the task tracker take turns: showing one hides the other.
void CBattleUI::ShowScoreUI(bool show) {
    UI* score = scoreRoot();
    // Read before setVisible changes it; the test below needs the old value.
    const bool wasShown = score && score->isVisible();
    if (score) score->setVisible(show);
    // The tracker comes back only when the score bar goes: a state change that finds the bar
    // already hidden leaves a tracker the player folded away as it is.
    if (!show && !wasShown) return;
    if (UI* tracker = UIManager::Instance()->findUI(kTrackerFile)) tracker->setVisible(!show);
}

void CBattleUI::UpdateScoreUI() {
    if (UI* score = scoreRoot()) {
        score->SetSubValue("Score1", SafeFormat("%d", m_firstScore));
        score->SetSubValue("Score2", SafeFormat("%d", m_secondScore));
    }
    ShowScoreUI(true);
}

// The parameters come in the order second, first, while the text takes the name, then first, then
// second. A swapped call would compile and show the numbers the wrong way round.
void CBattleUI::OpenEnrollUI(int second, int first) {
    UI* dialog = enrollRoot();
    UI* box = panelroot::child(dialog, "textBox");
    if (!box || !battleRow()) return;
    box->setText(SafeFormat(CText::GetText(880).c_str(), battleName(), first, second));
    CMainUIOpenCloseHandle::instance()->OpenUI(dialog);
}

void CBattleUI::CloseEnrollUI() {
    UI* dialog = enrollRoot();
    if (dialog && dialog->isVisible()) CMainUIOpenCloseHandle::instance()->CloseUI(dialog);
}

// Reached from the server's notice and again from the button, so a player who answered No can
// still enter later.
void CBattleUI::askEntry() {
    if (!battleRow()) return;
    const std::string name = battleName();
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(883).c_str(), name, name),
                               MessageBoxUI::kYesNo, &onEnterAsk, CText::GetText(884), CText::GetText(885),
                               nullptr, nullptr, 34);
}

void CBattleUI::OnGS2U_sendEnrollInfo(int first, int second) {
    CWaitingUI::instance()->Close();
    OpenEnrollUI(second, first);
}

// Result 1 is success; -1 to -8 pick a failure text, and other values are ignored.
void CBattleUI::OnGS2U_BattleEnrollResult(int result, int mapId) {
    static constexpr int kFailTexts[8] = {888, 889, 890, 891, 892, 893, 894, 940};
    if (result == 1) {
        // Stored before battleRow is asked, since the lookup goes by m_mapId. For an unknown map
        // only the tip is skipped; the state still becomes ENROLLED.
        m_mapId = mapId;
        if (battleRow()) {
            const std::string name = battleName();
            MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(887).c_str(), name, name));
        }
        ChangeState(BATTLE_STATE_ENROLLED);
        return;
    }
    // Failure codes count down from -1: -1 gives index 0 and text 888, -3 gives index 2 and text
    // 890, -8 gives index 7 and text 940.
    if (result <= -1 && result >= -8) showTextTip(kFailTexts[-result - 1]);
}

// A map without settings raises no question and leaves the state alone.
void CBattleUI::OnGS2U_NowCanEnterBattle(int mapId) {
    m_mapId = mapId;
    if (!battleRow()) return;
    askEntry();
    ChangeState(BATTLE_STATE_CAN_ENTER);
}

void CBattleUI::OnGS2U_EnterBattleResult(int result) {
    if (result == -1) showTextTip(941);
    if (result == -2) showTextTip(942);
}

void CBattleUI::OnGS2U_BattleScore(int a, int b) {
    // A score that arrives outside the fight is dropped, because UpdateScoreUI would bring the bar
    // back and hide the tracker.
    if (getState() != BATTLE_STATE_FIGHTING) return;
    // The message's order is the reverse of the bar's: for a = 3 and b = 5, "Score1" shows 5 and
    // "Score2" shows 3, while the log prints 3:5.
    m_firstScore = b;
    m_secondScore = a;
    UpdateScoreUI();
    Log::GetInstance()->info_out("camp battle score %d:%d", a, b);
}

// Only a player who was in the fight gets the result window and the leave countdown; anyone merely
// enrolled or invited goes straight back to NONE.
void CBattleUI::OnGS2U_BattleEnd() {
    ChangeState(getState() == BATTLE_STATE_FIGHTING ? BATTLE_STATE_END : BATTLE_STATE_NONE);
}

// Only stores the time. Update starts showing it once the state is FIGHTING, so the message may
// come before that state.
void CBattleUI::OnGS2U_LeftOpenTime(int seconds) {
    m_startSeconds = static_cast<float>(seconds);
}

void CBattleUI::setLeaveText(const std::string& text) {
    UI* result = resultRoot();
    panelroot::setText(result, "leaveText", text);
}

// Runs one countdown at a time: to the start while FIGHTING, to leaving while END. A countdown at
// 0 is idle.
void CBattleUI::Update(float dt) {
    if (getState() == BATTLE_STATE_FIGHTING && m_startSeconds > 0.f) {
        UI* start = startRoot();
        UI* number = panelroot::child(start, "number");
        // Without the number widget there is nothing to animate, so the root simply stays up until
        // the time has run out.
        if (!number) {
            m_startSeconds -= dt;
            if (start) start->setVisible(m_startSeconds > 0.f);
            return;
        }
        start->setVisible(true);
        // Held just above 0 until the last "0" has shrunk, so the root never stays up.
        m_startSeconds = std::max(m_startSeconds - dt, 0.001f);
        // The cast drops the fraction: 4.98 shows "4", and everything below 1 shows "0".
        const std::string text = SafeFormat("%d", static_cast<int>(m_startSeconds));
        // A new number starts at scale 6 and shrinks by 7 per second to 1.5. That takes 4.5 / 7,
        // about 0.64 seconds, so it normally comes to rest before the next one replaces it.
        if (number->getText() != text) {
            number->setScale(6.f);
            number->setText(
                text, 0,
                eng::Size(static_cast<float>(number->getWidth()), static_cast<float>(number->getHeight())),
                34, kNumberFont, false);
        }
        if (number->getScale() <= 1.5f) {
            number->setScale(1.5f);
            // Reached one frame after "0" came to rest. Setting the time to 0 ends this branch for
            // good; until then the lower bound of 0.001 keeps it running.
            if (number->getText() == "0") {
                start->setVisible(false);
                m_startSeconds = 0.f;
            }
        } else {
            // A long frame shrinks it no further than where it rests.
            const float scale = std::max(number->getScale() - 7.f * dt, 1.5f);
            number->setScale(scale);
            // What a script waits for to picture the number where it stands.
            if (scale <= 1.5f) Log::GetInstance()->info_out("camp battle countdown %s at rest", text.c_str());
        }
        return;
    }
    if (getState() == BATTLE_STATE_END && m_leaveSeconds > 0.f) {
        m_leaveSeconds -= dt;
        if (m_leaveSeconds > 0.f) {
            setLeaveText(SafeFormat(CText::GetText(895).c_str(), static_cast<int>(m_leaveSeconds)));
            return;
        }
        // Set to 0 before the rest, so the leave message goes out once from here and a later frame
        // finds the countdown idle.
        m_leaveSeconds = 0.f;
        setLeaveText(std::string());
        pk::U2GS_LeaveBattleScene leave;
        leave.reserved = 0;
        leave.Send();
        ChangeState(BATTLE_STATE_NONE);
        ShowResultUI(false);
    }
}

// Asks for the existing panel and tests for null, so a frame callback does not itself build the
// panel.
bool BattleUpdateFunc(UI*, float dt) {
    if (CBattleUI* battle = CBattleUI::existing()) battle->Update(dt);
    return false;
}

// The player is already enrolled when this dialog shows, so agreeing sends nothing and just closes
// it.
void OnBattleEnrollUIYes(UI*, void*) {
    CBattleUI::instance()->CloseEnrollUI();
}

// Saying no to the enrolment needs a second confirmation, and the request to leave is sent from
// onLeaveEnrollAsk only. The dialog closes whether or not the question could be raised.
void OnBattleEnrollUINO(UI*, void*) {
    CBattleUI* ui = CBattleUI::instance();
    if (ui->getState() == CBattleUI::BATTLE_STATE_ENROLLED && ui->hasBattleRow()) {
        const std::string name = ui->getBattleName();
        MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(882).c_str(), name, name),
                                   MessageBoxUI::kYesNo, &onLeaveEnrollAsk, nullptr, nullptr, 34);
    }
    ui->CloseEnrollUI();
}
