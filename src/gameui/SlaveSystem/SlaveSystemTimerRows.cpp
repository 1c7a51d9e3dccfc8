// The two coolie rows with timers: the interaction partner counting down to the next
// interaction, and the hero's coolie counting its served day up with release, extraction and
// paid hours.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/SlaveSystem/SlaveSystemRows.h"
#include "protocol/toplist.h"

namespace {

// Both rows keep a clock in seconds that starts from the server's figure and that update() moves
// on and writes to a label. A click reads the button's tag as a SlaveSystemListBtn. Actions that
// need consent open a yes/no box, which leaves the player id in the window and carries the tag;
// the answer function finds the row again by that id and lets it send U2GS_ShameSlave. Both
// classes also point to widgets inside their panel, and these pointers must be cleared whenever
// the panel is removed.
constexpr auto tip = &showTextTip;

// The tag rides in the pointer value itself and dataTag() undoes the cast, so nothing is allocated
// or has to be freed.
void* tagData(int tag) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(tag));
}
int dataTag(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// A yes/no box about the row's player: the window keeps the id, the box only the tag.
void askAbout(long long id, const std::string& body, int tag, MSGFun answer) {
    // Must be set by the time the box is answered, since the answer functions read boxTarget() to
    // find their row.
    CSlaveSystemMainUI::instance()->setBoxTarget(id);
    MessageBoxUI::UIMessageBox(CText::GetText(36), body, MessageBoxUI::kYesNo, answer, tagData(tag), nullptr,
                               34);
}

void sendShame(long long target, int count, int kind) {
    pk::U2GS_ShameSlave ask;
    ask.slaveId = target;
    ask.amount = static_cast<int8_t>(count);
    ask.action = static_cast<int8_t>(kind);
    ask.Send();
}

// The coolie row a box asked about, when a refresh since has not removed it.
CSlaveCommonUI* boxCoolie() {
    CSlaveSystemMainUI* window = CSlaveSystemMainUI::existing();
    return window ? window->coolieRow(window->boxTarget()) : nullptr;
}

}  // namespace

// ---- interaction row ----

void CInteractUI::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    if (!loadPanel("kg_hudong.ui", list)) return;
    UI* status = m_pMainUI->findUI("null2");
    if (const char* icon = slaveStatusIcon(record.standing); status && icon)
        status->setImageByFullPath(icon, false);
    fillPlayer(record);
    m_release = m_pMainUI->findUI("button32");
    m_action = m_pMainUI->findUI("button31");
    m_countdown = m_pMainUI->findUI("timeaaa");
    if (m_release) {
        m_release->setTag(SlaveSystemListBtn_Release);
        m_release->setEvent(TEventType_TouchBegan, &InteractUIBtnFun, this);
    }
    CSlaveSystemMainUI* window = CSlaveSystemMainUI::instance();
    const bool fromCoolies = window->listFromSlaveData();
    // One button serves both roles: it pacifies when the list came from the slave data and pleases
    // otherwise. The release button is shown just in the first case.
    if (m_action) m_action->setTag(fromCoolies ? SlaveSystemListBtn_Pacify : SlaveSystemListBtn_Please);
    const int cooldown = CSlaveSystemProtocol::instance()->GetHeroData().interactWaitSeconds;
    if (m_countdown) {
        m_countdown->setVisible(true);
        m_countdown->setText(IntToTime(cooldown));
    }
    if (UI* label = m_pMainUI->findUI("zkg_time1")) label->setVisible(true);
    // The clock starts from the same figure the label shows, so the next update() carries on from
    // it.
    m_fRemainTime = static_cast<float>(cooldown);
    if (m_action) m_action->setEvent(TEventType_TouchBegan, &InteractUIBtnFun, this);
    if (m_release) m_release->setVisible(fromCoolies);
    m_bIsInit = true;
}

void CInteractUI::update(float dt) {
    if (!m_bIsInit) return;
    // This can finish a slide-out and reach ChangeState() with Removed, which clears m_countdown;
    // hence the test before the label is written below.
    CUIMoveAnim::update(dt);
    m_fRemainTime -= dt;
    if (m_fRemainTime <= 0) m_fRemainTime = 0;
    if (m_countdown) m_countdown->setText(IntToTime(static_cast<int>(m_fRemainTime)));
}

void CInteractUI::UnInitialize() {
    m_release = m_action = m_countdown = nullptr;
    m_fRemainTime = 0;
    forget();
}

void CInteractUI::ChangeState(SlaveSystemAnimState state) {
    CUIMoveAnim::ChangeState(state);
    // The removed panel took its widgets with it.
    if (state == SlaveSystemAnimState_Removed) m_release = m_action = m_countdown = nullptr;
}

std::string CInteractUI::IntToTime(int s) {
    // Zero or less is shown as 0 in green, a wait still running in red. 3725 gives 01:02:05: one
    // hour, 125 / 60 = 2 minutes and 5 seconds.
    if (s < 1) s = 0;
    const char* format = s > 0 ? "<C=255,0,0>%02d:%02d:%02d" : "<C=0,255,0>%02d:%02d:%02d";
    return SafeFormat(format, s / 3600, (s % 3600) / 60, s % 60);
}

void CInteractUI::ResetTime() {
    // Takes interactWaitReset, not the interactWaitSeconds that Init() starts from. The label
    // follows at the next update().
    m_fRemainTime = static_cast<float>(CSlaveSystemProtocol::instance()->GetHeroData().interactWaitReset);
}

void CInteractUI::InteractUIBtnFun(UI* button, void* data) {
    if (!button || !data) return;
    auto* row = static_cast<CInteractUI*>(data);
    const int tag = button->getTag();
    // Handled before the countdown is tested, so a release can be asked for while the wait still
    // runs.
    if (tag == SlaveSystemListBtn_Release) {
        gSlaveSystemTargetID = row->m_llTargetId;
        gSlaveTargetName = row->m_strName;
        askAbout(row->m_llTargetId, CText::GetText(2439), tag, &gAskShifangNuli2);
        return;
    }
    if (row->m_fRemainTime > 0) {
        tip(2461);
        return;
    }
    gSlaveSystemTargetID = row->m_llTargetId;
    gSlaveTargetName = row->m_strName;
    // Clears the list, this row included: nothing of the row is touched after it.
    CSlaveSystemMainUI::instance()->ShowTaoHaoUIandAnFuUI(true, static_cast<SlaveSystemListBtn>(tag));
}

// Aims at the global and not at m_llTargetId, so the caller must set gSlaveSystemTargetID first,
// as gAskShifangNuli2() does.
void CInteractUI::SendToInteracte(SlaveSystemListBtn kind) {
    sendShame(gSlaveSystemTargetID, 0, kind);
}

void gAskShifangNuli2(enMSG answer, void* tag, void*) {
    if (answer != enMSG_Yes) return;
    CSlaveSystemMainUI* window = CSlaveSystemMainUI::existing();
    CInteractUI* row = window ? window->interactRow(window->boxTarget()) : nullptr;
    if (!row) return;
    gSlaveSystemTargetID = row->GetTargetId();
    row->SendToInteracte(static_cast<SlaveSystemListBtn>(dataTag(tag)));
}

// ---- coolie row ----

void CSlaveCommonUI::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    if (!loadPanel("kg_zhuabu1.ui", list)) return;
    fillPlayer(record);
    m_time = m_pMainUI->findUI("time");
    m_exp = m_pMainUI->findUI("exp");
    m_fServeTime = static_cast<float>(record.servedSeconds);
    if (m_time) m_time->setText(IntToTime(record.servedSeconds));
    if (m_exp) m_exp->setText(SafeFormat("%d", record.exp));
    // The index becomes the tag, which the click handler casts to SlaveSystemListBtn, so the order
    // of these names must follow that enum.
    static const char* const kButtons[] = {"itembuttonz1", "itembuttonz2", "itembuttonz3", "itembuttonz4"};
    for (int tag = 0; tag < 4; ++tag) {
        UI* button = m_pMainUI->findUI(kButtons[tag]);
        if (!button) continue;
        button->setTag(tag);
        button->setEvent(tag == 3 ? TEventType_TouchBegan : TEventType_TouchEnded, &SlaveCommonUIBtnFun,
                         this);
    }
    m_bIsInit = true;
}

void CSlaveCommonUI::update(float dt) {
    if (!m_bIsInit) return;
    CUIMoveAnim::update(dt);
    // The time is written before dt is added. Past 86400 the clock is set back to exactly 86400,
    // which still passes this test, so the label settles at 24:00:00.
    if (m_fServeTime <= kDaySeconds && m_eState != SlaveSystemAnimState_Removed) {
        if (m_time) m_time->setText(IntToTime(static_cast<int>(m_fServeTime)));
        m_fServeTime += dt;
    } else {
        m_fServeTime = kDaySeconds;
    }
}

void CSlaveCommonUI::UnInitialize() {
    m_time = m_exp = nullptr;
    m_fServeTime = 0;
    forget();
}

void CSlaveCommonUI::ChangeState(SlaveSystemAnimState state) {
    CUIMoveAnim::ChangeState(state);
    if (state == SlaveSystemAnimState_Removed) m_time = m_exp = nullptr;
}

std::string CSlaveCommonUI::IntToTime(int s) {
    return SafeFormat("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
}

// Writes the experience at once, while the new time shows at the next update().
void CSlaveCommonUI::ResetExp(int exp, int seconds) {
    if (m_exp) m_exp->setText(SafeFormat("%d", exp));
    m_fServeTime = static_cast<float>(seconds);
}

// Rounds up: 3601 seconds served leave 82799, which is 22 whole hours and 3599 seconds, so 23. A
// full day served gives 0.
int CSlaveCommonUI::hoursLeft() const {
    const int r = kDaySeconds - static_cast<int>(m_fServeTime);
    if (r <= 0) return 0;
    return r / 3600 + (r % 3600 > 0 ? 1 : 0);
}

void CSlaveCommonUI::SlaveCommonUIBtnFun(UI* button, void* data) {
    if (!button || !data) return;
    auto* row = static_cast<CSlaveCommonUI*>(data);
    const pk::GS2U_GetHeroData& hero = CSlaveSystemProtocol::instance()->GetHeroData();
    // When the hero is held as a coolie too, this text is appended to the pay and extract
    // questions; release is asked without it.
    const std::string held = isHeldAsCoolie(hero.standing) ? CText::GetText(2448) : std::string();
    const int tag = button->getTag();
    switch (tag) {
        case SlaveSystemListBtn_PayHour:
        case SlaveSystemListBtn_PayAll: {
            const int hours = tag == SlaveSystemListBtn_PayHour ? 1 : row->hoursLeft();
            // The text is a format that takes the price, 10 for each hour: with 23 hours left,
            // paying all asks for 230.
            const std::string body = SafeFormat(
                CText::GetText(tag == SlaveSystemListBtn_PayHour ? 2400 : 2442).c_str(), 10 * hours);
            askAbout(row->m_llTargetId, body + held, tag, &gAskHaoFeiYuanBao);
            return;
        }
        case SlaveSystemListBtn_Release:
            askAbout(row->m_llTargetId, CText::GetText(2439), tag, &gAskShifangNuli);
            return;
        case SlaveSystemListBtn_Extract:
            askAbout(row->m_llTargetId, CText::GetText(2440) + held, tag, &gAskTiQujingyan);
            return;
        // Tags without a case of their own are sent with no question asked.
        default:
            row->SendToShameSlave(static_cast<SlaveSystemListBtn>(tag));
    }
}

void CSlaveCommonUI::SendToShameSlave(SlaveSystemListBtn kind) {
    const pk::GS2U_GetHeroData& hero = CSlaveSystemProtocol::instance()->GetHeroData();
    // Tested when the action is about to be sent, so for extraction the limit is checked after the
    // Yes, against the hero data held at that moment.
    if (kind == SlaveSystemListBtn_Extract && hero.extractionsUsed >= hero.extractionsLimit) {
        tip(2445);
        return;
    }
    gSlaveSystemTargetID = m_llTargetId;
    int count = 0;
    int sent = kind;
    if (kind == SlaveSystemListBtn_PayHour) count = 1;
    // Paying all goes out as PayHour with the number of hours. They are counted afresh because the
    // clock ran on while the box was open and may have reached the full day.
    if (kind == SlaveSystemListBtn_PayAll) {
        count = hoursLeft();
        sent = SlaveSystemListBtn_PayHour;
        if (count <= 0) {
            tip(2376);
            return;
        }
    }
    sendShame(m_llTargetId, count, sent);
}

// The tag tells which action was confirmed, so the extract and pay answers below share this body.
// When the row is gone the answer is dropped.
void gAskShifangNuli(enMSG answer, void* tag, void*) {
    if (answer != enMSG_Yes) return;
    if (CSlaveCommonUI* row = boxCoolie())
        row->SendToShameSlave(static_cast<SlaveSystemListBtn>(dataTag(tag)));
}

void gAskTiQujingyan(enMSG answer, void* tag, void*) {
    gAskShifangNuli(answer, tag, nullptr);
}

void gAskHaoFeiYuanBao(enMSG answer, void* tag, void*) {
    gAskShifangNuli(answer, tag, nullptr);
}
