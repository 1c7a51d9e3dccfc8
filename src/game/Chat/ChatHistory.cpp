// The input history.
#include "game/Chat/Chat.h"

void CChat::AddHistoryChat(std::string, const std::list<ChatNode>*) {}
void CChat::UpdateHistoryUI() {}
void CChat::insertHistory(int) {}
void onHistoryBtnUp(UI*, void*) {}
void onHistoryBackUp(UI*, void*) {}
void onHistoryChatClick(UI*, void*) {}
