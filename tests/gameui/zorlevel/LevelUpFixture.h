/*
 * Writes small item, ambit and companion tables, loads them, and puts a hero, a bag and a roster
 * behind the card level-up window, so that a test can show a card and read the result from
 * widgets, tips and sent requests. The tables are JSON texts that become files before the configs
 * load them. Roster and bag contents go in through the handlers that take the server's messages.
 * The singletons outlive a test, so SetUp clears those it fills and TearDown empties them again.
 */
#pragma once
// The card level-up windows on the sample layouts: an ambit table of three companions, their
// base and quality rows, the nine materials and a break-through item, a bag, the hero and a
// game-server stand-in.

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace zorleveltest {

// The item table spells this id out in its text, so a change here needs the same change there.
constexpr int kBreakItem = 7100;

// 7011..7019 materials 1..9; 7100 the break-through item.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "level",
                "maxAmount"],
    "rows": [[7011, "Feed 1", 3, 0, 1, 7011, 0, 1, 999], [7012, "Feed 2", 3, 0, 1, 7012, 0, 1, 999],
             [7013, "Feed 3", 3, 0, 2, 7013, 0, 1, 999], [7014, "Feed 4", 3, 0, 2, 7014, 0, 1, 999],
             [7015, "Feed 5", 3, 0, 3, 7015, 0, 1, 999], [7016, "Feed 6", 3, 0, 3, 7016, 0, 1, 999],
             [7017, "Feed 7", 3, 0, 4, 7017, 0, 1, 999], [7018, "Feed 8", 3, 0, 4, 7018, 0, 1, 999],
             [7019, "Feed 9", 3, 0, 5, 7019, 0, 1, 999], [7100, "Break Stone", 3, 0, 3, 7100, 0, 1, 999]]}]})";

// Companion 10, quality 3: steps 300..304 need 100 each, 305 is its break-through row (3 stones,
// 500 money), 400 the next quality. Five star slots. Material n gives 10 n experience, material 9
// gives 120; a manual feeding is capped at 500 experience; a level-up costs 2 money a point.
// Companion 11, quality 1, a single step of 250 where every material gives 100 (3 money a point)
// and no next quality. Companion 12 is shown at its top (showAmbit 200). Companion 13 breaks
// through from a row without star slots.
inline std::string ambitTable() {
    std::string rows;
    // Writes one row in the order of the column list below, so a new column has to be added in
    // both places. The exps text must hold nine numbers joined by commas, one for each material.
    // The six values after hp are the same in all rows, and the point factor is ten times hp.
    auto row = [&](int pet, int level, int stars, int demand, int need, const std::string& exps,
                   int breakItem, int breakNum, int money, int hp, int max) {
        // The comma goes before each row but the first, since JSON allows none after the last.
        if (!rows.empty()) rows += ",";
        rows += "[" + std::to_string(pet) + "," + std::to_string(level) + "," + std::to_string(stars) + "," +
                std::to_string(demand) + "," + std::to_string(need) + "," + exps + "," +
                std::to_string(breakItem) + "," + std::to_string(breakNum) + "," + std::to_string(money) +
                "," + std::to_string(hp) + ",7,8,9,10,11,12," + std::to_string(hp * 10) + "," +
                std::to_string(max) + "]";
    };
    const std::string tens = "10,20,30,40,50,60,70,80,120";
    // Hp rises by one a step, 1000 at 300 up to 1004 at 304, so a shown value tells which row it
    // was read from.
    for (int step = 0; step <= 4; ++step) row(10, 300 + step, 6, 20, 100, tens, 0, 0, 2, 1000 + step, 500);
    // The money column changes its meaning here: 500 is the price of the whole break-through,
    // while in the step rows it is the price of one experience point.
    row(10, 305, 6, 30, 100, tens, kBreakItem, 3, 500, 1005, 500);
    row(10, 400, 6, 40, 100, tens, 0, 0, 2, 2000, 500);
    row(11, 100, 4, 1, 250, "100,100,100,100,100,100,100,100,100", 0, 0, 3, 500, 1000);
    row(12, 200, 4, 1, 100, tens, 0, 0, 2, 700, 500);
    row(13, 105, 1, 1, 100, tens, kBreakItem, 1, 10, 600, 500);
    row(13, 200, 1, 1, 100, tens, 0, 0, 2, 800, 500);
    return R"({"group": "petambit", "tables": [{"name": "petambit",
    "columns": ["petID", "ambit_Level", "star_Num", "demand_Level", "need_ItemExp", "item1_Exp", "item2_Exp",
                "item3_Exp", "item4_Exp", "item5_Exp", "item6_Exp", "item7_Exp", "item8_Exp", "item9_Exp",
                "breakItemID", "breakItem_Num", "breakMoney", "hp", "atk", "mAtk", "def", "mDef",
                "criticalValue", "tenacity", "pointFactor", "max__ItemExp"],
    "rows": [)" +
           rows + "]}]}";
}

// Each starting ambit has its row in the ambit table. For companion 12 showAmbit equals that
// starting value, so it is at its top from the beginning. The 999 of the others lies above all
// their rows.
inline const char* kPets = R"({"group": "petinitial", "tables": [{"name": "petinitial",
    "columns": ["petID", "petName", "open", "petStyle", "ambitlevel", "showAmbit", "card_Name", "peticon",
                "baseSkill_ID1", "baseSkill_ID2"],
    "rows": [[10, "Ember", 1, 3, 300, 999, "card10.png", 10, 5501, 5601],
             [11, "Frost", 1, 1, 100, 999, "card11.png", 11, 0, 0],
             [12, "Gale", 1, 2, 200, 200, "card12.png", 12, 0, 0],
             [13, "Dusk", 1, 4, 105, 999, "card13.png", 13, 0, 0]]}]})";

// Companion skills: group 55 at levels 1 and 2 (the second learnt from level 25), group 56.
inline const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
    "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "Studylevel", "SkillIcon", "SkillName"],
    "rows": [[5501, 150, 55, 1, 1, 55, "Pounce"], [5502, 150, 55, 2, 25, 55, "Pounce"],
             [5601, 150, 56, 1, 1, 56, "Howl"]]}]})";

// One stack in the bag. The id marks this stack, while dataId picks the row of the item table, so
// two stacks of one item need different ids.
inline pk::ItemInfo info(long long id, int dataId, int amount, int cell) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = 0;
    i.cell = static_cast<int16_t>(cell);
    i.binded = 1;
    return i;
}

// One card of the roster: id is the card's own, dataId the companion in the tables. The exp is
// what has been gathered towards the next step.
inline pk::AssistantPetInfo pet(long long id, int dataId, int ambit, int exp, int location) {
    pk::AssistantPetInfo p;
    p.petId = id;
    p.petDataId = dataId;
    p.ambit = static_cast<int16_t>(ambit);
    p.ambitExp = exp;
    p.location = static_cast<int8_t>(location);
    return p;
}

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    // Starting from zero leaves the bytes above a short value clear, so a negative short field
    // reads as positive: two bytes FF FF give 65535. No more than eight bytes may be asked for.
    long long v = 0;
    // A body that is too short gives -999 and is not read past its end, so the comparison in the
    // test fails with a number that stands out.
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    return v;
}

// The default comparison lets a test check a request as a whole.
struct Request {
    long long petId;
    long long itemId;
    long long count;
    bool operator==(const Request&) const = default;
};

inline Request request(const testsupport::SentFrame& f) {
    // The three fields take 8 + 4 + 4 = 16 bytes. A body of only 12 bytes would give the count as
    // -999.
    return {field(f.body, 0, 8), field(f.body, 8, 4), field(f.body, 12, 4)};
}

class LevelUpTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000);
        // The files must be there before the init calls below read them. The skill table is not
        // among them, so a test that needs skills writes and loads it itself.
        writeGroup(kItems);
        writeGroup(ambitTable());
        writeGroup(kPets);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(PetAmbitCfg::instance()->init("petambit"));
        ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
        Session::get().setServerTime(1000.0);
        // Items left by an earlier test go before the hero is created.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        // The registry is made current before the hero is built and entered in it.
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, 1);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        // The hero's cells are set before the bag is told that the hero exists.
        m_hero->setmaxEnabledBagCells(60);
        m_hero->setmoney(1000);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        CHeroPet::instance()->unInit();
        // Checked last, when tables and hero are in place. A missing layout then stops the test
        // here, before its body runs.
        ASSERT_TRUE(window()->isLoaded());
    }
    void TearDown() override {
        // The windows go first, while the roster, items and hero they show still exist. The base
        // class comes last.
        window()->UnInit();
        CZORCardLevelFangRuCaiLiaoUI::instance()->UnInit();
        CZORCardLevelNumMaxUI::instance()->UnInit();
        CHeroPet::instance()->unInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static CZORCardLevelUpUI* window() { return CZORCardLevelUpUI::instance(); }
    static UI* widget(const char* name) { return window()->widget(name); }
    static UI* widget(const std::string& name) { return window()->widget(name.c_str()); }
    // The hero's companions: the level and the cards.
    void roster(int level, std::vector<pk::AssistantPetInfo> pets) {
        // Replaces the whole roster, so cards missing from the list are gone afterwards.
        pk::PetProperty m;
        m.level = level;
        m.pets = std::move(pets);
        CHeroPet::instance()->onPlayerAllPetInfo(m);
    }
    // The server's update of one card (the roster keeps its record).
    static void update(const pk::AssistantPetInfo& p) { CHeroPet::instance()->onAssistantPetInfo(p); }
    void bag(std::vector<pk::ItemInfo> items) {
        // Starts from an empty bag each time, so a second call within one test replaces the items
        // and does not add to them.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        ItemBag::instance()->onHeroCreated();
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    // The fighting card at that level and experience, shown.
    void show(int dataId, int ambit, int exp, int level = 30) {
        // The card's own id is 500 + dataId, so companion 10 is card 510 in the requests.
        roster(level, {pet(500 + dataId, dataId, ambit, exp, PetFightLocation_Fight)});
        window()->ShowUI(true);
    }
    // The visible stars and whether each pulses.
    static std::string stars() {
        // One character for each position that shows something: '*' a pulsing star, 'o' a steady
        // one, '.' an empty slot. Two stars held, one pulsing and three empty slots read "oo*...".
        // Positions with neither widget visible add nothing, so the length is the number of slots
        // in use.
        std::string out;
        for (int k = 1; k <= 10; ++k) {
            UI* s = widget("Tittle_star" + std::to_string(k));
            if (s && s->isVisible())
                out += s->isZoomLoop() ? '*' : 'o';
            else if (UI* slot = widget("zor_lv" + std::to_string(k)); slot && slot->isVisible())
                out += '.';
        }
        return out;
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        // Markup tags are removed, so tests compare the bare words.
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        return out;
    }
    static std::string text(int n) { return "T" + std::to_string(n); }

    // Belongs to the single test, so each test starts with its own registry.
    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace zorleveltest
