#pragma once
// The private-chat window ("Chat_siliao.ui"): one name box per partner, the current partner's
// messages as bubbles, an input row or a hold-to-talk button, and a small player menu. The
// conversations live in memory for the in-game state; private voices are files in the audio
// folder.

#include <list>
#include <memory>
#include <string>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;
class UIEditNew;
class UIScrollView;

namespace pk {
struct GS2U_superChatMsg;
}

// One message of a conversation.
struct TalkMsg {
    int id = 0;        // a voice message's entry number (its file name)
    std::string text;  // text with markup, or the voice entry number; empty: never drawn
    short kind = 1;    // 0 voice, 1 text
    std::string voiceSeconds = "0";
    std::string senderName;
    signed char senderSex = 0;
    signed char senderCamp = 0;
    signed char senderLevel = 0;
    int time = 0;  // seconds since the epoch
    long long senderId = 0;
};

// One conversation, oldest message first, at most 40.
struct TalkNode {
    std::string name;
    std::list<TalkMsg> messages;
};

// What a recording is doing.
enum VoiceRecordState {
    VoiceRecordState_Idle = 0,
    VoiceRecordState_Recording = 1,
    VoiceRecordState_Failed = 2,
    VoiceRecordState_Cancelled = 3,
    VoiceRecordState_Stopped = 4,
};

class FriendAudioTalkUI : public panelroot::Life<FriendAudioTalkUI> {
    friend struct panelroot::LifeAccess;

public:
    // Forgets the window; the next access builds it anew without conversations.
    static void destory();

    // ---- window (FriendAudioTalkUI.cpp) ----
    void init();
    bool isInit() const { return m_initialised; }
    void show(bool visible);
    bool isVisible();
    std::string getCurrentTarget() const { return m_strTarget; }
    long long getCurrentTargetId() const { return m_nTargetId; }
    std::string getInputBoxText() const;
    void setCurrentTarget(std::string name, long long id, signed char sex, signed char camp,
                          signed char level);
    void setTalkNode(std::string name, TalkMsg& message);
    // A copy of the conversation with that partner, or null.
    std::unique_ptr<TalkNode> findTalkNodeByName(std::string name);
    bool removeTalkNodeByName(std::string name);
    void clickTalkNameBox(std::string name, long long id, signed char sex, signed char camp,
                          signed char level);
    void refreshSelectedNameBox(std::string name);
    void removeTalkNameBoxByName(std::string name);
    void closeAndSwitchChat();
    void onSend();
    void insert(std::string text);
    void onVoiceBtnClickUp();
    void onKeyPadBtnClickUp();
    void OpenPlayerMenuUI(std::string name, long long id);
    void CLosePlayerMenuUI();
    void onButtonClickUp(UI* button, int tag);
    void restartScrollPos();
    void checkEdit() {}
    void onReceive() {}
    void onInsert() {}
    void onGS2U_AudioErrorResult() {}
    const std::list<TalkNode>& getTalkNodes() const { return m_listTalkNode; }
    UI* getRoot() const { return m_pRoot; }
    UIScrollView* getMsgList() const { return m_pMsgList; }
    UIScrollView* getNameList() const { return m_pNameList; }
    UI* getPlayerMenu() const { return m_pPlayerMenu; }
    bool isVoiceMode() const { return m_bVoiceMode; }

    // ---- message list (FriendAudioTalkUIList.cpp) ----
    void addMsg(TalkNode node);
    void addAudio(TalkMsg message, bool fromPartner);
    void addText(TalkMsg message, bool fromPartner);
    UI* generateTextUI(std::string text, bool fromPartner);
    void removeFirst(UI* list);
    void addTextUI(UI* widget, bool fromPartner);

    // ---- private voice (FriendAudioTalkUIVoice.cpp) ----
    std::string getAudioPath() const { return m_strAudioPath; }
    void onStartAudio();
    void onUpdate(float dt);
    void onSendAudio();
    void onGS2U_AudioSuccessResult(pk::GS2U_superChatMsg* msg);
    void playRecordAudio(int number);
    // The end of a private recording: the talk button's release at `position`.
    void onAudioButtonUp(const eng::Point& position);
    int getRecordState() const { return m_nRecordState; }
    float getRemainTime() const { return m_fRemainTime; }
    int getVoiceCount() const { return m_nVoiceCount; }

private:
    FriendAudioTalkUI();
    ~FriendAudioTalkUI();

    bool m_bVisible = false;
    UI* m_pRoot = nullptr;
    std::string m_strTarget;
    long long m_nTargetId = 0;
    signed char m_nTargetSex = 0;
    signed char m_nTargetCamp = 0;
    signed char m_nTargetLevel = 0;
    std::list<TalkNode> m_listTalkNode;
    std::string m_strAudioPath;

    // ---- window members ----
    UI* m_pVoiceIndicator = nullptr;
    UIScrollView* m_pMsgList = nullptr;
    UIScrollView* m_pNameList = nullptr;
    UI* m_pButton[6] = {};
    UIEditNew* m_pEdit = nullptr;
    bool m_bVoiceMode = false;
    UI* m_pVoiceIcon = nullptr;
    UI* m_pKeyPadIcon = nullptr;
    UI* m_pPlayerMenu = nullptr;

    // ---- list members ----
    // The y of the next item's top: the last item's y, or the list's height when it is empty.
    float lastItemY() const;
    void placeItemParts(UI* item, const TalkMsg& message);

    // ---- voice members ----
    int m_nRecordState = VoiceRecordState_Idle;
    float m_fRemainTime = 15.f;
    int m_nVoiceCount = 0;
    UI* voiceIndicator();

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&FriendAudioTalkUI::destory>;
};

// The window's widget callbacks.
void onBtnClick_audioTalk(UI* button, void* data);
void onVoiceBtnUp(UI* button, void* data);
void onKeyPadBtnUp(UI* button, void* data);
void onInsertAddressUp(UI* button, void* data);
void onClickTalkNameBox(UI* box, void* data);
void onBtnAudioDown(UI* button, void* data);
void onClickAudioItem(UI* item, void* data);

// ---- calls into the app's voice recorder and the game's sound ----
void startRecord(std::string path);
int endRecord();
int recordError();
void playRecord(std::string path);
void cancelAudio();
void pauseAllGameSound();
void resumeAllGameSound();
void stopAllGameSound();
void ios_ResumeAllGameSound();
// Creates every missing directory level of the path.
void genPath(std::string path);
// The longest recording, in seconds.
constexpr float kVoiceRecordSeconds = 15.f;
// Ends the recording that had `remaining` seconds left: its whole seconds, or -1 when it failed
// or was too short (the tip is shown and `state` tells which).
int finishVoiceRecording(float remaining, int& state);

// ---- voice files ----
// The longest recording sent: what one frame of the connection (1 MB) carries beside the
// message's other fields. A received voice came in one frame, so it is never longer.
constexpr int kMaxVoiceBytes = 1048576 - 4096;
// The audio folder under the external storage path, ending with "/"; empty when there is no
// storage path (the folder would otherwise land at the file system's root).
std::string voiceAudioDirectory(const std::string& storagePath, const std::string& editionSuffix);
// True for the names the library gives voice files: "chatTemp", "tmp" or a decimal number
// with an optional minus sign.
bool isVoiceFileName(const std::string& name);
// The whole file when it exists and holds 1 to kMaxVoiceBytes bytes.
bool readVoiceFile(const std::string& path, std::string* out);
// Creates or overwrites the file with the bytes; false when it cannot be written.
bool writeVoiceFile(const std::string& path, const char* data, int length);
// Private voices played in this run, by entry number.
bool isVoicePlayed(int number);
void markVoicePlayed(int number);
