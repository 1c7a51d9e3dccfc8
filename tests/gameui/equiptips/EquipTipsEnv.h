#pragma once
// The equipment tooltips on the sample layouts: item, colour, suit and strengthen tables
// written into a scratch root, a text pool whose texts name their numbers, a hero of camp 1 at
// level 30, and the bag with its worn-equipment stores.

#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/PlayerEquipSuitCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentSuitTips.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace equiptipstest {

// Hero pieces of slot 0 (class 1 unless named), a plain slot-1 piece of quality 0, a suit piece,
// companion and mount pieces.
enum Row {
    kSword = 2001,       // quality 2, point 100, refine ranges 10 and 60 wide
    kWornSword = 2002,   // quality 1, point 150
    kMageSword = 2003,   // class 2, point 300
    kEveryClass = 2004,  // class 10, point 50
    kPlainRing = 2005,   // slot 1, quality 0, point 10
    kSuitCoat = 2101,    // slot 2, suit 7, quality 3, point 80
    kPetCollar = 3001,   // companion slot 1, point 20
    kPetWorn = 3002,     // companion slot 1, point 40
    kSaddle = 4001,      // mount slot 0
};

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
  "columns": ["id", "name", "desc", "itemType", "detailedType", "usePlayerClass", "level", "price", "quality",
              "iconPath", "Base_point", "BaseMax_HP", "Damage", "Def", "Damage_Add_Min", "Damage_Add_Max",
              "Def_Add_Max", "BaseCritical_Value_Min", "suitid", "producer1"],
  "rows": [
    [2001, "Sword", "Sharp\\nand light\\nblade", 15, 0, 1, 10, 70, 2, 2001, 100, 0, 120, 0, 30, 40, 60, 0, 0, 0],
    [2002, "Old Sword", "", 15, 0, 1, 1, 10, 1, 2002, 150, 0, 90, 0, 0, 0, 0, 0, 0, 0],
    [2003, "Staff Blade", "", 15, 0, 2, 1, 10, 1, 2003, 300, 0, 90, 0, 0, 0, 0, 0, 0, 0],
    [2004, "Any Blade", "", 15, 0, 10, 1, 10, 1, 2004, 50, 0, 90, 0, 0, 0, 0, 0, 0, 0],
    [2005, "Ring", "", 15, 1, 1, 1, 10, 0, 2005, 10, 0, 0, 5, 0, 0, 0, 0, 0, 0],
    [2101, "Wolf Coat", "", 15, 2, 1, 1, 10, 3, 2101, 80, 50, 0, 30, 0, 0, 0, 12, 7, 1],
    [3001, "Collar", "", 16, 1, 5, 1, 10, 1, 3001, 20, 0, 0, 5, 0, 0, 0, 0, 0, 0],
    [3002, "Old Collar", "", 16, 1, 5, 1, 10, 1, 3002, 40, 0, 0, 5, 0, 0, 0, 0, 0, 0],
    [4001, "Saddle", "", 17, 0, 6, 1, 10, 1, 4001, 20, 0, 0, 5, 0, 0, 0, 0, 0, 0]]}]})";

constexpr const char* kColours = R"({"group": "color", "tables": [{"name": "color",
  "columns": ["id", "red", "green", "blue"],
  "rows": [[4, 10, 20, 30], [5, 40, 50, 60], [6, 70, 80, 90]]}]})";

// Suit 7: life from 3 pieces, attack from 5, defence and physical resistance at 8 only; magic
// defence at 3 pieces but not in the full set.
constexpr const char* kSuits = R"({"group": "itemsuit", "tables": [{"name": "itemsuit",
  "columns": ["id", "numberid", "name", "basemaxhp", "atk", "def", "mdef", "basephysicres"],
  "rows": [[7, 3, "Wolf", 100, 0, 0, 10, 0], [7, 5, "Wolf", 200, 25, 0, 0, 0],
           [7, 8, "Wolf", 400, 50, 40, 0, 9]]}]})";

constexpr const char* kEnhance = R"({"group": "equipmentenhance", "tables": [{"name": "equipmentenhance",
  "columns": ["Level", "Equipment_Type", "equip_qianghua"],
  "rows": [[1, 0, 500], [7, 0, 1500], [7, 2, 1000]]}]})";

inline pk::ItemInfo info(long long id, int dataId, int location = 0, int cell = 0) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = 1;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

// Text n reads "T<n>"; the resolve question is a format.
inline std::string poolText(int n) {
    if (n == 2196) return "Q%d,%d,%d:%s";
    return "T" + std::to_string(n);
}

class EquipTipsTest : public paneltest::PanelTest {
public:
    static std::string plainText(const std::string& s) {
        return std::regex_replace(s, std::regex("<[^>]*>"), "");
    }
    // The texts an area holds (the names and the values column), markup kept.
    static std::vector<std::string> columns(UI* r, const char* area) {
        std::vector<std::string> out;
        UI* a = r ? r->findUI(area) : nullptr;
        if (!a) return out;
        for (eng::Node* n : a->getChildren())
            if (UI* t = UI::asUI(n)) out.push_back(t->getText());
        return out;
    }

protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(2500, poolText);
        for (const char* g : {kItems, kColours, kSuits, kEnhance}) writeGroup(g);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(ColorCfg::instance()->init("color"));
        CPlayerEquipSuitCfg::instance()->init("itemsuit");
        ASSERT_TRUE(EquipStrengthUIZOR::instance()->loadEnhanceTable("equipmentenhance"));
        m_registry.makeCurrent();
        hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(hero);
        m_registry.SetHero(hero);
        hero->setmaxEnabledBagCells(40);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        front = EquipmentTipsShowZOR::Instance();
        front->init();
    }
    void TearDown() override {
        front->Unint();
        CPlayerEquipAtrUI::object().clear();
        ZORUI::instance()->clear();
        CHorseGrowUI::instance()->clear();
        // The window and its pages, so that none keeps a root that the emptied layer frees.
        EquipmentMainUI::instance()->UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Items in the bag, each at its own cell from 0.
    std::vector<ClientItem*> bagItems(const std::vector<int>& rows) {
        pk::PlayerBagInit m;
        for (size_t i = 0; i < rows.size(); ++i)
            m.items.push_back(info(static_cast<long long>(100 + i), rows[i], 0, static_cast<int>(i)));
        pk::OnPlayerBagInit(&m);
        std::vector<ClientItem*> out;
        for (size_t i = 0; i < rows.size(); ++i)
            out.push_back(ItemMgr::instance()->findClientItemByDBID(static_cast<long long>(100 + i)));
        return out;
    }
    void select(int cell) { ItemBag::instance()->getItemPage(0)->setSelectedIndex(cell); }
    // A worn piece in the store of its kind.
    static void wear(long long id, int row) {
        const int location = row >= 4000 ? 7 : row >= 3000 ? 8 : 6;
        const ClientItem worn(900 + static_cast<int>(id), info(id, row, location, 0));
        if (location == 6) CPlayerEquipAtrUI::object().setPlayerEquipInfo(&worn);
        if (location == 8) ZORUI::instance()->setEquip(&worn);
        if (location == 7) CHorseGrowUI::instance()->SetHorseEquipments(&worn);
    }
    static UI* root(const char* layout, int instance) {
        return UIManager::Instance()->findUI(layout, instance);
    }
    static UI* plain(int instance = 0) { return root("equipitemtips.ui", instance); }
    static UI* suit(int instance = 0) { return root("equipitemtips3.ui", instance); }
    static bool shown(UI* r, const char* name) {
        UI* w = r ? r->findUI(name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    static std::string text(UI* r, const char* name) {
        UI* w = r ? r->findUI(name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w ? w->getText() : std::string();
    }
    // Which arrows and marks stand: "up", "down", "nuuse" or "".
    static std::string arrows(UI* r) {
        if (shown(r, "nuuse1")) return "nuuse";
        if (shown(r, "arrowup1") && shown(r, "arrowup2")) return "up";
        if (shown(r, "arrowdown1") && shown(r, "arrowdown2")) return "down";
        return "";
    }

    ActorManager m_registry;
    CHero* hero = nullptr;
    EquipmentTipsShowZOR* front = nullptr;
};

}  // namespace equiptipstest
