// The private-chat window: conversations, name boxes, input and the player menu.
#include "gameui/FriendAudioTalkUI.h"

#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/FlowersUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

namespace {

// Set by the constructor. The release and the per-frame callback go through this pointer rather
// than instance(), so both do nothing while no window exists.
FriendAudioTalkUI* s_window = nullptr;

// The player menu's target.
std::string g_menuName;
long long g_menuId = 0;

// What a name box's tap area carries to onClickTalkNameBox.
struct NameBoxInfo {
    signed char sex = 0;
    signed char camp = 0;
    signed char level = 0;
};
// Keyed by the tap area so that a rebuilt box reuses its slot; cleared with the window.
std::list<std::pair<UI*, NameBoxInfo>> g_nameBoxInfo;

// Finds the record of a tap area or appends a zeroed one, and returns its address. That address
// becomes event data in setTalkNode(), so the container has to be a list: a vector would move its
// records when it grows and leave earlier boxes with dangling pointers.
NameBoxInfo* nameBoxInfo(UI* area) {
    for (auto& entry : g_nameBoxInfo) {
        if (entry.first == area) return &entry.second;
    }
    g_nameBoxInfo.emplace_back(area, NameBoxInfo{});
    return &g_nameBoxInfo.back().second;
}

UI* loadUI(const std::string& name) {
    return UIManager::Instance()->loadUI(name, true, 0);
}

// Looks up a child and stamps its tag. The five buttons get their index, which onButtonClickUp()
// switches on; widgets that are not dispatched by tag get -1.
UI* findUI(UI* parent, const std::string& name, int tag) {
    UI* w = panelroot::child(parent, name);
    if (w) w->setTag(tag);
    return w;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Gives an empty string while there is no hero. setTalkNode() therefore checks for the hero first
// and never compares a partner's name with an empty one.
std::string heroName() {
    Actor* hero = world::hero();
    return hero ? hero->GetName() : std::string();
}

void setPrivateMarkers(bool shown) {
    for (const char* layout : {"Chat_MainUISmall.ui", "Chat_MainUI.ui"}) {
        UI* root = UIManager::Instance()->findUI(layout);
        panelroot::setShown(root, "privateChat", shown);
    }
}

bool onUpdateFunc(UI*, float dt) {
    if (s_window) s_window->onUpdate(dt);
    return false;
}

// Hands typed text to the chat's own insert handler, with null in place of the field. The delete
// callback does the same for removed text. onSend() later takes the line from the chat, not from
// the edit box.
bool privateEditInsert(eng::TextField*, const char* text, int length) {
    return CChat::instance()->EditInsertCallBack(nullptr, text, length);
}

bool privateEditDelete(eng::TextField*, const char* text, int length) {
    return CChat::instance()->EditDelCallBack(nullptr, text, length);
}

void audioMainScrollDragEnd(UI*, void*) {}

void OnFriendAudioPlayerMenuClose(UI*, void*) {
    UIManager::Instance()->setOnlyMessage(nullptr);
    FriendAudioTalkUI::instance()->CLosePlayerMenuUI();
}

// The value is the button index bound in OpenPlayerMenuUI(): button_31 carries 0 and button_36
// carries 5. The player acted on is the one last stored in g_menuId and g_menuName. An unknown
// value returns without closing the menu.
void OnFriendAudioPlayerMenuBtnUP(UI*, void* value) {
    FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
    switch (static_cast<int>(reinterpret_cast<intptr_t>(value))) {
        case 0:
            askPlayerLook(g_menuId);
            break;
        case 1:
            CFriend::Instance()->AddFriend(g_menuId, g_menuName, EFriend_Friend);
            break;
        case 2:
            CMailWriteUI::object().Load();
            CMailWriteUI::object().initWithIDAndName(g_menuId, g_menuName);
            break;
        case 3: {
            Actor* hero = world::hero();
            // Inviting oneself shows tip 854 and returns early, so the menu stays open for another
            // choice.
            if (hero && hero->getActorID() == g_menuId) {
                tip(854);
                return;
            }
            // An id of 0 sends no invitation, yet the menu still closes below.
            if (g_menuId != 0) gTeamLogicCfg->inviteCreateJoinTeam(g_menuId);
            break;
        }
        case 4:
            CFlowersUI::instance()->Open(g_menuId, g_menuName);
            break;
        case 5:
            CPlayerTrade::InviteTrade(g_menuId, g_menuName);
            break;
        default:
            return;
    }
    window->CLosePlayerMenuUI();
}

}  // namespace

// Takes both panels out of the open/close handler and clears the built flag; the window object
// itself stays. The conversations and widget pointers are reset by the next init(), not here.
void FriendAudioTalkUI::destory() {
    if (!s_window) return;
    if (s_window->m_pRoot) CMainUIOpenCloseHandle::instance()->DelHandleUI(s_window->m_pRoot);
    if (s_window->m_pPlayerMenu) CMainUIOpenCloseHandle::instance()->DelHandleUI(s_window->m_pPlayerMenu);
    s_window->m_initialised = false;
}

// Registers the object before anything can return early, so the window works for text even when
// the voice folder can't be set up.
FriendAudioTalkUI::FriendAudioTalkUI() {
    s_window = this;
    // An empty storage path would put the folder at the file system's root: no voice files then.
    const std::string storage = updateGlobal::getInstance()->get_sdCardPath_android();
    if (storage.empty()) {
        Log::GetInstance()->error_out("voice: no external storage path, voice messages are off");
        return;
    }
    m_strAudioPath = voiceAudioDirectory(storage, updateGlobal::getInstance()->getPlatformSuffix());
    genPath(m_strAudioPath);
}

FriendAudioTalkUI::~FriendAudioTalkUI() = default;

// Builds the panel hidden and binds its events. It can run again after destory(), so it first
// resets the conversations, the target and the widget pointers; otherwise pointers from the
// earlier build would be taken for live widgets.
void FriendAudioTalkUI::init() {
    m_listTalkNode.clear();
    g_nameBoxInfo.clear();
    m_bVoiceMode = false;
    m_bVisible = false;
    m_strTarget.clear();
    m_nTargetId = 0;
    m_nTargetSex = m_nTargetCamp = m_nTargetLevel = 0;
    m_pPlayerMenu = nullptr;
    m_nRecordState = VoiceRecordState_Idle;
    m_fRemainTime = 15.f;
    for (UI*& b : m_pButton) b = nullptr;
    m_pMsgList = m_pNameList = nullptr;
    m_pEdit = nullptr;
    m_pVoiceIcon = m_pKeyPadIcon = nullptr;

    m_pRoot = loadUI("Chat_siliao.ui");
    if (!m_pRoot) {
        Log::GetInstance()->error_out("FriendAudioTalkUI: Chat_siliao.ui is missing");
        m_pVoiceIndicator = nullptr;
        // Counted as built all the same: the next try comes after the release.
        m_initialised = true;
        return;
    }
    m_pRoot->setMonopolizeTouch(true);
    m_pRoot->setVisible(false);
    m_pRoot->setUpdateFunc(onUpdateFunc);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pRoot, 2, false);

    // The indicator is obtained from the chat, not loaded from this window's layout, so it may be
    // null and is checked before it is hidden below.
    m_pVoiceIndicator = CChat::instance()->getVoiceIndicator();

    // A widget that is absent or of another type gives null here. Later uses test these pointers,
    // so a changed layout loses a feature instead of crashing.
    m_pMsgList = dynamic_cast<UIScrollView*>(findUI(m_pRoot, "scroll1", -1));
    m_pNameList = dynamic_cast<UIScrollView*>(findUI(m_pRoot, "scroll2", -1));
    if (m_pMsgList) {
        m_pMsgList->SetScrollType(4);
        m_pMsgList->setEvent(TEventType_TouchEnded, audioMainScrollDragEnd, nullptr);
    }
    if (m_pNameList) m_pNameList->SetScrollType(4);

    m_pEdit = dynamic_cast<UIEditNew*>(findUI(m_pRoot, "null4", -1));
    if (m_pEdit) {
        m_pEdit->setAlign(1);
        m_pEdit->setMaxCharCount(200);
        m_pEdit->setInsertTextCallBack(privateEditInsert);
        m_pEdit->setDelTextCallBack(privateEditDelete);
    }

    const char* names[5] = {"Button22", "Button23", "Button21", "TipsClose1", "PlayerClose"};
    // The position in names is both the index in m_pButton and the tag, so reordering the names
    // means changing the cases in onButtonClickUp() and the uses of m_pButton[0] and m_pButton[1].
    for (int i = 0; i < 5; ++i) m_pButton[i] = findUI(m_pRoot, names[i], i);
    for (UI* b : m_pButton) {
        if (b) b->setEvent(TEventType_TouchEnded, onBtnClick_audioTalk, nullptr);
    }
    // Button 0 is the hold-to-talk button: the press goes to onBtnAudioDown, and the release comes
    // back through the shared click handler as tag 0. It starts hidden because the window opens in
    // typing mode.
    if (UI* talk = m_pButton[0]) {
        talk->setEvent(TEventType_TouchBegan, onBtnAudioDown, nullptr);
        // A release after the finger moved arrives as the end of a drag.
        talk->setEvent(TEventType_DragEnded, onBtnClick_audioTalk, nullptr);
        talk->Top();
        talk->setVisible(false);
    }
    // Button 1 has a handler of its own for the touch end; onButtonClickUp() has no case for tag
    // 1.
    if (UI* insertButton = m_pButton[1])
        insertButton->setEvent(TEventType_TouchEnded, onInsertBtnUp, nullptr);

    if (UI* address = m_pRoot->findUI("Button24"))
        address->setEvent(TEventType_TouchEnded, onInsertAddressUp, nullptr);
    m_pVoiceIcon = m_pRoot->findUI("Voice541");
    if (m_pVoiceIcon) m_pVoiceIcon->setEvent(TEventType_TouchEnded, onVoiceBtnUp, nullptr);
    m_pKeyPadIcon = m_pRoot->findUI("word541");
    if (m_pKeyPadIcon) {
        m_pKeyPadIcon->setEvent(TEventType_TouchEnded, onKeyPadBtnUp, nullptr);
        m_pKeyPadIcon->setVisible(false);
    }
    if (m_pVoiceIndicator) m_pVoiceIndicator->setVisible(false);
    m_initialised = true;
}

// Hiding restores the public chat and empties the message list, but keeps m_strTarget and the
// conversations, so the next show(true) returns to the same partner. Showing picks a target,
// redraws its messages, opens the panel and then marks the name box.
void FriendAudioTalkUI::show(bool visible) {
    if (!visible) {
        m_bVisible = false;
        if (m_pRoot) CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
        CChat* chat = CChat::instance();
        // Back to the small bar unless the full chat panel is up.
        if (chat->getChatUIType() != ChatUIType_Large) chat->switchChatUI(ChatUIType_Small);
        // The page and sending channel go back to all and world; the channel buttons follow
        // the sending channel and show text 97 (world).
        chat->resetChannelsAfterPrivate();
        UIManager* ui = UIManager::Instance();
        UI* middle = ui->findUI("Chat_MainUI.ui");
        panelroot::setText(middle, "Chat_MainUI_Channel_Button1", CText::GetText(97));
        UI* large = ui->findUI("ChatUI.ui");
        panelroot::setText(large, "ChatUI_Button1", CText::GetText(97));
        if (m_pMsgList) m_pMsgList->removeAllChildrenWithCleanup(true);
        std::list<ChatNode> none;
        chat->setRealChat(&none);
        return;
    }
    m_bVisible = true;
    // With no partner chosen, the conversation at the front of the list is taken.
    if (m_strTarget.empty() && !m_listTalkNode.empty()) m_strTarget = m_listTalkNode.front().name;
    std::unique_ptr<TalkNode> node = findTalkNodeByName(m_strTarget);
    if (node) {
        if (m_pMsgList) m_pMsgList->removeAllChildrenWithCleanup(true);
        if (!node->messages.empty()) {
            const TalkMsg& first = node->messages.front();
            // This target is known by name only, so its id is 0. If the label already shows the
            // same partner, setCurrentTarget() returns early and the id from an earlier tap is
            // kept.
            setCurrentTarget(node->name, 0, first.senderSex, first.senderCamp, first.senderLevel);
            addMsg(*node);
        }
    } else if (m_strTarget.empty()) {
        // There is no target and no conversation to fall back on: the window closes, the
        // private-chat markers go off and tip 2535 is shown. closeAndSwitchChat() relies on this
        // branch after the last conversation is closed.
        show(false);
        m_listTalkNode.clear();
        setPrivateMarkers(false);
        tip(2535);
        return;
    } else {
        // The target has no conversation yet, so a blank message is filed to create the
        // conversation and its name box. If the panel is already up, setTalkNode() calls
        // show(true) again; that inner call finds the new conversation, so the recursion stops
        // there.
        TalkMsg placeholder;
        placeholder.senderSex = m_nTargetSex;
        placeholder.senderCamp = m_nTargetCamp;
        placeholder.senderLevel = m_nTargetLevel;
        placeholder.senderId = m_nTargetId;
        setTalkNode(m_strTarget, placeholder);
    }
    if (m_pRoot) {
        // Opened by the chat's private-chat start the window takes the keyboard; opened on its
        // own (a marker, a filed message) it leaves the keyboard where it is.
        CMainUIOpenCloseHandle* panels = CMainUIOpenCloseHandle::instance();
        if (CChat::instance()->isPrivateFromChat())
            panels->OpenUI(m_pRoot);
        else
            panels->OpenUI_Ex(m_pRoot);
    }
    // Set a second time because setTalkNode() above may have refreshed the flag, through
    // isVisible(), from a panel that was not open yet.
    m_bVisible = true;
    refreshSelectedNameBox(m_strTarget);
}

// The panel's real state overrides the flag, since the open/close handler can change it without
// show(). Without a panel the flag stays as show() left it.
bool FriendAudioTalkUI::isVisible() {
    if (m_pRoot) m_bVisible = m_pRoot->isVisible();
    return m_bVisible;
}

std::string FriendAudioTalkUI::getInputBoxText() const {
    return m_pEdit ? m_pEdit->getText() : std::string();
}

// Makes a player the partner: stores the identity, writes the coloured label, clears the input and
// gives the chat a fresh "/name " prefix, which onSend() later splits off again.
void FriendAudioTalkUI::setCurrentTarget(std::string name, long long id, signed char sex, signed char camp,
                                         signed char level) {
    static const std::string kColour = "<C=255,100,0>";
    UI* label = panelroot::child(m_pRoot, "null2");
    // Choosing the current partner again changes nothing, so a redraw keeps the known id and the
    // half-typed text. The colour tag is 13 characters long: "<C=255,100,0>Ann</C>" leaves
    // "Ann</C>" and returns, while a label with an empty name leaves "</C>" and is filled in.
    if (name == m_strTarget && label) {
        const std::string& shown = label->getText();
        if (!shown.empty() && shown.size() >= kColour.size() && shown.substr(kColour.size()) != "</C>")
            return;
    }
    m_strTarget = std::move(name);
    m_nTargetId = id;
    m_nTargetSex = sex;
    m_nTargetCamp = camp;
    m_nTargetLevel = level;
    if (label) label->setText(kColour + m_strTarget + "</C>");
    if (m_pEdit) m_pEdit->setText("");
    ChatNode prefix;
    prefix.kind = ChatNode::Kind_Private;
    prefix.text = "/" + m_strTarget + " ";
    std::list<ChatNode> nodes{prefix};
    CChat::instance()->setRealChat(&nodes);
}

// Files a message under its conversation, creating the conversation and its name box when the name
// is new, and redraws if the window is open. An empty name or a missing hero drops the message.
void FriendAudioTalkUI::setTalkNode(std::string name, TalkMsg& message) {
    if (name.empty() || !world::hero()) return;
    const std::string hero = heroName();
    // A message under the hero's own name is one the player sent, so it belongs to the current
    // partner's conversation. Without a partner there is nowhere to file it.
    if (name == hero) {
        message.senderName = hero;
        if (m_strTarget.empty()) return;
        name = m_strTarget;
    }
    bool filed = false;
    for (TalkNode& node : m_listTalkNode) {
        if (node.name != name) continue;
        node.messages.push_back(message);
        // A conversation keeps its latest 40 messages: the 41st pushes out the oldest.
        if (node.messages.size() > 40) node.messages.pop_front();
        // Only a conversation that is not the current one gets the "chat" mark on its box; a tap
        // on the box hides it again.
        if (name != m_strTarget && m_pNameList) {
            for (eng::Node* child : m_pNameList->getChildren()) {
                UI* box = dynamic_cast<UI*>(child);
                UI* label = panelroot::child(box, "null11");
                // The label was filled with the escaped name, so the comparison needs the escaped
                // form too.
                if (!label || label->getText() != StringUtil::escapeRichText(name)) continue;
                if (UI* mark = box->findUI("chat")) mark->setVisible(true);
                break;
            }
        }
        filed = true;
        break;
    }
    if (!filed) {
        m_listTalkNode.push_back(TalkNode{name, {message}});
        if (m_pNameList) {
            // Found before the new box is loaded, so it can only be an older box; the new one is
            // placed below it.
            UI* last = nullptr;
            for (eng::Node* child : m_pNameList->getChildren()) {
                if (UI* box = dynamic_cast<UI*>(child)) last = box;
            }
            UI* box = m_pNameList->loadChild("Chat_sllist1.ui");
            if (box) {
                box->setSize(248, 108);
                if (UI* label = box->findUI("null11")) {
                    label->setText(StringUtil::escapeRichText(name));
                    label->setIgnoreTouch(true);
                }
                if (UI* level = box->findUI("dengji")) level->setText(std::to_string(message.senderLevel));
                if (UI* job = box->findUI("zhiye")) job->setText(CText::GetText(169 + message.senderCamp));
                if (UI* face = box->findUI("touxiang")) {
                    char path[64];
                    // Each camp has two consecutive portraits, chosen by sex: camp 0 uses ph1 and
                    // ph2, and camp 1 with sex 1 gives 1 * 2 + 1 + 1 = ph4.
                    std::snprintf(path, sizeof(path), "Icon/PlayerIcon/ph%d.png",
                                  message.senderCamp * 2 + message.senderSex + 1);
                    face->setImageByFullPath(path, false);
                }
                if (UI* area = box->findUI("panel_21")) {
                    // The record and the 64-bit parameter carry what onClickTalkNameBox() needs to
                    // make this player the target, because the box itself shows only text and
                    // pictures.
                    NameBoxInfo* info = nameBoxInfo(area);
                    *info = NameBoxInfo{message.senderSex, message.senderCamp, message.senderLevel};
                    area->setEvent(TEventType_TouchEnded, onClickTalkNameBox, info);
                    area->setParam64(message.senderId);
                    area->Top();
                }
                if (UI* select = box->findUI("ItemSelect01")) select->setVisible(false);
                if (UI* mark = box->findUI("chat")) {
                    for (eng::Node* part : mark->getChildren()) part->setPosition(eng::Point(50, 0));
                    // The new conversation is already counted here, so the first one starts
                    // without a mark and later ones start with it.
                    mark->setVisible(m_listTalkNode.size() >= 2);
                }
                // Boxes are 108 high with a gap of 10, and y falls down the list. In a list 500
                // high the first box is at 382, the second at 264 and the third at 146.
                const float y = last ? last->getHomePos().y - 108 - 10 : m_pNameList->getHeight() - 118;
                box->setPosition(eng::Point(2, y));
            }
        }
    }
    // A full redraw: show(true) clears the message list and adds the current conversation again,
    // including the message just filed.
    if (isVisible()) show(true);
}

// Returns a copy, so changes to the result don't reach the stored conversation, and the result
// stays valid if the list changes. An empty name finds nothing, which show() uses to detect a
// missing target.
std::unique_ptr<TalkNode> FriendAudioTalkUI::findTalkNodeByName(std::string name) {
    for (const TalkNode& node : m_listTalkNode) {
        if (!node.name.empty() && node.name == name) return std::make_unique<TalkNode>(node);
    }
    return nullptr;
}

// Removes only the stored messages. The name box has to be removed separately with
// removeTalkNameBoxByName().
bool FriendAudioTalkUI::removeTalkNodeByName(std::string name) {
    for (auto it = m_listTalkNode.begin(); it != m_listTalkNode.end(); ++it) {
        if (!it->name.empty() && it->name == name) {
            m_listTalkNode.erase(it);
            return true;
        }
    }
    return false;
}

// A tap on the current partner opens the player menu; a tap on another box switches to that
// conversation. A name without a conversation changes nothing.
void FriendAudioTalkUI::clickTalkNameBox(std::string name, long long id, signed char sex, signed char camp,
                                         signed char level) {
    if (name == m_strTarget) {
        OpenPlayerMenuUI(name, id);
        return;
    }
    std::unique_ptr<TalkNode> node = findTalkNodeByName(name);
    if (!node) return;
    setCurrentTarget(name, id, sex, camp, level);
    if (m_pMsgList) m_pMsgList->removeAllChildrenWithCleanup(true);
    addMsg(*node);
}

void FriendAudioTalkUI::refreshSelectedNameBox(std::string name) {
    if (!m_pNameList) return;
    for (eng::Node* child : m_pNameList->getChildren()) {
        UI* box = dynamic_cast<UI*>(child);
        if (!box) continue;
        UI* label = box->findUI("null11");
        if (UI* select = box->findUI("ItemSelect01")) select->setVisible(label && label->getText() == name);
    }
}

// Closes the gap as it goes: from the matching box on, each box moves up by the removed height
// plus 10. With boxes 108 high, one at 146 moves to 264.
void FriendAudioTalkUI::removeTalkNameBoxByName(std::string name) {
    if (!m_pNameList) return;
    UI* found = nullptr;
    float lift = 0;
    for (eng::Node* child : m_pNameList->getChildren()) {
        UI* box = dynamic_cast<UI*>(child);
        if (!box) continue;
        if (!found) {
            UI* label = box->findUI("null11");
            if (!label || label->getText() != name) continue;
            found = box;
            lift = box->getHeight() + 10;
        }
        box->setPosition(eng::Point(box->getHomePos().x, box->getHomePos().y + lift));
    }
    // The removal waits until the loop is over, because taking a child out would disturb the list
    // being walked. The tap record is dropped as well, so a later widget at the same address can't
    // pick up old data.
    if (found) {
        if (UI* area = found->findUI("panel_21"))
            g_nameBoxInfo.remove_if([area](auto& e) { return e.first == area; });
        m_pNameList->removeChild(found, true);
    }
}

// Drops the current conversation with its box and moves on to the front one. When none is left,
// the target becomes empty and show(true) closes the window with its tip.
void FriendAudioTalkUI::closeAndSwitchChat() {
    if (m_strTarget.empty()) return;
    if (removeTalkNodeByName(m_strTarget)) {
        removeTalkNameBoxByName(m_strTarget);
        if (!m_listTalkNode.empty() && !m_listTalkNode.front().name.empty() &&
            !m_listTalkNode.front().messages.empty()) {
            const TalkNode& next = m_listTalkNode.front();
            const TalkMsg& first = next.messages.front();
            setCurrentTarget(next.name, 0, first.senderSex, first.senderCamp, first.senderLevel);
        } else {
            setCurrentTarget("", -1, -1, -1, -1);
        }
    }
    show(true);
}

void FriendAudioTalkUI::onSend() {
    // The box doesn't hold the "/name " prefix that setCurrentTarget() gives the chat, so an empty
    // box means nothing was typed even if the chat's string isn't empty.
    if (getInputBoxText().empty()) return;
    CChat* chat = CChat::instance();
    std::string text = chat->getRealString();
    if (text.empty()) return;
    std::string receiver;
    std::string message = text;
    std::list<ChatNode>* nodes = chat->getRealChat();
    // Splits the prefix at its first space. For "/Ann hello" k is 4, so the receiver is substr(1,
    // 3) = "Ann" and the message starts at 5. A k of 1 means an empty name and 0 a leading space;
    // in both cases the text stays whole and the receiver empty.
    const size_t k = (nodes && !nodes->empty()) ? nodes->front().text.find(' ') : std::string::npos;
    if (k != std::string::npos && k != 0 && k != 1) {
        receiver = text.substr(1, k - 1);
        message = k + 1 <= text.size() ? text.substr(k + 1) : std::string();
        ForbiddenCfg::instance()->ModifyForbidden(message);
        // The prefix node is removed first, so the history entry holds only what the player wrote.
        nodes->pop_front();
        chat->AddHistoryChat(getInputBoxText(), nodes);
    }
    if (message.empty()) return;
    Actor* hero = world::hero();
    if (!hero) return;
    pk::Chat2Server msg;
    msg.channel = ChatChannel_Private;
    msg.senderId = hero->getActorID();
    msg.targetId = m_nTargetId;
    msg.senderName = hero->GetName();
    msg.receiverName = receiver;
    msg.text = message;
    msg.voice = 0;
    msg.Send();
    // The partner stays the chat's private name also when the line named no receiver.
    chat->setPrivateName(m_strTarget);
    chat->setChatToPlayer(receiver);
    if (m_pEdit) m_pEdit->setText("");
}

void FriendAudioTalkUI::insert(std::string text) {
    if (m_strTarget.empty()) return;
    const std::string prefix = CText::GetText(233) + m_strTarget + ":";
    if (text.find(prefix) != std::string::npos) text.erase(0, prefix.size());
    if (m_pEdit) m_pEdit->setText(text);
}

// Swaps the edit box for the talk button, and the voice icon for the keypad icon. Typed text is
// discarded, so the box is empty on return. onKeyPadBtnClickUp() must undo the same four
// visibility changes, or both inputs would show at once.
void FriendAudioTalkUI::onVoiceBtnClickUp() {
    if (m_pKeyPadIcon) m_pKeyPadIcon->setVisible(true);
    if (m_pVoiceIcon) m_pVoiceIcon->setVisible(false);
    if (m_pEdit) {
        m_pEdit->setVisible(false);
        m_pEdit->setText("");
    }
    if (m_pButton[0]) m_pButton[0]->setVisible(true);
    m_bVoiceMode = true;
}

void FriendAudioTalkUI::onKeyPadBtnClickUp() {
    if (m_pKeyPadIcon) m_pKeyPadIcon->setVisible(false);
    if (m_pVoiceIcon) m_pVoiceIcon->setVisible(true);
    if (m_pEdit) m_pEdit->setVisible(true);
    if (m_pButton[0]) m_pButton[0]->setVisible(false);
    m_bVoiceMode = false;
}

// Stores the target before anything else, since the menu's callbacks read it from the globals,
// then opens the menu.
void FriendAudioTalkUI::OpenPlayerMenuUI(std::string name, long long id) {
    g_menuName = std::move(name);
    g_menuId = id;
    // Built on first use, and again when the manager no longer finds the layout, so a pointer to a
    // menu that is gone isn't reused. The events are bound only here, once for each build.
    if (!m_pPlayerMenu || !UIManager::Instance()->findUI("Chat_sllist4.ui")) {
        m_pPlayerMenu = loadUI("Chat_sllist4.ui");
        if (!m_pPlayerMenu) return;
        m_pPlayerMenu->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pPlayerMenu, 2, false);
        m_pPlayerMenu->setEvent(TEventType_TouchEnded, OnFriendAudioPlayerMenuClose, nullptr);
        if (UI* close = m_pPlayerMenu->findUI("CloseButton1"))
            close->setEvent(TEventType_TouchEnded, OnFriendAudioPlayerMenuClose, nullptr);
        for (int i = 0; i < 6; ++i) {
            if (UI* b = m_pPlayerMenu->findUI("button_3" + std::to_string(i + 1)))
                b->setEvent(TEventType_TouchEnded, OnFriendAudioPlayerMenuBtnUP,
                            reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        }
    }
    // Paired with the setOnlyMessage(nullptr) in the menu's close handler.
    UIManager::Instance()->setOnlyMessage(m_pPlayerMenu);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_pPlayerMenu);
}

void FriendAudioTalkUI::CLosePlayerMenuUI() {
    if (m_pPlayerMenu) CMainUIOpenCloseHandle::instance()->CloseUI(m_pPlayerMenu);
}

// Dispatches by the tags given in init(). The talk button's release also passes the button's
// current position, or a default point when there is no button.
void FriendAudioTalkUI::onButtonClickUp(UI* button, int tag) {
    switch (tag) {
        case 0:
            onAudioButtonUp(button ? button->getCurPos() : eng::Point());
            break;
        case 2:
            onSend();
            break;
        case 3:
            closeAndSwitchChat();
            break;
        case 4:
            show(false);
            break;
        default:
            break;
    }
}

void FriendAudioTalkUI::restartScrollPos() {
    if (m_pMsgList) m_pMsgList->resetStartPos();
}

// Shared by the tagged buttons. A null button becomes tag -1, which onButtonClickUp() ignores.
void onBtnClick_audioTalk(UI* button, void*) {
    UIManager::Instance()->setOnlyMessage(nullptr);
    FriendAudioTalkUI::instance()->onButtonClickUp(button, button ? button->getTag() : -1);
}

void onVoiceBtnUp(UI*, void*) {
    FriendAudioTalkUI::instance()->onVoiceBtnClickUp();
}

void onKeyPadBtnUp(UI*, void*) {
    FriendAudioTalkUI::instance()->onKeyPadBtnClickUp();
}

void onInsertAddressUp(UI*, void*) {
    CChat::instance()->insertAddress();
}

// The tap area has no text of its own, so the name is read from the label beside it under the same
// parent; the id and the looks come from the data that setTalkNode() attached.
void onClickTalkNameBox(UI* box, void* data) {
    if (!box) return;
    UI* parent = dynamic_cast<UI*>(box->getParent());
    UI* label = panelroot::child(parent, "null11");
    const std::string name = label ? label->getText() : std::string();
    // Copied by value, so the switch below doesn't depend on the record staying in the list. A tap
    // area without data counts as all zeros.
    const NameBoxInfo info = data ? *static_cast<NameBoxInfo*>(data) : NameBoxInfo{};
    FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
    window->clickTalkNameBox(name, box->getParam64(), info.sex, info.camp, info.level);
    // Runs after the switch so that the highlight follows the tapped name; the box's mark is then
    // hidden, as its messages are now on screen.
    window->refreshSelectedNameBox(name);
    panelroot::setShown(parent, "chat", false);
}
