// The sending channel, the full panel's pages and the display settings.
#include "game/Chat/Chat.h"

void CChat::setEditChannel(ChatChannel channel) {
    m_eEditChannel = channel;
}
void CChat::switchChannelPage(ChatChannel page) {
    m_eChannelPage = page;
}
void CChat::showShowChatChannel(bool) {}
void CChat::changeChowChatChannel(int) {}
long long CChat::getGuild() const {
    return 0;
}
void onChannelBtnUp(UI*, void*) {}
void onChannelSwitchBtnUp(UI*, void*) {}
void onChatSwitchPage(UI*, void*) {}
void onChatSwitchPageLarge(UI*, void*) {}
void onSwitchChannelPageDown(UI*, void*) {}
void LockChatUI(UI*, void*) {}
void UnLockChatUI(UI*, void*) {}
void onChatSettingBtnUP(UI*, void*) {}
void onShowChatChannelColse(UI*, void*) {}
void onSelectShowChatUP(UI*, void*) {}
void onChatPrivateAinmationUP(UI*, void*) {}
void onAddBlack(UI*, void*) {}
