/*
 * Gives the skill window's tests one ready world: game tables written as JSON groups into the
 * scratch resource root, then read through the game's own config singletons. SetUp loads the texts
 * and tables, makes the actor registry current and builds the map. A test then usually makes a
 * hero, builds the page, presses widgets and reads the outcome back from widget names, queued tips
 * or sent frames. The rows refer to each other by id across the tables, so an id changed in one
 * has to change in the others. TearDown takes the windows down before the world and texts they
 * draw on.
 */
#pragma once
// The skill window's tests: a skill table of one camp with combo, single- and multi-target
// active, passive and special rows, the tables the tips read (effects, buffs, feature rows,
// book traits, items), a text pool whose text n reads "T<n>", and the hero of camp 1.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "WidgetActions.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PromptCfg.h"
#include "common/SkillCfg.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/ActiveSkillUI.h"
#include "gameui/PlayerSkill.h"
#include "gameui/PlayerSkillCheatsTips.h"
#include "gameui/PlayerSkillSlot.h"
#include "gameui/PlayerSkillTip.h"
#include "gameui/SkillPanel.h"
#include "protocol/player.h"
#include "support/TestMap.h"

namespace skilltest {

// SkillID, SkillClass, SkillGroup, ExtendLevel, Studylevel, SkillTriggerType, Hit_Number,
// MaxEffectCount, Need_Item, Item_Quantity, CastMoney, Need_Experience, SkillIcon,
// DamagePercent, SkillCoolDown, Ranger, add_crit, SkillName, SkillInfo
inline const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
  "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "Studylevel", "SkillTriggerType",
              "Hit_Number", "MaxEffectCount", "Need_Item", "Item_Quantity", "CastMoney", "Need_Experience",
              "SkillIcon", "DamagePercent", "SkillCoolDown", "Ranger", "add_crit", "SkillName", "SkillInfo"],
  "rows": [[1001, 1, 10, 1, 1, 0, 1, 1, 0, 0, 0, 0, 10, 100, 1000, 0, 0, "Combo", "combo one"],
           [1002, 1, 10, 2, 5, 0, 1, 1, 0, 0, 100, 20, 10, 110, 1000, 0, 0, "Combo", "combo two"],
           [1003, 1, 10, 3, 20, 0, 1, 1, 7001, 2, 0, 0, 10, 120, 1000, 0, 0, "Combo", "combo three"],
           [1101, 1, 11, 1, 2, 0, 2, 1, 0, 0, 0, 0, 11, 100, 1000, 0, 0, "Combo B", "second hit"],
           [2001, 1, 20, 1, 3, 1, 0, 1, 0, 0, 0, 0, 20, 0, 1999, 0, 1250, "Blow", "a blow"],
           [2002, 1, 20, 2, 10, 1, 0, 1, 0, 0, 500, 50, 20, 0, 1999, 0, 1500, "Blow", "a harder blow"],
           [2101, 1, 21, 1, 8, 1, 0, 1, 0, 0, 0, 0, 21, 0, 0, 0, 0, "Jab", "a jab"],
           [3001, 1, 30, 1, 4, 1, 0, 3, 0, 0, 0, 0, 30, 0, 0, 0, 0, "Sweep", "a sweep"],
           [3101, 1, 31, 1, 6, 1, 0, 2, 0, 0, 0, 0, 31, 0, 0, 0, 0, "Cleave", "a cleave"],
           [3201, 1, 32, 1, 9, 1, 0, 4, 0, 0, 0, 0, 32, 0, 0, 0, 0, "Storm", "a storm"],
           [4001, 1, 40, 1, 2, 2, 0, 1, 0, 0, 0, 0, 40, 0, 0, 0, 0, "Guard", "a guard"],
           [4101, 1, 41, 1, 12, 3, 0, 1, 0, 0, 0, 0, 41, 0, 0, 0, 0, "Calm", "calm"],
           [5001, 1, 50, 1, 1, 8, 0, 1, 0, 0, 0, 0, 50, 0, 0, 0, 0, "Spark", "a spark"],
           [6001, 2, 60, 1, 1, 1, 0, 1, 0, 0, 0, 0, 60, 0, 0, 0, 0, "Other", "another camp"],
           [7101, 1, 71, 1, 1, 6, 0, 1, 0, 0, 0, 0, 71, 0, 0, 0, 0, "Chance", "by chance"],
           [8001, 202, 80, 1, 1, 1, 0, 1, 0, 0, 0, 0, 80, 0, 3000, 0, 0, "Gallop", "mount %d %.1f %d %d"],
           [8002, 202, 80, 2, 1, 1, 0, 1, 0, 0, 0, 0, 80, 0, 4000, 0, 0, "Gallop", "mount two"],
           [8003, 202, 80, 3, 1, 1, 0, 1, 0, 0, 0, 0, 80, 0, 5000, 0, 0, "Gallop", "mount three"],
           [9001, 201, 90, 1, 1, 1, 0, 1, 0, 0, 0, 0, 90, 0, 0, 0, 0, "Talisman", "talisman"],
           [3801, 1, 3801, 1, 1, 2, 0, 1, 0, 0, 0, 0, 38, 0, 0, 0, 0, "Aura", "aura"],
           [5501, 150, 55, 1, 1, 1, 0, 1, 0, 0, 0, 0, 55, 0, 0, 0, 0, "Pounce", "a companion's"]]}]})";

// Effects: skill_id, param1..3 (buff ids) and the feature-row masks.
inline const char* kEffects = R"({"group": "skill_effect", "tables": [{"name": "skill_effect",
  "columns": ["skill_id", "effect_typea", "param1", "skilltips_1", "param2", "skilltips_2", "param3", "skilltips_3"],
  "rows": [[2001, 1, 500, 2, 501, 4, 0, -1],
           [2002, 1, 500, 2, 501, 4, 0, -1],
           [3801, 1, 502, 1, 0, -1, 0, -1],
           [8001, 1, 510, -1, 0, -1, 0, -1],
           [8002, 1, 511, -1, 0, -1, 0, -1]]}]})";

// The buffs named by the effect rows: 500 and 501 by skills 2001 and 2002, 502 by 3801, 510 by
// 8001 and 511 by 8002. Skill 8003 has no effect row and so reaches no buff. Only 501 has a damage
// percent and a property flagged 1 in PropertyFixOrPercent1.
inline const char* kBuffs = R"({"group": "buff", "tables": [{"name": "buff",
  "columns": ["Buff_id", "BUFF_AllTime", "DamagePercent", "DamageFixValue",
              "PropertyType1", "PropertyValue1", "PropertyFixOrPercent1",
              "PropertyType2", "PropertyValue2", "PropertyFixOrPercent2"],
  "rows": [[500, 5000, 0, 0, 9, -15, 0, 0, 0, 0],
           [501, 2500, 350, 0, 7, 40, 1, 0, 0, 0],
           [502, 0, 0, 0, 12, 250, 0, 0, 0, 0],
           [510, 6000, 0, 0, 3, 1250, 0, 0, 0, 0],
           [511, 8000, 0, 0, 3, 2000, 0, 0, 0, 0]]}]})";

// Feature rows: group 20 unlocks at levels 1, 2 and 5 (types 0, 18 and 24); group 21's
// first entry has a negative type; group 3801 shows property 12 (type 26).
inline const char* kFeatures = R"({"group": "skilltips", "tables": [{"name": "Sheet1",
  "columns": ["Skillgroup", "tips1", "tipslevel1", "description1", "tipstype1", "tipsicon1",
              "tips2", "tipslevel2", "description2", "tipstype2", "tipsicon2",
              "tips3", "tipslevel3", "description3", "tipstype3", "tipsicon3"],
  "rows": [[20, "Crit", 1, "crit %.1f", 0, 7, "Guard", 2, "guard %.0f for %.1f s", 18, -1,
            "Haste", 5, "haste %.1f for %.1f s", 24, 9],
           [21, "None", 1, "none", -1, -1, "Plain", 0, "plain", 10, -1, "Plain", 0, "plain", 11, -1],
           [3801, "Aura", 1, "aura %.1f", 26, -1, "x", 0, "x", -1, -1, "x", 0, "x", -1, -1]]}]})";

// Book traits (group 20: levels 1 to 5) and mount lines (group 80: A at level 2, B).
inline const char* kBookTraits = R"({"group": "skilltips2", "tables": [{"name": "Sheet1",
  "columns": ["Skillgroup", "description1", "level1", "BUFF_Effect_Type1", "description2", "level2",
              "BUFF_Effect_Type2", "description3", "level3", "BUFF_Effect_Type3", "description4", "level4",
              "BUFF_Effect_Type4", "description5", "level5", "BUFF_Effect_Type5"],
  "rows": [[20, "one", 1, 0, "two", 2, 0, "three", 3, 0, "four", 4, 0, "five", 5, 0],
           [80, "now L%d %.1f %d s %d s", 2, 1, "next L%d %.1f %d s %d s", 3, 1, "", 0, 0, "", 0, 0, "", 0, 0]]}]})";

// The one item a skill asks for: skill 1003 needs two of 7001.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
  "columns": ["id", "name", "iconPath", "type"],
  "rows": [[7001, "Scroll", 12, 1]]}]})";

// The default "T<n>" lets a test tell from the shown text which id was used. The two exceptions
// are format strings, because a plain "T3336" would drop the name and level put into it: with
// "Scroll" and 5 it reads "needs Scroll L5".
inline std::string poolText(int n) {
    switch (n) {
        case 2226:
            return " from L%d";
        case 3336:
            return "needs %s L%d";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::ints;

class SkillTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        std::string pool;
        // Ids run from 0 to 3399, each text closed by "^", so a text's place in the file is its
        // id. The count has to stay above 3336, the highest id with a text of its own.
        for (int i = 0; i < 3400; ++i) pool += poolText(i) + "^";
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        CText::Instance()->Uninit();
        CText::Instance()->Init();
        // This only writes files; the init calls below read them. An ASSERT inside writeGroup
        // leaves that call alone, so after a failed write the loop still goes on.
        for (const char* g : {kSkills, kEffects, kBuffs, kFeatures, kBookTraits, kItems}) writeGroup(g);
        // Loads still queued on the callback worker finish here, so that none lands over the
        // tables read next.
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(BuffCfg::instance()->init("buff"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        CSkillTipCfg::instance()->Init();
        SkillTipsCheatsCfg::instance()->Init();
        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 1);
        // Drops tips queued before the test, which pending() would otherwise find.
        MessageTips::instance()->unInit();
    }
    // Windows go first, while the hero, map and texts still exist; then the registry leaves its
    // game state, and only then is the map dropped. The base comes last, as it closes the socket
    // and clears the tables.
    void TearDown() override {
        CActiveSkillUI::UnInit();
        CSkillPanel::UnInit();
        CPlayerSkillTip::UnInit();
        CPlayerSkillCheatsTips::UnInit();
        registry.onGameStateLeave();
        world.reset();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The hero of camp 1 at level 30 with 80 experience and 100 money; it knows the given skills.
    CHero* makeHero(std::initializer_list<int> skills) {
        CHero* hero = CHero::node();
        // Held only while the base info is applied. The reference is given back below, so the
        // caller gets a pointer it must not release.
        hero->retain();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.name = "Hero";
        // Above every Studylevel in the skill table, whose highest is 20, so level alone bars no
        // row.
        info.level = 30;
        info.camp = 1;
        info.life = info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
        hero->release();
        hero->setExperience(80);
        // Unbound 60 and bound 40 make 100, exactly the CastMoney of skill 1002, which is met only
        // when both kinds count. Skill 2002 asks for 500 and stays out of reach, though its 50
        // experience is covered by the 80.
        hero->setmoney(60);
        hero->setmoneyBinded(40);
        for (int id : skills) hero->addHeroSkill(id, 0);
        return hero;
    }
    // The skill window with its player page built for that hero.
    CPlayerSkill* buildPage() {
        CSkillPanel* panel = CSkillPanel::instance();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; after a failure the page is still returned.
        EXPECT_TRUE(panel->isInit());
        CPlayerSkill* page = CPlayerSkill::instance();
        EXPECT_TRUE(page->isInit());
        return page;
    }
    // Null means either no page or no widget of that name, so check the result before using it.
    static UI* pageWidget(const std::string& name) {
        UI* page = CPlayerSkill::findPage();
        return page ? page->findUI(name) : nullptr;
    }
    static UI* tipWidget(const std::string& name) {
        UI* root = CPlayerSkillTip::instance()->getRoot();
        return root ? root->findUI(name) : nullptr;
    }
    // Fires TouchBegan, unlike gameuitest::press, which defaults to TouchEnded; inside the fixture
    // the unqualified name means this one. The handler is called directly, without asking whether
    // the button is visible or enabled.
    static void press(UI* button) {
        ASSERT_NE(button, nullptr);
        EventFunData* e = button->getUIEvent(TEventType_TouchBegan);
        ASSERT_TRUE(e && e->fun);
        e->fun(button, e->data);
    }
    // A floating tip of that text is queued (tips are queued in white).
    static bool pending(const std::string& text) {
        // The whole string must match, colour included, so a tip in another colour is not found.
        // Reading does not empty the queue: a tip found once is found again until the queue is
        // cleared.
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            if (t == "<C=255,255,255>" + text + "</C>") return true;
        return false;
    }
    // The study requests (767) the server has received.
    std::vector<int32_t> studyRequests(size_t expected) {
        // Needs connect() first, as frames() reads from m_server. The expected count covers frames
        // of every id, not just 767, and the result includes requests returned by earlier calls.
        // With 0 it waits until what was sent so far is in, which suits checking that nothing was
        // asked.
        std::vector<int32_t> out;
        // The first 32-bit value of each body is kept; at(0) throws on a body shorter than four
        // bytes.
        for (const testsupport::SentFrame& f : frames(expected))
            if (f.id == 767) out.push_back(ints(f.body).at(0));
        return out;
    }

    // Declared before the map built on it, so it is destroyed after it.
    ActorManager registry;
    std::unique_ptr<testsupport::TestMap> world;
};

}  // namespace skilltest
