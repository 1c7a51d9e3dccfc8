#pragma once
// The chat's links, name menu, banner and emoticons on the widget harness: the name menu and
// the message box from the sample layouts, the chat bars from this folder's fixtures, a text
// pool whose entry n reads "T<n>", a hero in a registry of its own and a game-server stand-in
// on 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "support/TestHero.h"

namespace chatlinkstest {

template <typename T>
T readLE(const std::string& body, size_t at) {
    T v{};
    if (at + sizeof(T) <= body.size()) std::memcpy(&v, body.data() + at, sizeof(T));
    return v;
}

class ChatLinksTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, [](int n) { return n == 802 ? std::string("[L]") : "T" + std::to_string(n); });
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
        chat = CChat::instance();
    }
    void TearDown() override {
        chat->clearTrumpetQueue();
        eng::Clock::setWallSource(nullptr);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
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
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (std::string t : MessageTips::instance()->getPendingTexts()) {
            if (t.rfind("<C=", 0) == 0 && t.size() >= 4 && t.compare(t.size() - 4, 4, "</C>") == 0)
                t = t.substr(t.find('>') + 1, t.size() - t.find('>') - 5);
            out.push_back(t);
        }
        return out;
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
    ActorManager registry;
    CHero* hero = nullptr;
    CChat* chat = nullptr;
};

}  // namespace chatlinkstest
