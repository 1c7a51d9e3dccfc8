#include <algorithm>
#include <limits>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "gameui/Mail/Mail.h"
#include "gameui/Mail/MailFriendListUI.h"
#include "gameui/Mail/MailItemUI.h"
#include "gameui/Mail/MailReceiveUI.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "protocol/player.h"

CMAILMgr gMailMgr;

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void showMailButton(bool show) {
    gMainUI.showMainShortBtn(CGameMainUI::eMainShortBtn_Mail, show);
}

}  // namespace

bool compare_id(const MailMsg& a, const MailMsg& b) {
    return a.mailId > b.mailId;
}

CMAILMgr* CMAILMgr::Instance() {
    return &gMailMgr;
}

MailMsg* CMAILMgr::getMailByID(long long id) {
    for (MailMsg& m : mails)
        if (m.mailId == id) return &m;
    return nullptr;
}

void CMAILMgr::deleteMailByID(long long id) {
    auto it = std::find_if(mails.begin(), mails.end(), [id](const MailMsg& m) { return m.mailId == id; });
    if (it != mails.end()) mails.erase(it);
}

bool CMAILMgr::hasAttach(const MailMsg& m) {
    // Items, gold or second gold; the further value alone is no attachment here.
    return m.itemId1 > 0 || m.itemId2 > 0 || m.gold > 0 || m.gold2 > 0;
}

bool CMAILMgr::getMailHasAttach(long long id) {
    const MailMsg* m = getMailByID(id);
    return m && hasAttach(*m);
}

bool CMAILMgr::isMailRead(long long id) {
    const MailMsg* m = getMailByID(id);
    return m && m->readFlag == 1;
}

void CMAILMgr::sortMail() {
    if (mails.size() < 2) return;
    auto firstRead =
        std::stable_partition(mails.begin(), mails.end(), [](const MailMsg& m) { return m.readFlag == 0; });
    std::sort(mails.begin(), firstRead, compare_id);
    std::sort(firstRead, mails.end(), compare_id);
}

void CMAILMgr::Uninitialize() {
    gMailMgr.mails.clear();
    CMailUI::Uninitialize();
    CMailWriteUI::object().Uninitialeze();
    CMailReceiveUI::object().Uninitialize();
    CMailItemUI::object().Uninitialize();
    CFriendListUI::object().uninit();
}

void CMail::SendMail() {
    pk::RequestSendMail req;
    req.receiverId = m_mail.receiverId;
    req.receiverName = m_mail.receiverName;
    req.title = m_mail.title;
    req.content = m_mail.content;
    req.item1Id = m_mail.itemId1;
    req.item1Count = m_mail.itemCount1;
    req.item2Id = m_mail.itemId2;
    req.item2Count = m_mail.itemCount2;
    req.gold = m_mail.gold;
    req.attachValue = m_mail.extraAttach;
    req.Send();
    CWaitingUI::instance()->Open();
    Log::GetInstance()->info_out("mail: mail to %s sent", m_mail.receiverName.c_str());
}

namespace pk {

void OnRequestSendMailAck(RequestSendMailAck* msg) {
    CWaitingUI::instance()->Close();
    const int r = msg->result;
    const std::string title = CText::GetText(36);
    switch (r) {
        case -7:
            MessageBoxUI::UIMessageBox(title, CText::GetText(515), MessageBoxUI::kYesOnly);
            break;
        case -8:
            tip(3347);
            break;
        case -9:
            tip(3385);
            break;
        default:
            MessageBoxUI::UIMessageBox(title, CText::GetText(220 - r), MessageBoxUI::kYesOnly);
            break;
    }
    Log::GetInstance()->info_out("mail: send result %d", r);
    // Whatever the result: a refused mail is written again.
    CMailWriteUI::object().Show(false);
}

void OnRequestMailListAck(RequestMailListAck* msg) {
    CWaitingUI::instance()->Close();
    std::vector<MailMsg>& mails = gMailMgr.mails;
    mails.clear();
    mails.reserve(msg->mails.size());
    for (auto it = msg->mails.rbegin(); it != msg->mails.rend(); ++it) {
        const MailInfo& r = *it;
        MailMsg& m = mails.emplace_back();
        m.mailId = r.mailId;
        m.mailType = r.mailType;
        m.receiverId = r.extra1;
        m.readFlag = r.readState;
        m.expireTime = r.expireTime;
        m.senderId = r.senderId;
        m.senderName = r.senderName;
        m.title = r.title;
        m.content = r.content;
        m.itemId1 = m.itemId2 = static_cast<long long>(r.hasItems);
        m.gold = r.gold;
        m.extraAttach = r.attachValue;
        m.gold2 = r.gold2;
        m.reserved = r.extra2;
        m.receiveTime = r.receiveTime;
    }
    Log::GetInstance()->info_out("mail: %d mails listed", static_cast<int>(mails.size()));
    CMailUI::instance()->Show(true, 0);
    if (CHero* hero = currentHero()) hero->setMailListFlag(true);
}

void OnRequestUnReadMailAck(RequestUnReadMailAck* msg) {
    if (CHero* hero = currentHero()) hero->setUnReadCount(msg->count);
    showMailButton(msg->count > 0);
}

void OnRequestMailItemInfoAck(RequestMailItemInfoAck* msg) {
    if (msg->items.empty()) return;
    CMailReceiveUI::object().setAttachItem(1, msg->items[0]);
    if (msg->items.size() > 1) CMailReceiveUI::object().setAttachItem(2, msg->items[1]);
    CMailReceiveUI::object().Load(msg->mailId);
}

void OnRequestAcceptMailItemAck(RequestAcceptMailItemAck* msg) {
    const long long id = CMailReceiveUI::object().getThisMailID();
    MailMsg* mail = gMailMgr.getMailByID(id);
    if (msg->result == 0 && mail) {
        Log::GetInstance()->info_out("mail: attachment of mail %lld taken", id);
        if (CMailReceiveUI::object().isShow()) {
            CMailReceiveUI::object().forgetAttachItems();
            mail->itemId1 = mail->itemId2 = 0;
            mail->gold = mail->extraAttach = mail->gold2 = 0;
            CMailReceiveUI::object().Load(id);
            CMailReceiveUI::object().comfirm_delete();
        } else if (CHero* hero = currentHero()) {
            RequestMailList req;
            req.playerId = hero->getActorID();
            req.Send();
            CWaitingUI::instance()->Open();
        }
        return;
    }
    switch (msg->result) {
        case 1:
            tip(228);
            break;
        case 2:
            tip(149);
            break;
        case 3:
            tip(229);
            break;
        case 4:
            tip(230);
            break;
        default:
            break;
    }
}

void OnInformNewMail(InformNewMail*) {
    if (CHero* hero = currentHero()) {
        hero->setMailListFlag(false);
        // The count comes from the server and may already be the largest int.
        const int count = hero->getUnReadCount();
        hero->setUnReadCount(count < std::numeric_limits<int>::max() ? count + 1 : count);
    }
    showMailButton(true);
    Log::GetInstance()->info_out("mail: new mail");
}

void OndonateLoves(donateLoves*) {}

void OnGS2U_donateLovesList(GS2U_donateLovesList* msg) {
    CMailUI::instance()->setLoveList(msg);
}

void OnGS2U_rcvLoveReslut(GS2U_rcvLoveReslut* msg) {
    CMailUI* ui = CMailUI::instance();
    switch (msg->result) {
        case 0:
            tip(947);
            ui->deleteLoveMail(ui->getcurMail());
            break;
        case 1:
            tip(1272);
            break;
        case 2:
            tip(2086);
            break;
        default:
            break;
    }
    ui->UpdateFriendLoveList();
}

void OnGS2U_rcvLocesReslut(GS2U_rcvLocesReslut* msg) {
    CMailUI* ui = CMailUI::instance();
    switch (msg->result) {
        case 0:
            tip(947);
            ui->clearLoveMali();
            break;
        case 1:
            tip(2659);
            break;
        case 2:
            tip(2086);
            break;
        default:
            break;
    }
    ui->UpdateFriendLoveList();
}

}  // namespace pk
