#pragma once
// The marriage panels on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (with the conversions the code fills), a hero of sex 0 in a registry of its own, the
// route table written by the test, and a game-server stand-in on 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Marriage/RingSystemUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "support/TestHero.h"

namespace marriagetest {

inline std::string poolText(int n) {
    switch (n) {
        case 2708:
        case 2885:
        case 3372:
            return "T" + std::to_string(n) + " %d";
        case 2735:
        case 2877:
            return "T" + std::to_string(n) + " %s";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::answer;
using gameuitest::boxText;
using gameuitest::click;
using gameuitest::readLE;

class MarriageTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // A reminder strip kept from an earlier test points into an emptied tree.
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        hero->setSex(0);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
        connect();
    }
    void TearDown() override {
        WedingSystem::Instance()->resetWedingParm();
        WedingSystem::Instance()->UniInit();
        registry.onGameStateLeave();
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The route table: rows of (map, x1, y1, x2, y2).
    void writeRoutes(const std::vector<std::vector<int>>& rows) {
        std::string body;
        int id = 1;
        for (const auto& r : rows) {
            if (!body.empty()) body += ",";
            body += "[" + std::to_string(id++);
            for (int v : r) body += "," + std::to_string(v);
            body += "]";
        }
        writeGroup(R"({"group": "jiehunzuobiao", "tables": [{"name": "jiehunzuobiao",
            "columns": ["id", "map", "map_x1", "map_y1", "map_x2", "map_y2"], "rows": [)" +
                   body + "]}]}");
    }
    CPlayer* addPlayer(long long id, int sex) { return testsupport::addTestPlayer(registry, id, sex); }
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static void clearTips() { gameuitest::clearTips(); }
    // The frames of one message id among everything sent so far.
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace marriagetest
