// Sending a line and the server's refusals. The client keeps no send interval of its own; the
// server checks the loudspeaker item and answers a refused line with a code.
#include <cstdio>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/TitleCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "game/Chat/Chat.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/BazzarItem.h"
#include "gameui/Shop/Shop.h"
#include "protocol/player.h"

namespace {

// Turns the typed message into a request to the server and handles the codes that come back for
// refused lines. onSendBtnUp picks one of two paths: text of the form "//name text" goes out as a
// private message, anything else to the current edit channel. Both paths add the title colours,
// run the forbidden-word filter, send, and then record the line in the history. A refusal reaches
// onErrorResult, which posts a notice or offers the loudspeaker item, and the answer to that offer
// ends in onMsgBoxBuyChatItem.
constexpr int kTextNoTeam = 231;
constexpr int kTextNoGuild = 232;
constexpr int kTextNotInCrossServer = 3284;
constexpr int kTextBoxTitle = 36;
constexpr int kTextBuyTrumpet = 804;
constexpr int kBoxAlign = 34;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Null when there is no actor manager, no hero yet, or a hero that is not a CPlayer; callers must
// test it.
CPlayer* heroPlayer() {
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<CPlayer*>(actors->GetHero()) : nullptr;
}

void sendLine(const CPlayer& hero, int channel, long long guildId, long long targetId,
              const std::string& receiver, const std::string& text) {
    // Text goes out exactly as given, so callers colour and filter it first. The voice fields are
    // zeroed because this request carries text only.
    pk::Chat2Server req;
    req.channel = static_cast<int8_t>(channel);
    req.senderId = hero.getActorID();
    req.senderGuildId = guildId;
    req.recruit = 0;
    req.targetId = targetId;
    req.senderName = hero.GetName();
    req.receiverName = receiver;
    req.text = text;
    req.voice = 0;
    req.voiceLength = 0;
    req.voiceData = nullptr;
    req.Send();
}

// The loudspeaker item's offer: its price is asked for, and a box offers the shop.
void offerTrumpetItem() {
    const int itemId = GlobalSetup::instance()->geGlobalSetupData()->trumpetChatItem;
    CBazzarItem::instance()->Open(itemId, 0);
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    if (!row) return;
    // White stands in when the item's quality has no colour row.
    int red = 255, green = 255, blue = 255;
    if (const ColorData* colour = ColorCfg::instance()->getQualityColorCfgData(row->quality)) {
        red = colour->red;
        green = colour->green;
        blue = colour->blue;
    }
    // Large enough for any three ints: 3 + 33 + 2 + 2 characters and the terminator make 41.
    char head[48];
    std::snprintf(head, sizeof head, "<C=%d,%d,%d>[", red, green, blue);
    const std::string link = head + row->name + "]</C>";
    const std::string text = SafeFormat(CText::GetText(kTextBuyTrumpet).c_str(), link, link);
    MessageBoxUI::UIMessageBox(CText::GetText(kTextBoxTitle), text, MessageBoxUI::kYesNo,
                               &onMsgBoxBuyChatItem, nullptr, nullptr, kBoxAlign);
}

}  // namespace

std::string CChat::wrapTitleColour(const std::string& text) {
    CPlayer* hero = heroPlayer();
    if (!hero) return text;
    std::vector<int> titles;
    hero->GetMasterTitleList(&titles);
    std::string out = text;
    for (int id : titles) {
        const TitleData* row = CTitleCfg::instance()->getTitleDataById(id);
        // Only titles with a known row, no number icon and a show_down of 2 colour the text.
        if (!row || row->numberIcon != 0 || row->show_down != 2) continue;
        char head[48];
        std::snprintf(head, sizeof head, "<C=%d,%d,%d>", row->red, row->green, row->blue);
        // Each title wraps the result so far, so the last one in the list ends up outermost:
        // titles A and B give B's tag, A's tag, the text, then two closing tags.
        out = head + out + "</C>";
    }
    return out;
}

void onSendBtnUp(UI*, void*) {
    CChat* chat = CChat::instance();
    // The real string is what gets sent; the edit string, read further down, is what the box shows
    // and what the history keeps.
    const std::string message = chat->getRealString();
    Log::GetInstance()->info_out("onSendBtnUp: %zu bytes on channel %d", message.size(),
                                 static_cast<int>(chat->getEditChannel()));
    if (message.empty()) return;
    CPlayer* hero = heroPlayer();
    if (!hero) return;

    // "//name text": a private message to the name before the first blank.
    std::list<ChatNode>* pieces = chat->getRealChat();
    if (pieces && !pieces->empty()) {
        ChatNode& first = pieces->front();
        const size_t blank = first.text.find(' ');
        // Without a blank, as in "//Ann", this fails and the text goes to the current channel as
        // an ordinary line.
        if (first.text.compare(0, 2, "//") == 0 && blank != std::string::npos) {
            const size_t cut = message.find(' ');
            // For "//Ann hi there" cut is 5, so the receiver is 3 characters from position 2,
            // "Ann", and the body starts at 6. The test for less than 2 keeps cut - 2 from
            // wrapping round to a huge length.
            if (cut == std::string::npos || cut < 2) return;
            // The receiver stands between the two slashes and the blank.
            const std::string receiver = message.substr(2, cut - 2);
            std::string body = CChat::wrapTitleColour(message.substr(cut + 1));
            // Emptiness is judged on the message and not on body, which may already hold colour
            // tags around nothing.
            if (receiver.empty() || cut + 1 >= message.size()) return;
            ForbiddenCfg::instance()->ModifyForbidden(body);
            sendLine(*hero, ChatChannel_Private, 0, 0, receiver, body);
            // The history keeps the body: what the box showed after the receiver's prefix, and
            // the pieces with the prefix cut off the first one.
            std::string shown = chat->getEditString();
            const std::string prefix = "//" + receiver + " ";
            if (shown.compare(0, prefix.size(), prefix) == 0) shown.erase(0, prefix.size());
            first.text.erase(0, blank + 1);
            // A piece that held only the prefix is removed. The reference first is invalid from
            // then on and must not be used again.
            if (first.text.empty()) pieces->pop_front();
            chat->AddHistoryChat(shown, pieces);
            chat->setChatToPlayer(receiver);
            return;
        }
    }

    std::string text = CChat::wrapTitleColour(message);
    // Narrowed to the width of the request's channel field, so the switch tests the same value
    // that is sent.
    const int channel = static_cast<int8_t>(chat->getEditChannel());
    long long targetId = 0;
    switch (channel) {
        case ChatChannel_Team:
            targetId = gTeamLogicCfg->GetTeamID();
            // Refusing here returns before the boxes are cleared, so the player keeps the typed
            // text and can pick another channel. The guild and cross-server cases do likewise.
            if (targetId == 0) {
                tip(kTextNoTeam);
                return;
            }
            break;
        case ChatChannel_Guild:
            targetId = hero->getGuildID();
            if (targetId == 0) {
                tip(kTextNoGuild);
                return;
            }
            break;
        case ChatChannel_CrossServer: {
            if (!CrossServerState::get().isInCrossServerMap()) {
                tip(kTextNotInCrossServer);
                return;
            }
            break;
        }
        default:
            break;
    }
    ForbiddenCfg::instance()->ModifyForbidden(text);
    sendLine(*hero, channel, hero->getGuildID(), targetId, std::string(), text);
    // Must precede the two clearing calls, since it reads the strings and pieces they belong to.
    chat->AddHistoryChat(chat->getEditString(), chat->getRealChat());
    chat->setEditString(std::string());
    chat->setRealString(std::string());
}

void CChat::onErrorResult(pk::Chat_Error_Result* msg) {
    if (!msg) return;
    // Codes outside 1 to 4 are ignored. Code 3 is the only one that opens a box instead of adding
    // a notice.
    switch (msg->error) {
        case 1:
            AddTextToChannel(CText::GetText(237), ChatChannel_Notice);
            break;
        case 2:
            AddTextToChannel(CText::GetText(79), ChatChannel_Notice);
            break;
        case 3:
            offerTrumpetItem();
            break;
        case 4:
            AddTextToChannel(CText::GetText(3332), ChatChannel_Notice);
            break;
        default:
            break;
    }
}

void onMsgBoxBuyChatItem(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) {
        // The shop opens on its gold-priced page.
        CShop::instance()->ShowShopUI(true);
        CShop::instance()->SwichTabelPage(ShopTagPagType_Gold);
        return;
    }
    // Declining moves the player to the world channel through the picker's own handler, with the
    // channel number packed as its event data. Any answer other than yes or no changes nothing.
    if (answer == enMSG_No)
        onChannelBtnUp(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(ChatChannel_World)));
}
