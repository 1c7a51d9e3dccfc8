/*
 * Drives the CChat singleton through its input boxes and lets tests read back what it made of the
 * text. Keys go from type() to the IME dispatcher, which hands them to the attached box, whose
 * insert and delete callbacks belong to CChat; the result shows in the box text, the piece list
 * and the markup string. CChat, ItemMgr and the dispatcher outlive a single test, so SetUp clears
 * the chat state and TearDown undoes the test's work before the base class does its own.
 */
#pragma once
// The chat's input on two stand-in panels built here ("Chat_MainUI.ui" and "ChatUI.ui", each with
// its input box and channel button), the sample history and insert panels, a hero, a numbered
// text pool and, for the tests that send, a game-server stand-in.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "engine/IMEDispatcher.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "game/Item/ItemMgr.h"
#include "gameui/FriendAudioTalkUI.h"
#include "protocol_server/player.h"
#include "support/TestHero.h"

namespace chatinputtest {

// Served as text 233, so a private target Ann reads "To Ann:" in the box; tests build their
// expected text from this constant.
constexpr const char* kPrivateLabel = "To ";

class ChatInputTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3400, [](int n) -> std::string {
            switch (n) {
                case 97:
                    return "World";
                case 99:
                    return "Private";
                case 233:
                    return kPrivateLabel;
                case 804:
                    return "Needs %s: buy %s?";
                default:
                    // Unlisted numbers give a recognisable text, such as "T98" for 98, so a wrong
                    // number shows up in a failed comparison.
                    return "T" + std::to_string(n);
            }
        });
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_middle = makeInputPanel("Chat_MainUI.ui", "Chat_MainUI_InputBox1", "Chat_MainUI_Channel_Button1");
        m_large = makeInputPanel("ChatUI.ui", "ChatUI_InputBox1", "ChatUI_Button1");
        FriendAudioTalkUI::instance()->show(false);
        chat()->init();
        chat()->initHistoryUI();
        chat()->initInsertUI();
        chat()->setEditChannel(ChatChannel_World);
        chat()->switchChatUI(ChatUIType_Middle);
        chat()->setRealString(std::string());
        chat()->clearHistory();
        // type() and backspace() address the dispatcher and not a box, so this attachment is what
        // makes the middle box receive the keys.
        middleBox()->attachWithIME();
    }
    void TearDown() override {
        // middleBox() looks the box up inside m_middle, so this has to run while that panel still
        // exists, before the base TearDown.
        eng::IMEDispatcher::getInstance()->detach(middleBox()->getTextField());
        chat()->clearHistory();
        chat()->setRealString(std::string());
        chat()->switchChatUI(ChatUIType_Small);
        chat()->unInit();
        // The private window keeps its root until the world is left; that root goes with this
        // test's layer.
        FriendAudioTalkUI::destory();
        ItemMgr::instance()->Uninitialize();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }

    static CChat* chat() { return CChat::instance(); }

    UI* makeInputPanel(const char* root, const char* box, const char* button) {
        UI* panel = UI::node();
        panel->setName(root);
        panel->setSize(960, 640);
        UIEditNew* edit = UIEditNew::node();
        edit->setName(box);
        edit->setSize(400, 40);
        edit->init();
        edit->setMaxCharCount(64);
        edit->setInsertTextCallBack(&CChat::editInsertFilter);
        edit->setDelTextCallBack(&CChat::editDelFilter);
        panel->addChild(edit);
        UI* channel = UI::node();
        channel->setName(button);
        channel->setSize(80, 40);
        panel->addChild(channel);
        UIManager::Instance()->addUI(panel, false);
        return panel;
    }
    UIEditNew* middleBox() const {
        return dynamic_cast<UIEditNew*>(m_middle->findUI("Chat_MainUI_InputBox1"));
    }
    UIEditNew* largeBox() const { return dynamic_cast<UIEditNew*>(m_large->findUI("ChatUI_InputBox1")); }
    std::string middleButton() const { return m_middle->findUI("Chat_MainUI_Channel_Button1")->getText(); }
    std::string largeButton() const { return m_large->findUI("ChatUI_Button1")->getText(); }

    // Typed into the box that holds the keyboard, one key at a time as a keyboard sends them.
    static void type(const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            size_t n = 1;
            const auto c = static_cast<unsigned char>(text[i]);
            // The lead byte gives the length of a UTF-8 character, tested from the highest range
            // down because 0xE5 is also above 0xC0. "\xe5\x89\x91" starts with 0xE5, so n is 3 and
            // it goes out as one key. The text must hold whole characters, since n is not checked
            // against its end.
            if (c >= 0xF0)
                n = 4;
            else if (c >= 0xE0)
                n = 3;
            else if (c >= 0xC0)
                n = 2;
            eng::IMEDispatcher::getInstance()->dispatchInsertText(text.data() + i, n);
            i += n;
        }
    }
    static void backspace(int times = 1) {
        for (int i = 0; i < times; ++i) eng::IMEDispatcher::getInstance()->dispatchDeleteBackward();
    }
    std::vector<ChatNode> pieces() {
        std::vector<ChatNode> out;
        // The list is null while the small bar is shown, so an empty result means either no pieces
        // or no input. The copy stays unchanged when later keys alter the model.
        if (const std::list<ChatNode>* list = chat()->getRealChat()) out.assign(list->begin(), list->end());
        return out;
    }
    std::vector<pk::srv::Chat2Server> sent(size_t expected) {
        return m_server->received<pk::srv::Chat2Server>(expected);
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    UI* m_middle = nullptr;
    UI* m_large = nullptr;
};

inline ItemData makeItem(int id, const std::string& name) {
    ItemData row;
    row.id = id;
    row.name = name;
    return row;
}

}  // namespace chatinputtest
