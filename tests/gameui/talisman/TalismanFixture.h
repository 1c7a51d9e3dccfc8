/*
 * Builds a small game world in which talisman and headwear panels run against known tables. SetUp
 * writes the tables and loads them into the config singletons, then empties the item stores and
 * places a hero in the fixture's own registry. Tests feed server messages straight to the pk
 * handlers through helpers such as list, bag and pullOut, and read the outcome from widgets, tips
 * or the registry. Panels, item stores and texts are shared by the whole process, so TearDown has
 * to clear what a test left in them.
 */
#pragma once
// The talisman pages, the follower and the headwear panel on the sample layouts: talisman,
// refining, creation and headwear tables written by the table writer, a hero of camp 1 in a
// registry of the test's own, and a game-server stand-in for the sent requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/TalismanCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/CreateItem.h"
#include "gameui/CultureTalismanUI.h"
#include "gameui/HeadWearUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/TalismanFollowSystem.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace talismantest {

// Talismans: slot 1 (1011 -> 1012 -> 1013, the last), slot 2 (2035 -> 2045, another skill-less
// row), slot 3 (3011 -> 3012). 1023 -> 1024 for the stars. Materials 3001 and 3002.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[1001, "Healing Potion", 1, 1, 1, 1001, 0, 99],
             [3001, "Refining Dust", 3, 1, 1, 3001, 0, 99],
             [3002, "Training Shard", 3, 1, 2, 3002, 0, 99]]}]})";

// A talisman id is read by its digits: thousands for the slot, tens for the tier and units for the
// stars, so 1023 is slot 1, tier 2, three stars. A row whose nextid is its own id, such as 3012,
// ends its chain. The item and num columns give the training cost: 1011 needs 2 of item 3002.
inline const char* kMagic = R"({"group": "magic", "tables": [{"name": "magic",
    "columns": ["id", "name", "hp", "atk", "matk", "def", "mdef", "lei", "tu", "shui", "huo", "feng",
                "item", "num", "mod", "skill", "nextid", "ambit"],
    "rows": [[1011, "Bell", 105, 10, 0, 0, 0, 0, 0, 0, 0, 1, 3002, 2, 1, 0, 1012, 10],
             [1012, "Bell", 150, 20, 0, 5, 0, 0, 0, 0, 0, 2, 3002, 3, 1, 0, 1013, 12],
             [1013, "Bell", 185, 30, 0, 9, 0, 0, 0, 0, 0, 3, 3002, 4, 1, 0, 1013, 14],
             [1023, "Bell", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 1, 0, 1024, 10],
             [1024, "Bell", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 1, 0, 1024, 10],
             [2035, "Mirror", 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 2, 0, 2045, 10],
             [2045, "Mirror", 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 2, 0, 2055, 10],
             [2055, "Mirror", 140, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 2, 0, 2055, 10],
             [3011, "Seal", 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 3, 0, 3012, 10],
             [3012, "Seal", 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 3002, 2, 3, 0, 3012, 10]]}]})";

inline const char* kMagicItems = R"({"group": "magic_item", "tables": [{"name": "magci_item",
    "columns": ["id", "item"], "rows": [[1, 1001], [2, 3002], [3, 1001]]}]})";

// The value column is the refine value at which a level is complete, five per level after the
// first: 150 / 5 + 1 = 31. Only levels 1, 2 and 31 have rows, so a test that needs the cost of
// another level must add its row.
inline const char* kRefine = R"({"group": "magic_up", "tables": [{"name": "magci_up",
    "columns": ["lv", "value", "item", "num"], "rows": [[1, 0, 3001, 1], [2, 5, 3001, 2], [31, 150, 3001, 4]]}]})";

// Camp 1: headwear 1 (levels 1 to 3) and 2 (level 1 only, bonus -1250); camp 2: headwear 7.
inline const char* kTouShi = R"({"group": "toushi", "tables": [{"name": "toushi",
    "columns": ["playerclass", "clotheid", "lv", "clothename", "icon", "hp", "atk", "matk", "def", "mdef",
                "item", "num", "mod", "off"],
    "rows": [[1, 1, 1, "Hat I", 3001, 1250, 100, 0, 0, 0, 3002, 2, 11, 0],
             [1, 1, 2, "Hat II", 3001, 2599, 200, 0, 0, 0, 3002, 3, 12, 0],
             [1, 1, 3, "Hat III", 3001, 4000, 300, 0, 0, 0, 0, 0, 13, 0],
             [1, 2, 1, "Helm", 3002, -1250, 0, 0, 0, 0, 3002, 1, 21, 0],
             [2, 7, 1, "Cap", 3002, 100, 0, 0, 0, 0, 3002, 1, 71, 0]]}]})";

inline const char* kExp = R"({"group": "player_exp", "tables": [{"name": "PlayerClass",
    "columns": ["level", "exp", "fabao_exp"], "rows": [[1, 100, 9999], [2, 200, 30000]]}]})";

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    long long v = 0;
    // A body too short for the field gives -999 instead of a read past its end, so a truncated
    // request shows up as a failed comparison.
    if (at + bytes > body.size()) return -999;
    // The bytes land in the low end of the zeroed v, which takes a little-endian host and a size
    // of at most 8. The casts below restore the sign: two bytes FF FF read as 65535 in v and come
    // back as -1.
    std::memcpy(&v, body.data() + at, bytes);
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 2) return static_cast<int16_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

// Here refine is the refine value from 0 to 500, not the level derived from it. Ids are narrowed
// to 16 bits, so they must stay at or below 32767.
inline pk::talismanInfo talisman(int id, int state = 1, int refine = 0, int rate = 0) {
    pk::talismanInfo t;
    t.talismanId = static_cast<int16_t>(id);
    t.state = static_cast<int8_t>(state);
    t.refineLevel = static_cast<int16_t>(refine);
    t.refineRate = static_cast<int16_t>(rate);
    return t;
}

class TalismanTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Apart from the three texts set here, each text is T plus its index, so an expected
        // "T3417" names the text directly. Texts 1537 and 1538 are the tier and star suffixes,
        // which turn id 1023 into "2t3s".
        useTextPool(3600, [](int i) {
            if (i == 3412) return std::string("%s fights");
            if (i == 1537) return std::string("t");
            if (i == 1538) return std::string("s");
            return "T" + std::to_string(i);
        });
        for (const char* g : {kItems, kMagic, kMagicItems, kRefine, kTouShi, kExp}) writeGroup(g);
        // The groups must already be written when the configs load them. A failed assertion here
        // ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(CTailsmanConfig::Instance()->Init("magic", "magic_item"));
        ASSERT_TRUE(CTalismanRefineConfig::Instance()->Init("magic_up"));
        ASSERT_TRUE(CTouShiCfg::instance()->init("toushi"));
        ASSERT_TRUE(PlayerLevelEXPCfg::instance()->init("player_exp"));
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // The registry is made current before the hero is created, so that code asking for the
        // current registry finds this one.
        m_registry.makeCurrent();
        // The hero has id 1, which is why tests look up its followers with master 1.
        m_hero = testsupport::makeTestHero(1, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        CTalismanBaseUI* panel = &CTalismanBaseUI::object();
        panel->UnInit();
        panel->setLastSkillCD(0.f);
        pk::GS2U_TalisManInfo none;
        // An empty list replaces the talismans of the test, so the next one does not start with
        // them; the headwear list below is emptied in the same way.
        panel->UpdateTalismanMainUI(&none);
        CHeadWearUI* head = &CHeadWearUI::object();
        head->uninit();
        pk::GS2U_ClothesList empty;
        head->updatePlayerHeadList(&empty);
        // existing() may return null, so a strip that was never built is not created just to be
        // taken down.
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->unInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void bag(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    static pk::ItemInfo item(long long id, int dataId, int amount, int cell) {
        pk::ItemInfo i;
        i.id = id;
        i.item_data_id = dataId;
        i.amount = amount;
        i.location = 0;
        i.cell = static_cast<int16_t>(cell);
        return i;
    }
    static void press(UI* ui) { gameuitest::press(ui, TEventType_TouchEnded); }
    // The queued tips without their colour markup.
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }
    // A null root or an absent widget counts as not shown, so a false result does not tell a
    // hidden widget from a missing one.
    static bool shown(UI* root, const std::string& name) {
        UI* w = root ? root->findUI(name) : nullptr;
        return w && w->isVisible();
    }
    // The talisman list as the server sends it.
    static void list(std::vector<pk::talismanInfo> entries) {
        pk::GS2U_TalisManInfo m;
        m.talismans = std::move(entries);
        pk::OnGS2U_TalisManInfo(&m);
    }
    static void pullOut(int id, int state, int error = 0) {
        pk::GS2U_ResponesPullOut m;
        m.talismanId = static_cast<int16_t>(id);
        m.state = static_cast<int8_t>(state);
        m.error = static_cast<int8_t>(error);
        pk::OnGS2U_ResponesPullOut(&m);
    }
    // The registry answers 0 when the master and talisman pair has no follower, and that becomes
    // null here.
    Actor* follower(long long master, int talismanId) const {
        const long long id = m_registry.findTalismanFollowerID(master, talismanId);
        return id != 0 ? m_registry.FindActor(id) : nullptr;
    }

    // Held by value: googletest makes a new fixture object for each test, so no actor registration
    // carries over, and the registry is still alive while TearDown runs.
    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace talismantest
