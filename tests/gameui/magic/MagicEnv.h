/*
 * Test data and a fixture for driving the window the way the game does. SetUp() writes the sample
 * groups first and then loads each config from them, so a test starts from known rows, an empty
 * bag and a built window. Tests push state in through detail() and newExp(), which call the
 * protocol handlers, then open the window and read its widgets through infoPage() and tipsRoot().
 * The configs, variables, bag and windows are singletons that outlive a test, so TearDown() resets
 * what could leak into the next one.
 */
#pragma once
// The magic-weapon window on the widget harness: the sample layouts, tables written by the
// table writer (weapon levels, cards, recast, skills, items, global setup), a text pool whose
// formats the code fills, a hero in a registry of the test's own and a game-server stand-in.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/Variant.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/MagicSystem/MagicBaseInfoUI.h"
#include "gameui/MagicSystem/MagicConfig.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace magictest {

// Must agree with the id in kItems and with trump_add_exp in kGlobal; the page tests expect this
// id as the tag of the cost_item cell.
constexpr int kLimitItem = 4001;

// Levels 1 to 3 and 10, 11; level 2 has skills 11 and 12 and shows 13 as the next one.
inline const char* kWeapon = R"({"group": "fabao", "tables": [{"name": "Sheet1",
    "columns": ["level", "icon", "exp", "atk", "def", "hp", "attack", "probability", "next_level", "name",
                "Passive_skills1", "Passive_skills2", "Passive_skills3"],
    "rows": [[1, 1, 100, 10, 5, 50, 3, 1, 11, "Ember Orb", 0, 0, 0],
             [2, 2, 250, 20, 9, 90, 5, 2, 13, "Flame Orb", 11, 12, 0],
             [3, 3, 400, 30, 12, 130, 7, 3, 14, "Blaze Orb", 11, 12, 13],
             [9, 4, 900, 90, 40, 400, 15, 8, 0, "Sun Orb", 11, 0, 0],
             [10, 5, 1000, 99, 45, 450, 16, 9, 0, "Star Orb", 11, 0, 0],
             [11, 5, 1100, 110, 50, 500, 18, 10, 0, "Sky Orb", 11, 0, 0]]}]})";

// Wolf Card needs 5 pieces and weapon level 3, Owl Card 10 pieces and level 1, so one weapon
// record can show both the unmet and the met form. The icons are the id plus 7000, which the card
// tips test relies on.
inline const char* kCards = R"({"group": "fabaokapian", "tables": [{"name": "Sheet1",
    "columns": ["ID", "icon", "go_up", "level", "position", "position2", "name", "describe", "describe_gold"],
    "rows": [[301, 7301, 5, 3, 1, 1, "Wolf Card", "Bites", "Bites hard"],
             [302, 7302, 10, 1, 2, 2, "Owl Card", "Sees", "Sees far"]]}]})";

// Skills 11 and 12 share group 11, so learning 12 also counts for the tips of 11.
inline const char* kSkills = R"({"group": "mskill", "tables": [{"name": "skill",
    "columns": ["SkillID", "SkillGroup", "SkillIcon", "SkillName", "SkillInfo"],
    "rows": [[11, 11, 811, "Spark", "Adds fire"], [12, 11, 812, "Spark II", "Adds more fire"],
             [13, 13, 813, "Flare", "Burns"], [14, 13, 814, "Flare II", "Burns more"]]}]})";

inline const char* kSkillFx = R"({"group": "mskill_fx", "tables": [{"name": "skill_effect",
    "columns": ["skill_id", "effect_typea"], "rows": [[0, 0]]}]})";

inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[4001, "Spirit Jade", 3, 1, 2, 4001, 0, 99]]}]})";

inline const char* kGlobal = R"({"group": "gs", "tables": [{"name": "globalSetup",
    "columns": ["trump_add_exp", "max_Honor", "max_Coin", "max_Contribute"], "rows": [[4001, 1, 20, 30]]}]})";

// A text without a case comes out as T and its number, so an expected string such as T1087 tells
// which pool entry was drawn. The formats are filled by the code: 587 with the item's name gives
// "Need Spirit Jade", and 1085 with 3 gives " at 3".
inline std::string poolText(int n) {
    switch (n) {
        case 247:
            return " lv";
        case 587:
            return "Need %s";
        case 1085:
            return " at %d";
        default:
            return "T" + std::to_string(n);
    }
}

// The count is the one sent by the server; the window keeps a positive count lowered by one, so 3
// reads back as 2, while 0 stays 0.
inline pk::cardDetail card(int id, int count, int equipped = 0) {
    pk::cardDetail c;
    c.cardId = id;
    c.equipped = static_cast<int8_t>(equipped);
    c.progress = static_cast<int16_t>(count);
    return c;
}

class MagicTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(1300, poolText);
        for (const char* g : {kWeapon, kCards, kSkills, kSkillFx, kItems, kGlobal}) writeGroup(g);
        CMagicWeaponConfig::instance()->init();
        CMagicCardConfig::instance()->init();
        // The skill table's first use posts a background load: it must land before ours.
        SkillCfg::instance();
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(SkillCfg::instance()->init("mskill", "mskill_fx"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(GlobalSetup::instance()->init("gs"));
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_hero = testsupport::enterTestHero(m_registry, 40);
        m_hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        // instance() builds the window when it has no root, whereas object() in TearDown() reaches
        // it without building it.
        window = CMagicSystemUI::instance();
    }
    void TearDown() override {
        CMagicSystemUI::object().unInit();
        // These two are the halves of the magic_exp text, as in "12/300"; left set, they would
        // break a later test that expects "0/0".
        Variant::instance()->setPlayerVariant(32, 0);
        Variant::instance()->setPlayerVariant(33, 0);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        MessageTips::instance()->unInit();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Goes through the message handler, so the kept record and any redraw come about as they do
    // for a received message. The fixed extraValue gives tests a value to find again in the
    // record.
    static void detail(int level, int exp, std::vector<pk::cardDetail> cards = {}) {
        pk::GS2U_TrumpDetail m;
        m.extraValue = 77;
        m.level = static_cast<int8_t>(level);
        m.exp = exp;
        m.cards = std::move(cards);
        pk::OnGS2U_TrumpDetail(&m);
    }
    // The cast keeps 16 bits, so a value above 32767 goes in as a negative one: 40000 becomes
    // -25536.
    static void newExp(int exp) {
        pk::GS2U_TrumpNewExp m;
        m.exp = static_cast<int16_t>(exp);
        pk::OnGS2U_TrumpNewExp(&m);
    }
    void bag(int dataId, int amount) { gameuitest::loadBag({gameuitest::bagItem(900, dataId, amount)}); }
    // Sends one event, not a whole touch. The page tabs act on TouchBegan and have no TouchEnded
    // handler, so they need fire() and not tap().
    static void fire(UI* ui, TEventType type) { gameuitest::press(ui, type); }
    static void tap(UI* ui) { fire(ui, TEventType_TouchEnded); }
    // The image path of a widget's sub-image, "" without one.
    static std::string subImage(UI* root, const std::string& name, int tag) {
        return gameuitest::shownLayer(root ? root->findUI(name) : nullptr, tag);
    }
    // Asked for anew on each call, so that a page built again after unInit() is the one a test
    // reads.
    UI* infoPage() const { return CMagicBaseInfoUI::object().getUI(); }
    UI* tipsRoot() const { return CMagicTipsUI::object().getRoot(); }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    // Stays usable after unInit(), which drops the root and the state but not the object.
    CMagicSystemUI* window = nullptr;
};

}  // namespace magictest
