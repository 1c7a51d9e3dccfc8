#pragma once
// The development game server's mail: every character's mail box with the mails' texts, the
// items and money they carry and whether they were read. Attached to the server's SQLite file
// every change is written at once (tables mail, mail_item; every statement binds its values).

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// The results of a send request (RequestSendMailAck); the client shows text 220 - result.
enum class MailResult : int {
    sent = 0,
    noReceiver = -1,  // no character of that name
    toSelf = -2,      // the receiver is the sender
    badTitle = -3,    // an empty or over-long title
    badBody = -4,     // an over-long body
    badItem = -5,     // an attachment not in the bag, bound, or more pieces than the stack holds
    moneyShort = -6,  // less money than the mail carries
    badText = -7,     // control characters in the title or the body
    boxFull = -8,     // the receiver's box holds kMaxMails
};

// The results of taking the attachments (RequestAcceptMailItemAck).
enum class MailTakeResult : int { taken = 0, noMail = 1, bagFull = 2, nothing = 3 };

struct MailItem {
    int item = 0;
    int amount = 0;
    int64_t stackId = 0;  // the sender's stack it came from, for the item record
};

struct Mail {
    int64_t id = 0;
    int64_t receiver = 0;
    int64_t sender = 0;
    std::string senderName;
    std::string title;
    std::string body;
    int money = 0;
    std::vector<MailItem> items;
    bool read = false;
    int64_t sentAt = 0;  // Unix seconds of the server's clock
    bool hasAttachments() const { return money > 0 || !items.empty(); }
};

class MailBook {
public:
    static constexpr size_t kMaxMails = 100;
    static constexpr size_t kMaxTitle = 64;   // bytes
    static constexpr size_t kMaxBody = 1024;  // bytes
    static constexpr int64_t kKeepSeconds = 30 * 24 * 3600;

    bool attach(sqlite3* db);
    // The box of a character, newest first.
    std::vector<Mail> box(int64_t receiver);
    int unread(int64_t receiver);
    // The mail of that id in the receiver's box, null for another's or none.
    Mail* find(int64_t receiver, int64_t mailId);
    // Keeps a new mail and gives it its id.
    int64_t post(Mail m);
    void markRead(int64_t receiver, int64_t mailId);
    // Empties the attachments of a mail once they are taken.
    void emptied(int64_t receiver, int64_t mailId);
    bool remove(int64_t receiver, int64_t mailId);

private:
    std::vector<Mail>& of(int64_t receiver);
    void saveFlags(const Mail& m);
    std::map<int64_t, std::vector<Mail>> m_boxes;
    sqlite3* m_db = nullptr;
    int64_t m_next = 1;
};

// Whether a mail's text holds a control byte other than a line break.
bool hasControlBytes(const std::string& text);

}  // namespace devserver
