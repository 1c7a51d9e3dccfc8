#pragma once
// The guild play panels on the widget harness: the sample layouts, a text pool whose entry n
// reads "T<n>" (with the conversions the code fills), a hero in a registry of its own, and a
// game-server stand-in on 127.0.0.1 for the requests.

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
#include "gameui/Guild/GuildBossUI.h"
#include "gameui/Guild/GuildCopyMap.h"
#include "gameui/Guild/GuildPointConvertUI.h"
#include "gameui/IconRemindPage.h"
#include "support/TestHero.h"

namespace guildplaytest {

inline std::string poolText(int n) {
    switch (n) {
        case 3372:
            return "T" + std::to_string(n) + " %d";
        case 3354:
            return "L%d ";
        case 3355:
            return "C%d";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::answer;
using gameuitest::boxText;
using gameuitest::click;
using gameuitest::readLE;

class GuildPlayTest : public paneltest::PanelTest {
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
        CGuildBossRankUI::object().UnInit();
        CGuildCopyMap::object().UnInit();
        CGuildPointConvertUI::object().UnInit();
        registry.onGameStateLeave();
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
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

}  // namespace guildplaytest
