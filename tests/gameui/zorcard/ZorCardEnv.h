/*
 * Sets up the card panels' world for each test: tables on disk, config singletons loaded from
 * them, a current hero, and a roster delivered as a server message. The listeners for hero events
 * are joined before the roster arrives, so the list and the cool-down recorder hear what it
 * triggers. Tests then drive widgets with click, send further rosters, and check the cells, tips
 * and frames that result. Panels, listeners and roster are shared by the whole process, so
 * TearDown undoes them before the base fixture goes.
 */
#pragma once
// The companion-card panels on the sample layouts: companion, ambit, quality, skill and item
// tables written by the table writer, a text pool whose entry n reads "T<n>" (with the formats
// the panels fill), a hero of camp 1 with three companions, and a game-server stand-in.

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCard/ZORCardGetUI.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORCard/ZORCardTips.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace zorcardtest {

// Cards: 101 Wolf (item way met, three base skills, shown at 105), 102 hidden, 103..108 by item
// 7001 x2, 109 by an item way with no amount, 110 by three of player variant 53. The hero owns 101 (fighting,
// 305), 103 (not placed) and 104 (card position 3).
inline const char* kPets = R"({"group": "petinitial", "tables": [{"name": "petinitial",
  "columns": ["petID", "petName", "open", "getWayType", "getWayType_ID", "getWayType_Num", "vipGet", "petStyle",
              "ambitlevel", "baseSkill_ID1", "baseSkill_ID1_ambitlevel", "baseSkill_ID2", "baseSkill_ID2_ambitlevel",
              "baseSkill_ID3", "baseSkill_ID3_ambitlevel", "baseSkill_ID4", "baseSkill_ID4_ambitlevel",
              "card_Name", "showAmbit", "growS"],
  "rows": [[101, "Wolf", 1, 4, 7001, 1, 0, 3, 100, 10, 100, 20, 200, 30, 300, 0, 0, "c101.png", 105, "Fast"],
           [102, "Bear", 0, 1, 7001, 2, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c102.png", 100, ""],
           [103, "Fox", 1, 1, 7001, 2, 0, 2, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c103.png", 100, ""],
           [104, "Owl", 1, 1, 7001, 2, 0, 4, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c104.png", 100, ""],
           [105, "Cat", 1, 1, 7001, 2, 0, 5, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c105.png", 100, ""],
           [106, "Elk", 1, 1, 7001, 2, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c106.png", 100, ""],
           [107, "Yak", 1, 1, 7001, 2, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c107.png", 100, ""],
           [108, "Ram", 1, 1, 7001, 2, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c108.png", 100, ""],
           [109, "Asp", 1, 4, 7001, 0, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c109.png", 100, ""],
           [110, "Emu", 1, 2, 0, 3, 0, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, "c110.png", 100, ""]]}]})";

// Most factors are 1000 plus the companion's id, so a drawn 1104 can only come from companion 104.
// Companion 101 also has rows at 105, the level it is shown at, and at 305, the level the hero
// owns it at. The hidden 102 has no row.
inline const char* kAmbits = R"({"group": "petambit", "tables": [{"name": "petambit",
  "columns": ["petID", "ambit_Level", "hp", "atk", "mAtk", "def", "mDef", "criticalValue", "tenacity", "pointFactor"],
  "rows": [[101, 100, 1, 1, 1, 1, 1, 1, 1, 1101],
           [101, 105, 900, 80, 70, 60, 50, 40, 30, 12345],
           [101, 305, 3000, 300, 300, 300, 300, 300, 300, 30500],
           [103, 100, 1, 1, 1, 1, 1, 1, 1, 1103],
           [104, 100, 1, 1, 1, 1, 1, 1, 1, 1104],
           [105, 100, 1, 1, 1, 1, 1, 1, 1, 1105],
           [106, 100, 1, 1, 1, 1, 1, 1, 1, 1106],
           [107, 100, 1, 1, 1, 1, 1, 1, 1, 1107],
           [108, 100, 1, 1, 1, 1, 1, 1, 1, 1108],
           [109, 100, 1, 1, 1, 1, 1, 1, 1, 1109],
           [110, 100, 1, 1, 1, 1, 1, 1, 1, 1110]]}]})";

// There is no row for quality 2, so a lookup of it finds nothing.
inline const char* kQualities = R"({"group": "petqualityobtain", "tables": [{"name": "petqualityobtain",
  "columns": ["Pet_Quality", "Pet_Quality_Name", "Pet_Quality_Kuang", "Pet_Quality_back"],
  "rows": [[1, "Common", "k1.png", "b1.wen"], [3, "Rare", "k3.png", "b3.wen"]]}]})";

// Group 10: 1001 -> 1002 (needs item 7001 x2); group 20: 2001 only; group 30: 3001.
inline const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
  "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "Studylevel", "SkillTriggerType", "Hit_Number",
              "MaxEffectCount", "Need_Item", "Item_Quantity", "CastMoney", "SkillIcon", "DamagePercent",
              "MDamagePercent", "SkillCoolDown", "Ranger", "SkillName", "SkillInfo"],
  "rows": [[1001, 150, 10, 1, 1, 1, 0, 0, 0, 0, 100, 10, 1250, 0, 1500, 0, "Bite", "a bite"],
           [1002, 150, 10, 2, 20, 1, 0, 0, 7001, 2, 500, 10, 1500, 0, 1500, 0, "Bite", "a harder bite"],
           [2001, 150, 20, 1, 5, 2, 0, 3, 0, 0, 50, 20, 0, 0, 0, 4, "Howl", "a howl"],
           [3001, 150, 30, 1, 9, 1, 2, 0, 0, 0, 70, 30, 0, 0, 0, 0, "Pack", "the pack"]]}]})";

// Only skill 1001 has an effect row; 1002, 2001 and 3001 cover the case without one.
inline const char* kSkillEffects = R"({"group": "skill_effect", "tables": [{"name": "skill_effect",
  "columns": ["skill_id", "effect_typea", "param1", "skilltips_1"], "rows": [[1001, 1, 0, -1]]}]})";

// Item 7001 is the one that companions ask for by item and that skill 1002 needs two of.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
  "columns": ["id", "name", "itemType", "quality", "iconPath", "maxAmount"],
  "rows": [[7001, "Bone", 3, 1, 7001, 99]]}]})";

inline std::string poolText(int n) {
    // Built on the first call and kept. The bars separate the values, so a test can check each
    // one: entry 2676 filled with 1, 2, 3 and 4 reads "1|2|3|4". The placeholder types have to
    // match what the panel passes for that entry.
    static const std::map<int, std::string> formats = {
        {2675, "%d|%d|%s|%d|%d"},
        {2676, "%d|%d|%d|%d"},
        {2678, "%d|%s|%d|%d"},
        {2638, "%s (%s)"},
        {2930, "%s for %s"},
        {41, "Q1"},
        {42, "Q2"},
        {43, "Q3"},
        {1678, "s"},
    };
    auto it = formats.find(n);
    return it != formats.end() ? it->second : "T" + std::to_string(n);
}

inline long long field(const std::string& body, size_t at, size_t bytes) {
    long long v = 0;
    // A body too short for the field gives -999, so compare against other values only.
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    if (bytes == 1) return static_cast<int8_t>(v);
    // Narrowing restores the sign that the zeroed upper bytes hide: the bytes FE FF are 65534 in v
    // and -2 as a two-byte field.
    if (bytes == 2) return static_cast<int16_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

// Calls the registered callback directly with the data stored beside it, without any hit test. A
// failed ASSERT leaves only this function, not the test that called it, so the test carries on
// with the click not done.
inline void click(UI* w, TEventType type = TEventType_TouchEnded) {
    ASSERT_NE(w, nullptr);
    EventFunData* e = w->getUIEvent(type);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->fun, nullptr) << w->getName() << " has no callback";
    e->fun(w, e->data);
}

// petId identifies the owned card and dataId its companion in the tables, as in 5001 for a Wolf of
// 101. Ambit must fit two signed bytes and location one. The skills keep the given order, and
// fields not set here keep the message's defaults.
inline pk::AssistantPetInfo card(long long petId, int dataId, int ambit, int location,
                                 std::vector<int> skills = {}) {
    pk::AssistantPetInfo c;
    c.petId = petId;
    c.petDataId = dataId;
    c.ambit = static_cast<int16_t>(ambit);
    c.location = static_cast<int8_t>(location);
    for (int s : skills) {
        pk::PetSkill skill;
        skill.skillId = s;
        c.skills.push_back(skill);
    }
    return c;
}

class ZorCardTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        for (const char* g : {kPets, kAmbits, kQualities, kSkills, kSkillEffects, kItems}) writeGroup(g);
        ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
        ASSERT_TRUE(PetAmbitCfg::instance()->init("petambit"));
        ASSERT_TRUE(PetQualityObtCfg::instance()->init("petqualityobtain"));
        // Skills come from two groups, so both files must be written before this one call.
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40, 1);
        // Set before AddActor, so the registry receives the hero with his id already in place.
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        // The roster's placement request reaches the change cool-down and the list through the
        // hero's events, joined as the game joins them.
        heardCoolTime() = 0.f;
        // Has to come before the roster below, or a cool-down started by that message would go
        // unheard.
        heroEvents().changeCoolDownStarted.subscribe(&onCoolTime);
        CZORListUI::listenToModels();
        // The 12 is the level in the pet message, separate from the hero's own 40. It is below the
        // Studylevel 20 of skill 1002 and above the 9 of 3001.
        roster({card(5001, 101, 305, 1, {1001}), card(5003, 103, 100, 0), card(5004, 104, 100, 3)}, 12);
        // Comes after the roster, so tips raised while loading it do not count in the test.
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        CZORListUI::object().unInit();
        CZORCardTips::object().unInit();
        CZORCardGetUI::object().unInit();
        CPetSkillTips::object().UnInit();
        CHeroPet::instance()->unInit();
        worldlife::listening().clear();
        // Pairs with the subscribe in SetUp. Without it the callback would stay registered after
        // this test and be added again by the next one.
        heroEvents().changeCoolDownStarted.unsubscribe(&onCoolTime);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The callback is static and has no fixture to write to, so the value lives in a
    // function-local static. It outlasts a test, which is why SetUp sets it to 0.
    static float& heardCoolTime() {
        static float seconds = 0.f;
        return seconds;
    }
    static void onCoolTime(float s) { heardCoolTime() = s; }
    // Bound to that static, so tests read the latest value as if it were an ordinary member.
    float& coolTime = heardCoolTime();
    // Takes the whole roster, not a change to it: a test that wants one more card passes the old
    // ones again.
    void roster(std::vector<pk::AssistantPetInfo> cards, int level) {
        pk::PetProperty p;
        p.level = level;
        p.pets = std::move(cards);
        CHeroPet::instance()->onPlayerAllPetInfo(p);
    }
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    // expectedTotal is the number of frames of all ids together, so it can be larger than the size
    // of the returned list.
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    // The data ids of the list's cells in order.
    static std::vector<int> listed() {
        // Gives companion ids from the table, such as 101, not owned-card ids such as 5001, so
        // cells of companions the hero lacks can be compared too.
        std::vector<int> ids;
        for (const CZORCardItem* c : CZORListUI::object().getCells()) ids.push_back(c->getDataId());
        return ids;
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace zorcardtest
