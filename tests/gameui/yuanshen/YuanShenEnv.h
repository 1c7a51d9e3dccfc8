#pragma once
// The spirits page on the widget harness: the sample layouts, a spirit table of five kinds
// (kind 1: 10001 trains, 10002 breaks through, 10003 is the top; kind 2: 20001 with a need past
// 2^31's reach of one training), a text pool whose text n reads "T<n>" (3209..3211 formats),
// a hero, and a game-server stand-in on 127.0.0.1.

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/AlchemyCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/SkillPanel.h"
#include "gameui/YuanShenUI/YuanShenUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace yuanshentest {

// soul_id, soul_name, level, level_max, put_exp, need_exp, soul_model, hp, def, atk, mDef, mAtk,
// pointFactor, hp_show, atk_show, def_show, mDef_show, mAtk_show. Kind 1: 10001 trains, 10002 breaks
// through, 10003 is the top. Kind 2: 20001 with a huge need. Kinds 3 to 5: one row each.
inline const char* kSpirits = R"({"group": "yuanshen", "tables": [{"name": "yuanshen",
  "columns": ["soul_id", "soul_name", "level", "level_max", "put_exp", "need_exp", "soul_model", "hp", "def", "atk",
              "mDef", "mAtk", "pointFactor", "hp_show", "atk_show", "def_show", "mDef_show", "mAtk_show"],
  "rows": [[10001, "Flame", 1, 2, 100, 1000, 1, 10, 1, 2, 3, 4, 5, 0, 0, 30, 0, 0],
           [10002, "Flame", 2, 2, 150, 1500, 1, 20, 2, 4, 6, 8, 10, 0, 40, 0, 0, 0],
           [10003, "Flame", 3, 5, 200, 2000, 1, 30, 3, 6, 9, 12, 15, 50, 0, 0, 0, 0],
           [20001, "Tide", 1, 9, 2000000000, 2100000000, 2, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
           [20002, "Tide", 2, 9, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
           [30001, "Stone", 1, 9, 10, 10, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
           [40001, "Gale", 1, 9, 10, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
           [50001, "Bolt", 1, 9, 10, 10, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]}]})";

inline std::string poolText(int n) {
    switch (n) {
        case 3209:
            return "hp +%d";
        case 3210:
            return "atk +%d";
        case 3211:
            return "def +%d";
        default:
            return "T" + std::to_string(n);
    }
}

class YuanShenPage : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        writeGroup(kSpirits);
        CYuanShenCfg::instance()->Init();
        hero = testsupport::enterTestHero(registry, 30);
        MessageTips::instance()->unInit();
        page = CYuanShenUI::instance();
        ASSERT_TRUE(page->isInit());
        page->ShowUI(false);
    }
    void TearDown() override {
        CSkillPanel::UnInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void spirits(int id1, long long exp1, int id2 = 20001, long long exp2 = 0) {
        pk::GS2U_PlayerSpirits m;
        m.spiritId1 = id1;
        m.spiritExp1 = exp1;
        m.spiritId2 = id2;
        m.spiritExp2 = exp2;
        m.spiritId3 = 30001;
        m.spiritExp3 = 0;
        m.spiritId4 = 40001;
        m.spiritExp4 = 0;
        m.spiritId5 = 50001;
        m.spiritExp5 = 0;
        pk::OnGS2U_PlayerSpirits(&m);
    }
    UI* w(const char* name) const { return page->getRoot() ? page->getRoot()->findUI(name) : nullptr; }
    bool shown(const char* name) const { return gameuitest::shownIn(page->getRoot(), name); }
    std::string text(const char* name) const { return gameuitest::textOf(page->getRoot(), name); }
    static void touch(UI* ui) { gameuitest::press(ui, TEventType_TouchBegan); }
    static std::vector<std::string> takeTips() {
        std::vector<std::string> out = gameuitest::plainTips();
        gameuitest::clearTips();
        return out;
    }
    template <typename T>
    static T at(const std::string& body, size_t offset) {
        return gameuitest::readLE<T>(body, offset);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CYuanShenUI* page = nullptr;
};

}  // namespace yuanshentest
