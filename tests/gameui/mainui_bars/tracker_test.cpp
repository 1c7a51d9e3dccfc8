// The quest tracker: its slots, the order of its entries, their looks and the taps.
#include "BarsFixture.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "gameui/EquipmentMainUI.h"
#include "protocol/player.h"
#include "protocol/task.h"

namespace barstest {
namespace {

// Drives the tracker the way the game does and reads the result back from its widgets. Most tests
// load quest definitions, hand over a list of accepted quests as id and state pairs, call
// UpdateTaskShortCut and compare the tags of the shown slots. Taps go straight to
// OnBtnTaskShortCut or through the UI manager as real touches, and their effect is read from the
// navigation's task list, the message boxes or the equipment window. CTaskMgr, the navigation and
// the windows are shared state, so tests that run several passes clear them in between.
class Tracker : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        // The base fixture has to be up first, as the tracker's layout is loaded into the UI that
        // it prepares. Every Tracker test therefore starts with the slots built and nothing
        // listed.
        hud()->loadTracker();
    }
};

TEST_F(Tracker, LoadsTenHiddenSlotsIntoItsList) {
    auto* list = dynamic_cast<UIScrollView*>(child("TaskShortCutUI.ui", "TaskShortCutList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScrollType(), ScrollViewType_Vertical);
    EXPECT_TRUE(layout("TaskShortCutUI.ui")->isPenetrateTouch());
    ASSERT_EQ(slots().size(), 10u);
    for (UI* s : slots()) {
        EXPECT_FALSE(s->isVisible());
        // A hidden slot must also ignore touches, or an empty tracker would take taps meant for
        // the world behind it.
        EXPECT_TRUE(s->isIgnoreTouch());
        EXPECT_NE(entryButton(s), nullptr);
    }
    // An empty rebuild shows nothing.
    hud()->UpdateTaskShortCut();
    EXPECT_TRUE(shownTags().empty());
}

TEST_F(Tracker, ListsReadyQuestsThenTheQuestsInProgressInNineDrawnSlots) {
    makeHero(30);
    std::vector<TaskSpec> quests = {quest(11), quest(12)};
    // Twelve quests, 21 to 32, are more than the tracker can draw. Only 21 has kind 0, a main
    // quest; the others have kind 1.
    for (int id = 21; id <= 32; ++id) quests.push_back(quest(id, id == 21 ? 0 : 1));
    quests.push_back(quest(5, 0));  // acceptable main quest: not listed while 21 runs
    load(quests);
    // In each pair the second number is the quest's state, and 5 means ready to deliver. Quest 12
    // is placed after 21 on purpose: the tracker has to move it forward, so the expected order
    // cannot come from simply copying this list.
    std::vector<std::pair<int, int>> list = {{11, 5}, {21, 0}, {12, 5}};
    for (int id = 22; id <= 32; ++id) list.push_back({id, 1});
    accepted(list);

    // The activity-count reply rebuilds the list.
    pk::GS2U_ActiveCount count;
    pk::OnGS2U_ActiveCount(&count);
    // Fourteen quests are accepted and nine are drawn: the ready ones 11 and 12, then 21 to 27 in
    // their accepted order. Quests 28 to 32 find no slot.
    EXPECT_EQ(shownTags(), (std::vector<int>{11, 12, 21, 22, 23, 24, 25, 26, 27}));
    // Slot 10 is never drawn; the entries hang 47 px apart from the list's top.
    const std::vector<UI*> s = slots();
    EXPECT_FALSE(s[9]->isVisible());
    const float top = static_cast<float>(child("TaskShortCutUI.ui", "TaskShortCutList")->getHeight());
    for (int n = 1; n <= 9; ++n) {
        // Positions count upwards, so later entries have a smaller y: slot 1 sits at the list's
        // height, slot 2 at 47 less and slot 9 at 376 less.
        EXPECT_FLOAT_EQ(s[static_cast<size_t>(n - 1)]->getPosition().y,
                        top - 47.f * static_cast<float>(n - 1));
        EXPECT_FLOAT_EQ(s[static_cast<size_t>(n - 1)]->getPosition().x, 30.f);
    }
    EXPECT_NE(labelOf(s[0]).find("Quest 11"), std::string::npos) << labelOf(s[0]);

    // Entries no longer listed disappear on the next rebuild.
    CTaskMgr::instance()->RemoveTaskFromList1(12);
    for (int id = 21; id <= 32; ++id) CTaskMgr::instance()->RemoveTaskFromList1(id);
    hud()->UpdateTaskShortCut();
    // With 21 gone no main quest is under way, so the acceptable main quest 5 now joins, after the
    // ready quest 11. That 11 is itself ready does not keep 5 out, because it is not a main quest.
    EXPECT_EQ(shownTags(), (std::vector<int>{11, 5}));
}

TEST_F(Tracker, OneAcceptableMainQuestJoinsOnlyWhileNoMainQuestIsUnderWay) {
    makeHero(30);
    TaskSpec elsewhere = quest(3, 0);
    elsewhere.acceptNpcId = 152;  // never offered by the tracker
    // Each quest is left out for its own reason: 3 has the excluded NPC, 4 is not a main quest and
    // has not been accepted, and 7 comes after 6, which already fills the single place for an
    // acceptable main quest.
    load({elsewhere, quest(4, 1), quest(6, 0), quest(7, 0), quest(40, 1), quest(41, 0)});
    accepted({{40, 1}});
    hud()->UpdateTaskShortCut();
    // The acceptable main quest stands before the quests in progress, although 40 was accepted and
    // 6 was not.
    EXPECT_EQ(shownTags(), (std::vector<int>{6, 40}));

    // A main quest ready to deliver: no acceptable one is added.
    CTaskMgr::instance()->unLoad();
    // The quests are not loaded again here; only the accepted list is replaced. Quest 41, merely
    // acceptable before, is now ready, which puts it first and keeps 6 out.
    accepted({{40, 1}, {41, 5}});
    hud()->UpdateTaskShortCut();
    EXPECT_EQ(shownTags(), (std::vector<int>{41, 40}));
}

TEST_F(Tracker, MainQuestsGetTheFrameAndLowLevelsThePointer) {
    load({quest(11, 0), quest(12, 1)});
    accepted({{11, 1}, {12, 1}});
    CHero* hero = makeHero(15);
    // Level 15 is the last one with the pointer. Going 15, 16, 15 checks that a rebuild removes
    // the pointer as well as adding it, and the last pass leaves it in place for the showTaskAnima
    // checks below.
    for (const auto& [level, guide] : {std::pair{15, true}, std::pair{16, false}, std::pair{15, true}}) {
        hero->setLevel(level);
        hud()->UpdateTaskShortCut();
        const std::vector<UI*> s = slots();
        ASSERT_EQ(shownTags(), (std::vector<int>{11, 12}));
        EXPECT_NE(entryButton(s[0])->findUI("FocusRectAnimation"), nullptr);
        EXPECT_EQ(entryButton(s[1])->findUI("FocusRectAnimation"), nullptr);
        for (int i = 0; i < 2; ++i) {
            UI* b = entryButton(s[static_cast<size_t>(i)]);
            EXPECT_EQ(b->findUI("guideAnimation") != nullptr, guide) << level;
            // One of each at most, however often the list is rebuilt.
            int frames = 0;
            for (eng::Node* n : b->getChildren()) {
                if (auto* ui = dynamic_cast<UI*>(n); ui && ui->getName() == "FocusRectAnimation") ++frames;
            }
            // The second entry has no frame at all, so the bound is "at most one"; the first
            // entry's exact look is settled by the findUI check above.
            EXPECT_LE(frames, 1);
            UI* teleport = s[static_cast<size_t>(i)]->findUI("Map_Teleporter");
            EXPECT_TRUE(teleport->isEnable());
            // The teleport button carries the quest's id as its tag, so it has to be set anew
            // whenever a slot receives another quest.
            EXPECT_EQ(teleport->getTag(), i == 0 ? 11 : 12);
        }
    }
    // A touch on the very middle of an entry, where the frame's empty box stands, is the entry's.
    UI* entry = entryButton(slots()[0]);
    const eng::Point middle =
        entry->convertToWorldSpace(eng::Point(entry->getWidth() / 2.f, entry->getHeight() / 2.f));
    eng::Touch touch;
    // A touch counts y from the top of the window while world space counts it from the bottom,
    // hence the subtraction from the window's height.
    touch.setTouchInfo(1, middle.x, eng::Director::getInstance()->getWinSize().height - middle.y);
    UI* list = child("TaskShortCutUI.ui", "TaskShortCutList");
    // The qualified call runs UI's own lookup instead of an override in the scroll list. The frame
    // lies over the entry's middle, so the lookup must pass through it and return the entry.
    EXPECT_EQ(list->UI::getTouchUI(0, 0, &touch), entry);
    hud()->showTaskAnima(false);
    // Switching the animation off hides the pointer but leaves it in the tree, so findUI still
    // returns it here.
    EXPECT_FALSE(entryButton(slots()[0])->findUI("guideAnimation")->isVisible());
    hud()->showTaskAnima(true);
    EXPECT_TRUE(entryButton(slots()[0])->findUI("guideAnimation")->isVisible());
}

TEST_F(Tracker, TapsUnderTheLastRowReachTheWorldAndRowsKeepTheirOwn) {
    makeHero(35);
    UI* list = child("TaskShortCutUI.ui", "TaskShortCutList");
    // Taken before the first rebuild, because a short list shrinks the box and this value is what
    // the full list is compared with.
    const int fullHeight = list->getHeight();
    const float winH = eng::Director::getInstance()->getWinSize().height;
    // Taps at a point given in the widget's own coordinates. Whether the world takes the touch is
    // read between its beginning and its end, while the touch is still held.
    const auto tapAt = [&](UI* w, float x, float y, bool* world) {
        const eng::Point p = w->convertToWorldSpace(eng::Point(x, y));
        eng::Touch touch;
        touch.setTouchInfo(1, p.x, winH - p.y);
        manager().ccTouchBegan(&touch, nullptr);
        *world = manager().worldTakesTouch();
        manager().ccTouchEnded(&touch, nullptr);
        step();
    };
    // One row, then a full list (more rows than the box holds): the box grows back.
    for (int rows : {1, 9}) {
        SCOPED_TRACE(rows);
        std::vector<TaskSpec> quests;
        std::vector<std::pair<int, int>> ready;
        for (int i = 0; i < rows; ++i) {
            quests.push_back(quest(11 + i));
            ready.emplace_back(11 + i, 5);
        }
        // Clears the quests of the previous pass, so that the nine-row pass does not meet quest 11
        // twice.
        CTaskMgr::instance()->Uninit();
        load(quests);
        accepted(ready);
        hud()->UpdateTaskShortCut();
        ASSERT_EQ(shownTags().size(), static_cast<size_t>(rows));
        UI* last = entryButton(slots()[static_cast<size_t>(rows - 1)]);
        // Starts as true so that the check for false below can pass only if tapAt has really
        // written its answer.
        bool world = true;
        tapAt(entryButton(slots()[0]), 40.f, last->getHeight() / 2.f, &world);
        EXPECT_FALSE(world);
        EXPECT_EQ(nav.GetTaskList().size(), 1u) << "a tap on a row walks";
        nav.CancelNavigation();
        if (rows == 1) {
            // Under the row, inside the layout's box: the world's.
            EXPECT_LT(list->getHeight(), fullHeight);
            // A negative y lies below the row's lower edge, here by 20 px. The shrunken list no
            // longer covers that point, so the touch goes through to the world.
            tapAt(last, 40.f, -20.f, &world);
            EXPECT_TRUE(world);
            EXPECT_TRUE(nav.GetTaskList().empty());
        } else {
            // Overflowing rows keep the whole box and its scrolling.
            EXPECT_EQ(list->getHeight(), fullHeight);
            // With nine rows the box reaches its full height, so the point tried is 20 px under
            // the list itself rather than under the last row.
            tapAt(list, 40.f, -20.f, &world);
            EXPECT_TRUE(world);
        }
    }
}

TEST_F(Tracker, DailyEntryShowsItsCountsOrItsDoneText) {
    hud()->DailyTaskInfo(1, 3, 8);
    UI* s = slots()[0];
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(labelOf(s), "Dailies\n3 of 8");
    // The tag is 1 while counts are still open and becomes 0 once the count reaches its total, as
    // with 8 of 8 below.
    EXPECT_EQ(entryButton(s)->getTag(), 1);
    EXPECT_FALSE(s->findUI("Map_Teleporter")->isEnable());
    hud()->DailyTaskInfo(1, 8, 8);
    EXPECT_EQ(labelOf(s), "Dailies done");
    EXPECT_EQ(entryButton(s)->getTag(), 0);
    // Slots outside 1 to 9 are not drawn.
    for (int n : {0, 10, 11, -3}) hud()->DailyTaskInfo(n, 1, 2);
    // The tenth slot does exist, so it stays hidden because the number 10 is refused. The numbers
    // 0, 11 and -3 have no slot behind them and must be turned away before they are used as an
    // index.
    EXPECT_FALSE(slots()[9]->isVisible());
}

TEST_F(Tracker, TappingAnEntryWalksTheHeroOrAsksAboutTheLevelGap) {
    CHero* hero = makeHero(35);
    TaskSpec gap = quest(9, 1, 1, 40);  // first aim: reach level 40
    load({quest(11), gap});
    accepted({{11, 5}, {9, 0}});
    hud()->UpdateTaskShortCut();
    ASSERT_EQ(shownTags(), (std::vector<int>{11, 9}));

    // A quest ready to deliver: the hero walks to the taking NPC's map.
    CGameMainUI::OnBtnTaskShortCut(entryButton(slots()[0]), nullptr);
    ASSERT_EQ(nav.GetTaskList().size(), 1u);
    auto* walk = dynamic_cast<NavigationPointTask*>(nav.GetTaskList().front());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->GetFirstMapID(), 4);
    // Empties the task list, so that the check after the next tap shows that this tap started no
    // walk.
    nav.CancelNavigation();

    // Level 35 for a level-40 aim: a yes/no box and no walk.
    CGameMainUI::OnBtnTaskShortCut(entryButton(slots()[1]), nullptr);
    EXPECT_TRUE(nav.GetTaskList().empty());
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    const MessageBoxUI* box = MessageBoxUI::getBoxs().front();
    ASSERT_NE(box->getContentText(), nullptr);
    EXPECT_EQ(box->getContentText()->getText(), "Needs level 40");
    EXPECT_EQ(box->getTitleText()->getText(), "Notice");
    // At the level the same tap walks.
    MessageBoxUI::deleteAllBox();
    // The list is not rebuilt after the level changes, so the comparison with the aim happens at
    // the tap. Level 40 for an aim of 40 is enough.
    hero->setLevel(40);
    CGameMainUI::OnBtnTaskShortCut(entryButton(slots()[1]), nullptr);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(nav.GetTaskList().size(), 1u);
}

TEST_F(Tracker, AnEquipmentAimOpensTheWindowWithItsTabNumberSetInsteadOfWalking) {
    makeHero(30);
    load({quest(12, 1, 37, 0)});
    accepted({{12, 0}});
    hud()->UpdateTaskShortCut();
    // The window object is shared by the whole run. Setting page 0 first makes sure that the 3
    // read below comes from this tap.
    EquipmentMainUI::object().setCurrentPage(0);
    CGameMainUI::OnBtnTaskShortCut(entryButton(slots()[0]), nullptr);
    EXPECT_EQ(EquipmentMainUI::object().getCurrentPage(), 3);
    EXPECT_TRUE(nav.GetTaskList().empty());
}

// A tapped quest whose first aim is 35 or 19 opens the equipment window and then the page of its
// first (35) or second (19) tab, instead of walking.
TEST_F(Tracker, EquipmentAimsOpenTheWindowOnTheirTabsPage) {
    // The window's frame with its five tabs, as its layout has them.
    UI* frame = UI::node();
    // The window's frame and tabs are found by name, so they have to be in the UI manager before
    // Load is called.
    frame->setName("player_base.ui");
    manager().addUI(frame, false);
    for (const char* name :
         {"PageButton11", "PageButton12", "PageButton13", "PageButton14", "PageButton15"}) {
        UI* tab = UI::node();
        tab->setName(name);
        frame->addChild(tab);
    }
    EquipmentMainUI* window = &EquipmentMainUI::object();
    ASSERT_EQ(window->Load(), 1);
    makeHero(30);
    struct Case {
        int aim;
        int page;
    };
    for (const Case& c : {Case{35, EquipPage_Strength}, Case{19, EquipPage_Refine}}) {
        SCOPED_TRACE(c.aim);
        // The accepted list and the quest definitions are both cleared, since each pass loads a
        // quest of its own.
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        load({quest(c.aim, 1, c.aim, 0)});
        accepted({{c.aim, 0}});
        hud()->UpdateTaskShortCut();
        // Starts from a page that neither case expects, so a tap that changes nothing fails in
        // both passes.
        window->setCurrentPage(EquipPage_Unbind);
        CGameMainUI::OnBtnTaskShortCut(entryButton(slots()[0]), nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(window->getCurrentPage(), c.page);
        EXPECT_TRUE(nav.GetTaskList().empty());
    }
    // The window object outlives the test while the frame belongs to this test's UI, so the window
    // is closed down before the fixture clears its widgets.
    window->UnInit();
}

TEST_F(Tracker, TappingInADungeonTipsFirst) {
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting", "columns": ["id", "type"],
        "rows": [[30, 2]]}]})");
    // The table's row gives map 30 the type 2, and the hero is then placed on that map; together
    // these make the tap count as one inside a dungeon.
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    CHero* hero = makeHero(30);
    hero->setCurMap(30);
    load({quest(11)});
    accepted({{11, 5}});
    hud()->UpdateTaskShortCut();
    CGameMainUI::OnBtnTaskShortCut(entryButton(slots()[0]), nullptr);
    ASSERT_EQ(MessageTips::instance()->getPendingTexts().size(), 1u);
    EXPECT_NE(MessageTips::instance()->getPendingTexts().front().find("In a dungeon"), std::string::npos);
    // The tip does not replace the walk: the same tap adds both.
    EXPECT_EQ(nav.GetTaskList().size(), 1u);
}

// Derives from BarsTest and not from Tracker, because the tracker must not be loaded before the
// test has put its own layout in place.
class BrokenTracker : public BarsTest {};

TEST_F(BrokenTracker, AListMissingOrOfTheWrongKindIsSkipped) {
    for (const char* folder : {"notscroll", "nolist"}) {
        useLayoutFrom(folder, "TaskShortCutUI.ui");
        load({quest(11)});
        accepted({{11, 5}});
        hud()->loadTracker();
        UI* root = layout("TaskShortCutUI.ui");
        ASSERT_NE(root, nullptr) << folder;
        EXPECT_TRUE(root->isVisible());
        // One of the two layouts does contain a widget of this name, but it is not a scroll list;
        // no slots may be added to it.
        if (UI* list = root->findUI("TaskShortCutList")) {
            EXPECT_EQ(list->getChildrenCount(), 0u) << folder;
        }
        // From here on each entry point that reaches for a slot is called once without a usable
        // list; getting through them without a crash is part of the test.
        hud()->UpdateTaskShortCut();
        hud()->TaskShortAnimAndInfo(1, 11);
        hud()->DailyTaskInfo(1, 1, 2);
        hud()->showTaskAnima(true);
        EXPECT_EQ(hud()->trackerList("test"), nullptr) << folder;
        // The next pass loads a layout under the same name, so the old widgets and the quest have
        // to go first.
        manager().clear();
        layer()->removeAllChildrenWithCleanup(true);
        CTaskMgr::instance()->Uninit();
    }
}

}  // namespace
}  // namespace barstest
