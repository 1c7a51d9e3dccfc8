/*
 * Gives each chat test a running chat with a hero and helpers to add lines and find their widgets.
 * SetUp brings up the text pool, the actor registry and the hero before chat()->init(), and
 * TearDown starts with the chat and then removes what it stood on. The chat and the tips are
 * shared instances, so both are cleared between tests.
 */
#pragma once
// The chat on the sample layouts: a text pool of "T<n>", a hero, and the chat's panels built as
// the main screen builds them.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "gameui/FriendAudioTalkUI.h"
#include "support/TestHero.h"

namespace chattest {

class ChatTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3400);
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        MessageTips::instance()->unInit();
        chat()->init();
    }
    void TearDown() override {
        chat()->unInit();
        FriendAudioTalkUI::destory();
        MessageTips::instance()->unInit();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static CChat* chat() { return CChat::instance(); }

    // The default sender id 7 suits tests that don't look at the sender; private lines need an id
    // chosen against the hero's.
    static ChatText line(int channel, const std::string& name, const std::string& text, long long id = 7) {
        ChatText l;
        l.channel = channel;
        l.senderId = id;
        l.senderName = name;
        l.text = text;
        return l;
    }
    static void add(int channel, const std::string& text = "hello", const std::string& name = "Ann") {
        ChatText l = line(channel, name, text);
        chat()->AddChat(l);
    }
    // Null for a null root, and also when "scroll" is missing or is not a scroll view.
    static UIScrollView* view(UI* root) {
        return root ? dynamic_cast<UIScrollView*>(root->findUI("scroll")) : nullptr;
    }
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) { gameuitest::press(ui, type); }
    // The pending floating tips without their colour markup.
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }
    // Any type other than small and middle yields the full panel's widget.
    static UITextEx* widgetOf(const ChatText& l, ChatUIType type) {
        return type == ChatUIType_Small    ? l.smallNode
               : type == ChatUIType_Middle ? l.middleNode
                                           : l.largeNode;
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace chattest
