// The private window's message list: text bubbles and voice items.
#include "gameui/FriendAudioTalkUI.h"

void FriendAudioTalkUI::addMsg(TalkNode) {}
void FriendAudioTalkUI::addAudio(TalkMsg, bool) {}
void FriendAudioTalkUI::addText(TalkMsg, bool) {}
UI* FriendAudioTalkUI::generateTextUI(std::string, bool) {
    return nullptr;
}
void FriendAudioTalkUI::removeFirst(UI*) {}
void FriendAudioTalkUI::addTextUI(UI*, bool) {}
