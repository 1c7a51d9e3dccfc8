#pragma once
// The growth guide, survey, phone binding, update notice, treasure bowl and seven-day windows
// on the widget harness: the sample layouts, tables written by the tests, a text pool whose
// entry n reads "T<n>" (formats where a window fills them), a hero, and a game-server
// stand-in on 127.0.0.1.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace guidetest {

inline std::string poolText(int n) {
    switch (n) {
        case 735:
        case 736:
        case 739:
            return "T" + std::to_string(n) + " %d";
        case 2008:
            return "day %d";
        default:
            return "T" + std::to_string(n);
    }
}

inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[500, "Feather", 3, 1, 1, 500, 0, 99], [501, "Leaf", 3, 1, 2, 501, 0, 99],
             [502, "Stone", 3, 1, 3, 502, 0, 99], [503, "Shell", 3, 1, 1, 503, 0, 99]]}]})";

// A wire text at `at` (16-bit length, then the bytes); `at` moves past it.
inline std::string wireText(const std::string& body, size_t& at) {
    const auto n = gameuitest::readLE<uint16_t>(body, at);
    std::string out = at + 2 + n <= body.size() ? body.substr(at + 2, n) : std::string();
    at += 2 + n;
    return out;
}

class GuideTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000, poolText);
        useItems(kItems);
        registry.makeCurrent();
        MessageTips::instance()->unInit();
    }
    void addHero(int level) {
        hero = testsupport::makeTestHero(level, 1);
        hero->setActorID(77);
        registry.AddActor(hero);
        registry.SetHero(hero);
    }
    void TearDown() override {
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // n frames of the UI steps (panel animations run to their end in 20).
    static void run(int n = 20) { uitest::DialogTest::frames(n); }
    std::vector<testsupport::SentFrame> sentOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    static UI* root(const char* name) { return UIManager::Instance()->findUI(name); }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace guidetest
