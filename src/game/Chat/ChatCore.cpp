// Chat lines: the line list, the player cache and the state hooks.
#include "game/Chat/Chat.h"

CChat* CChat::instance() {
    static CChat chat;
    return &chat;
}

CChat::CChat() = default;
CChat::~CChat() {
    delete m_pStateMachine;
}

const ChatPlayerInfo* findChatPlayerInfo(const std::string&) {
    return nullptr;
}
std::string ChatNode::description(bool) const {
    return text;
}
void CChat::AddChat(ChatText&) {}
void CChat::AddTextToChannel(const std::string&, ChatChannel) {}
int CChat::getChatCountByChannel(ChatChannel) const {
    return 0;
}
void CChat::AddChatPlayerInfo(std::string, long long, signed char, signed char, signed char) {}
int CChat::getStateTransitionInfo(int, int) {
    return 1;
}
void CChat::onStateExit(int, int) {}
void CChat::onStateEnter(int, int) {}
