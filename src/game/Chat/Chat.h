#pragma once
// The chat: received lines by channel, their markup and the three presentations (the small bar
// of the main screen, the middle panel and the full panel), typed input with links, sending,
// the input history, the loudspeaker banner, link taps with the player-name menu, the insert
// panel and channel voice. One object, `CChat::instance()`, built on first use; its widgets
// exist between `init` (main screen load) and `unInit` (end of the in-game state).
//
// The class is declared here whole; its code is split by concern over the Chat*.cpp files of
// this folder.

#include <list>
#include <string>
#include <vector>

#include "UI/UI/UITextEx.h"
#include "engine/Geometry.h"
#include "game/Actor/StateMachine.h"

class UI;
class UIEditNew;
class UIScrollView;
class UIText;
struct ItemData;
enum enMSG : int;

namespace pk {
struct Chat_Error_Result;
struct GS2U_result_VoiceMsg;
}  // namespace pk

enum ChatChannel {
    ChatChannel_All = 0,
    ChatChannel_World = 1,
    ChatChannel_Private = 2,
    ChatChannel_Team = 3,
    ChatChannel_Guild = 4,
    ChatChannel_System = 5,
    ChatChannel_Trumpet = 7,
    ChatChannel_CrossServer = 8,
    ChatChannel_Notice = 9,
};

enum ChatUIType {
    ChatUIType_Small = 0,
    ChatUIType_Middle = 1,
    ChatUIType_Large = 2,
};

// The insert panel's page.
enum InsertUIType {
    InsertUIType_Expression = 0,
    InsertUIType_Item = 1,
    InsertUIType_Pet = 2,
    InsertUIType_History = 3,
};

// One chat line. A copy shares the three widgets, which the widget tree owns.
struct ChatText {
    int channel = 0;
    long long senderId = 0;
    long long receiverId = 0;
    long long senderGuildId = 0;
    std::string senderName;
    std::string receiverName;
    // The sender's text with its inline markup; on a voice line the length in whole seconds.
    std::string text;
    UITextEx* middleNode = nullptr;
    UITextEx* smallNode = nullptr;
    UITextEx* largeNode = nullptr;
    int badge = 0;
    std::vector<int> titleIds;
    long long voiceId = -1;
    int isVoice = 0;
    signed char senderSex = 0;
    signed char senderCamp = 0;
    signed char senderLevel = 0;
};

// One piece of the text being typed.
struct ChatNode {
    enum Kind {
        Kind_Text = 0,
        Kind_Name = 1,
        Kind_Item = 3,
        Kind_Pet = 4,
        Kind_Private = 6,
        Kind_Position = 7,
    };
    int kind = Kind_Text;
    unsigned char red = 255;
    unsigned char green = 255;
    unsigned char blue = 255;
    std::string text;
    int mapId = 0;
    int x = 0;
    int y = 0;
    int linkId = 0;

    // The readable form of the piece; `privateLabel` spells the private prefix out.
    std::string description(bool privateLabel) const;
};

// A player met in chat.
struct ChatPlayerInfo {
    std::string name;
    long long playerId = 0;
    signed char sex = 0;
    signed char camp = 0;
    signed char level = 0;
};

// The process-wide cache of players met in chat, by name; null when the name is unknown.
const ChatPlayerInfo* findChatPlayerInfo(const std::string& name);

class CChat : public ITransationInfo {
public:
    static CChat* instance();

    // ---- lines and channels (ChatCore.cpp) ----
    void AddChat(ChatText& line);
    void AddTextToChannel(const std::string& text, ChatChannel channel);
    int getChatCountByChannel(ChatChannel channel) const;
    void AddChatPlayerInfo(std::string name, long long playerId, signed char sex, signed char camp,
                           signed char level);
    const std::list<ChatText>& getChatTexts() const { return m_listChatText; }
    int getStateTransitionInfo(int from, int to) override;
    void onStateExit(int state, int subState) override;
    void onStateEnter(int state, int subState) override;
    virtual InsertUIType getInsertUIType() const { return m_eInsertUIType; }
    virtual void setInsertUIType(InsertUIType type) { m_eInsertUIType = type; }

    // ---- markup (ChatMarkup.cpp) ----
    std::string ChatToString(const ChatText& line) const;

    // ---- panels (ChatPanels.cpp) ----
    void init();
    void unInit();
    void switchChatUI(ChatUIType type);
    ChatUIType getChatUIType() const { return m_eChatUIType; }
    void UpdateUI();
    void UpdateLittleChatUI();
    void UpdateMiddleChatUI();
    void UpdateLargeChatUI();
    void reaseChatText(ChatUIType type);
    void reloadChatText(ChatUIType type);
    bool isOpenChat() const;
    int getCharCount() const;

    // ---- channels, pages and display settings (ChatChannels.cpp) ----
    ChatChannel getEditChannel() const { return m_eEditChannel; }
    void setEditChannel(ChatChannel channel);
    ChatChannel getChannelPage() const { return m_eChannelPage; }
    void switchChannelPage(ChatChannel page);
    void setChatLock(bool lock) { m_bChatLock = lock; }
    bool getChatLock() const { return m_bChatLock; }
    void showShowChatChannel(bool show);
    void changeChowChatChannel(int channel);
    long long getGuild() const;

    // ---- input and links (ChatInput.cpp) ----
    std::string getEditString() const;
    void setEditString(std::string text);
    void setRealString(std::string text);
    std::list<ChatNode>* getRealChat();
    void addRealChat(const std::list<ChatNode>* nodes);
    void setRealChat(const std::list<ChatNode>* nodes);
    bool reparse_input();
    std::string getRealString();
    bool EditInsertCallBack(UIEditNew* field, const char* inserted, int length);
    bool EditDelCallBack(UIEditNew* field, const char* deleted, int length);
    void insertExpression(int code);
    void insertItem(const ItemData* item);
    void insertAddress();
    void setChatToPlayer(std::string name);
    const std::string& getPrivateName() const { return m_strPrivateName; }

    // ---- sending (ChatSend.cpp) ----
    void onErrorResult(pk::Chat_Error_Result* msg);

    // ---- input history (ChatHistory.cpp) ----
    void AddHistoryChat(std::string text, const std::list<ChatNode>* nodes);
    void UpdateHistoryUI();
    void insertHistory(int id);

    // ---- insert panel (ChatInsert.cpp) ----
    void switchInsertUIPage(InsertUIType page);
    void UpdateInsertItemUI();
    void onInsertItemCellSelect(int index);

    // ---- loudspeaker banner (ChatTrumpet.cpp) ----
    void AddTrumpetChat(ChatText& line);
    void onTrumpetUpdate(float dt);
    bool isTrumpetShowReady() const { return m_bTrumpetShowReady; }

    // ---- link taps and the player-name menu (ChatLinks.cpp) ----
    std::string getPlayerNameByNameMenu() const;
    long long getPlayerIdByNameMenu() const;
    void setPlayerNameByNameMenu(std::string name);

    // ---- channel voice (ChatVoice.cpp) ----
    void changeVoiceStatus(bool voice);
    void showVoiceIndicator(bool show);
    void setVoiceIndicatorTimer(std::string text);
    void startChatRecord(const eng::Point& position);
    void stopChatRecord(const eng::Point& position);
    void cancelChatRecord();
    void sendChatAudio();
    void requestChatAudio(std::string voiceId);
    void onGS2U_getChatRecordAudio(pk::GS2U_result_VoiceMsg* msg);
    // Steps the channel recording's countdown; the end of onTrumpetUpdate calls it.
    void updateVoiceCountdown(float dt);
    // Finds the voice widgets of the middle and full panels (either may be null), binds their
    // callbacks and builds the recording indicator; CChat::init calls it once both are loaded.
    void initVoiceWidgets(UI* middleRoot, UI* largeRoot);
    // Forgets the voice widgets (the widget tree owns them); CChat::unInit calls it.
    void releaseVoiceWidgets();
    // The recording indicator ("Voice.ui"), shared with the private window; null before
    // initVoiceWidgets.
    UI* getVoiceIndicator() const { return m_pVoiceIndicator; }
    // A VoiceRecordState value (gameui/FriendAudioTalkUI.h).
    int getVoiceRecordState() const { return m_nVoiceRecordState; }
    float getVoiceRemain() const { return m_fVoiceRemain; }

private:
    CChat();
    ~CChat() override;
    CChat(const CChat&) = delete;
    CChat& operator=(const CChat&) = delete;

    // ---- core members ----
    InsertUIType m_eInsertUIType = InsertUIType_Expression;
    std::list<ChatText> m_listChatText;  // newest first, at most 100
    bool m_bTrumpetShowReady = false;
    StateMachine* m_pStateMachine = nullptr;
    ChatChannel m_eChannelPage = ChatChannel_All;
    ChatUIType m_eChatUIType = ChatUIType_Small;
    ChatChannel m_eEditChannel = ChatChannel_World;
    bool m_bChatLock = false;
    std::string m_strPrivateName;

    // ---- panel members ----

    // ---- channel and display-setting members ----

    // ---- input members ----

    // ---- send members ----

    // ---- history members ----

    // ---- insert-panel members ----

    // ---- loudspeaker members ----

    // ---- link and name-menu members ----

    // ---- voice members ----
    int m_nVoiceRecordState = 0;  // VoiceRecordState
    float m_fVoiceRemain = 0.f;
    UI* m_pVoiceButtonMiddle = nullptr;
    UI* m_pVoiceIconMiddle = nullptr;
    UI* m_pKeyPadIconMiddle = nullptr;
    UI* m_pVoiceButtonLarge = nullptr;
    UI* m_pVoiceIconLarge = nullptr;
    UI* m_pKeyPadIconLarge = nullptr;
    UI* m_pVoiceEditMiddle = nullptr;  // the input boxes that voice mode hides
    UI* m_pVoiceEditLarge = nullptr;
    UI* m_pVoiceIndicator = nullptr;
    UI* m_pVoiceTimeText = nullptr;
    UI* m_pVoiceIndicatorAnim = nullptr;
};

// ---- the chat's widget callbacks (UI event form) ----
// panels
void onSwitchChatUIBtnUp(UI* widget, void* type);
// channels and display settings
void onChannelBtnUp(UI* widget, void* channel);
void onChannelSwitchBtnUp(UI* widget, void* data);
void onChatSwitchPage(UI* widget, void* data);
void onChatSwitchPageLarge(UI* widget, void* data);
void onSwitchChannelPageDown(UI* widget, void* page);
void LockChatUI(UI* widget, void* data);
void UnLockChatUI(UI* widget, void* data);
void onChatSettingBtnUP(UI* widget, void* data);
void onShowChatChannelColse(UI* widget, void* data);
void onSelectShowChatUP(UI* widget, void* channel);
void onChatPrivateAinmationUP(UI* widget, void* data);
void onAddBlack(UI* widget, void* data);
// sending
void onSendBtnUp(UI* widget, void* data);
void onMsgBoxBuyChatItem(enMSG answer, void* data1, void* data2);
// history
void onHistoryBtnUp(UI* widget, void* data);
void onHistoryBackUp(UI* widget, void* data);
void onHistoryChatClick(UI* line, void* id);
// insert panel
void onInsertBtnUp(UI* widget, void* data);
void onInsertUICloseBtnUp(UI* widget, void* data);
void onSwitchInsertUIBtnDown(UI* widget, void* page);
void onInsertItemCellUp(UI* widget, void* index);
void onExpressionSpriteUp(UI* widget, void* code);
void onInsertAddressBtnUP(UI* widget, void* data);
// link taps
void onChatNodeUp(TextLineEx::TextNode* link, void* data);
void onMiddleChatNameUp(TextLineEx::TextNode* link, void* data);
void ChatTransToPos(int mapId, int x, int y);
void onMsgBoxChatTrans(enMSG answer, void* data1, void* position);
// voice
void playChatAudio(std::string voiceId);
void onVoiceBtnMiddleDown(UI* widget, void* data);
void onVoiceBtnMiddleUp(UI* widget, void* data);
void onVoiceIconClickUp(UI* widget, void* data);
void onKeyPadIconMiddleClickUp(UI* widget, void* data);
