// The server's free texts, chat lines of other players, chat errors and the answers to reward
// codes: each goes to the floating tips, the message box, the system marquee or the chat.

#include <cstddef>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "game/Chat/Chat.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/SystemMessageUI.h"
#include "protocol/player.h"

namespace {

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// A system line of the chat's system channel (5), with no sender.
void systemChatLine(const std::string& text) {
    CChat::instance()->addSystemLine(text);
}

// The numbered texts of the numeric reward-code results 0 to 5.
constexpr int kCodeResultTexts[] = {848, 849, 850, 851, 852, 961};

// The platform's code texts; the tip shown is text 3089 plus the index.
constexpr const char* kPlatformCodes[] = {"P1111",  "P1001",  "PC1001", "PC1002", "PC1003",
                                          "PC1004", "PC1005", "PC1006", "PC1007", "PC1008"};
// An unknown code text reads as the general failure, "PC1001".
constexpr int kUnknownPlatformCode = 2;
constexpr int kPlatformCodeText = 3089;

}  // namespace

void pk::OnSysMessage(pk::SysMessage* msg) {
    if (!msg) return;
    const std::string& text = msg->text;
    switch (msg->type) {
        case 1: {
            std::string wrapped = "<O=8>";
            wrapped += text;
            wrapped += "</O>";
            tip(wrapped);
            break;
        }
        case 2:
            systemChatLine(text);
            break;
        case 3:
            MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesOnly);
            break;
        case 4:
            CSystemMessageUI::instance()->addSysMsg(text);
            systemChatLine(text);
            break;
        case 5:
            tip(text);
            break;
        case 6:
            CSystemMessageUI::instance()->addSysMsg(text);
            systemChatLine(text);
            // The companion wheel keeps the line in its list of other players' wins.
            CNewZORZP::instance()->PushBackOhterHistorys(text);
            break;
        default:
            break;
    }
}

void pk::OnChat2Player(pk::Chat2Player* msg) {
    if (!msg) return;
    // On the wire the guild id comes before the receiver id.
    ChatText line;
    line.channel = msg->channel;
    line.senderId = msg->senderId;
    line.senderGuildId = msg->senderGuildId;
    line.receiverId = msg->receiverId;
    line.senderName = msg->senderName;
    line.receiverName = msg->receiverName;
    line.text = msg->text;
    line.badge = msg->badge;
    line.titleIds.assign(msg->titleIds.begin(), msg->titleIds.end());
    line.isVoice = msg->voice;
    line.voiceId = msg->voiceId;
    line.senderSex = msg->sex;
    line.senderCamp = msg->camp;
    line.senderLevel = msg->level;
    CChat::instance()->AddChat(line);
}

void pk::OnChat_Error_Result(pk::Chat_Error_Result* msg) {
    if (!msg) return;
    CChat::instance()->onErrorResult(msg);
}

void pk::OnActiveCodeResult(pk::ActiveCodeResult* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    const int result = msg->result;
    if (result < 0 || result >= static_cast<int>(std::size(kCodeResultTexts))) return;
    tip(CText::GetText(kCodeResultTexts[result]));
}

void pk::OnGS2U_PlatActiveCodeResult(pk::GS2U_PlatActiveCodeResult* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    int index = kUnknownPlatformCode;
    for (size_t i = 0; i < std::size(kPlatformCodes); ++i) {
        if (msg->resultCode == kPlatformCodes[i]) {
            index = static_cast<int>(i);
            break;
        }
    }
    tip(CText::GetText(kPlatformCodeText + index));
}
