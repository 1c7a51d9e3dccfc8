#pragma once
// The mount skill page and the hidden-weapon windows on the widget harness: the sample
// layouts, a skill table with four mount skill groups (class 202) and a three-level hidden
// weapon (class 204), the mount skill, hidden-weapon level and wash price tables, a buff and two
// materials, a text pool whose text n reads "T<n>" (formats where the code fills them), a hero
// with a bag, and a game-server stand-in on 127.0.0.1 for the requests.

#include <cstdint>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "gameui/SkillPanel.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace growthtest {

// Mount groups 8101 (two levels), 8201, 8301 (two levels), 8401; hidden weapon 9501..9503.
inline const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
  "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "Studylevel", "SkillTriggerType",
              "Hit_Number", "MaxEffectCount", "Need_Item", "Item_Quantity", "CastMoney", "Need_Experience",
              "SkillIcon", "DamagePercent", "SkillCoolDown", "Ranger", "add_crit", "SkillName", "SkillInfo"],
  "rows": [[8101, 202, 8101, 1, 1, 1, 0, 1, 7101, 2, 0, 0, 81, 0, 0, 0, 0, "Gallop", "gallop one"],
           [8102, 202, 8101, 2, 1, 1, 0, 1, 7101, 4, 0, 0, 81, 0, 0, 0, 0, "Gallop", "gallop two"],
           [8201, 202, 8201, 1, 1, 1, 0, 1, 7101, 3, 0, 0, 82, 0, 0, 0, 0, "Trample", "trample"],
           [8301, 202, 8301, 1, 1, 1, 0, 1, 7101, 5, 0, 0, 83, 0, 0, 0, 0, "Charge", "charge one"],
           [8302, 202, 8301, 2, 1, 1, 0, 1, 7101, 6, 0, 0, 83, 0, 0, 0, 0, "Charge", "charge two"],
           [8401, 202, 8401, 1, 1, 1, 0, 1, 7101, 1, 0, 0, 84, 0, 0, 0, 0, "Roar", "roar"],
           [9501, 204, 9501, 1, 1, 1, 0, 1, 7102, 3, 0, 0, 95, 0, 8000, 300, 0, "Dart", "dart one"],
           [9502, 204, 9501, 2, 1, 1, 0, 1, 7102, 5, 0, 0, 96, 0, 6000, 0, 0, "Dart", "dart two"],
           [9503, 204, 9501, 3, 1, 1, 0, 1, 7102, 9, 0, 0, 97, 0, 0, 0, 0, "Dart", "dart three"],
           [1001, 1, 10, 1, 1, 0, 1, 1, 0, 0, 0, 0, 10, 100, 1000, 0, 0, "Combo", "combo"]]}]})";

inline const char* kEffects = R"({"group": "skill_effect", "tables": [{"name": "skill_effect",
  "columns": ["skill_id", "effect_typea", "param1", "skilltips_1", "param2", "skilltips_2", "param3", "skilltips_3"],
  "rows": [[1001, 1, 0, -1, 0, -1, 0, -1]]}]})";

// Four groups (none, hero level 30, hero level 50 with mount level 25, mount level 40), one
// prerequisite pair and the closing row that the table always carries.
inline const char* kMountSkills = R"({"group": "mountskill", "tables": [{"name": "mountskill",
  "columns": ["skillID", "playerlevel", "mountlevel", "skillID1"],
  "rows": [[8101, 0, 0, 0], [8201, 30, 0, 0], [8301, 50, 25, 0], [8401, 0, 40, 0],
           [8102, 0, 0, 8201], [0, 0, 0, 0]]}]})";

// lv, comat, realatk, atk, matk, hp, ctl, result (open trait slots).
inline const char* kLevels = R"({"group": "anqi_shuxing", "tables": [{"name": "anqi_shuxing",
  "columns": ["lv", "comat", "realatk", "atk", "matk", "hp", "ctl", "result"],
  "rows": [[9501, 100, 11, 21, 31, 410, 5, 2],
           [9502, 200, 12, 22, 32, 420, 6, 3],
           [9503, 300, 13, 23, 33, 430, 7, 4]]}]})";

inline const char* kCosts = R"({"group": "anqi_cost", "tables": [{"name": "anqi_cost",
  "columns": ["num", "gold", "money"],
  "rows": [[0, 10, 1000], [1, 20, 2000], [2, 35, 3500], [3, 50, 5000], [4, 80, 8000]]}]})";

inline const char* kBuffs = R"({"group": "buff", "tables": [{"name": "buff",
  "columns": ["Buff_id", "BUFF_ICON", "BuffName", "Buffdescribe"],
  "rows": [[600, 12, "Stun", "Stuns on hit"]]}]})";

inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
  "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
  "rows": [[7101, "Saddle Charm", 3, 1, 2, 7101, 0, 99],
           [7102, "Dart Steel", 3, 1, 3, 7102, 0, 99]]}]})";

inline std::string poolText(int n) {
    switch (n) {
        case 1436:
            return "Lv";
        case 1440:
            return "CD ";
        case 1442:
            return "R ";
        case 1678:
            return "s";
        case 3287:
            return "%d:%d";
        case 3326:
            return "need %s";
        case 3327:
            return "L%d";
        case 3328:
            return "M%d";
        case 3547:
            return "T%d";
        case 3548:
            return "D%d";
        default:
            return "T" + std::to_string(n);
    }
}

inline void* intData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}

inline pk::Arm arm(int kind, int quality, int value) {
    pk::Arm a;
    a.kind = static_cast<int8_t>(kind);
    a.quality = static_cast<int8_t>(quality);
    a.value = value;
    return a;
}

using gameuitest::ints;

class GrowthSkillTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        for (const char* g : {kSkills, kEffects, kMountSkills, kLevels, kCosts, kBuffs, kItems})
            writeGroup(g);
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(MountSkillCfg::instance()->init("mountskill"));
        ASSERT_TRUE(CAnQiSkillCfg::instance()->init("anqi_shuxing"));
        ASSERT_TRUE(CAnQiCostCfg::instance()->init("anqi_cost"));
        ASSERT_TRUE(BuffCfg::instance()->init("buff"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        hero = testsupport::enterTestHero(registry, 40);
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        CHorseGrowUI::instance()->setHorseLevel(30);
        forget();
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        forget();
        CSkillPanel::UnInit();
        CPlayerSkillCheatsTips::UnInit();
        CHorseGrowUI::instance()->clear();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Every page and window forgets its widgets and state.
    static void forget() {
        CMountSkill* mount = &CMountSkill::object();
        mount->unInit();
        CSkillAnQi* page = &CSkillAnQi::object();
        page->uninit();
        page->setAnQiSkill(0);
        CSkillAnQiWash::object().uninit();
        CSkillAnQiTips::object().uninit();
        CSkillAnQiTips::object().show(false, 0);
        CAnQiCopyMapUI::object().uninit();
    }
    void bag(int dataId, int amount) {
        gameuitest::loadBag({gameuitest::bagItem(500 + dataId, dataId, amount)});
    }
    // The mount window's root with the mount skill page in it, as the mount window builds it.
    UI* mountWindow() {
        UIData rec;
        rec.name = "ZOR_MountBack.ui";
        rec.width = 960;
        rec.height = 640;
        UI* root = rec.createUI();
        manager().addUI(root, true);
        EXPECT_NE(root->loadChild("ZOR_MountList5.ui"), nullptr);
        return root;
    }
    // The frames of one id after a short wait for stragglers.
    std::vector<testsupport::SentFrame> sentOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace growthtest
