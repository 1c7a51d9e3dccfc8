#pragma once
// The chat's links, name menu, banner and emoticons on the social panels' harness (a text pool
// whose entry n reads "T<n>", a hero of id 1 in a registry of its own, a game-server stand-in on
// 127.0.0.1): the name menu, the message box and the item tooltip from the sample layouts, the
// chat bars from this folder's fixtures.

#include <string>

#include "UI/UI/UIManager.h"
#include "engine/Clock.h"
#include "game/Chat/Chat.h"
#include "social/SocialEnv.h"

namespace chatlinkstest {

using socialtest::readLE;

class ChatLinksTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        chat = CChat::instance();
    }
    void TearDown() override {
        chat->clearTrumpetQueue();
        eng::Clock::setWallSource(nullptr);
        SocialTest::TearDown();
    }
    static UI* root(const char* name) { return UIManager::Instance()->findUI(name); }
    static UI* load(const char* name) { return UIManager::Instance()->loadUI(name, false, 0); }
    UI* menuChild(const char* name) {
        UI* menu = chat->getNameMenu();
        return menu ? menu->findUI(name) : nullptr;
    }
    // Runs a widget's click handler as a tap does.
    static void click(UI* w) {
        ASSERT_NE(w, nullptr);
        EventFunData* e = w->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun);
        e->fun(w, e->data);
    }
    static TextLineEx::TextNode link(int kind, long long id, long long id2 = 0,
                                     const std::string& text = "") {
        TextLineEx::TextNode n;
        n.mKind = kind;
        n.mLinkId = id;
        n.mLinkId2 = id2;
        n.mText = text;
        return n;
    }
    CChat* chat = nullptr;
};

}  // namespace chatlinkstest
