#pragma once
// The refine page on the sample layouts: an item table with refinable equipment and the four
// refine materials, refine rows written by the table writer, a hero with money and 40 open bag
// cells, and a game-server stand-in for the sent requests.

#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace refinetest {

// 2101: level 25 quality 2, six ranges whose widths add up to 100 (20, 20, 20, 20, 10, 10);
// 2102: level 20; 2103: quality 0; 2104: no refine rows; 2105: all classes, two ranges,
// critical hurt 7;
// materials 7011 to 7014, 7020 (not a cell material).
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "level", "quality", "iconPath", "usePlayerClass",
                "maxAmount", "Damage_Add_Min", "Damage_Add_Max", "Def_Add_Min", "Def_Add_Max",
                "MDamage_Add_Min", "MDamage_Add_Max", "Mdef_Add_Min", "Mdef_Add_Max",
                "BaseCritical_Value_Min", "BaseCritical_Value_Max", "BasePhysic_Res_Min", "BasePhysic_Res_Max",
                "BaseCritical_hurt"],
    "rows": [[2101, "Ridge Blade", 15, 0, 25, 2, 2101, 1, 1, 10, 30, 10, 30, 10, 30, 10, 30, 5, 15, 5, 15, 0],
             [2102, "Low Blade", 15, 1, 20, 1, 2102, 1, 1, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [2103, "Plain Blade", 15, 2, 30, 0, 2103, 1, 1, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [2104, "Odd Blade", 15, 3, 30, 1, 2104, 1, 1, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [2105, "Keen Ring", 15, 4, 40, 3, 2105, 10, 1, 100, 120, 0, 0, 0, 0, 0, 0, 50, 70, 0, 0, 7],
             [7011, "Dust", 3, 0, 1, 1, 856, 0, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [7012, "Shard", 3, 0, 1, 2, 857, 0, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [7013, "Thread", 3, 0, 1, 3, 858, 0, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [7014, "Stone", 3, 0, 1, 4, 859, 0, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             [7020, "Other", 3, 0, 1, 1, 860, 0, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]}]})";

// 2101: stage 0 costs 100 and 5 Dust + 1 Shard; stage 1 costs 100 and 2 Dust; stage 2 has an empty
// first material; stage 3 costs 100 and 1 Thread; no stage 4. 2105: stage 0 needs 7020 only.
inline const char* kRefine = R"({"group": "equipmentrefine", "tables": [{"name": "equipmentrefine",
    "columns": ["itemID", "refineLevel", "money", "Damage_Probability", "Mdamage_Probability", "Def_Probability",
                "Mdef_Probability", "BaseCritical", "Tenacity", "con1_ID", "con1_Num", "con2_ID", "con2_Num",
                "con3_ID", "con3_Num", "con4_ID", "con4_Num"],
    "rows": [[2101, 0, 100, 1, 1, 1, 1, 1, 1, 7011, 5, 7012, 1, 0, 0, 0, 0],
             [2101, 1, 100, 1, 1, 1, 1, 1, 1, 7011, 2, 0, 0, 0, 0, 0, 0],
             [2101, 2, 100, 1, 1, 1, 1, 1, 1, 0, 0, 7011, 1, 0, 0, 0, 0],
             [2101, 3, 100, 1, 1, 1, 1, 1, 1, 7013, 1, 0, 0, 0, 0, 0, 0],
             [2102, 0, 100, 1, 1, 1, 1, 1, 1, 7011, 1, 0, 0, 0, 0, 0, 0],
             [2105, 0, 100, 1, 1, 1, 1, 1, 1, 7020, 1, 0, 0, 0, 0, 0, 0]]}]})";

inline pk::ItemInfo info(long long id, int dataId, int amount, int cell) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = 0;
    i.cell = static_cast<int16_t>(cell);
    return i;
}

class RefineTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000);
        for (const char* g : {kItems, kRefine}) writeGroup(g);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(CEquipmentZORCfg::GetInstance()->LoadRefineCfg("equipmentrefine"));
        Session::get().setServerTime(1000.0);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_hero->setmaxEnabledBagCells(40);
        m_hero->setmoney(1000);
        m_hero->setmoneyBinded(0);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        EquipmentMainUI::instance()->Load();
        m_page = &EquipChangeUIZOR::object();
        ASSERT_TRUE(m_page->load());
    }
    void TearDown() override {
        m_page->Uninit();
        m_page->setisSendTag(false);
        EquipmentMainUI::instance()->UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void bag(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    ClientItem* item(long long id) { return ItemMgr::instance()->findClientItemByDBID(id); }
    // Puts a bag item into the refine slot as the picker's confirm does.
    void choose(long long id) {
        ClientItem* it = item(id);
        ASSERT_NE(it, nullptr);
        m_page->setUseCell(0);
        m_page->SetReinEquipmentItems(it);
    }
    static void press(UI* ui, TEventType type = TEventType_TouchBegan) { gameuitest::press(ui, type); }
    UI* widget(const char* name) { return m_page->getMainUI()->findUI(name); }
    // The queued tips without their colour markup; emptied.
    static std::vector<std::string> takeTips() {
        std::vector<std::string> out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        MessageTips::instance()->unInit();
        return out;
    }
    // What the reply handler does with a reply: the record's values, the line, the reels.
    void reply(long long id, int attr, std::array<int8_t, 5> rolls, int bonus, int added) {
        pk::EquipRefineBack r;
        r.itemId = id;
        r.result = 0;
        r.attrType = static_cast<int8_t>(attr);
        r.roll1 = rolls[0];
        r.roll2 = rolls[1];
        r.roll3 = rolls[2];
        r.roll4 = rolls[3];
        r.roll5 = rolls[4];
        r.bonus = static_cast<int8_t>(bonus);
        if (ClientItem* it = item(id)) {
            it->getServerItem().refine_values[attr - 1] += added;
            m_page->SetNeedChangItem(it);
        }
        m_page->SetReineMessage(attr, rolls[0] + rolls[1] + rolls[2] + rolls[3] + rolls[4], bonus);
        m_page->ShowScroll(&r);
    }
    // Frames per the game loop: update, one-key spin, one-key send.
    void frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) {
            m_page->Update(dt);
            m_page->OneKeyRefineUpdate(dt);
            m_page->OneKeySendRefineToServer(dt);
        }
    }
    std::vector<pk::RequestEquipRefine> requests(size_t expected) {
        return m_server->received<pk::RequestEquipRefine>(expected);
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    EquipChangeUIZOR* m_page = nullptr;
};

}  // namespace refinetest
