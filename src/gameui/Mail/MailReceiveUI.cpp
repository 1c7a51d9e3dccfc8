#include "gameui/Mail/MailReceiveUI.h"

#include <algorithm>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Friend/Friend.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Mail/Mail.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/Mail/MailWidgets.h"
#include "gameui/Mail/MailWriteUI.h"
#include "protocol/player.h"

namespace {

const char* const kFile = "Mail_Accept.ui";

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void yesNo(int text, MSGFun answer) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesNo, answer,
                               nullptr, nullptr, 34);
}

MailMsg* shownMail() {
    return gMailMgr.getMailByID(CMailReceiveUI::object().getThisMailID());
}

void fillGold(UI* w, int value) {
    w->setText(std::to_string(value < 1 ? 0 : value), 0, 33);
}

}  // namespace

UI* CMailReceiveUI::getRoot() {
    return UIManager::Instance()->findUI(kFile);
}

bool CMailReceiveUI::isShow() {
    UI* root = getRoot();
    return root && root->isVisible();
}

void CMailReceiveUI::setAttachItem(int slot, const pk::ItemInfo& info) {
    // A preview of the mail's item: it is not the hero's, so the item registry never sees it.
    auto item = std::make_unique<ClientItem>(0, info);
    if (!item->getItemData()) return;
    (slot == 1 ? attachItem1 : attachItem2) = std::move(item);
}

const ClientItem* CMailReceiveUI::getAttachItem(int slot) const {
    return slot == 1 ? attachItem1.get() : attachItem2.get();
}

void CMailReceiveUI::forgetAttachItems() {
    // The cells point at the items' rows only, never at the items.
    attachItem1.reset();
    attachItem2.reset();
}

void CMailReceiveUI::Load(long long id) {
    thisMailID = id;
    MailMsg* mail = gMailMgr.getMailByID(id);
    if (!mail) return;
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (UI* root = getRoot()) {
        handle->OpenUI(root);
        root->setMonopolizeTouch(true);
    } else if ((root = UIManager::Instance()->loadUI(kFile, true, 0))) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        handle->AddHandleUI(root, 2, true);
        handle->OpenUI(root);
        UI* close = root->findUI("MailRecClose");
        UI* take = root->findUI("MailGetItem");
        UI* reply = root->findUI("MailReply");
        UI* del = root->findUI("MailDelete");
        UI* black = root->findUI("button_31");
        if (close && take && reply && del && black) {
            close->setEvent(TEventType_TouchEnded, &OnBtnMailReceiveClose, nullptr);
            take->setEvent(TEventType_TouchEnded, &OnBtnAcceptAttach, nullptr);
            reply->setEvent(TEventType_TouchEnded, &OnBtnReplyMail, nullptr);
            del->setEvent(TEventType_TouchEnded, &OnBtnToDeleteMail, nullptr);
            black->setEvent(TEventType_TouchEnded, &OnBtnToAddBlackName, nullptr);
        }
    }
    updateMailReceive(mail);
    Log::GetInstance()->info_out("mail: mail %lld read", id);
    if (mail->readFlag != 0) return;
    pk::MailReadNotice notice;
    notice.mailId = id;
    notice.Send();
    mail->readFlag = 1;
    if (CHero* hero = currentHero()) {
        hero->setUnReadCount(std::max(0, hero->getUnReadCount() - 1));
        if (hero->getUnReadCount() < 1) CGameMainUI::hideUnReadMailIcon();
    }
    CMailUI::instance()->UpdateMailList();
}

void CMailReceiveUI::updateMailReceive(MailMsg* mail) {
    UI* root = getRoot();
    if (!root || !mail) return;
    const std::string sender = StringUtil::escapeRichText(mail->senderName);
    if (UI* w = root->findUI("RecSenderName"))
        w->setText(mail->mailType == 1 ? "<C=255,0,0>" + sender + "</C>" : sender);
    if (UI* w = root->findUI("RecTitle")) w->setText(StringUtil::escapeRichText(mail->title));
    UI* icon = root->findUI("MailTypeIcon");
    UI* content = root->findUI("MailAcceptContent");
    if (icon && content) {
        icon->setSubImage(1, "UI/LRes/Mail_Icon1.png");
        content->setText(StringUtil::escapeRichText(mail->content), 0, 34);
    }
    if (UI* w = root->findUI("MailAcceptGold")) fillGold(w, mail->gold);
    if (UI* w = root->findUI("MailAcceptGold2")) fillGold(w, mail->gold2);
    UI* cells[2] = {root->findUI("MailAcceptItem1"), root->findUI("MailAcceptItem2")};
    if (!cells[0] || !cells[1]) return;
    const ClientItem* items[2] = {attachItem1.get(), attachItem2.get()};
    const char* amountNames[2] = {"MailAcceptItem1_num", "MailAcceptItem2_num"};
    for (int i = 0; i < 2; ++i) {
        UI* cell = cells[i];
        cell->removeAllChildrenWithCleanup(true);
        cell->setUserData(nullptr);
        cell->rermoveImag(1);
        const ItemData* data = items[i] ? items[i]->getItemData() : nullptr;
        UI* amount = root->findUI(amountNames[i]);
        if (amount) amount->setVisible(false);
        if (!data) continue;
        cell->setSubImage(1, mailui::itemIconPath(*data));
        cell->setUserData(const_cast<ItemData*>(data));
        cell->setEvent(TEventType_TouchEnded, &OnBtnMailReceiveCheckItem, nullptr);
        SetQualityAnim(cell, nullptr, data, 2, 1.f, 1.f);
        // The amount stands in the cell's own count widget beside it.
        const int n = items[i]->getServerItem().amount;
        if (amount && n > 1) {
            amount->setText(std::to_string(n), 0, 68);
            amount->setVisible(true);
        }
    }
}

void CMailReceiveUI::Show(bool show) {
    UI* root = getRoot();
    if (!root) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

void CMailReceiveUI::comfirm_delete() {
    yesNo(916, &CMailReceiveUI::comfirm_delete_callback);
}

void CMailReceiveUI::comfirm_delete1() {
    yesNo(216, &CMailReceiveUI::comfirm_delete_callback);
}

void CMailReceiveUI::comfirm_delete_callback(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    const long long id = CMailReceiveUI::object().thisMailID;
    pk::RequestDeleteReadMail req;
    req.mailIds.push_back(id);
    req.Send();
    gMailMgr.deleteMailByID(id);
    Log::GetInstance()->info_out("mail: mail %lld deleted", id);
    CMailUI* list = CMailUI::instance();
    list->UpdateMailList();
    CMailReceiveUI::object().Show(false);
    list->Show(true, 0);
}

// ---- callbacks ----

void OnBtnMailReceiveClose(UI*, void*) {
    CMailReceiveUI::object().Show(false);
    CMailUI::instance()->Show(true, 0);
    OnEquipTipsCloseUp(nullptr, nullptr);
    ItemTipsUI::instance()->show(false);
}

void OnBtnAcceptAttach(UI*, void*) {
    const MailMsg* m = shownMail();
    if (!m) return;
    // Items, gold or second gold are taken here; the further value alone is not.
    if (!CMailReceiveUI::object().attachItem1 && !CMailReceiveUI::object().attachItem2 && m->gold <= 0 &&
        m->gold2 <= 0)
        return tip(3305);
    pk::RequestAcceptMailItem req;
    req.mailId = CMailReceiveUI::object().thisMailID;
    req.takeAll = 0;
    req.Send();
}

void OnBtnReplyMail(UI*, void*) {
    const MailMsg* m = shownMail();
    if (!m) return;
    const std::string name = m->senderName;
    CMailReceiveUI::object().Show(false);
    CMailWriteUI::object().Load();
    CMailWriteUI::object().initWithIDAndName(0, name);
}

void OnBtnToDeleteMail(UI*, void*) {
    const MailMsg* m = shownMail();
    if (!m) return;
    if (m->itemId1 == 0 && m->itemId2 == 0 && m->gold == 0 && m->extraAttach == 0 && m->gold2 == 0)
        CMailReceiveUI::object().comfirm_delete1();
    else
        tip(3029);
}

void OnBtnToAddBlackName(UI*, void*) {
    yesNo(3522, &MsgAddBlackName);
}

void MsgAddBlackName(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    const MailMsg* m = shownMail();
    if (!m) return;
    CFriend::Instance()->AddFriend(m->senderId, m->senderName, EFriend_Black);
}

void OnBtnMailReceiveCheckItem(UI* cell, void*) {
    const auto* data = cell ? static_cast<const ItemData*>(cell->getUserData()) : nullptr;
    if (!data) return;
    if (mailui::isEquipment(*data)) {
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(data, cell,
                                                            data->suitid != 0 ? Tips_Suit : Tips_Common);
        return;
    }
    const eng::Point at = cell->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(data->id,
                                            eng::Rect(at.x, at.y, cell->getWidth(), cell->getHeight()), 0);
}
