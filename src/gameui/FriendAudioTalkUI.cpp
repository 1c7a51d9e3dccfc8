// The private-chat window: conversations, name boxes, input and the player menu.
#include "gameui/FriendAudioTalkUI.h"

namespace {
FriendAudioTalkUI* s_window = nullptr;
}

FriendAudioTalkUI* FriendAudioTalkUI::getInstance() {
    static FriendAudioTalkUI window;
    s_window = &window;
    if (!window.m_bInit) {
        window.init();
        window.m_bInit = true;
    }
    return &window;
}

void FriendAudioTalkUI::destory() {
    if (s_window) s_window->m_bInit = false;
}

FriendAudioTalkUI::FriendAudioTalkUI() = default;
FriendAudioTalkUI::~FriendAudioTalkUI() = default;

void FriendAudioTalkUI::init() {}
void FriendAudioTalkUI::show(bool visible) {
    m_bVisible = visible;
}
bool FriendAudioTalkUI::isVisible() {
    return m_bVisible;
}
std::string FriendAudioTalkUI::getInputBoxText() const {
    return std::string();
}
void FriendAudioTalkUI::setCurrentTarget(std::string name, long long id, signed char sex, signed char camp,
                                         signed char level) {
    m_strTarget = std::move(name);
    m_nTargetId = id;
    m_nTargetSex = sex;
    m_nTargetCamp = camp;
    m_nTargetLevel = level;
}
void FriendAudioTalkUI::setTalkNode(std::string, TalkMsg&) {}
std::unique_ptr<TalkNode> FriendAudioTalkUI::findTalkNodeByName(std::string) {
    return nullptr;
}
bool FriendAudioTalkUI::removeTalkNodeByName(std::string) {
    return false;
}
void FriendAudioTalkUI::clickTalkNameBox(std::string, long long, signed char, signed char, signed char) {}
void FriendAudioTalkUI::refreshSelectedNameBox(std::string) {}
void FriendAudioTalkUI::removeTalkNameBoxByName(std::string) {}
void FriendAudioTalkUI::closeAndSwitchChat() {}
void FriendAudioTalkUI::onSend() {}
void FriendAudioTalkUI::insert(std::string) {}
void FriendAudioTalkUI::onVoiceBtnClickUp() {}
void FriendAudioTalkUI::onKeyPadBtnClickUp() {}
void FriendAudioTalkUI::OpenPlayerMenuUI(std::string, long long) {}
void FriendAudioTalkUI::CLosePlayerMenuUI() {}
void FriendAudioTalkUI::onButtonClickUp(UI*, int) {}
void FriendAudioTalkUI::restartScrollPos() {}

void onBtnClick_audioTalk(UI*, void*) {}
void onVoiceBtnUp(UI*, void*) {}
void onKeyPadBtnUp(UI*, void*) {}
void onInsertAddressUp(UI*, void*) {}
void onClickTalkNameBox(UI*, void*) {}
