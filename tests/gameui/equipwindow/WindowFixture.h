#pragma once
// The equipment window on the sample layouts, on top of the crafting fixture's hero, bag and
// server stand-in: its own item table (equipment of item types 15, 16 and 17 with levels,
// qualities and refine ranges), the enhance table and the unbinding gold table.

#include "UI/UI/UIScrollView.h"
#include "common/EquipmentZORCfg.h"
#include "craft/CraftFixture.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/UnbindEquipUI.h"

namespace windowtest {

// 2101 to 2107: weapons (type 15, slot 0) of camp 1 at levels 10 to 70 and qualities 0 to 5 (2107
// camp 2); 2301: armour (type 16); 2401: a mount piece (type 17); 1001: a potion; 7014: the
// function item that opens the quality-up page. The refine
// ranges of 2101 add up to 100, so a refine sum of n is n percent.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "level", "iconPath", "usePlayerClass",
                "maxAmount", "suitid", "Damage_Add_Max", "Def_Add_Max"],
    "rows": [[1001, "Healing Potion", 1, 1, 1, 1, 1001, 0, 99, 0, 0, 0],
             [2101, "Sword A", 15, 0, 0, 10, 2101, 1, 1, 0, 60, 40],
             [2102, "Sword B", 15, 0, 1, 20, 2102, 1, 1, 0, 0, 0],
             [2103, "Sword C", 15, 0, 2, 30, 2103, 1, 1, 7, 0, 0],
             [2104, "Sword D", 15, 0, 3, 40, 2104, 1, 1, 0, 0, 0],
             [2105, "Sword E", 15, 0, 4, 50, 2105, 1, 1, 0, 0, 0],
             [2106, "Sword F", 15, 0, 5, 60, 2106, 1, 1, 0, 0, 0],
             [2107, "Bow G", 15, 0, 1, 70, 2107, 2, 1, 0, 0, 0],
             [2301, "Coat", 16, 2, 1, 10, 2301, 1, 1, 0, 0, 0],
             [2401, "Saddle", 17, 0, 1, 10, 2401, 0, 1, 0, 0, 0],
             [7014, "Raising Stone", 4, 0, 1, 1, 7014, 5, 99, 0, 0, 0]]}]})";

// Unbinding gold: 2101 costs 100 at step 0, 250 at step 1; 2102 costs 40 at step 0.
inline const char* kGold = R"({"group": "decomposition", "tables": [{"name": "decomposition",
    "columns": ["itemID", "refineLevel", "gold_bind"],
    "rows": [[2101, 0, 100], [2101, 1, 250], [2102, 0, 40], [2101, 0, 999]]}]})";

inline pk::ItemInfo piece(long long id, int dataId, int cell, bool bound = false, int refine = 0) {
    pk::ItemInfo i = crafttest::info(id, dataId, 1, cell, bound);
    i.damage_add = refine;
    return i;
}

class WindowTest : public crafttest::CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        useTextPool(3100);  // the unbinding answers use texts 3031 to 3036
        writeGroup(kItems);
        writeGroup(kGold);
        BinTable::Clear();
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        m_window = EquipmentMainUI::instance();
        ASSERT_EQ(m_window->Load(), 1);
        CResolveEquipment::object().init();
        CUnbindEquipUI::object().init();
        ASSERT_NE(CUnbindEquipUI::object().getRoot(), nullptr);
    }
    void TearDown() override {
        CUnbindEquipUI::object().unint();
        for (EquipChoseBag* p : pickers()) p->UnInit();
        EquipStrengthUIZOR::instance()->Uninit();
        CraftTest::TearDown();
    }
    static std::vector<EquipChoseBag*> pickers() {
        return {&EquipmentBagForRefine::object(), &EquipmentBagForQualityUp::object(),
                &EquipBagForReslove::object(), &EquipBagForJBEquip::object()};
    }
    static UI* cell(UI* layout, int n) {
        return layout ? layout->findUI("GridBase" + std::to_string(n)) : nullptr;
    }
    static UI* bagLayout(EquipChoseBag* p) {
        return p->getEquipInBagCellUI() ? p->getEquipInBagCellUI()->findUI("itemchoiceb.ui") : nullptr;
    }
    static UI* tenLayout(EquipChoseBag* p) {
        return p->getEquipedCellUI() ? p->getEquipedCellUI()->findUI("itemchoicec.ui") : nullptr;
    }
    // The server ids the bag view shows, cell 1 onwards.
    static std::vector<long long> listed(EquipChoseBag* p) {
        std::vector<long long> out;
        for (int c = 1; c <= p->listedCount(); ++c) out.push_back(p->GetBagItemDBID(c));
        return out;
    }
    // Opens a bag-only picker as the unbinding and resolving pages do.
    static void openBag(EquipChoseBag* p, void (*onTap)(UI*, void*)) {
        p->LoadBagUI();
        p->SetBagTag(ShowTag_Bag);
        p->SetBagCell(BagCell_EquipInBag, onTap);
        p->CleanUpCellData();
    }
    ClientItem* item(long long id) { return ItemMgr::instance()->findClientItemByDBID(id); }

    EquipmentMainUI* m_window = nullptr;
};

}  // namespace windowtest
