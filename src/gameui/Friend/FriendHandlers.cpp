// The friend module's messages: the contact lists take theirs (CFriend); a friend request goes
// to the reminder icons and the blessings to the friend window. The lists' changes reach the
// window and the chat through friendEvents().
#include <string>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/SocialCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "gameui/Friend/FriendUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/friend.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// The window's page of a changed list redraws (the window is made on its first use); a friend
// coming on line or going off line is a line in the system channel.
void CFriendUI::listenToModels() {
    ModelSubscriptions& run = worldlife::listening();
    // UpdateData returns at once for a page that is not shown, so a change to a hidden list draws
    // nothing; that page copies its list afresh when it is opened.
    run.add(friendEvents().listChanged, [](EFriend_Type page) { CFriendUI::instance()->UpdateData(page); });
    run.add(friendEvents().friendOnline, [](const std::string& name, bool online) {
        ChatText line;
        line.channel = ChatChannel_System;
        // 824 is the text for coming on line, 825 for going off line. The name is escaped because
        // the line is rich text, where markup inside a name would otherwise take effect.
        line.text = SafeFormat(CText::GetText(online ? 824 : 825).c_str(), StringUtil::escapeRichText(name));
        CChat::instance()->AddChat(line);
    });
}

// ---- the friend module's handlers ----

void pk::OnGS2U_LoadFriend(pk::GS2U_LoadFriend* msg) {
    CFriend::Instance()->Msg_OnGS2U_LoadFriend(msg);
}
void pk::OnGS2U_LoadBlack(pk::GS2U_LoadBlack* msg) {
    CFriend::Instance()->Msg_OnGS2U_LoadBlack(msg);
}
void pk::OnGS2U_LoadTemp(pk::GS2U_LoadTemp* msg) {
    CFriend::Instance()->Msg_OnGS2U_LoadTemp(msg);
}
void pk::OnGS2U_LoadEnemy(pk::GS2U_LoadEnemy* msg) {
    CFriend::Instance()->Msg_OnGS2U_LoadEnemy(msg);
}
void pk::OnGS2U_FriendInfo(pk::GS2U_FriendInfo* msg) {
    CFriend::Instance()->Msg_OnGS2U_FriendInfo(msg);
}
void pk::OnGS2U_DeteFriendBack(pk::GS2U_DeteFriendBack* msg) {
    CFriend::Instance()->Msg_OnGS2U_DeleteFriendBack(msg);
}
void pk::OnGS2U_AddEnemy(pk::GS2U_AddEnemy* msg) {
    CFriend::Instance()->AddEnemy(msg);
}

void pk::OnGS2U_FriendTips(pk::GS2U_FriendTips* msg) {
    if (!msg) return;
    struct Row {
        int code, friendText, blackText;
    };
    // Result code, then the text for the friend list and the one for the black list; 0 means say
    // nothing. Result -2 for the black list finds 0 and stays silent, while for the friend list it
    // shows 408.
    static constexpr Row kRows[] = {{0, 3291, 3315}, {-1, 411, 423}, {-2, 408, 0},
                                    {-4, 418, 417},  {-5, 407, 407}, {-7, 2094, 2104}};
    for (const Row& row : kRows) {
        if (row.code != msg->result) continue;
        const int text = msg->listType == EFriend_Friend  ? row.friendText
                         : msg->listType == EFriend_Black ? row.blackText
                                                          : 0;
        if (text) tip(text);
        // Each code has one row, so the search ends here even when there was no text. A code
        // without a row runs off the loop and shows nothing.
        return;
    }
}

void pk::OnGS2U_AddAcceptResult(pk::GS2U_AddAcceptResult* msg) {
    if (!msg) return;
    auto* icon = new IconUserFriend;
    icon->id = msg->playerId;
    icon->name = msg->name;
    CIconRemindPage::instance()->addIcon(Icon_Friend, icon);
    Log::GetInstance()->info_out("CFriend: friend request from %lld", static_cast<long long>(msg->playerId));
}

void pk::OnU2GS_StartFriendBlessError(pk::U2GS_StartFriendBlessError* msg) {
    if (!msg) return;
    const int code = msg->errorCode;
    // Codes 1 to 5 map onto the texts 954 to 958, so code 3 shows 956. Code 6 stands apart because
    // its text takes the required level as an argument; other codes show nothing.
    if (code >= 1 && code <= 5) {
        tip(953 + code);
    } else if (code == 6) {
        MessageTips::instance()->showMessageTips(
            SafeFormat(CText::GetText(962).c_str(), FriendCfg::Instance()->getFriendBlessLevel()));
    }
}

void pk::OnU2GS_StartFriendBlessSucc(pk::U2GS_StartFriendBlessSucc* msg) {
    if (!msg) return;
    // The message brings only the id, so the name comes from the friend list. If the contact is no
    // longer there, neither the tip nor the label is updated.
    const Friend_Info* f = CFriend::Instance()->GetFriendInfo(msg->playerId, EFriend_Friend);
    if (!f) return;
    MessageTips::instance()->showMessageTips(
        SafeFormat(CText::GetText(959).c_str(), StringUtil::escapeRichText(f->name), msg->blessValue));
    CFriendUI::instance()->setBlessInfo();
}

void pk::OnU2GS_FriendBlessCnt(pk::U2GS_FriendBlessCnt* msg) {
    if (!msg) return;
    // Store the count first: setBlessInfo reads it back from CFriend to work out the number on the
    // label.
    CFriend::Instance()->setBlessCnt(msg->blessCount);
    CFriendUI::instance()->setBlessInfo();
}

void pk::OnGS2U_Net_Message(pk::GS2U_Net_Message*) {}
