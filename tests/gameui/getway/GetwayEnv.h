/*
 * Builds the small game world that the where-to-get panel tests run in, and tears it down again.
 * Set-up loads texts and maps, then links a registry, a map and a hero, and lastly gives that hero
 * an empty bag. A test then fills the item table and the bag, opens a panel, taps its widgets and
 * reads back labels and tips. Panels, item stores and configuration are singletons that outlive a
 * test, so both ends of the fixture reset them, and the order of those steps matters.
 */
#pragma once
// The where-to-get panels' tests: the sample layouts, a numbered text pool, a hero of camp 1
// and level 30 in a registry, and the item table and bag filled from test rows.

#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "gameui/EquipItemGetUI.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace getwaytest {

// Text 2443 is a format; every other text n reads "T<n>".
inline std::string poolText(int n) {
    // As a format, 2443 lets a test check the number filled in: a tap on Keep gives "from level
    // 40".
    return n == 2443 ? "from level %d" : "T" + std::to_string(n);
}

// Maps: 5 a one-player dungeon from level 20, 7 a team dungeon from level 40, 9 from level 1.
inline const char* kMaps = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "type", "name", "MapScn", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "maxPlayerCount"],
    "rows": [[5, 2, "Cave", 1, 20, 60, 1], [7, 2, "Keep", 1, 40, 80, 3], [9, 2, "Moor", 1, 1, 10, 1]]}]})";

// The sixteen numbers stand in the order of the first sixteen columns in itemGroup(). A field
// added or moved here needs the same change in the column list and in the loop that writes the
// values.
struct Row {
    int id, group, type, slot, cls, level, quality, maxQ, basePoint, producer1, producer2, producer3,
        needItem, needNum, getway, suit;
};

inline std::string itemGroup(const std::vector<Row>& rows) {
    std::string out =
        R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "Group_ID", "itemType",
        "detailedType", "usePlayerClass", "level", "quality", "shengpin_MaxQ", "Base_point", "producer1",
        "producer2", "producer3", "shengpin_NeedItem", "shengpin_NeedNum", "getway", "suitid", "maxAmount",
        "name", "iconPath"], "rows": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (i) out += ",";
        out += "[";
        // Each number leaves a comma behind it, which the quoted name then follows: row 600 ends
        // in 99,"Item600", "600"]. The closing 99 fills maxAmount.
        for (int v : {r.id, r.group, r.type, r.slot, r.cls, r.level, r.quality, r.maxQ, r.basePoint,
                      r.producer1, r.producer2, r.producer3, r.needItem, r.needNum, r.getway, r.suit, 99})
            out += std::to_string(v) + ",";
        out += "\"Item" + std::to_string(r.id) + "\", \"" + std::to_string(r.id) + "\"]";
    }
    return out + "]}]}";
}

// The first id names the single stack and dataId its table row, so two stacks of one item differ
// in id alone. Location and cell are narrowed to 8 and 16 bits, so larger values would not
// survive.
inline pk::ItemInfo info(long long id, int dataId, int amount = 1, int location = 0, int cell = 0) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

class GetwayTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000, poolText);
        writeGroup(kMaps);
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        m_registry.makeCurrent();
        m_map = Map::create();
        // Paired with the release() in TearDown, which keeps the map alive for the whole test.
        m_map->retain();
        m_map->setActorManager(&m_registry);
        m_map->setMapID(1);
        m_registry.setMap(m_map);
        MessageTips::instance()->unInit();
        // Level 30 lies between Cave's entry level of 20 and Keep's of 40, so one map admits the
        // hero and the other refuses.
        m_hero = testsupport::makeTestHero(30, 1, 0);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // The cell count is set before onHeroCreated() so that the bag starts from a hero who
        // already has his 40 cells.
        m_hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
    }
    // Panels go first, while the bag, hero and map they may refer to still exist; the item stores,
    // registry and map follow.
    void TearDown() override {
        EquipmentPropup::object().unInit();
        CGetEquipWayUI::object().close();
        CGetEquipWayUI::object().unInit();
        CItemGetWayPanel::object().uninit();
        EquipItemGetUI::object().UnInit();
        CPlayerEquipAtrUI::object().clear();
        ZORUI::instance()->clear();
        CHorseGrowUI::instance()->clear();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.onGameStateLeave();
        // The registry lets go of the map before the release, so it is not left with a pointer to
        // a freed one.
        m_registry.setMap(nullptr);
        m_map->release();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void items(const std::vector<Row>& rows) {
        // The table has to be written before init() reads it.
        writeGroup(itemGroup(rows));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
    }
    // Goes through the handler for the server's bag message. It does not clear earlier items
    // itself, so a test that fills the bag repeatedly resets ItemMgr in between.
    void bag(std::vector<pk::ItemInfo> list) {
        pk::PlayerBagInit m;
        m.items = std::move(list);
        pk::OnPlayerBagInit(&m);
    }
    // A worn hero piece (a copy in the character panel's store).
    void wear(const pk::ItemInfo& i) {
        ClientItem worn(0, i);
        CPlayerEquipAtrUI::object().setPlayerEquipInfo(&worn);
    }
    static UI* find(const char* layout, const std::string& name) {
        UI* root = UIManager::Instance()->findUI(layout);
        // Null means either that the layout is not loaded or that it has no such widget.
        return root ? root->findUI(name) : nullptr;
    }
    // A tap as the UI manager delivers it: the widget's event, then its other event.
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) {
        ASSERT_NE(ui, nullptr);
        // Checked first so that a widget without a handler fails the test instead of passing as a
        // tap that did nothing.
        EventFunData* e = ui->getUIEvent(type);
        ASSERT_TRUE(e && e->fun);
        ui->OnEvent(type, nullptr);
        // Runs one manager update with no time passing, so work left for the next frame is done
        // before the test looks.
        UIManager::Instance()->update(0.f);
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        return out;
    }
    // Drops each tag and keeps the text between, nested tags included: "<C=255,0,0>Keep</C>"
    // becomes "Keep".
    static std::string plain(const std::string& t) {
        return std::regex_replace(t, std::regex("<[^>]*>"), "");
    }

    // The registry is a member, so it is new for each test. The hero is handed to it and never
    // released by the fixture, unlike the map.
    ActorManager m_registry;
    Map* m_map = nullptr;
    CHero* m_hero = nullptr;
};

}  // namespace getwaytest
