// Private voice messages and the calls into the app's recorder.
#include "gameui/FriendAudioTalkUI.h"

void FriendAudioTalkUI::onStartAudio() {}
void FriendAudioTalkUI::onUpdate(float) {}
void FriendAudioTalkUI::onSendAudio() {}
void FriendAudioTalkUI::onGS2U_AudioSuccessResult(pk::GS2U_superChatMsg*) {}
void FriendAudioTalkUI::playRecordAudio(int) {}
void onBtnAudioDown(UI*, void*) {}
void onClickAudioItem(UI*, void*) {}

void startRecord(std::string) {}
int endRecord() {
    return -1;
}
int recordError() {
    return -1;
}
void playRecord(std::string) {}
void cancelAudio() {}
void pauseAllGameSound() {}
void resumeAllGameSound() {}
void stopAllGameSound() {}
void ios_ResumeAllGameSound() {}
void genPath(std::string) {}
