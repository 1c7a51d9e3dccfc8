// The three presentations of the chat.
#include "game/Chat/Chat.h"

void CChat::init() {}
void CChat::unInit() {}
void CChat::switchChatUI(ChatUIType type) {
    m_eChatUIType = type;
}
void CChat::UpdateUI() {}
void CChat::UpdateLittleChatUI() {}
void CChat::UpdateMiddleChatUI() {}
void CChat::UpdateLargeChatUI() {}
void CChat::reaseChatText(ChatUIType) {}
void CChat::reloadChatText(ChatUIType) {}
bool CChat::isOpenChat() const {
    return false;
}
int CChat::getCharCount() const {
    return 0;
}
void onSwitchChatUIBtnUp(UI*, void*) {}
