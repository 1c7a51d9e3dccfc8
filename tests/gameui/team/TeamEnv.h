#pragma once
// The team panels on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (formats where the code fills them), a hero at level 40 in a registry of its own,
// players made by the test, and a game-server stand-in on 127.0.0.1 for the requests.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "game/Settings/GameSettings.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/Team/TeamMainPage.h"
#include "gameui/Team/TeamUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/team.h"
#include "support/TestHero.h"

namespace teamtest {

constexpr long long kHero = 1;

inline std::string poolText(int n) {
    switch (n) {
        case 656:
        case 657:
            return "T" + std::to_string(n) + " %s";
        case 2200:
            return "T2200 %d";
        default:
            return "T" + std::to_string(n);
    }
}

inline pk::teamMemberInfo member(long long id, const std::string& name, int level = 30, int online = 1,
                                 int hp = 100, int camp = 1, int sex = 0) {
    pk::teamMemberInfo m;
    m.playerId = id;
    m.name = name;
    m.level = static_cast<int16_t>(level);
    m.x = 100;
    m.y = 200;
    m.mapDataId = 7;
    m.online = static_cast<int8_t>(online);
    m.camp = static_cast<int8_t>(camp);
    m.sex = static_cast<int8_t>(sex);
    m.lifePercent = static_cast<int8_t>(hp);
    return m;
}

class TeamTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(kHero);
        registry.AddActor(hero);
        registry.SetHero(hero);
        resetPanels();
        // The views redraw on the team's changes as the game's wiring makes them listen.
        TeamUI::listenToModels();
        // Team requests are answered by the player unless a test turns the setting off.
        GameSettings::instance()->setSetValueByIndex(FunSet_TeamInvite, 1);
    }
    void TearDown() override {
        worldlife::listening().clear();
        resetPanels();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static void resetPanels() {
        gTeamLogicCfg->Uninitialize();
        TeamUI::release();
        CteamUI_MainPage::object().unInit();
        CTaskTeamTabUI::unInit();
        MessageTips::instance()->unInit();
    }
    CPlayer* addPlayer(long long id, const std::string& name, int level = 30, int camp = 0) {
        CPlayer* p = CPlayer::node();
        p->setActorID(id);
        p->SetName(name);
        p->setLevel(level);
        p->setCamp(camp);
        registry.AddActor(p);
        return p;
    }
    // A full team info with these members.
    static void team(long long teamId, long long leader, const std::vector<pk::teamMemberInfo>& members) {
        pk::teamInfo msg;
        msg.teamId = teamId;
        msg.leaderId = leader;
        msg.members = members;
        pk::OnteamInfo(&msg);
    }
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static void click(UI* w, TEventType type = TEventType_TouchEnded) {
        ASSERT_NE(w, nullptr);
        EventFunData* e = w->getUIEvent(type);
        ASSERT_TRUE(e && e->fun) << w->getName();
        e->fun(w, e->data);
    }
    // The direct children of a list that are widgets, in the order they were added.
    static std::vector<UI*> rows(UI* list) {
        std::vector<UI*> out;
        if (!list) return out;
        for (eng::Node* n : list->getChildren())
            if (UI* w = dynamic_cast<UI*>(n)) out.push_back(w);
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace teamtest
