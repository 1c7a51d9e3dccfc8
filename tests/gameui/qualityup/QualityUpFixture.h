/*
 * Gives tests a loaded quality-up page over a small world built afresh for each test. SetUp writes
 * and reads the item and refine tables, empties the shared managers, registers a level 30 hero and
 * then loads the page; TearDown undoes this, because the page, bag, tips and message boxes are
 * singletons that outlive a test. Tests fill the bag with bag() or the worn slots with wear(), put
 * an item on the page with choose(), and read the outcome from widgets, tips() or the bytes of a
 * sent frame through field().
 */
#pragma once
// The quality-up page on the sample layouts: an item table with one equipment group at
// qualities 1 to 6, a quality-up material, a bag, worn copies and a game-server stand-in.

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace qualityuptest {

// Group 7 "Blade": 3101 quality 1 ... 3105 quality 5, 3106 quality 6 (level 30, slot 0, top
// quality 6, material 7101 x 10, 500 money, refine stage 2). 3201/3202: group 8 helmet (slot 1)
// at quality 2 and 3 whose top quality is 3. 3301: level 40 boots without a next quality.
constexpr int kMaterial = 7101;

// Values match the columns by position, so a new column needs a value in each row. The two
// Damage_Add columns give a blade's refine range, for example 36 - 12 = 24 points for 3102. One
// stack of 7101 holds at most 999 pieces, so a larger amount has to be split over several cells.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "level",
                "maxAmount", "Group_ID", "shengpin_money", "shengpin_NeedItem", "shengpin_NeedNum",
                "shengpin_RLevel", "shengpin_MaxQ", "Damage", "Damage_Add_Min", "Damage_Add_Max",
                "Def_Add_Min", "Def_Add_Max"],
    "rows": [[3101, "Blade", 15, 0, 1, 3101, 1, 30, 1, 7, 500, 7101, 10, 2, 6, 100, 10, 30, 0, 0],
             [3102, "Blade", 15, 0, 2, 3102, 1, 30, 1, 7, 500, 7101, 10, 2, 6, 120, 12, 36, 0, 0],
             [3103, "Blade", 15, 0, 3, 3103, 1, 30, 1, 7, 500, 7101, 10, 2, 6, 140, 14, 42, 0, 0],
             [3104, "Blade", 15, 0, 4, 3104, 1, 30, 1, 7, 500, 7101, 10, 2, 6, 160, 16, 48, 0, 0],
             [3105, "Blade", 15, 0, 5, 3105, 1, 30, 1, 7, 500, 7101, 10, 2, 6, 180, 18, 54, 0, 0],
             [3106, "Blade", 15, 0, 6, 3106, 1, 30, 1, 7, 500, 7101, 10, 2, 6, 200, 20, 60, 0, 0],
             [3201, "Helmet", 15, 1, 2, 3201, 1, 30, 1, 8, 300, 7101, 2, 0, 3, 0, 0, 0, 5, 25],
             [3202, "Helmet", 15, 1, 3, 3202, 1, 30, 1, 8, 300, 7101, 2, 0, 3, 0, 0, 0, 6, 30],
             [3301, "Boots", 15, 4, 2, 3301, 2, 40, 1, 9, 100, 0, 0, 0, 4, 0, 0, 0, 0, 0],
             [7101, "Star Dust", 3, 0, 3, 7101, 0, 1, 999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]}]})";

// Refine rows of the blade at stages 0 to 3.
inline const char* kRefine = R"({"group": "equipmentrefine", "tables": [{"name": "equipmentrefine",
    "columns": ["itemID", "refineLevel", "money", "con1_ID", "con1_Num"],
    "rows": [[3102, 0, 100, 7011, 1], [3102, 1, 100, 7011, 1], [3102, 2, 100, 7011, 1],
             [3102, 3, 100, 7011, 1]]}]})";

// Location 0 is the bag. Items are bound by default because choosing an unbound one waits for a
// confirmation; pass false to test that path.
inline pk::ItemInfo info(long long id, int dataId, int amount, int cell, bool bound = true) {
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
    // Starts at zero because memcpy fills just the low bytes, which also relies on a little-endian
    // host. At most 8 bytes fit.
    long long v = 0;
    // A read past the end gives -999 rather than touching memory outside the body, so a short
    // frame fails the comparison with its expected value.
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    // Single bytes are signed: 0xFF reads as -1, not 255. Widths of 2 and 4 bytes are not
    // sign-extended.
    if (bytes == 1) return static_cast<int8_t>(v);
    return v;
}

class QualityUpTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000);
        writeGroup(kItems);
        writeGroup(kRefine);
        // The tables have to be on disk before they are read, so both writeGroup calls come first.
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        CEquipmentZORCfg::GetInstance()->LoadRefineCfg("equipmentrefine");
        Session::get().setServerTime(1000.0);
        // Items left in the shared managers by an earlier test must not reach this one.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // The registry becomes current and gets its hero before the bag's onHeroCreated() below.
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_hero->setmaxEnabledBagCells(60);
        // Enough for the dearest sample row, which costs 500; a test of the money check lowers it.
        m_hero->setmoney(10000);
        ItemBag::instance()->onHeroCreated();
        // Drops tips and boxes queued so far, so that a test sees those of its own steps.
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        EquipmentMainUI::instance()->Load();
        // The page loads after the main equipment window, and TearDown releases the two in the
        // reverse order.
        ASSERT_TRUE(page()->Load());
    }
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        page()->Uninit();
        EquipmentMainUI::instance()->UnInit();
        CPlayerEquipAtrUI::object().clear();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static EquipQualityUpUIZOR* page() { return &EquipQualityUpUIZOR::object(); }
    UI* widget(const char* name) const { return page()->getMainUI()->findUI(name); }
    // A fresh bag holding just these items.
    void bag(std::vector<pk::ItemInfo> items) {
        // Goes through the same handler as the server's bag message, so the items take the path
        // they take in the game. Worn items stay as they are. Tests that call this in a loop fetch
        // bagItem() again after each call.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    ClientItem* bagItem(long long id) { return ItemBag::instance()->getItemPage(0)->getClientItemByDBID(id); }
    // Puts a bag item into the page's slot 0.
    void choose(long long id) {
        // The target slot is set before the item is handed over. An unbound item does not enter
        // the slot here: the page keeps its former item until OnPutDownItemForQualityUP1 gets a
        // yes.
        page()->SetUseCell(0);
        page()->SetQualityUpEquipmentItems(bagItem(id));
    }
    // No slot is passed: it follows from the item's row, so 3103, a blade of detailed type 0, is
    // later found under type 0.
    void wear(long long id, int dataId, bool bound = true) {
        ClientItem item(0, info(id, dataId, 1, 0, bound));
        CPlayerEquipAtrUI::object().setPlayerEquipInfo(&item);
    }
    // The queued tips without their colour markup.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        // Removes each run from "<" to the next ">", so "<C=255,0,0>T445</C>" becomes "T445".
        // Tests empty the queue with unInit() before the step they check, so earlier tips do not
        // count.
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        return out;
    }
    // What the test text pool holds for id n: text(1577) is "T1577". Tests can thus compare
    // captions by id, without real wording.
    static std::string text(int n) { return "T" + std::to_string(n); }

    // A member, so each test gets its own registry; SetUp makes it the current one.
    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace qualityuptest
