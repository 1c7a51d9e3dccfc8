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

#include "UI/UI/PanelLife.h"
#include "UI/UI/UITextEx.h"
#include "engine/Geometry.h"
#include "game/Actor/StateMachine.h"

class UI;
class UIEditNew;
class UIScrollView;
class UIText;
namespace eng {
class TextField;
}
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
    // A line of the system channel with no sender: only its text.
    void addSystemLine(const std::string& text);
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
    // `text` without the tags that make name, guild-id and voice links (the rich text reads
    // any tag starting with N or G, and any tag naming "voice", as one): a sender's own text
    // cannot aim a link at another id. Colours, outlines, item, companion and position links
    // and emoticons stay. An unclosed "<" and what follows it is dropped.
    static std::string stripLinkTags(const std::string& text);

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
    // The presentations' roots and input boxes (null before init).
    UI* getSmallUI() const { return m_pSmallUI; }
    UI* getMiddleUI() const { return m_pMiddleUI; }
    UI* getLargeUI() const { return m_pLargeUI; }
    UIEditNew* getEditMiddle() const { return m_pEditMiddle; }
    UIEditNew* getEditLarge() const { return m_pEditLarge; }
    UI* getChannelMiddle() const { return m_pChannelMiddle; }
    UI* getChannelLarge() const { return m_pChannelLarge; }
    // Both "privateChat" markers (small bar and middle panel) shown or hidden.
    void showPrivateMarkers(bool show);

    // ---- channels, pages and display settings (ChatChannels.cpp) ----
    ChatChannel getEditChannel() const { return m_eEditChannel; }
    void setEditChannel(ChatChannel channel);
    ChatChannel getChannelPage() const { return m_eChannelPage; }
    void switchChannelPage(ChatChannel page);
    // The private window's close puts the page and the sending channel back as they are,
    // without the page's own steps (which would open the window again).
    void resetChannelsAfterPrivate() {
        m_eChannelPage = ChatChannel_All;
        m_eEditChannel = ChatChannel_World;
    }
    void setChatLock(bool lock) { m_bChatLock = lock; }
    bool getChatLock() const { return m_bChatLock; }
    void showShowChatChannel(bool show);
    void changeChowChatChannel(int channel);
    long long getGuild() const;
    bool isShowChannel(int channel) const;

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
    void setPrivateName(const std::string& name) { m_strPrivateName = name; }
    // True only while setChatToPlayer opens the private-chat window (it then opens animated).
    bool isPrivateFromChat() const { return m_bPrivateFromChat; }
    // The insert and delete filters of the chat's input boxes (UIEditNew::setInsertTextCallBack,
    // setDelTextCallBack): they hand the box to EditInsertCallBack / EditDelCallBack.
    static bool editInsertFilter(eng::TextField* field, const char* text, int length);
    static bool editDelFilter(eng::TextField* field, const char* text, int length);
    // The player's own typed text without name, guild and voice link tags, so that typed markup
    // can never aim a link at another player or recording; an unclosed "<" stays as typed.
    static std::string stripTypedLinkTags(const std::string& text);
    // The markup one input piece is sent as; `withPrivate` includes the private-target prefix.
    static std::string nodeMarkup(const ChatNode& node, bool withPrivate);
    // What the input box shows for one piece.
    static std::string shownForm(const ChatNode& node);

    // ---- sending (ChatSend.cpp) ----
    void onErrorResult(pk::Chat_Error_Result* msg);
    // The text wrapped once in the colour of each of the hero's caption-coloured titles.
    static std::string wrapTitleColour(const std::string& text);

    // ---- input history (ChatHistory.cpp) ----
    void AddHistoryChat(std::string text, const std::list<ChatNode>* nodes);
    void UpdateHistoryUI();
    void insertHistory(int id);
    // One sent message: its readable text, its pieces and its lines in the two views.
    struct ChatHistoryText {
        UITextEx* panelLine = nullptr;
        UITextEx* listLine = nullptr;
        std::string text;
        std::list<ChatNode> nodes;
        int id = 0;
    };
    const std::list<ChatHistoryText>& getHistory() const { return m_listHistory; }
    // Binds the history panel "Chat_MainUI_History.ui" (hidden until its button opens it).
    void initHistoryUI();
    // Forgets the stored messages, their lines taken out of both views, and restarts the ids.
    void clearHistory();

    // ---- insert panel (ChatInsert.cpp) ----
    void switchInsertUIPage(InsertUIType page);
    void UpdateInsertItemUI();
    void onInsertItemCellSelect(int index);
    // Builds the insert panel "ChatUI_InsertUI.ui": its pages, 90 item cells, the selection
    // frame and the emoticon grid; hidden until its button opens it.
    void initInsertUI();
    UI* getInsertUI() const { return m_pInsertUI; }
    UI* getItemCell(int index) const {
        return index >= 0 && index < kInsertItemCells ? m_pItemCell[index] : nullptr;
    }
    int getSelectItemIndex() const { return m_nSelectItemIndex; }
    static constexpr int kInsertItemCells = 90;

    // ---- loudspeaker banner (ChatTrumpet.cpp) ----
    // One queued loudspeaker line. The queue holds a reference to each of its two widgets, so
    // a banner layout that goes away first leaves no dangling line behind.
    struct TrumpetChatText {
        long long senderId = 0;
        std::string senderName;
        std::string text;
        UITextEx* smallLine = nullptr;
        UITextEx* middleLine = nullptr;
        unsigned char pulseDirection = 0;  // 0 towards cyan, 1 towards yellow
        eng::Color4B pulseColour{255, 255, 0, 255};
        unsigned int startTime = 0;  // wall clock ms when it started to show; 0 not yet
    };
    void AddTrumpetChat(ChatText& line);
    void onTrumpetUpdate(float dt);
    bool isTrumpetShowReady() const { return m_bTrumpetShowReady; }
    bool isTrumpetIntroPending() const { return m_bTrumpetIntroPending; }
    const std::list<TrumpetChatText>& getTrumpetQueue() const { return m_listTrumpet; }
    // Loudspeaker lines queued at most (each shows a second while others wait); one more drops
    // the oldest.
    static constexpr size_t kMaxTrumpetLines = 100;
    // Drops every queued line with its widgets (the end of the in-game state).
    void clearTrumpetQueue();

    // ---- link taps and the player-name menu (ChatLinks.cpp) ----
    std::string getPlayerNameByNameMenu() const;
    long long getPlayerIdByNameMenu() const;
    void setPlayerNameByNameMenu(std::string name);
    // The player-name menu "ChatPlayMenu.ui", loaded hidden on first use; null without it.
    UI* getNameMenu();
    // Shows the menu for a player (a name link of the full panel).
    void openNameMenu(long long playerId, long long guildId, const std::string& name);
    // Aims the input at a private talk with `name` (a name tap of the middle panel, the menu).
    void startPrivateChatFromLink(const std::string& name);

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
    // Places the line widgets of one presentation's list.
    void layoutList(ChatUIType type);
    // The list view of one presentation; null before its panel is built.
    UIScrollView* scrollOf(ChatUIType type) const;
    // The line's widgets in the three lists, `margin` narrower than each view; the middle one
    // takes touches on a sender's name only when `nameTouch`.
    void addLineWidgets(ChatText& line, const std::string& markup, int margin, bool nameTouch);
    // Forgets the widgets and the lines shown in them once the UI manager no longer holds the
    // panels (its layer was emptied without unInit): nothing then reaches freed widgets.
    void dropStalePanels();
    void forgetWidgets();
    UI* m_pSmallUI = nullptr;
    UIScrollView* m_pSmallScroll = nullptr;
    UI* m_pMiddleUI = nullptr;
    UIScrollView* m_pMiddleScroll = nullptr;
    UI* m_pLargeUI = nullptr;
    UIScrollView* m_pLargeScroll = nullptr;
    UI* m_pChannelMiddle = nullptr;
    UI* m_pChannelLarge = nullptr;
    UIEditNew* m_pEditMiddle = nullptr;
    UIEditNew* m_pEditLarge = nullptr;

    // ---- channel and display-setting members ----
    bool m_bShowChannel[6] = {true, true, true, true, true, true};
    UI* m_pShowChannelUI = nullptr;
    UI* m_pShowChannelCheck[5] = {};
    UI* m_pPageButton[6] = {};

    // ---- input members ----
    // The chat's own input box of a presentation, found by name: "Chat_MainUI_InputBox1" (1),
    // "ChatUI_InputBox1" (2); null for the small bar or before the panels exist.
    UIEditNew* inputBox(int presentation) const;
    // The channel buttons of the middle and the full panel both show this text.
    void setChannelButtonsText(const std::string& text);
    bool isInputActive();
    // The characters in the current presentation's input box (as getCharCount).
    int inputCharCount() const;
    std::list<ChatNode> m_listRealChat;
    bool m_bPrivateFromChat = false;

    // ---- send members ----

    // ---- history members ----
    void removeHistoryLines(ChatHistoryText& entry);
    std::list<ChatHistoryText> m_listHistory;  // newest first, at most 5
    int m_nHistoryId = 0;
    UI* m_pHistoryUI = nullptr;

    // ---- insert-panel members ----
    UI* m_pInsertUI = nullptr;
    UI* m_pExpressionList = nullptr;
    UI* m_pItemList = nullptr;
    UI* m_pPetList = nullptr;
    UI* m_pHistoryList = nullptr;
    UI* m_pInsertPageButton[4] = {};
    UI* m_pItemCell[kInsertItemCells] = {};
    UI* m_pItemSelect = nullptr;
    int m_nSelectItemIndex = -1;
    int m_nItemCellId[kInsertItemCells] = {};  // the item template id each cell shows

    // ---- loudspeaker members ----
    void showTrumpetDecorations(bool show);
    void dropFrontTrumpetLine();
    void startTrumpetIntro();
    void pulseFrontTrumpetLine();
    std::list<TrumpetChatText> m_listTrumpet;
    bool m_bTrumpetIntroPending = true;

    // ---- link and name-menu members ----
    UI* m_pNameMenu = nullptr;
    // The name as given: the menu's label shows it escaped, so the buttons cannot read it back.
    std::string m_strNameMenuPlayer;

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

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CChat::onTrumpetUpdate, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CChat::unInit, panelroot::When::Always>;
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
// the player-name menu
void onPlayerNameMenuClose(UI* widget, void* data);
void onLookOver(UI* widget, void* data);
void onPrivateChat(UI* widget, void* data);
void onAddFriend(UI* widget, void* data);
void onInviteTeam(UI* widget, void* data);
void onInviteBusiness(UI* widget, void* data);
void onSendMail(UI* widget, void* data);
void onCheckConSale(UI* widget, void* data);
void onGiveFlowers(UI* widget, void* data);
void onInviteAndApply(UI* widget, void* data);
// voice
void playChatAudio(std::string voiceId);
void onVoiceBtnMiddleDown(UI* widget, void* data);
void onVoiceBtnMiddleUp(UI* widget, void* data);
void onVoiceIconClickUp(UI* widget, void* data);
void onKeyPadIconMiddleClickUp(UI* widget, void* data);
