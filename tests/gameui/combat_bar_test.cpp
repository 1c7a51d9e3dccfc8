// The combat bar: which class skills sit on the four skill buttons, the learned level a button
// uses, the radial cool-down from the hero's cool-downs, taps that queue the skill command when
// the skill can be aimed, the study requests on level-up, the slot chooser; and the buff
// messages.
#include <algorithm>
#include <string>
#include <vector>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Target/TargetState.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/BuffCfg.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/PartyMonster.h"
#include "game/Item/ItemMgr.h"
#include "gameui/ItemUseUI.h"
#include "gameui/NewShortcutBtn.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerShortcuts.h"
#include "gameui/Target.h"
#include "gameui/TargetHeadMenu.h"
#include "protocol/Codec.h"
#include "protocol/player.h"
#include "protocol_server/player.h"

using namespace paneltest;

namespace {

// Class 0: active skills in groups 1-5 at study levels 10, 1, 30, 1, 20 (so the order is
// 2, 4, 1, 5), group 6 passive, group 7 the combo chain, group 8 an active skill of class 1.
// Group 2 has a second level (row 21); group 5 targets nothing the bar can aim at (type 2).
const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
    "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "Studylevel", "SkillCoolDown",
                "SkillTriggerType", "Hit_Number", "SkillUseTargetType", "SkillIcon"],
    "rows": [[10, 0, 1, 1, 10, 2000, 1, 0, 1, 10], [20, 0, 2, 1, 1, 1000, 1, 0, 1, 20],
             [21, 0, 2, 2, 5, 1000, 1, 0, 1, 21], [30, 0, 3, 1, 30, 1000, 1, 0, 1, 30],
             [40, 0, 4, 1, 1, 1000, 1, 0, 0, 40], [50, 0, 5, 1, 20, 1000, 1, 0, 2, 50],
             [60, 0, 6, 1, 12, 0, 2, 0, 1, 60], [70, 0, 7, 1, 40, 0, 1, 1, 0, 70],
             [80, 1, 8, 1, 1, 1000, 1, 0, 1, 80]]}]})";
const char* kEffects = R"({"group": "skill_effect", "tables": [{"name": "skill_effect",
    "columns": ["skill_id", "effect_typea"], "rows": [[0, 0]]}]})";
const char* kBuffs = R"({"group": "buff", "tables": [{"name": "buff",
    "columns": ["Buff_id", "canBeenVisable", "BUFF_Type", "BUFF_ICON"],
    "rows": [[1, 1, 0, 11], [5, 1, 0, 15], [94005, 1, 0, 16]]}]})";

class CombatBar : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        writeGroup(kSkills);
        writeGroup(kEffects);
        writeGroup(kBuffs);
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(BuffCfg::instance()->init("buff"));
        registry.makeCurrent();
        hero = CHero::node();
        hero->retain();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.name = "Hero";
        info.level = 12;
        info.camp = 0;
        info.life = 100;
        info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
        hero->release();
        ASSERT_EQ(world::hero(), hero);
        bar = CNewShortcutPage::Instance();
        ASSERT_TRUE(bar->isInit());
    }
    void TearDown() override {
        CNewShortcutPage::releaseIfBuilt();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    CNewShortcutBtn* skillButton(int i) const { return bar->button(i); }
    size_t queued() const { return hero->GetGameCMDSystem()->queuedCount(); }
    ActorManager registry;
    CHero* hero = nullptr;
    CNewShortcutPage* bar = nullptr;
};

}  // namespace

TEST_F(CombatBar, TheFourLowestStudyLevelsOfTheClassTakeTheSkillButtons) {
    hero->addHeroSkill(20, 0);
    bar->UpdateSetting();
    const int groups[] = {2, 4, 1, 5};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(skillButton(i)->getGroup(), groups[i]) << i;
    // The passive and combo skills wait for study; the other class's skill is nowhere.
    std::vector<int> learnable;
    for (const SkillInfo* row : bar->learnable()) learnable.push_back(row->SkillGroup);
    EXPECT_EQ(learnable, (std::vector<int>{6, 7}));
    // Only the learned group shows; the special button stays hidden.
    EXPECT_TRUE(skillButton(0)->isShowUI());
    EXPECT_FALSE(skillButton(1)->isShowUI());
    EXPECT_FALSE(bar->button(CNewShortcutPage::Slot_Special)->isShowUI());

    // Switched to a class with one active skill: the other buttons keep their groups.
    hero->setCamp(1);
    hero->addHeroSkill(80, 0);
    bar->UpdateSetting();
    EXPECT_EQ(skillButton(0)->getGroup(), 8);
    EXPECT_TRUE(skillButton(0)->isShowUI());
    EXPECT_EQ(skillButton(1)->getGroup(), 4);
    // A new bar for that class: the buttons that never got a skill stay hidden.
    CNewShortcutPage::releaseIfBuilt();
    bar = CNewShortcutPage::Instance();
    // (the layout is loaded already: its widgets shown again as laid out)
    for (int i = 0; i < CNewShortcutPage::kSkillButtons; ++i) skillButton(i)->getWidget()->setVisible(true);
    bar->UpdateSetting();
    EXPECT_TRUE(skillButton(0)->isShowUI());
    for (int i = 1; i < CNewShortcutPage::kSkillButtons; ++i) EXPECT_FALSE(skillButton(i)->isShowUI()) << i;

    eng::Point where(-1, -1);
    EXPECT_TRUE(bar->QuerySkillPositon(8, where));
    eng::Point untouched(-1, -1);
    EXPECT_FALSE(bar->QuerySkillPositon(4, untouched));
    EXPECT_EQ(untouched, eng::Point(-1, -1));
}

TEST_F(CombatBar, AButtonUsesTheLearnedLevelAndSweepsItsCoolDown) {
    hero->addHeroSkill(21, 0);  // group 2 at level 2
    bar->UpdateSetting();
    CNewShortcutBtn* b = skillButton(0);
    ASSERT_EQ(b->getGroup(), 2);
    EXPECT_EQ(b->getSetting()->id, 21);
    Skill* learned = hero->getHeroSkillByGroupID(2);
    ASSERT_NE(learned, nullptr);

    const struct {
        float left;
        float percent;
    } cases[] = {{0.5f, 50.f}, {1.f, 100.f}, {1.5f, 150.f}, {0.f, 0.f}, {-3.f, 0.f}};
    for (const auto& c : cases) {
        learned->serverCD = c.left;
        learned->cdKind = 0;
        bar->update(0.f);
        EXPECT_NEAR(b->getSweepPercent(), c.percent, 0.01f) << c.left;
    }
}

TEST_F(CombatBar, ATapQueuesTheSkillWhenItCanBeAimed) {
    hero->addHeroSkill(20, 0);
    hero->addHeroSkill(50, 0);
    bar->UpdateSetting();
    CNewShortcutBtn* b = skillButton(0);
    ASSERT_EQ(b->getGroup(), 2);
    b->useShortKey();
    EXPECT_EQ(queued(), 1u);
    hero->GetGameCMDSystem()->CleanGameCMD();

    // Cooling down (server or client side): the tap queues the skill all the same, and the
    // command waits until the skill may be used.
    Skill* learned = hero->getHeroSkillByGroupID(2);
    learned->serverCD = 0.4f;
    b->useShortKey();
    EXPECT_EQ(queued(), 1u);
    hero->GetGameCMDSystem()->CleanGameCMD();
    learned->serverCD = 0.f;
    learned->clientCD = 0.2f;
    b->useShortKey();
    EXPECT_EQ(queued(), 1u);
    learned->clientCD = 0.f;
    hero->GetGameCMDSystem()->CleanGameCMD();

    // Group 5 aims at a kind the bar cannot choose.
    CNewShortcutBtn* odd = skillButton(3);
    ASSERT_EQ(odd->getGroup(), 5);
    odd->useShortKey();
    EXPECT_EQ(queued(), 0u);

    // The attack button appends a basic attack.
    bar->button(CNewShortcutPage::Slot_Attack)->useShortKey();
    EXPECT_EQ(queued(), 1u);
}

// A skill tap gives up a hunt around a point; any other task, or a hunt aimed at an actor, stays.
TEST_F(CombatBar, ASkillTapEndsOnlyAHuntAroundAPoint) {
    struct Still : NavigationTask {
        Still(NavigationTaskType type, NavigationModule* m, NavigationTargetType aim)
            : NavigationTask(type, m) {
            ChangeTarget(aim);
        }
        void Initialize() override {}
        void BeginTask() override {}
        void Update(float) override {}
        void EndTask() override {}
    };
    hero->addHeroSkill(20, 0);
    bar->UpdateSetting();
    CNewShortcutBtn* b = skillButton(0);
    ASSERT_EQ(b->getGroup(), 2);
    NavigationModule* before = NavigationModule::current();
    const struct {
        NavigationTaskType type;
        NavigationTargetType aim;
        bool cancelled;
    } cases[] = {{NavigationTaskType_AutoFight, NavigationTargetType_Position, true},
                 {NavigationTaskType_AutoFight, NavigationTargetType_Actor, false},
                 {NavigationTaskType_FixFight, NavigationTargetType_Position, false},
                 {NavigationTaskType_AutoDialog, NavigationTargetType_Position, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " aim " << c.aim);
        NavigationModule nav;
        nav.makeCurrent();
        nav.AddTask(new Still(c.type, &nav, c.aim));
        nav.Update(0.f);
        ASSERT_NE(nav.GetCurTask(), nullptr);
        b->useShortKey();
        EXPECT_EQ(nav.TaskListEmpty(), c.cancelled);
        EXPECT_EQ(queued(), 1u);  // the skill goes to the queue either way
        hero->GetGameCMDSystem()->CleanGameCMD();
    }
    if (before) before->makeCurrent();
}

// The potion tap takes the chosen potion's first stack: with one to use (one in the bag, or a use
// limit of 1) it is used at once; with more the quantity dialog opens, up to the use limit, and
// its confirmation uses the chosen count.
TEST_F(CombatBar, APotionTapUsesOneOrAsksHowManyUpToTheUseLimit) {
    useItems(R"({"group": "item", "tables": [{"name": "item",
      "columns": ["id", "name", "itemType", "level", "useType", "iconPath", "maxAmount", "useMaxCount"],
      "rows": [[7403, "Big Potion", 2, 10, 3, 7403, 99, 3], [7401, "Small Potion", 2, 5, 3, 7401, 99, 1]]}]})");
    connect();
    CNewShortcutBtn* b = bar->button(CNewShortcutPage::Slot_Item);
    ASSERT_NE(b, nullptr);
    const struct {
        int dataId, amount;
        int dialogMax;  // 0: used at once
    } cases[] = {{7403, 1, 0}, {7403, 2, 2}, {7403, 3, 3}, {7403, 5, 3}, {7401, 5, 0}};
    size_t used = 0;
    long long id = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dataId << " x" << c.amount);
        gameuitest::freshBag(hero);
        gameuitest::loadBag({gameuitest::bagItem(id++, c.dataId, c.amount)});
        b->UpdateSetting();
        ASSERT_EQ(b->getSetting()->id, c.dataId);
        b->useShortKey();
        UI* dialog = UIManager::Instance()->findUI("itemtipsc.ui");
        if (c.dialogMax == 0) {
            const auto sent = m_server->received<pk::srv::PlayerRequestUseItem>(++used);
            ASSERT_EQ(sent.size(), used);
            EXPECT_EQ(sent.back().count, 1);
            EXPECT_TRUE(!dialog || !dialog->isVisible());
        } else {
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(ItemUseUI::GetMaxNum(), c.dialogMax);
            ItemUseUI::onUseItemFun(c.dialogMax);
            const auto sent = m_server->received<pk::srv::PlayerRequestUseItem>(++used);
            ASSERT_EQ(sent.size(), used);
            EXPECT_EQ(sent.back().count, c.dialogMax);
            ItemUseUI::Close();
        }
    }
    gameuitest::dropBag();
}

// The use-item button, with its item in the bag, first makes the party monster of the lowest id
// the target when the current one is none, then uses the item; a party monster already aimed at
// stays the target.
TEST_F(CombatBar, TheUseItemButtonAimsAtTheLowestPartyMonsterBeforeUsingTheItem) {
    writeGroup(R"({"group": "partymonster", "tables": [{"name": "partymonster",
        "columns": ["id", "name", "level", "maxlife", "itemid"], "rows": [[31, "Boar", 5, 100, 7501]]}]})");
    SpecificMonsterCfg::instance()->reset();
    SpecificMonsterCfg::instance()->init();
    useItems(R"({"group": "item", "tables": [{"name": "item",
      "columns": ["id", "name", "itemType", "level", "useType", "iconPath", "maxAmount", "useMaxCount"],
      "rows": [[7501, "Bait", 1, 1, 1, 7501, 99, 1]]}]})");
    connect();
    SpecificMonster* party[2] = {};
    for (int i = 0; i < 2; ++i) {
        party[i] = SpecificMonster::node();
        party[i]->setActorID(i == 0 ? 300 : 200);
        party[i]->setDataID(31);
        registry.AddActor(party[i]);
    }
    gameuitest::freshBag(hero);
    gameuitest::loadBag({gameuitest::bagItem(600, 7501, 5)});
    Target* frame = Target::instance();
    ASSERT_NE(frame, nullptr);
    frame->showUseItemButton(party[0]);
    ASSERT_EQ(Target::useItemId(), 7501);
    TargetState& aim = TargetState::get();
    aim.clearCurrent();
    onTargetClickBossDown(nullptr, nullptr);
    EXPECT_EQ(aim.getTargetID(), 200);
    EXPECT_EQ(m_server->received<pk::srv::PlayerRequestUseItem>(1).size(), 1u);
    // Aimed at the other party monster: it stays the one.
    aim.SetCurTargetID(300);
    onTargetClickBossDown(nullptr, nullptr);
    EXPECT_EQ(aim.getTargetID(), 300);
    EXPECT_EQ(m_server->received<pk::srv::PlayerRequestUseItem>(2).size(), 2u);
    gameuitest::dropBag();
    SpecificMonsterCfg::instance()->reset();
}

TEST_F(CombatBar, ALevelUpAsksToStudyEveryNewlyReachableSkillOnce) {
    connect();
    hero->addHeroSkill(20, 0);
    bar->UpdateSetting();
    bar->ActiveSkill();  // level 12: groups 1 (level 10) and 4 (level 1), the passive group 6 (level 12)
    std::vector<int> asked;
    for (const auto& f : frames(3)) {
        if (f.id != pk::U2GS_StudySkill::kId) continue;
        pk::Reader r(f.body.data(), static_cast<int>(f.body.size()));
        pk::U2GS_StudySkill msg;
        ASSERT_TRUE(pk::ReadU2GS_StudySkill(r, msg));
        asked.push_back(msg.skillId);
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<int>{10, 40, 60}));
}

TEST_F(CombatBar, BuffMessagesKeepTheBuffListsAndIgnoreStrangers) {
    pk::AddBuff add;
    add.actorId = 1;
    add.buffDataId = 5;
    add.remainSeconds = 90;
    pk::OnAddBuff(&add);
    ASSERT_NE(hero->FindBuff(5), nullptr);
    EXPECT_EQ(hero->FindBuff(5)->duration, 90);

    add.buffDataId = 1;
    add.remainSeconds = -20;  // a negative duration counts as none
    pk::OnAddBuff(&add);
    ASSERT_NE(hero->FindBuff(1), nullptr);
    EXPECT_EQ(hero->FindBuff(1)->duration, 0);

    add.buffDataId = 777;  // no table row: not added
    pk::OnAddBuff(&add);
    EXPECT_EQ(hero->FindBuff(777), nullptr);
    add.actorId = 4242;  // nobody
    add.buffDataId = 5;
    pk::OnAddBuff(&add);

    pk::UpdateBuff update;
    update.actorId = 1;
    update.buffDataId = 5;
    update.buffValue = 3;
    pk::OnUpdateBuff(&update);
    EXPECT_EQ(hero->FindBuff(5)->duration, 0);
    EXPECT_EQ(hero->FindBuff(5)->stack, 3);

    pk::DelBuff del;
    del.actorId = 1;
    del.buffDataId = 5;
    pk::OnDelBuff(&del);
    EXPECT_EQ(hero->FindBuff(5), nullptr);
    del.buffDataId = 999;  // not held: nothing changes
    pk::OnDelBuff(&del);
    EXPECT_EQ(hero->getBuffList().size(), 1u);

    pk::HeroBuffList list;
    list.buffs.push_back(pk::ObjectBuff{5, 30, 0});
    list.buffs.push_back(pk::ObjectBuff{94005, 30, 0});
    pk::OnHeroBuffList(&list);
    EXPECT_NE(hero->FindBuff(5), nullptr);
    EXPECT_NE(hero->FindBuff(94005), nullptr);
}

TEST_F(CombatBar, TheSlotChooserOpensOnlyForALearnedSkillAndAnySlotClosesIt) {
    CPlayerShortcuts* chooser = &CPlayerShortcuts::object();
    MessageTips::instance()->unInit();
    chooser->OpenPlayerShortcuts(SkillCfg::instance()->getSkillCfgData(20));  // group 2 not learned
    EXPECT_EQ(manager().findUI(CPlayerShortcuts::kFile), nullptr);
    EXPECT_EQ(MessageTips::instance()->getPendingTexts().size(), 1u);  // the refusal tip

    hero->addHeroSkill(20, 0);
    chooser->OpenPlayerShortcuts(SkillCfg::instance()->getSkillCfgData(20));
    UI* root = chooser->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isVisible());
    UI* slot = root->findUI("SlotsBtn7");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getTag(), 7);
    gShortcutsBtnFun(slot, nullptr);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(hero->getHeroSkillByGroupID(2)->id, 20);  // nothing else changed

    // A second opening finds the loaded root and shows it again.
    chooser->OpenPlayerShortcuts(SkillCfg::instance()->getSkillCfgData(20));
    EXPECT_EQ(chooser->getRoot(), root);
    EXPECT_TRUE(root->isVisible());
    chooser->UnInit();
}

TEST_F(CombatBar, AnEmptiedUILayerIsNoticedAndThePanelsBuildAgain) {
    hero->addHeroSkill(20, 0);
    bar->UpdateSetting();
    Target::instance();
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    bar = CNewShortcutPage::Instance();
    ASSERT_TRUE(bar->isInit());
    EXPECT_EQ(bar->getRoot(), manager().findUI(CNewShortcutPage::kFile));
    EXPECT_EQ(skillButton(0)->getGroup(), -1);
    bar->UpdateSetting();
    EXPECT_TRUE(skillButton(0)->isShowUI());
    Target* target = Target::instance();
    EXPECT_EQ(target->getRoot(), manager().findUI(Target::kFile));
    Target::releaseIfBuilt();
    Target::aim().leaveWorld();
    CTargetHeadMenu::releaseIfBuilt();
}

// The item button's potion: a usable healing item of the main bag within the hero's level,
// the preferred template before any other, else the highest level; none hides the button's
// icon and count.
TEST_F(CombatBar, TheItemButtonTakesThePreferredOrHighestAllowedPotion) {
    useItems(R"({"group": "item", "tables": [{"name": "item",
      "columns": ["id", "name", "itemType", "level", "useType", "iconPath", "maxAmount"],
      "rows": [[7401, "Small Potion", 2, 5, 3, 7401, 99],
               [7403, "Big Potion", 2, 10, 3, 7403, 99],
               [7404, "Huge Potion", 2, 30, 3, 7404, 99],
               [7402, "Favourite Potion", 2, 1, 3, 7402, 99],
               [7405, "Scroll", 2, 11, 1, 7405, 99]]}]})");
    auto put = [](long long id, int dataId, int amount, int location) {
        pk::ItemInfo i;
        i.id = id;
        i.item_data_id = dataId;
        i.amount = static_cast<decltype(i.amount)>(amount);
        i.location = static_cast<decltype(i.location)>(location);
        ASSERT_NE(ItemMgr::instance()->createClientItem(i), nullptr);
    };
    CNewShortcutBtn* b = bar->button(CNewShortcutPage::Slot_Item);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getSetting(), nullptr);
    // Nothing usable: no potion, the icon hidden.
    put(1, 7405, 3, 0);  // not a healing item
    put(2, 7404, 3, 0);  // above the hero's level 12
    put(3, 7403, 4, 5);  // in the storage
    b->UpdateSetting();
    EXPECT_EQ(b->getSetting()->id, -1);
    if (b->getIcon()) {
        EXPECT_FALSE(b->getIcon()->isVisible());
    }
    // The highest allowed level wins, then the preferred template over it.
    put(4, 7401, 2, 0);
    put(5, 7403, 6, 0);
    b->UpdateSetting();
    EXPECT_EQ(b->getSetting()->id, 7403);
    EXPECT_EQ(b->getSetting()->kind, 2);
    EXPECT_NE(b->getIconPath().find("Icon/ItemIcon/"), std::string::npos);
    put(6, 7402, 1, 0);
    b->UpdateSetting();
    EXPECT_EQ(b->getSetting()->id, 7402);
    ItemMgr::instance()->Uninitialize();
}

// A talisman or hidden weapon button shows for any id it is made with; one whose rows the tables
// do not hold stands there with nothing to cast, and a tap on it queues nothing.
// The dash button shows from level 30 on.
TEST_F(CombatBar, TheDashButtonShowsFromLevelThirty) {
    CNewShortcutBtn* dash = bar->button(CNewShortcutPage::Slot_Run);
    ASSERT_NE(dash, nullptr);
    for (const auto& [level, shown] : {std::pair{29, false}, {30, true}}) {
        hero->setLevel(level);
        dash->UpdateSetting(false);
        EXPECT_EQ(dash->isShowUI(), shown) << level;
    }
}

TEST_F(CombatBar, TalismanAndHiddenWeaponButtonsShowForTheirIdsAndCastOnlyWithASkill) {
    writeGroup(R"({"group": "magic", "tables": [{"name": "magic", "columns": ["id", "skill", "name"],
        "rows": [[1011, 0, "Bell"], [2011, 10, "Mirror"]]}]})");
    writeGroup(R"({"group": "magic_item", "tables": [{"name": "magci_item", "columns": ["item"],
        "rows": [[1]]}]})");
    ASSERT_TRUE(CTailsmanConfig::Instance()->Init("magic", "magic_item"));
    const auto shown = [&](int slot) { return bar->button(slot) && bar->button(slot)->isShowUI(); };
    const struct {
        int talisman;
        bool shown;
        int group;
    } talismans[] = {{2011, true, 1}, {1011, true, -1}, {0, false, -1}, {9999, true, -1}};
    for (const auto& c : talismans) {
        bar->createTalismanSkillIcon(c.talisman);
        EXPECT_EQ(shown(CNewShortcutPage::Slot_Talisman), c.shown) << c.talisman;
        EXPECT_EQ(bar->button(CNewShortcutPage::Slot_Talisman)->getGroup(), c.group) << c.talisman;
    }
    bar->button(CNewShortcutPage::Slot_Talisman)->useShortKey();
    EXPECT_EQ(queued(), 0u);
    bar->createAnQiSkillIcon(40);
    EXPECT_TRUE(shown(CNewShortcutPage::Slot_HiddenWeapon));
    bar->createAnQiSkillIcon(999);
    EXPECT_TRUE(shown(CNewShortcutPage::Slot_HiddenWeapon));
    EXPECT_EQ(bar->button(CNewShortcutPage::Slot_HiddenWeapon)->getGroup(), -1);
    bar->button(CNewShortcutPage::Slot_HiddenWeapon)->useShortKey();
    EXPECT_EQ(queued(), 0u);
    CTailsmanConfig::Instance()->UnInit();
}
