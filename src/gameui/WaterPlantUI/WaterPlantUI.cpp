/*
 * Runs the watering panel and the seed panel, and carries their requests and replies. A tap
 * reaches a free handler, which hands the button's tag to waterOperate; that checks the plant,
 * sends the request and closes the panel. The server's answer comes back through onResult, which
 * closes the waiting box and shows a tip. An invitation travels from its message to onInvite, then
 * to a reminder icon, whose tap asks yes or no before onInviteAnswer replies. The selected plant
 * lives in PlantState, so UnInit does not touch it.
 */
#include "gameui/WaterPlantUI/WaterPlantUI.h"

#include <optional>

#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Plant.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {
constexpr const char* kWaterLayout = "zhongzhi.ui";
constexpr const char* kSeedLayout = "zhongzhi1.ui";

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// Gives null without an actor manager, and also when the actor found is not a CPlant, since the
// cast then yields null.
CPlant* findPlant(long long id) {
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<CPlant*>(actors->FindActor(id)) : nullptr;
}

// Only Yes sends a reply; with any other answer nothing goes to the server.
void onInviteAnswer(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_WaterReplyInvite reply;
    reply.Send();
}
}  // namespace

bool CWaterPlantUI::rootGone() {
    return !panelroot::held(m_root, kWaterLayout);
}

void CWaterPlantUI::Init() {
    UIManager* ui = UIManager::Instance();
    // A root the manager still holds is taken over and not registered again with AddHandleUI; the
    // child pointers are looked up afresh on both paths.
    m_root = ui->findUI(kWaterLayout);
    if (!m_root) {
        m_root = ui->loadUIOrNull(kWaterLayout, true, 0);
        if (!m_root) return;
        m_root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    }
    m_waterBtn = m_root->findUI("tittle_line2");
    m_inviteBtn = m_root->findUI("tittle_line1");
    // Both buttons share one handler, so the tag set here is what selects the branch in
    // waterOperate. If either button is missing, neither is wired.
    if (m_waterBtn && m_inviteBtn) {
        m_waterBtn->setTag(0);
        m_inviteBtn->setTag(1);
        m_waterBtn->setEvent(TEventType_TouchEnded, &OnBtnToWaterOperate, nullptr);
        m_inviteBtn->setEvent(TEventType_TouchEnded, &OnBtnToWaterOperate, nullptr);
    }
    if (UI* close = m_root->findUI("CloseButton1")) {
        // The close handler is shared with the seed panel: 0 closes this panel, 1 the other.
        close->setTag(0);
        close->setEvent(TEventType_TouchEnded, &OnBtnToCloseWaterPlantUI, nullptr);
    }
    m_initialised = true;
}

// Forgets the pointers without removing the widgets. A pending invitation and its inviter's name
// are kept.
void CWaterPlantUI::UnInit() {
    m_root = m_waterBtn = m_inviteBtn = nullptr;
    m_initialised = false;
    CGetSeedUI::object().UnInit();
}

bool CWaterPlantUI::isShow() const {
    return m_root && m_root->isVisible();
}

void CWaterPlantUI::ShowMainUI(bool show, bool inviteVisible) {
    if (!m_root) return;
    if (m_inviteBtn) m_inviteBtn->setVisible(inviteVisible);
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

long long CWaterPlantUI::getSelectPlantId() const {
    return PlantState::get().getSelectPlantId();
}

void CWaterPlantUI::setSelectPlantId(long long id) {
    PlantState::get().setSelectPlantId(id);
}

void CWaterPlantUI::setPlantInfoAndCollectType(CPlant* plant, int collectType) {
    // Passes on the actor id instead of the pointer, with 0 for no plant, so nothing here depends
    // on how long the plant lives.
    PlantState::get().setPlantInfoAndCollectType(plant ? plant->getActorID() : 0, collectType);
}

void CWaterPlantUI::sendCollectToServer() {
    PlantState::get().sendCollectToServer();
}

void CWaterPlantUI::waterOperate(int tag) {
    if (tag == 0) {
        // These checks need the plant on the client; if it is not found, the request goes out
        // unchecked.
        if (CPlant* plant = findPlant(getSelectPlantId())) {
            const int stage = plant->getPlantNowType();
            // A refusal here returns early and leaves the panel open, while a sent request falls
            // through to the close at the end.
            if (stage == 1 || stage == 2) {
                tip(CText::GetText(3230));
                return;
            }
            if (plant->getTotalCount() == 20) {
                tip(CText::GetText(3231));
                return;
            }
        }
        pk::U2GS_WaterThePlant ask;
        ask.plantId = getSelectPlantId();
        ask.Send();
    } else if (tag == 1) {
        pk::U2GS_WaterInviteOperate ask;
        ask.Send();
    }
    ShowMainUI(false, false);
}

void CWaterPlantUI::onInvite(const std::string& inviterName) {
    // Until the icon is tapped, further invitations are dropped, so the name shown belongs to the
    // first inviter.
    if (m_invitePending) return;
    m_invitePending = true;
    m_inviterName = inviterName;
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->addIcon(Icon_InvitePlant, nullptr);
}

void CWaterPlantUI::onInviteIconTap() {
    // Cleared before the question is asked, so a new invitation can be taken while the box is
    // open. It cannot change this box, whose text is built below.
    m_invitePending = false;
    // The name goes into rich text, so it is escaped to keep its characters from being read as
    // markup.
    const std::string text =
        SafeFormat(CText::GetText(3247).c_str(), StringUtil::escapeRichText(m_inviterName));
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &onInviteAnswer, nullptr,
                               nullptr, 34);
}

// Zero parts are left out: 125 gives 2 minutes and 5 seconds, 120 gives only the minutes, and a
// negative wait gives an empty string.
std::string CWaterPlantUI::remainingTime(int seconds) {
    std::string out;
    if (seconds / 60 > 0) out += SafeFormat("%d%s", seconds / 60, CText::GetText(2346));
    if (seconds % 60 > 0) out += SafeFormat("%d%s", seconds % 60, CText::GetText(1678));
    return out;
}

void CWaterPlantUI::onResult(int seconds, int result) {
    CWaitingUI::instance()->Close();
    std::string text;
    std::optional<int> textId;
    // Results -12 and -4 carry a wait and put it into their text; the others, 0 included, look up
    // a text id by code. The negation is done in 64 bits because the lowest int has no positive
    // counterpart.
    if (result > 0)
        textId = codeTextId(3222, result);
    else if (result == -12)
        text = SafeFormat(CText::GetText(3237).c_str(), remainingTime(seconds));
    else if (result == -4)
        text = SafeFormat(CText::GetText(3229).c_str(), remainingTime(seconds));
    else
        textId = codeTextId(3225, -static_cast<long long>(result));
    // A code without a text id leaves the text empty, and then no tip appears; the result is still
    // logged.
    if (textId) text = CText::GetText(*textId);
    if (!text.empty()) tip(text);
    Log::GetInstance()->info_out("plant operation result=%d", result);
}

// ---- the seed panel ----

bool CGetSeedUI::rootGone() const {
    // Two null pointers compare equal, so this is false when the manager holds nothing and no root
    // was ever taken.
    return UIManager::Instance()->findUI(kSeedLayout) != m_root;
}

void CGetSeedUI::Init() {
    UIManager* ui = UIManager::Instance();
    // A held root already carries its handlers and user data, so the wiring below is skipped.
    if (UI* held = ui->findUI(kSeedLayout)) {
        m_root = held;
        m_initialised = true;
        return;
    }
    m_root = ui->loadUIOrNull(kSeedLayout, true, 0);
    if (!m_root) return;
    m_initialised = true;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    for (int i = 0; i < 3; ++i) {
        UI* cell = m_root->findUI("GridBase" + std::to_string(i + 1));
        // Cells GridBase1 to GridBase3 stand for items 5169 to 5171. The id is stored before the
        // cell check, so seedItem answers even for a missing cell.
        m_seeds[i] = kFirstSeed + i;
        if (!cell) continue;
        UI* icon = CreateGirdIconChild(cell, 65);
        cell->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
        cell->setUserData(panelroot::intData(m_seeds[i]));
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(m_seeds[i])) {
            if (icon) icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item->iconFile), false);
            SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
        }
    }
    if (UI* take = m_root->findUI("button_31"))
        take->setEvent(TEventType_TouchEnded, &OnBtnToGetSeed, nullptr);
    if (UI* close = m_root->findUI("CloseButton1")) {
        close->setTag(1);
        close->setEvent(TEventType_TouchEnded, &OnBtnToCloseWaterPlantUI, nullptr);
    }
}

void CGetSeedUI::UnInit() {
    m_root = nullptr;
    m_initialised = false;
}

bool CGetSeedUI::isShow() const {
    return m_root && m_root->isVisible();
}

void CGetSeedUI::ShowMainUI(bool show) {
    if (!m_root) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void OnBtnToWaterOperate(UI* button, void*) {
    if (button) CWaterPlantUI::Instance()->waterOperate(button->getTag());
}

void OnBtnToCloseWaterPlantUI(UI* button, void*) {
    if (button && button->getTag() == 0)
        CWaterPlantUI::Instance()->ShowMainUI(false, false);
    else
        CGetSeedUI::instance()->ShowMainUI(false);
}

// The request names no seed; which cell was tapped before plays no part.
void OnBtnToGetSeed(UI*, void*) {
    pk::U2GS_GetPlantItem ask;
    ask.Send();
}

void pk::OnGS2U_PlantOperResult(pk::GS2U_PlantOperResult* msg) {
    if (msg) CWaterPlantUI::Instance()->onResult(msg->waitSeconds, msg->result);
}

void pk::OnGS2U_WaterInviteOperate(pk::GS2U_WaterInviteOperate* msg) {
    if (msg) CWaterPlantUI::Instance()->onInvite(msg->inviterName);
}
