#pragma once
// The character panel on the sample layouts: an item table of hero equipment for every slot,
// written by the table writer, a level 30 hero of camp 1 with 40 open bag cells, the panel
// built as the main screen builds it, and a game-server stand-in for the sent requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace chartest {

constexpr int kHeroLevel = 40, kCamp = 1;

// Hero equipment of camp 1: item 3000 + slot * 10 + n. Per slot: n = 0 level 30 quality 2,
// n = 1 level 30 quality 3, n = 2 level 35 quality 3, n = 3 level 35 quality 1, n = 4 level 30
// quality 4 with suit 77 (base point 1234), n = 5 level 45 quality 3 (above the hero); 3905
// is of camp 2.
inline std::string itemGroup() {
    std::string rows;
    const int levels[] = {30, 30, 35, 35, 30, 45}, qualities[] = {2, 3, 3, 1, 4, 3};
    for (int slot = 0; slot < 10; ++slot)
        for (int n = 0; n < 6; ++n) {
            const int id = 3000 + slot * 10 + n;
            if (!rows.empty()) rows += ",";
            rows += "[" + std::to_string(id) + ", \"Piece " + std::to_string(id) + "\", 15, " +
                    std::to_string(slot) + ", " + std::to_string(qualities[n]) + ", " +
                    std::to_string(levels[n]) + ", " + std::to_string(id) + ", " + std::to_string(kCamp) +
                    ", 1, " + (n == 4 ? "77" : "0") + ", " + (n == 4 ? "1234" : "100") + ", " +
                    std::to_string(slot) + ", " + std::to_string(n + 2) + "]";
        }
    rows += ", [3905, \"Other camp\", 15, 0, 4, 30, 3905, 2, 1, 0, 100, 0, 1]";
    return R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "level", "iconPath", "usePlayerClass",
                    "maxAmount", "suitid", "Base_point", "Group_ID", "UseSpriteID"],
        "rows": [)" +
           rows + "]}]}";
}

inline int piece(int slot, int n) {
    return 3000 + slot * 10 + n;
}

inline pk::ItemInfo info(long long id, int dataId, int location, int cell) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = 1;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    long long v = 0;
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

class CharacterTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000);
        writeGroup(itemGroup());
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        Session::get().setServerTime(1000.0);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        EquipStrengthUIZOR::object().Uninit();
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(kHeroLevel, kCamp);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        panel()->unInit();
        panel()->load(0);
        ASSERT_NE(panel()->getRoot(), nullptr);
        ASSERT_NE(panel()->getEquipPage(), nullptr);
        ASSERT_NE(panel()->getAttributePage(), nullptr);
    }
    void TearDown() override {
        panel()->unInit();
        // The window and its pages, so that none keeps a root that the emptied layer frees.
        EquipmentMainUI::instance()->UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static CPlayerEquipAtrUI* panel() { return &CPlayerEquipAtrUI::object(); }
    // Bag items at location 0, worn ones at the hero-equipment location, as the server sends them.
    void items(const std::vector<pk::ItemInfo>& list) {
        pk::PlayerBagInit m;
        m.items = list;
        pk::OnPlayerBagInit(&m);
    }
    UI* page(const std::string& name) const {
        UI* w = panel()->getEquipPage()->findUI(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    UI* attr(const std::string& name) const {
        UI* w = panel()->getAttributePage()->findUI(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void press(UI* ui, TEventType type) { gameuitest::press(ui, type); }
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }
    static void strengthen(int slot, int level) {
        pk::PlayerEquipEnhanceInIt msg;
        msg.enhanceInfos.push_back(pk::PlayerEquipEnhanceInfo{slot, level, 0, 0});
        EquipStrengthUIZOR::instance()->InitEnhanceData(&msg);
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace chartest
