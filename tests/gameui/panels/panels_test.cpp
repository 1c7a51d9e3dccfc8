// The small HUD panels on the sample layouts: the quest and team switch, the welcome window,
// the experience bonus, the map special skills and the faction change box with its answers.

#include <string>
#include <vector>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "common/MapSettingCfg.h"
#include "common/SkillCfg.h"
#include "common/Variant.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "game/Task/TaskMgr.h"
#include "gameui/Faction.h"
#include "gameui/MultyExpUI.h"
#include "gameui/SpecialSkillUI.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/WelcomeUI.h"
#include "protocol/player.h"
#include "support/TaskFileWriter.h"
#include "support/TestHero.h"

namespace {

// The skills the bar cast: each use on an actor makes it a candidate of the hero's aim.
int g_casts = 0;
// Subscribed to the candidateAdded event by the cases that touch a skill cell. They set g_casts to
// 0 before the touch, so the count covers that touch alone.
void countCast() {
    ++g_casts;
}

// Text n reads "T<n>"; the cool-down texts take their number.
std::string poolText(int n) {
    // Each number gives a different text, so an expected "T917" also proves which text number the
    // panel asked for. Only 926 to 928 hold a %d, because the faction answer fills in a count
    // there.
    switch (n) {
        case 926:
            return "days %d";
        case 927:
            return "hours %d";
        case 928:
            return "minutes %d";
        default:
            return "T" + std::to_string(n);
    }
}

// Map 12 differs from map 1 in its type, 2 against 1; the collapse case relies on this pair. The
// other map ids used by the cases (13, 14, 20, 44) have no row here and are passed only as
// numbers.
const char* kMaps = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "type", "name", "MapScn"],
    "rows": [[1, 1, "Village", 1], [12, 2, "Dungeon", 1]]}]})";

// Special skills (class 403): 901 on every map, 902 on 12 to 14, 903 only on 12 (its second
// map follows a comma where a hash is expected), 904 to 906 on map 20 with 907 (five there).
const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
    "columns": ["SkillID", "SkillGroup", "ExtendLevel", "SkillClass", "SkillIcon", "SkillCoolDown",
                "SkillUseTargetType", "max_count", "aggressiveTime", "SkillName", "SkillInfo", "useMap"],
    "rows": [[901, 901, 1, 403, 1, 100000, 1, 2, 30, "Rally", "Rally note", "-1"],
             [902, 902, 1, 403, 1, 0, 1, -1, -1, "Smash", "Smash note", "12#13,14"],
             [903, 903, 1, 403, 1, 1000, 1, 3, 10, "Ward", "Ward note", "12,13"],
             [904, 904, 1, 403, 1, 1000, 1, 3, 10, "A", "a", "20"],
             [905, 905, 1, 403, 1, 1000, 1, 3, 10, "B", "b", "20"],
             [906, 906, 1, 403, 1, 1000, 1, 3, 10, "C", "c", "20"],
             [907, 907, 1, 403, 1, 1000, 1, 3, 10, "D", "d", "20"],
             [101, 101, 1, 1, 1, 1000, 0, 0, 0, "Cut", "cut", ""]]}]})";

// addExp_Percent is in hundredths of a percent: 2000 for level 3 is the +20 % the bonus case
// expects. Levels above 3 have no row.
const char* kGuildLevels = R"({"group": "guild_level", "tables": [{"name": "PlayerClass",
    "columns": ["level", "maxMember", "addExp_Percent"],
    "rows": [[1, 10, 500], [2, 20, 1000], [3, 30, 2000]]}]})";

// The bonus cases set their end times as offsets from this value, so the remaining seconds do not
// depend on when the test runs.
long long g_now = 1700000000;
long long fixedNow() {
    return g_now;
}

// Fixture for all cases here. The panels, tables and text pool are reached through process-wide
// objects, so SetUp fills them afresh and TearDown empties them again; a new case that touches
// another shared object has to reset it there too.
class SmallPanels : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3000, poolText);
        for (const char* g : {kMaps, kSkills, kGuildLevels}) writeGroup(g);
        // The group files have just been written; the resource thread has to be idle before the
        // init calls below read them.
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(GuildLevelCfg::instance()->init("guild_level"));
        m_registry.makeCurrent();
        m_map = Map::create();
        // The fixture keeps its own reference to the map for the whole case; the release in
        // TearDown is its counterpart.
        m_map->retain();
        // Map and registry point at each other, so both sides are set here.
        m_map->setActorManager(&m_registry);
        m_map->setMapID(1);
        m_registry.setMap(m_map);
        // Drops tips queued before this case, since the cases compare the whole queue and not just
        // its last entry.
        MessageTips::instance()->unInit();
        MultyExpUI::setClock(&fixedNow);
    }
    // Panels are shut down first, while the registry, the map and the text pool they may use are
    // still in place; the base class goes last.
    void TearDown() override {
        CTaskTeamTabUI::unInit();
        CSpecialSkillUI::unInit();
        CFaction::object().unInit();
        MultyExpUI::setClock(nullptr);
        // An end time left in this variable would give the next case a double experience period it
        // did not ask for.
        Variant::instance()->setPlayerVariant(MultyExpUI::kDoubleEndVariant, 0);
        NavigationModule::setHooks(NavigationHooks{});
        CTaskMgr::instance()->unLoad();
        // The quest table a case wrote lives for the process; the next case writes its own.
        CTaskMgr::instance()->Uninit();
        // The registry leaves the game state while its map is still set, then drops the pointer,
        // and only then is the map's reference given back. In another order the registry could
        // hold a map that is already gone.
        m_registry.onGameStateLeave();
        m_registry.setMap(nullptr);
        m_map->release();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Makes the new hero the current one. A case may call this several times to change level or
    // faction; the helper does not remove the earlier heroes, it only moves the current hero on.
    CHero* makeHero(int level, int faction = 0) {
        CHero* hero = testsupport::makeTestHero(level, 1, faction);
        m_registry.AddActor(hero);
        m_registry.SetHero(hero);
        return hero;
    }
    // Gives null both when the layout is not loaded and when it has no widget of that name. Cases
    // that use the result directly rely on the panel having loaded its layout before.
    static UI* find(const char* layout, const std::string& name) {
        UI* root = UIManager::Instance()->findUI(layout);
        return root ? root->findUI(name) : nullptr;
    }
    // A missing widget is reported as a failure and then counts as not shown.
    // EXPECT_FALSE(shown(...)) therefore cannot pass just because a name is misspelt.
    static bool shown(const char* layout, const std::string& name) {
        UI* ui = find(layout, name);
        EXPECT_NE(ui, nullptr) << layout << " " << name;
        return ui && ui->isVisible();
    }
    // Buttons react to the end of a touch, hence the default; the skill cells are pressed with
    // TouchBegan instead.
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) { gameuitest::press(ui, type); }
    // The queued tips without their colour markup.
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }
    // Loads the quest tracker, a separate layout that the tab shows and hides. The tab cases call
    // this before they first ask for the tab's instance.
    static UI* tracker() { return UIManager::Instance()->loadUI("TaskShortCutUI.ui", false, 0); }

    ActorManager m_registry;
    Map* m_map = nullptr;
};

// ---- quest and team tab ----

TEST_F(SmallPanels, TabOpensOnTheQuestsAndTheTeamTabNeedsLevelTwenty) {
    UI* quests = tracker();
    // Hidden beforehand, so finding it visible below proves that creating the tab shows it.
    quests->setVisible(false);
    CTaskTeamTabUI* tab = CTaskTeamTabUI::instance();
    ASSERT_TRUE(tab->isInit());
    const char* f = CTaskTeamTabUI::kFile;
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kShowQuests);
    EXPECT_TRUE(quests->isVisible());
    EXPECT_TRUE(find(f, "main_quest1")->isDown());
    EXPECT_FALSE(find(f, "main_team1")->isDown());
    EXPECT_FALSE(shown(f, "main_tqbutton21"));

    struct Case {
        int level;
        bool refused;
    } cases[] = {{19, true}, {20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MessageTips::instance()->unInit();
        // Goes back to the quests before each level is tried, so the expected result comes from
        // this press and not from the previous round.
        CTaskTeamTabUI::OnBtnShowTask(nullptr, nullptr);
        makeHero(c.level);
        // Level 19 gets the tip and stays on the quests; level 20 switches without a tip, which
        // also hides the tracker and swaps the pressed state of the two tabs.
        press(find(f, "main_team1"));
        EXPECT_EQ(tips(), c.refused ? std::vector<std::string>{"T2691"} : std::vector<std::string>{});
        EXPECT_EQ(tab->getShowType(), c.refused ? CTaskTeamTabUI::kShowQuests : CTaskTeamTabUI::kShowTeam);
        EXPECT_EQ(quests->isVisible(), c.refused);
        EXPECT_EQ(find(f, "main_quest1")->isDown(), c.refused);
        EXPECT_EQ(find(f, "main_team1")->isDown(), !c.refused);
    }
}

TEST_F(SmallPanels, CollapsingBelowLevelTwentyWorksOnlyInDungeons) {
    UI* quests = tracker();
    CTaskTeamTabUI* tab = CTaskTeamTabUI::instance();
    const char* f = CTaskTeamTabUI::kFile;
    makeHero(10);

    // By hand on the village: refused.
    press(find(f, "main_tqbutton1"));
    EXPECT_EQ(tips(), std::vector<std::string>{"T2692"});
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kShowQuests);
    EXPECT_TRUE(quests->isVisible());

    // Entering the dungeon collapses without a tip; leaving opens on the quests again.
    MessageTips::instance()->unInit();
    // The map id travels in the void* argument as a plain integer, so the handler must convert it
    // back and not follow it as a pointer. The hero is still level 10 and the fixture's map is
    // still 1: it is the id passed in that allows the collapse.
    CTaskTeamTabUI::OnBtnHideUI(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(12)));
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kCollapsed);
    EXPECT_FALSE(quests->isVisible());
    EXPECT_FALSE(shown(f, "main_quest1"));
    EXPECT_FALSE(shown(f, "main_tqbutton1"));
    EXPECT_TRUE(shown(f, "main_tqbutton21"));
    // While collapsed neither tab counts as the open one, so the quest tab must give up its
    // pressed state as well as its visibility.
    EXPECT_FALSE(find(f, "main_quest1")->isDown());

    press(find(f, "main_tqbutton21"));
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kShowQuests);
    EXPECT_TRUE(quests->isVisible());
    EXPECT_TRUE(shown(f, "main_tqbutton1"));
    EXPECT_FALSE(shown(f, "main_tqbutton21"));

    // A map change follows the show type; map 44 never shows the tracker.
    const std::pair<int, bool> maps[] = {{1, true}, {44, false}, {12, true}};
    for (const auto& [map, visible] : maps) {
        // Starts from the opposite of the expected state; otherwise a call that did nothing would
        // pass.
        quests->setVisible(!visible);
        CTaskTeamTabUI::followShowType(map);
        EXPECT_EQ(quests->isVisible(), visible) << map;
    }
    CTaskTeamTabUI::OnBtnHideUI(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(12)));
    // Map 1 showed the tracker in the loop above. Now the tab is collapsed, so the same map has to
    // hide it again.
    quests->setVisible(true);
    CTaskTeamTabUI::followShowType(1);
    EXPECT_FALSE(quests->isVisible()) << "collapsed";
    CTaskTeamTabUI::OnBtnShowUI(nullptr, nullptr);

    // At level 20 collapsing by hand works anywhere.
    makeHero(20);
    MessageTips::instance()->unInit();
    // The fixture's map is still the village, where the same press was refused at level 10; only
    // the level has changed.
    press(find(f, "main_tqbutton1"));
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kCollapsed);
}

TEST_F(SmallPanels, TheTabsTakeRealTaps) {
    tracker();
    CTaskTeamTabUI* tab = CTaskTeamTabUI::instance();
    makeHero(30);
    // View pixels are design points here, y down; the team tab spans x 106..194, y 124..158.
    tap(150, 141);
    // A tap goes through the view's touch handling, unlike press, so a frame is run before the
    // result is read. Level 30 keeps the level limits of the other cases out of the way.
    frame();
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kShowTeam);
    tap(214, 141);
    frame();
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kCollapsed);
    tap(18, 141);
    frame();
    EXPECT_EQ(tab->getShowType(), CTaskTeamTabUI::kShowQuests);
}

// ---- welcome window ----

TEST_F(SmallPanels, WelcomeNamesTheFirstQuestOfTheFactionAndOpensWhileItIsReady) {
    EXPECT_EQ(CWelcomeUI::getWhichTask(), 0) << "no hero";
    // Pairs of faction and expected quest id; 0 means the faction has no first quest, the same
    // answer as without a hero.
    const int quests[][2] = {{0, 100}, {1, 1}, {2, 0}};
    for (const auto& q : quests) {
        makeHero(1, q[0]);
        EXPECT_EQ(CWelcomeUI::getWhichTask(), q[1]) << "faction " << q[0];
    }

    // Builds a minimal quest whose accepting and delivering NPC are the same, so that only id and
    // state matter to the case.
    auto talk = [](int id) {
        testsupport::TaskSpec t;
        t.id = id;
        t.name = "Quest " + std::to_string(id);
        t.acceptNpcId = t.deliverNpcId = 1;
        t.aims = {{1, 1, 1}};
        return t;
    };
    const std::string tasks = testsupport::writeTaskFile({talk(1), talk(100)});
    CTaskMgr* mgr = CTaskMgr::instance();
    mgr->unLoad();
    // Loading returns the number of quests read. The assertion also protects the findTask calls
    // below, whose results are used without a null check.
    ASSERT_EQ(mgr->LoadFromData(reinterpret_cast<const unsigned char*>(tasks.data()), tasks.size()), 2);
    makeHero(1, 1);
    mgr->findTask(1)->state = TASKSTATE_IN_PROGRESS;
    // Quest 100 belongs to faction 0 while the hero is of faction 1, so a ready quest is present
    // but must not open the window.
    mgr->findTask(100)->state = TASKSTATE_READY;
    EXPECT_FALSE(CWelcomeUI::openIfQuestReady()) << "only the own faction's quest counts";
    // The refused call must not even build the window, so the root is still null here.
    EXPECT_EQ(CWelcomeUI::object().getRoot(), nullptr);

    mgr->findTask(1)->state = TASKSTATE_READY;
    ASSERT_TRUE(CWelcomeUI::openIfQuestReady());
    UI* root = CWelcomeUI::object().getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(root->isMonopolizeTouch());
    EXPECT_EQ(find(CWelcomeUI::kFile, "Text")->getText(), "T660");

    // Continue closes it; a second opening shows the same window with one focus frame.
    press(find(CWelcomeUI::kFile, "BtnContinue"));
    EXPECT_FALSE(root->isVisible());
    CWelcomeUI::object().load();
    EXPECT_EQ(CWelcomeUI::object().getRoot(), root);
    EXPECT_TRUE(root->isVisible());
    int frames = 0;
    // Counts the focus frames under the button after two openings. If load added one each time,
    // this would find 2. Children that are not UI widgets are skipped by asUI.
    for (eng::Node* child : find(CWelcomeUI::kFile, "BtnContinue")->getChildren())
        if (UI* ui = UI::asUI(child); ui && ui->getName() == "FocusRectAnimation") ++frames;
    EXPECT_EQ(frames, 1);
}

// ---- experience bonus ----

TEST_F(SmallPanels, ExperienceRateSumsTheSourcesAndTheRowsShowWhileTheTipsShow) {
    // The bar layout has to be loaded before update, which writes the rate into its text.
    UI* bar = UIManager::Instance()->loadUI(MultyExpUI::kBarFile, false, 0);
    MultyExpUI* exp = MultyExpUI::instance();
    exp->update(0.f);
    EXPECT_EQ(find(MultyExpUI::kBarFile, "ExpAdd")->getText(), "100%") << "no hero, no source";

    makeHero(30);
    // The period ends 3725 s after the fixed clock. It adds 100 % to the basic 100 %, so the bar
    // reads 200 %.
    Variant::instance()->setPlayerVariant(MultyExpUI::kDoubleEndVariant, static_cast<int>(g_now + 3725));
    exp->update(0.f);
    EXPECT_EQ(bar->findUI("ExpAdd")->getText(), "200%");
    UI* list = find(MultyExpUI::kTipsFile, "List");
    EXPECT_EQ(list->getChildrenCount(), 0u) << "no rows while the tips are hidden";

    exp->Show(true);
    UI* tips = UIManager::Instance()->findUI(MultyExpUI::kTipsFile);
    frame(1.f);
    ASSERT_TRUE(tips->isVisible());
    // Rows are filled by update and only while the tips are visible, so a further update is needed
    // after Show and the frame.
    exp->update(0.f);
    std::vector<std::string> cells;
    for (eng::Node* child : list->getChildren()) cells.push_back(UI::asUI(child)->getText());
    // One row gives three cells: name, bonus and remaining time. 3725 s is 1 h 2 min 5 s, and the
    // 5 s are dropped.
    EXPECT_EQ(cells, (std::vector<std::string>{"T860", "100%", "01:02"}));

    // A guild of level 3 (+20 %) beside the double experience reads 220 %.
    const std::vector<MultyExpInfo> both = MultyExpUI::sources(3, g_now + 3725, g_now);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].name, "T859");
    EXPECT_EQ(both[0].bonus, 2000);
    EXPECT_EQ(MultyExpUI::timeText(both[0].remaining), "--");
    // 2000 from the guild and 10000 from the double experience make 12000, or +120 %; on top of
    // the basic 100 % that reads 220 %.
    EXPECT_EQ(MultyExpUI::rateText(both[0].bonus + both[1].bonus), "220%");
    EXPECT_TRUE(MultyExpUI::sources(13, 0, g_now).empty()) << "no row for that guild level";

    // The period ends at the current second: no line, 100 %, and the tips cannot open.
    exp->Show(false);
    frame(1.f);
    // An end equal to the present second leaves 0 s, which already counts as over.
    Variant::instance()->setPlayerVariant(MultyExpUI::kDoubleEndVariant, static_cast<int>(g_now));
    exp->update(0.f);
    EXPECT_EQ(bar->findUI("ExpAdd")->getText(), "100%");
    exp->Show(true);
    frame(1.f);
    EXPECT_FALSE(tips->isVisible());
}

TEST_F(SmallPanels, RemainingTimeReadsHoursAndMinutes) {
    // Seconds are cut off, not rounded: 59 s still reads 00:00. 359999 s is 99 h 59 min 59 s, the
    // last second that fits two digits for the hours. Zero and negative times share the dashes.
    const std::pair<int, const char*> cases[] = {{0, "--"},       {-5, "--"},       {59, "00:00"},
                                                 {3725, "01:02"}, {36000, "10:00"}, {359999, "99:59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(MultyExpUI::timeText(seconds), text) << seconds;
}

// ---- map special skills ----

TEST_F(SmallPanels, SpecialSkillsOfAMapFillAtMostFourSlots) {
    CSpecialSkillUI* bar = CSpecialSkillUI::instance();
    ASSERT_NE(bar->getRoot(), nullptr);
    // The ids are listed in slot order. Map 20 has five candidates, 901 and 904 to 907, so 907
    // finds no slot and is left out.
    struct Case {
        int map;
        std::vector<int> skills;
    } cases[] = {
        {1, {901}}, {12, {901, 902, 903}}, {13, {901, 902}}, {14, {901, 902}}, {20, {901, 904, 905, 906}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        bar->setNowMapSpecialSkillCfg(c.map);
        bar->Update();
        bar->Show();
        std::vector<int> got;
        for (int i = 0; i < CSpecialSkillUI::kSlots && bar->getSpecialSkillId(i); ++i)
            got.push_back(bar->getSpecialSkillId(i));
        EXPECT_EQ(got, c.skills);
        // The same bar runs through all maps, so cells filled for an earlier map must be hidden
        // again: going from 12 to 13 drops from three skills to two.
        for (int i = 0; i < CSpecialSkillUI::kSlots; ++i)
            EXPECT_EQ(bar->getCell(i)->isVisible(), i < static_cast<int>(c.skills.size())) << i;
        EXPECT_TRUE(bar->getRoot()->isVisible());
    }
}

TEST_F(SmallPanels, RecoveredUsesComeBackUpToTheMaximumAndAnEmptySkillShowsItsNote) {
    CHero* hero = makeHero(30);
    hero->addHeroSkill(901, 0);
    CSpecialSkillUI* bar = CSpecialSkillUI::instance();
    bar->setNowMapSpecialSkillCfg(1);
    bar->Update();
    UI* count = find(CSpecialSkillUI::kFile, "count1");
    EXPECT_EQ(count->getText(), "0");
    // Skill 901 regains one use every 30 s and holds at most 2. Starting from 0, three rounds of
    // 30 s therefore read 1, 2 and again 2.
    const char* after[] = {"1", "2", "2"};
    for (const char* expect : after) {
        for (int i = 0; i < 30; ++i) bar->update(1.f);
        EXPECT_EQ(count->getText(), expect);
    }
    EXPECT_EQ(bar->getCanUseCount(0), 2);

    // Spent: no cool-down runs and no use is left, so the sweep stands full and a touch only
    // shows the note.
    // As leaving the game does: the bar forgets, the UI manager drops the layout.
    bar->unInit();
    UIManager::Instance()->removeUI(CSpecialSkillUI::kFile);
    frame();
    // The bar starts anew with no uses, although the hero still has the skill.
    bar = CSpecialSkillUI::instance();
    bar->setNowMapSpecialSkillCfg(1);
    bar->Update();
    // A step of 0 s brings the sweep up to date without moving the recovery on, so the count stays
    // at 0.
    bar->update(0.f);
    EXPECT_FLOAT_EQ(bar->getCoolDownPercent(0), 100.f);
    ModelSubscriptions heard;
    heard.add(targetEvents().candidateAdded, countCast);
    g_casts = 0;
    NavigationModule nav;
    nav.makeCurrent();
    press(bar->getCell(0), TEventType_TouchBegan);
    EXPECT_EQ(tips(), std::vector<std::string>{"Rally note"});
    EXPECT_EQ(g_casts, 0);
}

TEST_F(SmallPanels, ATouchCastsOnlyWhileTheSweepIsAtMostATenthOfAPercent) {
    CHero* hero = makeHero(30);
    hero->addHeroSkill(901, 0);
    ModelSubscriptions heard;
    heard.add(targetEvents().candidateAdded, countCast);
    NavigationModule nav;
    nav.makeCurrent();
    CSpecialSkillUI* bar = CSpecialSkillUI::instance();
    bar->setNowMapSpecialSkillCfg(1);
    for (int i = 0; i < 30; ++i) bar->update(1.f);
    // One use is ready, so a refusal below cannot come from an empty count; what is left to decide
    // is the sweep.
    ASSERT_EQ(bar->getCanUseCount(0), 1);

    // 901 cools down for 100 s: 0.05 s left is 0.05 %, 0.2 s left 0.2 %.
    struct Case {
        float left;
        bool casts;
    } cases[] = {{0.05f, true}, {0.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        g_casts = 0;
        MessageTips::instance()->unInit();
        // The remaining time is written straight into the hero's skill, in seconds, while the
        // table's 100000 is in milliseconds. The update that follows turns it into the sweep that
        // the touch checks.
        hero->getHeroSkill(901)->serverCD = c.left;
        bar->update(0.f);
        press(bar->getCell(0), TEventType_TouchBegan);
        EXPECT_EQ(g_casts, c.casts ? 1 : 0);
        EXPECT_EQ(tips(), c.casts ? std::vector<std::string>{} : std::vector<std::string>{"Rally note"});
    }
}

TEST_F(SmallPanels, SweepOfAZeroCoolDownOrAttackSpeedStaysFinite) {
    // Kind 0 measures against the table cool-down, kind 1 against the attack speed, both in
    // milliseconds: 1 s of 2000 is 50 %, 0.6 s of 1200 is 50 %. 5 s of 2000 would be 250 % and is
    // held at 100. A divisor of zero or less gives 0, so no infinite value reaches the sweep.
    struct Case {
        float left;
        int kind;
        int coolDown;
        int speed;
        float percent;
    } cases[] = {
        {1.f, 0, 2000, 0, 50.f},  {5.f, 0, 2000, 0, 100.f}, {1.f, 0, 0, 1200, 0.f},
        {0.6f, 1, 0, 1200, 50.f}, {1.f, 1, 2000, 0, 0.f},   {1.f, 0, -5, 0, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CSpecialSkillUI::sweepPercent(c.left, c.kind, c.coolDown, c.speed), c.percent)
            << c.left << " " << c.kind << " " << c.coolDown << " " << c.speed;
    // A negative result is a signal and not a percentage: the caller keeps the sweep it has.
    EXPECT_LT(CSpecialSkillUI::sweepPercent(1.f, 2, 1000, 1000), 0.f) << "other kinds leave the sweep";

    // In the bar: 902 has no table cool-down; a running one leaves the sweep at 0.
    CHero* hero = makeHero(30);
    hero->addHeroSkill(902, 0);
    CSpecialSkillUI* bar = CSpecialSkillUI::instance();
    bar->setNowMapSpecialSkillCfg(12);
    // Gives 902 a use; with none left the sweep could stand full, as it does for a spent skill,
    // and hide the zero cool-down being tested.
    bar->addUseCount(902, 1);
    hero->getHeroSkill(902)->serverCD = 3.f;
    bar->update(0.025f);
    EXPECT_FLOAT_EQ(bar->getCoolDownPercent(1), 0.f);
}

TEST_F(SmallPanels, ServerCountedSkillsShowTheLastCount) {
    CSpecialSkillUI* bar = CSpecialSkillUI::instance();
    bar->setNowMapSpecialSkillCfg(12);
    bar->Update();
    pk::GS2U_SpecialSkillTime msg;
    msg.skillId = 902;
    msg.useCount = 3;
    pk::OnGS2U_SpecialSkillTime(&msg);
    // A null message has to be ignored; the count of 3 from the message before it must survive.
    pk::OnGS2U_SpecialSkillTime(nullptr);
    EXPECT_EQ(bar->getCanUseCount(1), 3);
    EXPECT_EQ(find(CSpecialSkillUI::kFile, "count2")->getText(), "-1") << "no limit shows as -1";
    // A recovering skill takes no count from the server.
    msg.skillId = 901;
    pk::OnGS2U_SpecialSkillTime(&msg);
    // The message carried useCount 3 for 901 as well, yet its count stays at the 0 it started
    // with, since its uses come back by time.
    EXPECT_EQ(bar->getCanUseCount(0), 0);
    EXPECT_EQ(CSpecialSkillUI::getUseMaxCount(903), 3);
    // An id without a table row gives 0 as its maximum.
    EXPECT_EQ(CSpecialSkillUI::getUseMaxCount(999), 0);
}

// ---- faction change ----

TEST_F(SmallPanels, FactionAnswersShowTheirTipWithTheCoolDownInItsLargestUnit) {
    // Only result 2 uses the seconds. 90000 s is over a day and reads 1 day; 86399 s is one second
    // short of a day and reads 23 full hours; 59 s is under a minute but reads 1, not 0. With no
    // time left the text is empty. The unknown result -1 falls back to the same text as 9.
    struct Case {
        int result;
        int seconds;
        const char* tip;
    } cases[] = {
        {0, 0, "T917"},       {1, 0, "T918"}, {2, 90000, "days 1"}, {2, 7200, "hours 2"},
        {2, 59, "minutes 1"}, {2, 0, ""},     {2, -3, ""},          {3, 0, "T919"},
        {8, 0, "T924"},       {9, 0, "T925"}, {-1, 0, "T925"},      {2, 86399, "hours 23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFaction::answerText(c.result, c.seconds), c.tip) << c.result << "/" << c.seconds;
    pk::U2GS_ChangeFactionResult msg;
    msg.result = 2;
    msg.cooldownSeconds = 7200;
    pk::OnU2GS_ChangeFactionResult(&msg);
    pk::OnU2GS_ChangeFactionResult(nullptr);
    msg.cooldownSeconds = 0;
    pk::OnU2GS_ChangeFactionResult(&msg);
    // Three calls leave a single tip: the null message and the one with 0 s left add nothing, not
    // even an empty line.
    EXPECT_EQ(tips(), std::vector<std::string>{"hours 2"});
    EXPECT_EQ(UIManager::Instance()->findUI(CFaction::kFile), nullptr) << "an answer opens no box";
}

TEST_F(SmallPanels, FactionBoxSendsTheRequestOnlyOnYes) {
    connect();
    CFaction* faction = &CFaction::object();
    faction->showFactionBoxUI();
    UI* root = faction->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(root->isMonopolizeTouch());
    press(root->findUI("NO"));
    EXPECT_FALSE(root->isVisible());
    // NO closes the box, and nothing may have gone out over the connection.
    EXPECT_TRUE(frames(0).empty());

    faction->showFactionBoxUI();
    // The second opening shows the box built the first time instead of loading another.
    EXPECT_EQ(faction->getRoot(), root);
    EXPECT_TRUE(root->isVisible());
    press(root->findUI("YES"));
    EXPECT_FALSE(root->isVisible());
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::U2GS_ChangeFaction::kId);
    // The request is its message id alone, with no body.
    EXPECT_TRUE(sent[0].body.empty());
}

}  // namespace
