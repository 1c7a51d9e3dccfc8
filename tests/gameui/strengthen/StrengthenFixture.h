/*
 * Gives each test a built strengthen page and the means to drive and read it without drawing or
 * playing anything. SetUp writes and loads the tables, makes a hero current and then loads the
 * equipment window, from which the page is taken. Tests feed it through the client's message
 * handlers with enter(), result() and bag(), press widgets, and read the outcome back by widget
 * name. The page, window and item managers are singletons, so TearDown has to return them to an
 * unloaded state. Sounds arrive in one static list through a plain function pointer.
 */
#pragma once
// The strengthen page on the sample layout inside the equipment window: an item table with a
// worn sword (slot 0), a coat (slot 2) and the material 7011, an enhance table written by the
// table writer, the total-level table, a hero with money and 40 bag cells, and the page's
// sounds recorded in place of the audio engine.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"
#include "gameui/BazzarItem.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/SpecialBuffList.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace strengthentest {

// These ids must match the rows of kItems. 7011 is also written out in the rows of enhanceTable(),
// so a new dust id has to change there as well.
constexpr int kSword = 2001, kCoat = 2002, kDust = 7011;

// A row follows the order of the columns: the sword has damage 120 and no defence, the coat 80
// health and 40 defence. Worn items have a maximum of 1, while dust stacks to 99.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount",
                "BaseMax_HP", "Damage", "Def", "Damage_Add_Min", "BaseCritical_hurt", "UseSpriteID"],
    "rows": [[2001, "Iron Sword", 15, 0, 1, 2001, 1, 1, 0, 120, 0, 10, 5, 3],
             [2002, "Leather Coat", 15, 2, 1, 2002, 1, 1, 80, 0, 40, 0, 0, 4],
             [7011, "Iron Dust", 3, 0, 1, 856, 0, 99, 0, 0, 0, 0, 0, 0]]}]})";

// Slots 0 and 1 have levels 1 to 25 (level 4: 500, the bonus of the attribute list's example); slot 10 at
// level 1 and slot 0 at level 2 differ, which a level*10+type key would mix up. Level 1 of slot
// 0 costs 100 money and 2 dust; level 7 has no luck maximum.
inline std::string enhanceTable() {
    std::string rows;
    for (int type = 0; type <= 1; ++type)
        for (int level = 1; level <= 25; ++level) {
            const int bonus = level == 4 ? 500 : level * 100;
            const int luckMax = level == 7 ? 0 : 100;
            if (!rows.empty()) rows += ",";
            // Level 1 of slot 0 becomes [1, 0, 100, 7011, 2, 100, 200, 100, 10001]. The next-level
            // bonus is computed apart from the bonus, so level 3 announces 400 although level 4
            // itself has 500.
            rows += "[" + std::to_string(level) + ", " + std::to_string(type) + ", " +
                    std::to_string(level * 100) + ", 7011, 2, " + std::to_string(bonus) + ", " +
                    std::to_string((level + 1) * 100) + ", " + std::to_string(luckMax) + ", " +
                    std::to_string(10000 + level) + "]";
        }
    // These rows begin with a comma because the loops above have already written some. A key of
    // level * 10 + type would give 20 both for level 1 of slot 10 and for level 2 of slot 0.
    rows += ", [1, 10, 50, 7011, 1, 777, 800, 100, 20001], [1, 2, 60, 7011, 1, 300, 400, 100, 10300]";
    rows += ", [2, 2, 60, 7011, 1, 400, 500, 100, 10400]";
    return R"({"group": "equipmentenhance", "tables": [{"name": "equipmentenhance",
    "columns": ["Level", "Equipment_Type", "EnhanceCost", "itemid", "itemnumber", "equip_qianghua",
                "equip_nextqianghua", "luckly_max", "Point_factor"], "rows": [)" +
           rows + "]}]}";
}

// nextLevel links the rows: 3 leads to 6, 6 to 25, and the 0 in the last row ends the chain.
inline const char* kLevels = R"({"group": "equiplevel", "tables": [{"name": "equiplevel",
    "columns": ["equipAllLevel", "baseMax_HP", "damage", "def", "mDamage", "mDef", "baseCritical_Value",
                "basePhysic_Res", "nextLevel"],
    "rows": [[3, 30, 3, 3, 3, 3, 1, 1, 6], [6, 60, 6, 6, 6, 6, 2, 2, 25], [25, 250, 25, 25, 25, 25, 9, 9, 0]]}]})";

inline pk::ItemInfo info(long long id, int dataId, int amount, int location, int cell) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = static_cast<int8_t>(location);
    i.cell = static_cast<int16_t>(cell);
    return i;
}

// A static inside an inline function is one list for the whole program, so recordSound(), which
// can carry no state of its own, finds the same list as the tests.
inline std::vector<std::string>& sounds() {
    static std::vector<std::string> played;
    return played;
}

// A null name is recorded as an empty string, because a std::string must not be built from null.
inline void recordSound(const char* file) {
    sounds().push_back(file ? file : "");
}

class StrengthenTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(4000);
        // The three groups have to be written before the loads below can find them.
        for (const std::string& g : {std::string(kItems), enhanceTable(), std::string(kLevels)})
            writeGroup(g);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(EquipStrengthUIZOR::instance()->loadEnhanceTable("equipmentenhance"));
        EquipLevelCfg::instance()->init("equiplevel");
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        // The cell limit and money are set before onHeroCreated(). 1000 money pays for ten tries
        // at level 1 of slot 0, which cost 100 each, and with no bound money there is one balance
        // to follow.
        m_hero->setmaxEnabledBagCells(40);
        m_hero->setmoney(1000);
        m_hero->setmoneyBinded(0);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        // The list is cleared before the recorder goes in, and the recorder goes in before Load(),
        // so sounds played while the window is built are kept as well.
        sounds().clear();
        EquipStrengthUIZOR::setSoundPlayer(&recordSound);
        EquipmentMainUI::instance()->Load();
        page = EquipStrengthUIZOR::instance();
        ASSERT_TRUE(page->isBuilt());
        root = page->getRoot();
        ASSERT_NE(root, nullptr);
    }
    // The page is released before the window it sits in, and the recorder is taken out so that
    // later tests do not write to the list.
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        page->Uninit();
        EquipStrengthUIZOR::setSoundPlayer(nullptr);
        EquipmentMainUI::instance()->UnInit();
        CPlayerEquipAtrUI::object().clear();
        CSpecialBuffList::unInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Message 724 with these records (type, level, stars, luck).
    void enter(std::vector<pk::PlayerEquipEnhanceInfo> records) {
        pk::PlayerEquipEnhanceInIt m;
        m.enhanceInfos = std::move(records);
        pk::OnPlayerEquipEnhanceInIt(&m);
    }
    // The message has no fields named for stars and luck: stars travel in progress and luck in
    // extra2, while extra1 stays 0.
    void result(int type, int level, int stars, int luck) {
        pk::EquipEnhanceByTypeBackNew m;
        m.extra1 = 0;
        m.equipType = type;
        m.level = level;
        m.progress = stars;
        m.extra2 = luck;
        pk::OnEquipEnhanceByTypeBackNew(&m);
    }
    // Puts the item straight into the worn equipment with no message involved; the client
    // identifier and the server id are the same number here.
    void wear(long long id, int dataId) {
        ClientItem item(static_cast<int>(id), info(id, dataId, 1, 1, 0));
        ASSERT_TRUE(CPlayerEquipAtrUI::object().setPlayerEquipInfo(&item));
    }
    void bag(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    static void press(UI* ui, TEventType type = TEventType_TouchBegan) { gameuitest::press(ui, type); }
    UI* w(const std::string& name) { return root->findUI(name); }
    std::string text(const std::string& name) {
        UI* ui = w(name);
        // A missing widget gives a text with its name, so a failed comparison says which one is
        // gone instead of crashing.
        return ui ? ui->getText() : "<missing " + name + ">";
    }
    bool visible(const std::string& name) {
        UI* ui = w(name);
        return ui && ui->isVisible();
    }
    // Which of the ten lit stars and unlit places show, as "1110000000".
    std::string stars(const char* format, int first) {
        // format takes one number, counted up from first. "Tittle_star%d" with first 1 reads
        // Tittle_star1 onwards, and a missing widget counts as 0.
        std::string out;
        for (int i = 0; i < EquipStrengthUIZOR::kStars; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, format, first + i);
            out += visible(name) ? '1' : '0';
        }
        return out;
    }
    bool cellsEnabled() {
        for (int t = 0; t < EquipStrengthUIZOR::kShownSlots; ++t)
            if (!page->GetEquipCellByType(t)->isEnable()) return false;
        return true;
    }
    // The texts of the list "null21" (left, then right).
    std::vector<std::string> listTexts() {
        std::vector<std::string> out;
        if (UI* list = w("null21"))
            for (eng::Node* n : list->getChildren())
                if (UI* t = UI::asUI(n)) out.push_back(t->getText());
        return out;
    }
    // Runs the page's frames until no star pulses any more (at most ten seconds).
    void runPulses() {
        // 200 frames of 0.05 seconds make the ten seconds. The update comes before the check, so
        // at least one frame runs even when nothing pulses.
        for (int f = 0; f < 200; ++f) {
            root->update(0.05f);
            bool any = false;
            for (int i = 1; i <= EquipStrengthUIZOR::kStars; ++i)
                if (UI* s = w("Tittle_star" + std::to_string(i))) any = any || s->isZoomOut();
            if (!any) return;
        }
    }
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }
    static int count(const std::string& file) {
        int n = 0;
        for (const std::string& s : sounds()) n += s == file ? 1 : 0;
        return n;
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    // Both pointers are borrowed: the page is the singleton and the root belongs to it, so a test
    // must not delete them.
    EquipStrengthUIZOR* page = nullptr;
    UI* root = nullptr;
};

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    // v starts at 0, so a short field fills the low bytes and leaves the rest clear. The casts
    // then restore the sign: one byte 0xFF is read as 255 and returned as -1. A field beyond the
    // end gives -999.
    long long v = 0;
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

}  // namespace strengthentest
