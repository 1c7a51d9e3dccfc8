// The sending channel, the full panel's pages and the display settings.
#include <cstdint>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "game/Item/BagState.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/BazzarItem.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/FriendAudioTalkUI.h"

namespace {

// The loudspeaker item a player needs without VIP level.
constexpr int kTrumpetItem = 5003;

// UI callbacks carry a small number in their void* data. This casts it back, so that pointer must
// never be dereferenced.
int asInt(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Null when there is no actor manager, no hero, or a hero that is not a CPlayer, since
// dynamic_cast passes a null through. Callers must test the result.
CPlayer* heroPlayer() {
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<CPlayer*>(actors->GetHero()) : nullptr;
}

// Opens the bazaar on the item first and asks the question second, so an id with no item data
// still opens the bazaar but gets no message box.
void offerTrumpetItem() {
    GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
    const int id = global ? global->trumpetChatItem : 0;
    CBazzarItem::instance()->Open(id, 0);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(id);
    if (!item) return;
    const ColorData* color = ColorCfg::instance()->getQualityColorCfgData(item->quality);
    char head[48];
    // A quality colour of 255, 128, 0 gives "<C=255,128,0>[", and the item name and closing tag
    // follow it. Without colour data the name is white. Even three 11-character ints need only 41
    // bytes with the terminator, so the buffer cannot cut the tag short.
    std::snprintf(head, sizeof head, "<C=%d,%d,%d>[", color ? color->red : 255, color ? color->green : 255,
                  color ? color->blue : 255);
    const std::string name = head + item->name + "]</C>";
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(804).c_str(), name, name), 3,
                               &onMsgBoxBuyChatItem, nullptr, nullptr, 34);
}

// Hides both pickers whichever panel is in use, so the caller need not ask for the current chat
// type.
void hidePickers(CChat* chat) {
    for (UI* picker : {chat->getChannelMiddle(), chat->getChannelLarge()}) {
        if (picker) picker->setVisible(false);
    }
}

void togglePicker(UI* picker) {
    if (!picker) return;
    picker->setVisible(!picker->isVisible());
    // Tested after the flip, so the picker is handed to the manager only when this tap has just
    // opened it.
    if (picker->isVisible()) UIManager::Instance()->setOnlyMessage(picker);
}

}  // namespace

// Numbers outside 0 to ChatChannel_System count as shown. That test must stay ahead of the array
// access, as it is what keeps a bad index out of m_bShowChannel.
bool CChat::isShowChannel(int channel) const {
    if (channel < 0 || channel > ChatChannel_System) return true;
    return m_bShowChannel[channel];
}

// Picks the channel that typed text goes to. The switch settles the label or refuses the channel
// before anything is changed, so a refusal leaves the page, button texts, input and old channel as
// they were. Channels without a case here are ignored silently.
void CChat::setEditChannel(ChatChannel channel) {
    UI* middleButton = panelroot::child(m_pMiddleUI, "Chat_MainUI_Channel_Button1");
    UI* largeButton = panelroot::child(m_pLargeUI, "ChatUI_Button1");
    int label = 0;
    ChatChannel chosen = channel;
    switch (channel) {
        case ChatChannel_All:
        case ChatChannel_World:
            label = 97;
            // All is a page for reading, not a target for sending: the page switch below still
            // gets All, while the stored sending channel becomes World.
            chosen = ChatChannel_World;
            break;
        case ChatChannel_Team:
            if (gTeamLogicCfg->GetTeamID() == 0) {
                tip(231);
                return;
            }
            label = 98;
            break;
        case ChatChannel_Guild: {
            CPlayer* hero = heroPlayer();
            if (!hero || hero->getGuildID() == 0) {
                tip(232);
                return;
            }
            label = 100;
            break;
        }
        case ChatChannel_Trumpet:
            label = 801;
            break;
        case ChatChannel_CrossServer:
            label = 3283;
            break;
        default:
            return;
    }
    switchChannelPage(channel);
    if (middleButton) middleButton->setText(CText::GetText(label));
    if (largeButton) largeButton->setText(CText::GetText(label));
    // Reads the old channel, so it has to run before the assignment below. Leaving a private talk
    // empties both edit boxes and resets the parsed input, so text begun for one receiver is not
    // carried into the new channel.
    if (m_eEditChannel == ChatChannel_Private) {
        if (m_pEditMiddle) m_pEditMiddle->setText(std::string());
        if (m_pEditLarge) m_pEditLarge->setText(std::string());
        setRealChat(nullptr);
    }
    m_eEditChannel = chosen;
}

// Ends in one of two ways: an ordinary page redraws the chat lists, while the private page hides
// the markers and opens the friend talk window on its current target.
void CChat::switchChannelPage(ChatChannel page) {
    // Choosing the current page again is a no-op except in the large panel, where it still runs
    // through and redraws.
    if (page == m_eChannelPage && m_eChatUIType != ChatUIType_Large) return;
    if (m_eChannelPage != ChatChannel_Private) m_eChannelPage = page;
    // The button index equals the channel number, so page 2 presses button 2 and releases the
    // others. On the private page all six are released.
    for (int i = 0; i < 6; ++i) {
        if (m_pPageButton[i])
            m_pPageButton[i]->setDown(i == m_eChannelPage && m_eChannelPage != ChatChannel_Private);
    }
    if (m_eChannelPage != ChatChannel_Private) {
        UpdateUI();
        return;
    }
    showPrivateMarkers(false);
    FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
    window->show(true);
    setChatToPlayer(window->getCurrentTarget());
}

void CChat::showShowChatChannel(bool on) {
    if (!m_pShowChannelUI) return;
    if (on)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_pShowChannelUI);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_pShowChannelUI);
}

// Flips one display filter, then redraws. Only World to System can be toggled; the range test also
// guards the array index.
void CChat::changeChowChatChannel(int channel) {
    if (channel < ChatChannel_World || channel > ChatChannel_System) return;
    m_bShowChannel[channel] = !m_bShowChannel[channel];
    // The checks start one channel later than the flags: check 2 mirrors m_bShowChannel[3]. All
    // five are refreshed, so they agree with the flags whichever one changed.
    for (int i = 0; i < 5; ++i) {
        if (m_pShowChannelCheck[i]) m_pShowChannelCheck[i]->setVisible(m_bShowChannel[i + 1]);
    }
    // Only the view now in use is rebuilt; any type other than middle or large falls back to the
    // little one.
    switch (m_eChatUIType) {
        case ChatUIType_Middle:
            UpdateMiddleChatUI();
            break;
        case ChatUIType_Large:
            UpdateLargeChatUI();
            break;
        default:
            UpdateLittleChatUI();
            break;
    }
}

// The id is read from the player menu widget itself, so it is whatever was last stored there; 0
// means the menu was not found.
long long CChat::getGuild() const {
    UI* menu = UIManager::Instance()->findUI("ChatPlayMenu.ui");
    return menu ? menu->getGuideID64() : 0;
}

void onChannelBtnUp(UI*, void* data) {
    CChat* chat = CChat::instance();
    const int channel = asInt(data);
    // The bag is asked first, so the VIP level matters only when no loudspeaker is left. A missing
    // hero counts as having no VIP level.
    if (channel == ChatChannel_Trumpet && BagState::getItemCountInBag(kTrumpetItem) == 0) {
        CPlayer* hero = heroPlayer();
        if (!hero || hero->getVIPLevel() <= 0) offerTrumpetItem();
    }
    chat->setEditChannel(static_cast<ChatChannel>(channel));
    hidePickers(chat);
    UIManager::Instance()->setOnlyMessage(nullptr);
    chat->changeVoiceStatus(false);
}

void onChannelSwitchBtnUp(UI*, void*) {
    // No channel choice on cross-server maps.
    if (CCrossServerSystem::Instace()->isInCross()) return;
    CChat* chat = CChat::instance();
    if (chat->getChatUIType() == ChatUIType_Middle)
        togglePicker(chat->getChannelMiddle());
    else if (chat->getChatUIType() == ChatUIType_Large)
        togglePicker(chat->getChannelLarge());
}

// The widget that received the touch is the one hidden, so this must be bound to the picker itself
// and not to a button inside it.
void onChatSwitchPage(UI* picker, void*) {
    UIManager::Instance()->setOnlyMessage(nullptr);
    if (picker) picker->setVisible(false);
}

void onChatSwitchPageLarge(UI* picker, void*) {
    UIManager::Instance()->setOnlyMessage(nullptr);
    if (picker) picker->setVisible(false);
}

void onSwitchChannelPageDown(UI* widget, void* page) {
    // Cross-server maps keep their page.
    if (CCrossServerSystem::Instace()->isInCross()) {
        MessageTips::instance()->showMessageTips(CText::GetText(3314));
        return;
    }
    // The page changes before the sending channel is tried. A player without a team who taps the
    // team tab therefore still sees that page, though setEditChannel then refuses with a tip. When
    // it accepts, it calls switchChannelPage again, which returns at once outside the large panel.
    CChat::instance()->switchChannelPage(static_cast<ChatChannel>(asInt(page)));
    onChannelBtnUp(widget, page);
}

void LockChatUI(UI*, void*) {
    UI* panel = CChat::instance()->getLargeUI();
    UI* lock = panelroot::child(panel, "Button23");
    UI* unlock = panelroot::child(panel, "Button24");
    // Both buttons must exist before the lock is set; otherwise the chat would be locked with no
    // button on show to release it.
    if (!lock || !unlock) return;
    lock->setVisible(false);
    unlock->setVisible(true);
    CChat::instance()->setChatLock(true);
}

// Unlike locking, this clears the lock flag without first checking that the buttons were found.
void UnLockChatUI(UI*, void*) {
    UI* panel = CChat::instance()->getLargeUI();
    panelroot::setShown(panel, "Button23", true);
    panelroot::setShown(panel, "Button24", false);
    CChat::instance()->setChatLock(false);
}

void onChatSettingBtnUP(UI*, void*) {
    CChat::instance()->showShowChatChannel(true);
}

void onShowChatChannelColse(UI*, void*) {
    CChat::instance()->showShowChatChannel(false);
}

void onSelectShowChatUP(UI*, void* channel) {
    CChat::instance()->changeChowChatChannel(asInt(channel));
}

void onChatPrivateAinmationUP(UI*, void*) {
    CChat* chat = CChat::instance();
    chat->switchChannelPage(ChatChannel_Private);
    FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
    // Repeats what switchChannelPage does for the private page, because that call returns early
    // when the page is already private and the panel is not large; the window would then stay
    // closed.
    window->show(true);
    chat->showPrivateMarkers(false);
    chat->setChatToPlayer(window->getCurrentTarget());
}

void onAddBlack(UI*, void*) {
    CChat* chat = CChat::instance();
    // Id and name both come from the name menu's remembered player, so they are read before the
    // menu is hidden.
    CFriend::Instance()->AddFriend(chat->getPlayerIdByNameMenu(), chat->getPlayerNameByNameMenu(),
                                   EFriend_Black);
    if (UI* menu = UIManager::Instance()->findUI("ChatPlayMenu.ui")) menu->setVisible(false);
}
