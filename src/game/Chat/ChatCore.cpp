// Chat lines: the line list, the player cache and the state hooks.
#include <ctime>
#include <map>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/FriendAudioTalkUI.h"

namespace {

// Both adding methods evict a line once this size is reached and only then push the new one, so
// the list never grows past 100.
constexpr size_t kMaxLines = 100;
// While the list is full, guild lines are kept over others as long as there are few of them.
constexpr int kProtectedGuildLines = 30;
constexpr float kLineFontSize = 20.f;
constexpr int kLineAlign = 65;
constexpr int kLineSpan = 5;

// Players met in chat, by name; lives until the process ends.
std::map<std::string, ChatPlayerInfo>& playerCache() {
    static std::map<std::string, ChatPlayerInfo> cache;
    return cache;
}

// Detaches a widget from its list view. Null is accepted, since a line may have been made while a
// view did not exist, and a widget without a parent is left alone.
void dropWidget(UITextEx* w) {
    if (w && w->getParent()) w->removeFromParentAndCleanup(true);
}

void dropWidgets(const ChatText& line) {
    dropWidget(line.smallNode);
    dropWidget(line.middleNode);
    dropWidget(line.largeNode);
}

// One line widget in a list view, tagged with the channel; none while the view does not exist
// (a line that arrives before the panels are built is kept as text only).
UITextEx* lineWidget(const std::string& markup, UIScrollView* view, int margin, int channel) {
    if (!view) return nullptr;
    // The margin is taken off the view's width: 300 with margin 5 gives 295. A view narrower than
    // the margin would give a negative width, so the size below is held at 0.
    const float w = static_cast<float>(view->getWidth() - margin);
    UITextEx* t = UITextEx::initUITextWithString(markup, kLineFontSize, eng::Size(w > 0.f ? w : 0.f, 0.f),
                                                 kLineAlign, 0, kLineSpan);
    t->setTag(channel);
    return t;
}

void addWidget(UIScrollView* view, UITextEx* w) {
    if (view && w) view->addChild(w);
}

// Without a hero nothing matches, so every sender then counts as somebody else.
bool isHeroId(long long id) {
    ActorManager* actors = ActorManager::current();
    Actor* hero = actors ? actors->GetHero() : nullptr;
    return hero && hero->getActorID() == id;
}

}  // namespace

CChat* CChat::instance() {
    static CChat chat;
    return &chat;
}

CChat::CChat() = default;
CChat::~CChat() {
    // The state machine belongs to this object; deleting null is harmless if none was ever made.
    delete m_pStateMachine;
}

// The pointer leads into the cache. Map entries keep their address when others are added, and a
// newer record for the same name is written over the old one in place, so a held pointer sees the
// new values.
const ChatPlayerInfo* findChatPlayerInfo(const std::string& name) {
    const auto& cache = playerCache();
    auto it = cache.find(name);
    return it == cache.end() ? nullptr : &it->second;
}

std::string ChatNode::description(bool privateLabel) const {
    switch (kind) {
        case Kind_Name:
        case Kind_Item:
        case Kind_Pet:
        case Kind_Position:
            return "[" + text + "]";
        case Kind_Private:
            if (!privateLabel) return text;
            // The prefix is "/" + name + " ": only the name is shown.
            if (text.size() < 2) return CText::GetText(233) + ":";
            // "/Bob " has five characters, so substr(1, 3) yields "Bob" and the result is the
            // label, "Bob" and a colon. The size test above keeps size() - 2 from wrapping round
            // on shorter text.
            return CText::GetText(233) + text.substr(1, text.size() - 2) + ":";
        default:
            return text;
    }
}

void CChat::AddChatPlayerInfo(std::string name, long long playerId, signed char sex, signed char camp,
                              signed char level) {
    ChatPlayerInfo info;
    info.name = name;
    info.playerId = playerId;
    info.sex = sex;
    info.camp = camp;
    info.level = level;
    playerCache()[name] = std::move(info);
}

// Makes one widget for each of the three views and stores them in the line, where eviction later
// finds them. Small lines ignore touch, middle ones react only with nameTouch, and large ones
// start hidden.
void CChat::addLineWidgets(ChatText& line, const std::string& markup, int margin, bool nameTouch) {
    line.smallNode = lineWidget(markup, m_pSmallScroll, margin, line.channel);
    line.middleNode = lineWidget(markup, m_pMiddleScroll, margin, line.channel);
    line.largeNode = lineWidget(markup, m_pLargeScroll, margin, line.channel);
    if (line.smallNode) line.smallNode->setIgnoreTouch(true);
    if (line.middleNode) {
        if (!nameTouch) line.middleNode->setIgnoreTouch(true);
        line.middleNode->setNodeFunc(&onMiddleChatNameUp, nullptr);
    }
    if (line.largeNode) {
        line.largeNode->setNodeFunc(&onChatNodeUp, nullptr);
        line.largeNode->setVisible(false);
    }
    addWidget(m_pSmallScroll, line.smallNode);
    addWidget(m_pMiddleScroll, line.middleNode);
    addWidget(m_pLargeScroll, line.largeNode);
}

// Takes one incoming line through the filters, makes room in the list, then either hands a private
// line to the friend talk window or builds widgets and puts the line at the front. The sender is
// cached before the blacklist test, so dropped senders can still be looked up by name.
void CChat::AddChat(ChatText& line) {
    dropStalePanels();
    // Guild lines are not shown on the cross-server battlefield map.
    if (line.channel == ChatChannel_Guild && CCrossServerSystem::Instace()->isInCrossServerMap()) return;
    AddChatPlayerInfo(line.senderName, line.senderId, line.senderSex, line.senderCamp, line.senderLevel);
    Log::GetInstance()->info_out("CChat::AddChat channel %d from %s", line.channel, line.senderName.c_str());
    if (line.channel == ChatChannel_Trumpet) AddTrumpetChat(line);
    // Lines of black-listed senders are dropped (never the hero's own or the system's).
    if (line.senderId != 0 && !isHeroId(line.senderId) &&
        CFriend::Instance()->GetFriendInfo(line.senderId, EFriend_Black))
        return;
    // Not on cross-server maps.
    if (line.channel == ChatChannel_Private && !isHeroId(line.senderId) &&
        !CCrossServerSystem::Instace()->isInCross()) {
        showPrivateMarkers(true);
    }
    if (m_listChatText.size() >= kMaxLines) {
        // New lines enter at the front, so the last one is the oldest and the usual victim.
        auto victim = std::prev(m_listChatText.end());
        // With 30 or fewer guild lines among 100, at least 70 others exist, so the search from the
        // old end is sure to find one. With 31 guild lines the oldest is dropped even if it is a
        // guild line.
        if (victim->channel == ChatChannel_Guild &&
            getChatCountByChannel(ChatChannel_Guild) <= kProtectedGuildLines) {
            for (auto it = m_listChatText.rbegin(); it != m_listChatText.rend(); ++it) {
                if (it->channel != ChatChannel_Guild) {
                    // The base of a reverse iterator points one element past the one it shows, so
                    // stepping back once gives the matching forward iterator.
                    victim = std::prev(it.base());
                    break;
                }
            }
        }
        // The widgets go first, because the record being erased holds the pointers needed to
        // remove them.
        dropWidgets(*victim);
        m_listChatText.erase(victim);
    }
    if (line.channel == ChatChannel_Private) {
        TalkMsg msg;
        msg.text = line.text;
        msg.kind = 1;
        msg.senderName = line.senderName;
        msg.senderSex = line.senderSex;
        msg.senderCamp = line.senderCamp;
        msg.senderLevel = line.senderLevel;
        msg.senderId = line.senderId;
        // This is the local clock on arrival, not a time supplied by the sender.
        msg.time = static_cast<int>(std::time(nullptr));
        FriendAudioTalkUI::instance()->setTalkNode(line.senderName, msg);
        return;
    }
    // The widgets must be stored in the line before the push, as the list keeps a copy and would
    // otherwise hold no pointers to remove them by.
    addLineWidgets(line, ChatToString(line), 5, true);
    m_listChatText.push_front(line);
    UpdateUI();
}

// A shorter way in than AddChat: no sender, filters or guild protection, so a full list simply
// loses its oldest line. The text is used as markup unchanged and also pops up as a tip.
void CChat::AddTextToChannel(const std::string& text, ChatChannel channel) {
    dropStalePanels();
    ChatText line;
    line.channel = channel;
    line.text = text;
    if (m_listChatText.size() >= kMaxLines) {
        dropWidgets(m_listChatText.back());
        m_listChatText.pop_back();
    }
    addLineWidgets(line, text, 0, false);
    MessageTips::instance()->showMessageTips(text);
    m_listChatText.push_front(line);
    UpdateUI();
}

// Goes through AddChat, so unlike AddTextToChannel it shows no tip and respects the guild line
// protection.
void CChat::addSystemLine(const std::string& text) {
    ChatText line;
    line.channel = ChatChannel_System;
    line.text = text;
    AddChat(line);
}

int CChat::getChatCountByChannel(ChatChannel channel) const {
    int n = 0;
    for (const ChatText& line : m_listChatText) n += line.channel == channel;
    return n;
}

// Gives the same answer for every pair of states; the arguments have no effect.
int CChat::getStateTransitionInfo(int, int) {
    return 1;
}

// Works with onStateEnter: going from state 1 to 0 leaves the flag set, because entering 0 does
// not touch it, while entering any other state clears it.
void CChat::onStateExit(int state, int) {
    if (state == 1) m_bTrumpetShowReady = true;
}

void CChat::onStateEnter(int state, int) {
    if (state != 0) m_bTrumpetShowReady = false;
}
