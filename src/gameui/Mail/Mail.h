#pragma once
// The hero's mail box as the server lists it (`CMAILMgr`, `gMailMgr`) and one outgoing mail
// (`CMail`). The handlers of the mail and love-mail messages live beside the store and update
// it, the hero's unread count and the mail windows. Main thread only.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

// One mail of the box, or an outgoing mail.
struct MailMsg {
    long long mailId = 0;  // outgoing: the receiver id the writing window holds (not sent)
    int mailType = 0;      // 1: kind and sender drawn in red
    long long receiverId = 0;
    std::string receiverName;  // outgoing only
    int readFlag = 0;          // 1 read
    int expireTime = 0;        // Unix seconds the server keeps the mail until
    long long senderId = 0;
    std::string senderName;
    std::string title;
    std::string content;
    long long itemId1 = 0;  // listed mails: the attachment marker (non-zero: items attached)
    long long itemId2 = 0;
    int itemCount1 = 0;  // outgoing only
    int itemCount2 = 0;
    int gold = 0;
    int extraAttach = 0;
    int reserved = 0;
    int receiveTime = 0;  // Unix seconds
    int gold2 = 0;
};

// Newest (largest id) first.
bool compare_id(const MailMsg& a, const MailMsg& b);

class CMAILMgr {
public:
    virtual ~CMAILMgr() = default;
    static CMAILMgr* Instance();

    MailMsg* getMailByID(long long id);
    void deleteMailByID(long long id);
    // Items, gold, second gold or the further attached value. A mail without any of them can
    // be deleted without loss.
    bool getMailHasAttach(long long id);
    static bool hasAttach(const MailMsg& mail);
    bool isMailRead(long long id);
    // Unread mails first, each part newest first.
    void sortMail();
    // The in-game state ends: the store and every mail window forget what they hold.
    static void Uninitialize();

    std::vector<MailMsg>& getMails() { return mails; }

    std::vector<MailMsg> mails;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CMAILMgr::Uninitialize>;
};

extern CMAILMgr gMailMgr;

// One outgoing mail, for one send.
class CMail {
public:
    explicit CMail(const MailMsg& msg) { initMail(msg); }
    virtual ~CMail() = default;
    void initMail(const MailMsg& msg) { m_mail = msg; }
    // Sends the mail request and opens the waiting overlay.
    void SendMail();
    const MailMsg& getMail() const { return m_mail; }

private:
    MailMsg m_mail;
};
