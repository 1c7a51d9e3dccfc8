#pragma once
// The mail-reading window ("Mail_Accept.ui"): sender, title, body, gold and up to two attached
// items; it marks the mail read, takes the attachments, answers, black-lists the sender and
// deletes the mail. The attached items are previews of its own, never put into the hero's
// item registry.

#include <memory>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "protocol/player_fwd.h"

class UI;
struct MailMsg;

class CMailReceiveUI : public panelroot::Life<CMailReceiveUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CMailReceiveUI() = default;
    virtual long long getThisMailID() { return thisMailID; }
    virtual void setThisMailID(long long id) { thisMailID = id; }

    void Load(long long id);
    void updateMailReceive(MailMsg* mail);
    void Show(bool show);
    bool isShow();
    void comfirm_delete();
    void comfirm_delete1();
    static void comfirm_delete_callback(enMSG answer, void* data1, void* data2);
    // Null when the item table has no row for the record.
    void setAttachItem(int slot, const pk::ItemInfo& info);
    const ClientItem* getAttachItem(int slot) const;
    void forgetAttachItems();
    void Uninitialize() { forgetAttachItems(); }
    UI* getRoot();

    long long thisMailID = 0;
    std::unique_ptr<ClientItem> attachItem1;
    std::unique_ptr<ClientItem> attachItem2;
};

void OnBtnMailReceiveClose(UI* button, void* data);
void OnBtnAcceptAttach(UI* button, void* data);
void OnBtnReplyMail(UI* button, void* data);
void OnBtnToDeleteMail(UI* button, void* data);
void OnBtnToAddBlackName(UI* button, void* data);
void MsgAddBlackName(enMSG answer, void* data1, void* data2);
void OnBtnMailReceiveCheckItem(UI* button, void* data);
