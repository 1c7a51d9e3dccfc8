/*
 * Builds the shared ground for crafting and resolving tests: JSON tables are written out and
 * loaded through the game's own config classes, then a hero is registered and the bag is opened
 * for it. A test derives from the fixture, fills the bag with item records passed to the packet
 * handler, drives the widgets and reads back queued tips or the bytes of a request. The config,
 * item, bag and window objects are reached through global accessors and outlive a single test, so
 * setup and teardown both reset item and bag state.
 */
#pragma once
// The crafting window and the resolving page on the sample layouts: an item table with
// materials, equipment and the six resolving materials, recipes, crafting levels and
// decomposition rows written by the table writer, a hero with 40 open bag cells, and a
// game-server stand-in for the sent requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CompoundCfg.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/CompoundUI.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ResolveEquipment.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace crafttest {

// Materials 3001 (pelt) and 3002 (shard), product 1001 (potion) and 5127 (scroll), recipe 9999
// without an item row; hero equipment 2101 to 2107 (2101, 2102 of camp 1; 2106 quality 3),
// mount equipment 2201; the resolving materials 7011 to 7016.
constexpr int kPelt = 3001, kShard = 3002, kPotion = 1001, kScroll = 5127, kSword = 2001;

// Ids tie the tables together: recipe materials, recipe products and decomposition rows refer to
// the ids here, so changing one means changing its partners. Equipment rows have maxAmount 1, the
// others 99. Only 2102 has a nonzero Damage_Add_Max, which sets it apart from 2101 of the same
// class. The icons of 7011 to 7016 are 856 to 861, so for these a mix-up of icon and item id
// shows.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount",
                "Damage_Add_Max"],
    "rows": [[1001, "Healing Potion", 1, 1, 1, 1001, 0, 99, 0],
             [1002, "Mana Potion", 1, 2, 1, 1002, 0, 99, 0],
             [2001, "Training Sword", 15, 0, 1, 2001, 1, 1, 0],
             [3001, "Wolf Pelt", 3, 1, 1, 3001, 0, 99, 0],
             [3002, "Glow Shard", 3, 1, 2, 3002, 0, 99, 0],
             [5127, "Refresh Scroll", 1, 3, 2, 5127, 0, 99, 0],
             [2101, "Sword A", 15, 0, 0, 2101, 1, 1, 0],
             [2102, "Sword B", 15, 0, 1, 2102, 1, 1, 100],
             [2103, "Bow C", 15, 0, 1, 2103, 2, 1, 0],
             [2104, "Bow D", 15, 0, 0, 2104, 2, 1, 0],
             [2105, "Staff E", 15, 0, 2, 2105, 3, 1, 0],
             [2106, "Staff F", 15, 0, 3, 2106, 3, 1, 0],
             [2107, "Dagger G", 15, 0, 1, 2107, 4, 1, 0],
             [2201, "Saddle", 17, 0, 1, 2201, 0, 1, 0],
             [7011, "Dust", 3, 0, 1, 856, 0, 99, 0],
             [7012, "Essence", 3, 0, 2, 857, 0, 99, 0],
             [7013, "Crystal", 3, 0, 3, 858, 0, 99, 0],
             [7014, "Core", 3, 0, 4, 859, 0, 99, 0],
             [7015, "Spark", 3, 0, 5, 860, 0, 99, 0],
             [7016, "Soul", 3, 0, 6, 861, 0, 99, 0]]}]})";

// Type 1 (Alchemy): common 1001, group 1 (Scrolls) 5127 and 9999; type 2 (Smithing): common 2001.
inline const char* kRecipes = R"({"group": "compound", "tables": [{"name": "compound",
    "columns": ["id", "mixTypeID", "mixTypeName", "detailTypeID", "detailTypeName", "mixMaterial1ID",
                "material1Amount", "mixMaterial2ID", "material2Amount", "mixMaterial3ID", "material3Amount",
                "mixExp", "mixMoney", "mixHonour", "mixCredit", "mixLevel", "minAmount", "maxAmount", "runeID"],
    "rows": [[1001, 1, "Alchemy", 0, "", 3001, 5, 0, 0, 0, 0, 10, 100, 0, 0, 1, 1, 1, 0],
             [5127, 1, "Alchemy", 1, "Scrolls", 3001, 1, 3002, 1, 0, 0, 20, 0, 0, 0, 1, 1, 1, 1002],
             [9999, 1, "Alchemy", 1, "Scrolls", 3001, 1, 0, 0, 0, 0, 20, 0, 0, 0, 1, 1, 1, 0],
             [2001, 2, "Smithing", 0, "", 3002, 2, 0, 0, 0, 0, 40, 0, 0, 0, 3, 1, 1, 0]]}]})";

// Only levels 1 and 2 have rows. Recipe 2001 has mixLevel 3, so it lies above both this table and
// the level 1 given in SetUp.
inline const char* kLevels = R"({"group": "compoundLevel", "tables": [{"name": "compoundLevel",
    "columns": ["compoundLevel", "compoundExp"], "rows": [[1, 100], [2, 300]]}]})";

// 2101 yields 10 of 7011 and 14 of 7013; 2102 yields 5 of 7011 and 3000 of 7016, fully refined
// 7 of 7011; 2103 yields 2999 of 7015; no row for 2104 and up. The last row is the loader's end marker.
inline const char* kDecomposition = R"({"group": "decomposition", "tables": [{"name": "decomposition",
    "columns": ["itemID", "refineLevel", "decID1", "pro1", "decID2", "pro2", "decID3", "pro3",
                "decID4", "pro4", "decID5", "pro5", "decID6", "pro6"],
    "rows": [[2101, 0, 7011, 10, 7012, 0, 7013, 14, 7014, 0, 7015, 0, 7016, 0],
             [2102, 0, 7011, 5, 7012, 0, 7013, 0, 7014, 0, 7015, 0, 7016, 3000],
             [2102, 4, 7011, 7, 7012, 0, 7013, 0, 7014, 0, 7015, 0, 7016, 0],
             [2103, 0, 7011, 0, 7012, 0, 7013, 0, 7014, 0, 7015, 2999, 7016, 0],
             [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]}]})";

// Location is fixed at 0, and the cell is narrowed to 16 bits, so it must fit that range. Each
// item in one bag needs its own id and cell from the caller; nothing here hands them out.
inline pk::ItemInfo info(long long id, int dataId, int amount, int cell, bool bound = false) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = 0;
    i.cell = static_cast<int16_t>(cell);
    i.binded = bound ? 1 : 0;
    return i;
}

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    // Starting from zero matters because the copy fills only the low bytes, which also relies on a
    // little-endian host and on a size of at most 8. One- and four-byte values are then
    // sign-extended: four bytes of FF read as 4294967295 and come back as -1. A two-byte value
    // stays unsigned, so FF FF gives 65535.
    long long v = 0;
    // A read past the end yields -999 instead of touching memory: 4 bytes at offset 8 of a 10-byte
    // body need 12. A test should not use -999 as a genuine field value.
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

class CraftTest : public paneltest::PanelTest {
protected:
    // The base fixture comes first, then the table files, since the loaders below read what
    // writeGroup has written. A failed ASSERT_TRUE leaves this method at once; GoogleTest then
    // skips the test body but still runs TearDown, with m_hero still null.
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000);
        for (const char* g : {kItems, kRecipes, kLevels, kDecomposition}) writeGroup(g);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(CResolveEquipCfg::Instance()->init("decomposition"));
        CompoundCfg::Instance()->loadCompoundCfg();
        // A fixed clock keeps time-dependent results repeatable; TearDown puts it back to 0.
        Session::get().setServerTime(1000.0);
        // Items and bag state left by an earlier test go before the new hero exists.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // This test's own registry becomes the current one before the hero is added and named as
        // the player's hero.
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        // The cell limit is set before the bag is told about the hero, so the 40 cells already
        // apply when onHeroCreated runs.
        m_hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        // Level and experience are set after the tables load, giving each test the same start:
        // level 1 with 0 experience.
        CompoundSystem::Instance()->setLevel(1);
        CompoundSystem::Instance()->setExp(0);
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
    }
    // Windows and message boxes go first, while the items, bag and hero they may show still exist;
    // the item data and the registry follow, and the base fixture closes last.
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        EquipmentMainUI::instance()->UnInit();
        EquipBagForReslove::object().UnInit();
        CompoundUI::Instance()->release();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Fills the bag by handing a bag-init message to the game's packet handler, so items take the
    // same route as a server message. Call it after SetUp, when the hero and the bag are ready.
    void bag(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    // Without a type the press is sent as a touch end; pass another type to test the other touch
    // phases.
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) { gameuitest::press(ui, type); }
    // The queued tips without their colour markup.
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }

    // GoogleTest builds a new fixture object for each test, so no actor list carries over from one
    // test to the next.
    ActorManager m_registry;
    // Plain pointer to the hero given to m_registry; the fixture never deletes it, and it should
    // not be used after onGameStateLeave.
    CHero* m_hero = nullptr;
};

}  // namespace crafttest
