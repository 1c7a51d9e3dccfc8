// Channel voice: recording, sending, fetching and playing.
#include "game/Chat/Chat.h"

void CChat::changeVoiceStatus(bool) {}
void CChat::showVoiceIndicator(bool) {}
void CChat::setVoiceIndicatorTimer(std::string) {}
void CChat::startChatRecord(const eng::Point&) {}
void CChat::stopChatRecord(const eng::Point&) {}
void CChat::cancelChatRecord() {}
void CChat::sendChatAudio() {}
void CChat::requestChatAudio(std::string) {}
void CChat::onGS2U_getChatRecordAudio(pk::GS2U_result_VoiceMsg*) {}
void CChat::updateVoiceCountdown(float) {}
void playChatAudio(std::string) {}
void onVoiceBtnMiddleDown(UI*, void*) {}
void onVoiceBtnMiddleUp(UI*, void*) {}
void onVoiceIconClickUp(UI*, void*) {}
void onKeyPadIconMiddleClickUp(UI*, void*) {}
