// The private window's message list: text bubbles and voice items.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITextEx.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Chat/Chat.h"
#include "gameui/FriendAudioTalkUI.h"

namespace {

// One list row per message, matching the 40 messages a conversation holds; removeFirst acts once a
// 41st row is there.
constexpr size_t kMaxItems = 40;

// Every child of the widget moved up by dy.
void liftChildren(UI* widget, float dy) {
    for (eng::Node* child : widget->getChildren()) {
        // UI widgets are moved from their home position, other nodes from their current one.
        if (UI* w = dynamic_cast<UI*>(child)) {
            w->setPosition(eng::Point(w->getHomePos().x, w->getHomePos().y + dy));
        } else if (child) {
            child->setPosition(eng::Point(child->getPosition().x, child->getPosition().y + dy));
        }
    }
}

// Rows are appended, so the last UI child is the newest and lowest one; null for a list without
// widgets.
UI* lastItem(UI* list) {
    UI* last = nullptr;
    for (eng::Node* child : list->getChildren()) {
        if (UI* w = dynamic_cast<UI*>(child)) last = w;
    }
    return last;
}

UITextEx* bubbleText(const std::string& text, int wrapWidth) {
    return UITextEx::initUITextWithString(text, 20, eng::Size(static_cast<float>(wrapWidth), 0), 17, 0, 5);
}

}  // namespace

float FriendAudioTalkUI::lastItemY() const {
    UI* last = lastItem(m_pMsgList);
    return last ? last->getHomePos().y : static_cast<float>(m_pMsgList->getHeight());
}

void FriendAudioTalkUI::placeItemParts(UI* item, const TalkMsg& message) {
    if (UI* time = item->findUI("time")) {
        // Message times are epoch seconds; localtime_r turns them into the device's local clock
        // time.
        const std::time_t when = message.time;
        std::tm local{};
        localtime_r(&when, &local);
        char text[16];
        std::snprintf(text, sizeof(text), "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
        time->setText(text);
    }
    if (UI* face = item->findUI("null1")) {
        char path[64];
        // Each camp has two portraits, one per sex, counted from 1: camp 1 with sex 0 gives 1 * 2
        // + 0 + 1, so ph3.png.
        std::snprintf(path, sizeof(path), "Icon/PlayerIcon/ph%d.png",
                      message.senderCamp * 2 + message.senderSex + 1);
        face->setImageByFullPath(path, false);
    }
}

// Appends the conversation below whatever the list already shows; nothing is cleared here, so
// adding the same node twice shows its messages twice.
void FriendAudioTalkUI::addMsg(TalkNode node) {
    if (node.name.empty() || !m_pMsgList) return;
    Actor* hero = world::hero();
    const std::string heroName = hero ? hero->GetName() : std::string();
    for (const TalkMsg& message : node.messages) {
        if (message.text.empty()) continue;
        // Sides are told apart by name, not by id. Without a hero the name is empty, and every
        // message with a sender name lands on the partner's side.
        const bool fromPartner = message.senderName != heroName;
        if (message.kind == 0)
            addAudio(message, fromPartner);
        else if (message.kind == 1)
            addText(message, fromPartner);
    }
}

void FriendAudioTalkUI::addAudio(TalkMsg message, bool fromPartner) {
    if (!m_pMsgList) return;
    // y runs downwards from the list's height: a row of 85 plus a gap of 20. In an empty list 400
    // high the first voice lies at 295, the second at 190.
    const float y = lastItemY() - 85 - 20;
    const std::string label = message.voiceSeconds + "'";
    UI* item = m_pMsgList->loadChild(fromPartner ? "Chat_sllist2.ui" : "Chat_sllist3.ui");
    if (!item) return;
    item->setSize(175, 85);
    placeItemParts(item, message);
    if (UI* bubble = item->loadChild(fromPartner ? "Chat_list2.ui" : "Chat_list1.ui")) {
        if (fromPartner) {
            // Only the partner's layout is searched for the red dot; it stays hidden for a voice
            // already played in this run, even when the row is built again.
            if (UI* dot = bubble->findUI("chat_red1")) {
                if (isVoicePlayed(message.id)) dot->setVisible(false);
            }
        }
        if (UI* button = bubble->findUI(fromPartner ? "chat91" : "chat81")) {
            // The tag carries the entry number to onClickAudioItem, which finds the voice file by
            // it.
            button->setTag(message.id);
            button->setEvent(TEventType_TouchEnded, onClickAudioItem, nullptr);
            button->setText(label);
        }
        bubble->setPosition(eng::Point(fromPartner ? 56 : 259, -27));
    }
    item->setPosition(eng::Point(0, y));
    // Must follow the loading of the bubble, so that the bubble rises together with the time and
    // the portrait.
    liftChildren(item, 24);
    // Trim first, then reset the scroll end, so that the end is worked out for the rows that
    // remain.
    removeFirst(m_pMsgList);
    m_pMsgList->resetEndPos();
}

void FriendAudioTalkUI::addText(TalkMsg message, bool fromPartner) {
    if (message.text.empty() || !m_pMsgList) return;
    // The bubble is built before the row because the row's height and place depend on it; when it
    // fails, the list is left as it was.
    UI* bubble = generateTextUI(message.text, fromPartner);
    if (!bubble) return;
    const int bh = bubble->getHeight();
    // The row takes the bubble's height plus 35, then a gap of 20: a bubble of 45 in an empty list
    // 400 high puts the row at 300.
    const float y = lastItemY() - bh - 35 - 20;
    UI* item = m_pMsgList->loadChild(fromPartner ? "Chat_sllist2.ui" : "Chat_sllist3.ui");
    if (!item) return;
    item->setSize(295, bh + 35);
    item->setPosition(eng::Point(0, y));
    placeItemParts(item, message);
    // The partner's bubble starts at 60, the hero's ends at 424 (the portraits lie outside).
    const float bx = fromPartner ? 60.f : 424.f - static_cast<float>(bubble->getWidth());
    bubble->setPosition(eng::Point(bx, static_cast<float>(23 - bh)));
    item->addChild(bubble);
    // The lift cancels the bubble's own offset: 23 - bh raised by bh - 24 is -1 for any height.
    // The bubble therefore has to be a child of the row before this call.
    liftChildren(item, static_cast<float>(bh - 24));
    removeFirst(m_pMsgList);
    m_pMsgList->resetEndPos();
}

UI* FriendAudioTalkUI::generateTextUI(std::string text, bool fromPartner) {
    const int half = m_pMsgList ? m_pMsgList->getWidth() / 2 : 0;
    // Laid out with wrap width 0 first, only to learn its width. With half = 200, a text 250 wide
    // is built again wrapped at 200, one 60 wide is built again at 90, and one 120 wide is kept.
    UITextEx* t = bubbleText(text, 0);
    if (!t) return nullptr;
    if (t->getWidth() > half) {
        t = bubbleText(text, half);
    } else if (t->getWidth() + 20 <= 89) {
        t = bubbleText(text, 90);
    }
    if (!t) return nullptr;
    t->setNodeFunc(onChatNodeUp, nullptr);
    UIData record;
    record.type = 0;
    record.align = 18;
    // The frame leaves 20 across and 10 down around the text but never shrinks below 90 by 45: a
    // text of 120 by 30 gets 140 by 45.
    record.width = std::max(t->getWidth() + 20, 90);
    record.height = std::max(t->getHeight() + 10, 45);
    UI* frame = record.createUI();
    if (!frame) return nullptr;
    const int fh = frame->getHeight();
    if (fromPartner) {
        t->setPosition(eng::Point(20, static_cast<float>((fh - t->getHeight()) / 2 + 25)));
        frame->setImage("chat_ltk1.png", false);
    } else {
        frame->setImage("chat_ltk2.png", false);
        // Only a text narrower than half the list is centred in the frame; a wider one keeps the
        // fixed offset of 25.
        const float ty = t->getWidth() < half ? static_cast<float>((fh - t->getHeight()) / 2 + 25) : 25.f;
        t->setPosition(eng::Point(10, ty));
    }
    frame->addChild(t);
    return frame;
}

void FriendAudioTalkUI::removeFirst(UI* list) {
    // Drops at most one row per call, so it has to run after each added row to hold the limit.
    if (!list || list->getChildrenCount() < kMaxItems + 1) return;
    UI* first = dynamic_cast<UI*>(list->getChildren().front());
    if (!first) return;
    const float dy = static_cast<float>(first->getHeight() + 10);
    for (eng::Node* child : list->getChildren()) {
        UI* w = dynamic_cast<UI*>(child);
        if (w && w != first) w->setPosition(eng::Point(w->getHomePos().x, w->getHomePos().y + dy));
    }
    // Comes last because the loop above still needs the row, both for its height and to skip it.
    list->removeChild(first, true);
}

// Adds a ready widget without portrait or time: the partner's in the left half, the hero's in the
// right. It sits directly under the last row with no gap, so below a row at 300 a widget 40 high
// lies at 260.
void FriendAudioTalkUI::addTextUI(UI* widget, bool fromPartner) {
    if (!widget || !m_pMsgList) return;
    const int half = m_pMsgList->getWidth() / 2;
    widget->setSize(half, widget->getHeight());
    widget->setVisible(true);
    float x = 0;
    if (!fromPartner) {
        widget->setAlign(4);
        x = static_cast<float>(half);
    }
    UI* last = lastItem(m_pMsgList);
    const float top = last ? last->getHomePos().y : static_cast<float>(m_pMsgList->getHeight());
    widget->setPosition(eng::Point(x, top - widget->getHeight()));
    m_pMsgList->addChild(widget);
    removeFirst(m_pMsgList);
    m_pMsgList->resetEndPos();
}
