// The typed input and its links.
#include "game/Chat/Chat.h"

std::string CChat::getEditString() const {
    return std::string();
}
void CChat::setEditString(std::string) {}
void CChat::setRealString(std::string) {}
std::list<ChatNode>* CChat::getRealChat() {
    return nullptr;
}
void CChat::addRealChat(const std::list<ChatNode>*) {}
void CChat::setRealChat(const std::list<ChatNode>*) {}
bool CChat::reparse_input() {
    return false;
}
std::string CChat::getRealString() {
    return std::string();
}
bool CChat::EditInsertCallBack(UIEditNew*, const char*, int) {
    return false;
}
bool CChat::EditDelCallBack(UIEditNew*, const char*, int) {
    return false;
}
void CChat::insertExpression(int) {}
void CChat::insertItem(const ItemData*) {}
void CChat::insertAddress() {}
void CChat::setChatToPlayer(std::string name) {
    m_strPrivateName = std::move(name);
}
