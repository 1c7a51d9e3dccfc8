/*
 * Builds the world that the wing window tests run in and tears it down again. SetUp writes the
 * JSON tables and loads them into the config singletons, empties the item and bag singletons,
 * makes its own actor registry current, adds a hero and only then fetches the window. Tests push
 * server messages straight into the pk handlers, drive the window by calls or presses, and read
 * back texts, tips or the frames the server received. The singletons outlive a test, so TearDown
 * releases the window, tips and bag first and then reloads the wing tables empty.
 */
#pragma once
// The wing window on the widget harness: the sample layouts, wing, gem, suit, recipe and item
// tables written by the tests, a text pool whose entry n reads "T<n>" (formats where the window
// fills them), a hero of camp 1 with a bag, and a game-server stand-in on 127.0.0.1.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/WingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/WingUI/WingUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace wingtest {

// The conversions here must match the arguments the window fills in, since tests compare the
// finished text: entry 2785 filled with 5 reads "T2785(5)", and 2842 takes two numbers, as in
// "T2842 3-5". An entry without a conversion comes out as its bare number, which makes a tip easy
// to trace to its pool index.
inline std::string poolText(int n) {
    switch (n) {
        case 2842:
            return "T2842 %d-%d";
        case 2845:
            return "T2845 VIP%d";
        default:
            if ((n >= 2781 && n <= 2790)) return "T" + std::to_string(n) + "(%d)";
            return "T" + std::to_string(n);
    }
}

// Wings 1 to 3 open, 4 closed, 102 the artifact of camp 1. Wing 1: gems of kinds 1..5 twice;
// top level 305 and gem value 3 make it complete.
inline const char* kWings = R"({"group": "chibang", "tables": [{"name": "chibang",
    "columns": ["chibangID", "chibangName", "open", "getWayType", "getWayType_ID", "getWayType_Num", "vipGet",
                "card_Name", "baoshi1", "baoshi2", "baoshi3", "baoshi4", "baoshi5", "baoshi6", "baoshi7",
                "baoshi8", "baoshi9", "baoshi10", "levelmax_1", "levelmax_2", "chibang_waiguan",
                "chibang_baoshiwaiguan", "ambit_max", "baoshitest_max"],
    "rows": [[1, "Dawn", 1, 1, 500, 5, 0, "wing1", 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 3, 11, 12, 305, 3],
             [2, "Ember", 1, 2, 0, 0, 4, "wing2", 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 3, 21, 22, 900, 5],
             [3, "Grove", 1, 1, 7021, 2, 0, "wing3", 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 3, 31, 32, 900, 5],
             [4, "Hidden", 0, 1, 500, 1, 0, "wing1", 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 3, 41, 42, 900, 5],
             [102, "Relic", 0, 0, 0, 0, 0, "wing_artifact", 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 3, 77, 78, 900, 5]]}]})";

// Rows are found by wing and level together, and tests lean on the gaps: wing 3 has no row, so it
// is drawn at scale 1. The showscale column is a percentage, so 120 on wing 1 at 305 becomes 1.2.
inline const char* kLevels = R"({"group": "chibanglevel", "tables": [{"name": "chibanglevel",
    "columns": ["chibangID", "ambit_Level", "star_Num", "need_ItemID", "need_ItemNum", "atk", "mAtk", "def",
                "mDef", "hp", "speed", "criticalValue", "criticalHurt", "tenacity", "pointFactor", "tunder",
                "soil", "flame", "wind", "water", "showscale"],
    "rows": [[1, 305, 10, 600, 2, 10, 20, 30, 40, 50, 1, 60, 1, 70, 100, 5, 6, 7, 8, 9, 120],
             [2, 101, 10, 600, 2, 1, 1, 1, 1, 1, 0, 1, 0, 1, 10, 1, 1, 1, 1, 1, 100],
             [102, 705, 10, 601, 3, 100, 200, 300, 400, 500, 0, 0, 0, 0, 1000, 10, 20, 30, 40, 50, 100],
             [102, 0, 0, 601, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100]]}]})";

// Gem kinds 1..5 at levels 0..3 (points = level); kind 1 gives thunder = level, and level 3 of
// kind 5 water 5, nothing else.
inline std::string gemRows() {
    std::string rows;
    for (int kind = 1; kind <= 5; ++kind)
        for (int level = 0; level <= 3; ++level) {
            // The separator goes before every row but the first, which keeps a trailing comma out
            // of the JSON array.
            if (!rows.empty()) rows += ", ";
            const int water = kind == 5 && level == 3 ? 5 : 0, thunder = kind == 1 ? level : 0;
            // Values follow the column order declared below, so a column added there needs its
            // value at the same place here. Kind 5 at level 3 gives [5, 3, 700, 1, 5, 0, 0, 0, 0,
            // 3, "wgem5"].
            rows += "[" + std::to_string(kind) + ", " + std::to_string(level) + ", 700, 1, " +
                    std::to_string(water) + ", 0, " + std::to_string(thunder) + ", 0, 0, " +
                    std::to_string(level) + ", \"wgem" + std::to_string(kind) + "\"]";
        }
    return R"({"group": "gem", "tables": [{"name": "gem", "columns": ["gemID", "gemLevel", "need_ItemID",
        "need_ItemNum", "water", "flame", "tunder", "wind", "soil", "pointFactor", "gem_icon"], "rows": [)" +
           rows + "]}]}";
}

// Ten gems at 3 earn the level 3 row for both suits, which is where the 2 x 1000 hp and 2 x 100
// attack in the page sums come from.
inline const char* kSuits = R"({"group": "gemlevel", "tables": [{"name": "gemlevel",
    "columns": ["equipAllLevel", "baseMax_HP", "damage", "def", "mDamage", "mDef", "baseCritical_Value",
                "basePhysic_Res"],
    "rows": [[3, 1000, 100, 0, 0, 0, 0, 0], [1, 1, 1, 0, 0, 0, 0, 0]]}]})";

// Recipe 801: pieces 801 and 805; recipe 805: pieces 805, 801 and 806.
inline const char* kRecipes = R"({"group": "hechengitem", "tables": [{"name": "hechengitem",
    "columns": ["itemID", "cheng_ID", "NeedNum", "cai_ID1", "cai_ID2", "cai_ID3", "cai_ID4"],
    "rows": [[801, 802, 5, 805, 0, 0, 0], [805, 802, 4, 801, 806, 0, 0], [806, 802, 3, 805, 0, 0, 0]]}]})";

// The item ids that the wing, level, gem and recipe tables name as materials have a row here; a
// new material in those tables needs one too.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[500, "Feather", 3, 1, 1, 500, 0, 99], [501, "Leaf", 3, 1, 1, 501, 0, 99],
             [600, "Plume", 3, 1, 1, 600, 0, 99], [601, "Relic Dust", 3, 1, 1, 601, 0, 99],
             [700, "Gem Dust", 3, 1, 1, 700, 0, 99], [801, "Shard A", 3, 1, 1, 801, 0, 99],
             [802, "Gem", 3, 1, 2, 802, 0, 99], [805, "Shard B", 3, 1, 1, 805, 0, 99],
             [806, "Shard C", 3, 1, 1, 806, 0, 99], [7021, "Grove Scroll", 3, 1, 1, 7021, 0, 99],
             [7032, "Gem Scroll", 3, 1, 1, 7032, 0, 99], [7026, "Sixth Scroll", 3, 1, 1, 7026, 0, 99]]}]})";

// The record's wingId takes the server's id for this one wing, while wingType takes the table's
// chibangID; swapping the two selects the wrong row. The type is narrowed to 8 bits, so table ids
// above 127 do not fit.
inline pk::Wings wing(long long serverId, int wingId, int level, std::vector<int> gems = {}) {
    pk::Wings w{};
    w.wingId = serverId;
    w.wingType = static_cast<int8_t>(wingId);
    w.wingLevel = static_cast<int16_t>(level);
    // Short lists are padded with 0 and longer ones cut to ten, so {3, 0, -1} becomes 3, 0, -1 and
    // seven zeros. A -1 is passed on as it is and stands for a slot that is still locked.
    gems.resize(10, 0);
    // The ten levels are separate members of the message, so this table of addresses lets the loop
    // below fill them by index.
    int8_t* g[10] = {&w.gem1Level, &w.gem2Level, &w.gem3Level, &w.gem4Level, &w.gem5Level,
                     &w.gem6Level, &w.gem7Level, &w.gem8Level, &w.gem9Level, &w.gem10Level};
    for (int s = 0; s < 10; ++s) *g[s] = static_cast<int8_t>(gems[s]);
    return w;
}

inline pk::ItemInfo item(long long id, int dataId, int amount, int cell) {
    return gameuitest::bagItem(id, dataId, amount, cell);
}

using gameuitest::readLE;

class WingUITest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        // gemRows returns a std::string and the others are character arrays, so they are wrapped
        // to give the braced list a single element type.
        for (const std::string& g : {std::string(kWings), std::string(kLevels), gemRows(),
                                     std::string(kSuits), std::string(kRecipes), std::string(kItems)})
            writeGroup(g);
        ASSERT_TRUE(CChibangCfg::instance()->init("chibang"));
        ASSERT_TRUE(CChibangLevelCfg::instance()->init("chibanglevel"));
        ASSERT_TRUE(CGemCfg::instance()->init("gem"));
        ASSERT_TRUE(CGemLevelCfg::instance()->init("gemlevel"));
        ASSERT_TRUE(CHechengItemCfg::instance()->init("hechengitem"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        Session::get().setServerTime(1000.0);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // Has to come before addHero, so that the hero is created under this test's registry and
        // not one left current by another test.
        registry.makeCurrent();
        addHero(1);
        MessageTips::instance()->unInit();
        window = CWingUI::Instace();
    }
    // Can be called again within a test to replace the current hero. The member then points to the
    // new one, so a test that still needs the earlier hero must retain it first.
    void addHero(int camp) {
        hero = testsupport::makeTestHero(40, camp);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
    }
    void TearDown() override {
        CWingUI::registry()->unInit();  // the owned wings too, built or not
        // As leaving the world does: the tips' layouts go with the emptied tree.
        CGemTips::object().unInit();
        CGemSuitTips::object().unInit();
        CWingGetUI::object().unInit();  // a new wing's greeting, loaded by the wing messages
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        // Overwrites the groups with empty tables, and the init calls below load them, so the rows
        // of this fixture do not stay in the singletons for later tests.
        for (const char* group : {"chibang", "chibanglevel", "gem", "gemlevel", "hechengitem"})
            writeGroup(std::string(R"({"group": ")") + group + R"(", "tables": []})");
        CChibangCfg::instance()->init("chibang");
        CChibangLevelCfg::instance()->init("chibanglevel");
        CGemCfg::instance()->init("gem");
        CGemLevelCfg::instance()->init("gemlevel");
        CHechengItemCfg::instance()->init("hechengitem");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Calls the handler directly, without the socket, so the window's data is up to date on
    // return. The worn argument is a server id such as 71, not a table id; tests pass -1 when no
    // wing is worn.
    void wingsInfo(long long worn, const std::vector<pk::Wings>& wings) {
        pk::GS2U_WingsInfo m;
        m.wornWingId = worn;
        m.wings = wings;
        pk::OnGS2U_WingsInfo(&m);
    }
    void bag(std::vector<pk::ItemInfo> items) { gameuitest::loadBag(std::move(items)); }
    std::vector<testsupport::SentFrame> settledOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    // For frames that should arrive: the expected count is handed on to framesWithId. The form
    // without a count serves checks that nothing was sent.
    std::vector<testsupport::SentFrame> settledOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    UI* page(int p) const { return window->getPage(p); }
    ActorManager registry;
    CHero* hero = nullptr;
    // Fetch it again through Instace after calling unInit on it.
    CWingUI* window = nullptr;
};

}  // namespace wingtest
