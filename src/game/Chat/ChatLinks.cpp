// Taps on the links of chat lines and the player-name menu.
#include "game/Chat/Chat.h"

std::string CChat::getPlayerNameByNameMenu() const {
    return std::string();
}
long long CChat::getPlayerIdByNameMenu() const {
    return 0;
}
void CChat::setPlayerNameByNameMenu(std::string) {}
void onChatNodeUp(TextLineEx::TextNode*, void*) {}
void onMiddleChatNameUp(TextLineEx::TextNode*, void*) {}
void ChatTransToPos(int, int, int) {}
void onMsgBoxChatTrans(enMSG, void*, void*) {}
