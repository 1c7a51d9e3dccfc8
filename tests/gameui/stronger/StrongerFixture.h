#pragma once
// The character panel's bonus tips, titles and vigour purchase and the become-stronger panel on
// the sample layouts: tables written by the table writer, a hero, a stand-in equipment page
// ("EquipUI.ui" with its "EquipUI_list.ui") and a game-server stand-in for the requests.

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "support/TestHero.h"
#include "support/WorldStep.h"

namespace strongertest {

inline long long field(const std::string& body, size_t at, size_t bytes) {
    long long v = 0;
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

class StrongerTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3200);
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
    }
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        MessageTips::instance()->unInit();
        if (m_panel) UIManager::Instance()->removeUI(m_panel);
        m_registry.onGameStateLeave();
        // The strengthen page builds the equipment window under it; the window goes as at a
        // logout, before the teardown destroys its root.
        testsupport::runWorldStep(WorldPhase::Leave, "EquipmentMainUI");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The character panel's root with an equipment page holding the named widgets, loaded into
    // the root's holder "null1" as the panel loads it.
    UI* makeEquipPage(const std::vector<std::string>& names) {
        m_panel = UI::node();
        m_panel->setName("EquipUI.ui");
        m_panel->setLevel(0);  // a window's root, as a loaded layout's is
        UI* holder = UI::node();
        holder->setName("null1");
        m_panel->addChild(holder);
        UI* page = UI::node();
        page->setName("EquipUI_list.ui");
        page->setSize(960, 640);
        holder->addChild(page);
        for (const std::string& n : names) {
            UI* w = UI::node();
            w->setName(n);
            w->setSize(100, 20);
            page->addChild(w);
        }
        UIManager::Instance()->addUI(m_panel, false);
        return page;
    }
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) { gameuitest::press(ui, type); }
    // Markup-free text.
    static std::string plain(const std::string& text) {
        return std::regex_replace(text, std::regex("<[^>]*>"), "");
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts()) out.push_back(plain(t));
        return out;
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    UI* m_panel = nullptr;
};

}  // namespace strongertest
