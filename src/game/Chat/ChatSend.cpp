// Sending a line and the server's refusals.
#include "game/Chat/Chat.h"

void CChat::onErrorResult(pk::Chat_Error_Result*) {}
void onSendBtnUp(UI*, void*) {}
void onMsgBoxBuyChatItem(enMSG, void*, void*) {}
