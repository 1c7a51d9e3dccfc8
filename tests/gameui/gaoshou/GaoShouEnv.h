/*
 * Builds the tournament records and the surroundings that the bracket and top list tests share. A
 * test fills a message with records from the two helpers and hands it to the protocol handler,
 * then reads the panel's widgets. The panels and message boxes are singletons, so TearDown has to
 * empty them, and it does so before the hero's registry and the texts go away.
 */
#pragma once
// The master tournament panels on the widget harness: the sample layouts, a text pool whose
// entry n reads "T<n>", a hero and the game-server stand-in.

#include <string>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/GaoShouRankListUI/GaoShouDuiZhanBiaoUI.h"
#include "gameui/GaoShouRankListUI/GaoShouTopUi.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace gaoshoutest {

// The fields not named here are zero. A mark of 2 makes the record its school's leader; 0 leaves
// it among the ranked players.
inline pk::MasterInfo master(long long id, const std::string& name, int camp, int power, int mark = 0) {
    pk::MasterInfo m{};
    m.playerId = id;
    m.playerName = name;
    m.camp = camp;
    m.level = 60;
    m.sex = 1;
    m.fightPower = power;
    m.state = mark;
    return m;
}

// Stages run from 1 for a quarter-final to 4 for the winner.
inline pk::MasterPlayerRelation match(int stage, int camp, const std::string& a, const std::string& b) {
    pk::MasterPlayerRelation r{};
    r.stage = stage;
    r.camp = camp;
    r.playerName1 = a;
    r.playerName2 = b;
    return r;
}

class GaoShouTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600);
        hero = testsupport::enterTestHero(registry, 60);
        hero->SetName("Hero");
        // Tips queued during the set-up are dropped, so a test counts just its own.
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        CGaoShouTopUi::instance()->uninit();
        CGaoShouDuiZhanBiaoUI::instance()->unInit();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace gaoshoutest
