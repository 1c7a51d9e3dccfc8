// The weekly loop task panel on the sample layouts: the server's report (ring numbers, stars,
// the swapped third slot), what the entries draw by quest state, the ring bar and milestones,
// the buttons' requests with the two confirmation dialogs, and the result tips.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZhouHuanRenWuCfg.h"
#include "gameui/ZhouHuanRenWuEnd.h"
#include "gameui/ZhouHuanRenWuRefresh.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "protocol/player.h"
#include "protocol/task.h"
#include "support/BagItems.h"
#include "support/TaskFileWriter.h"
#include "support/TestHero.h"

namespace {

// Row 1 is the target of the kill aims; task 4010's aim {2, 1, 2} is drawn from it as "Forest Wolf
// (0/2)".
const char* kMonsters = R"({"group": "monster", "tables": [{"name": "monster",
    "columns": ["id", "name"], "rows": [[1, "Forest Wolf"]]}]})";
// The one row has id 1, which matches the fourth number in task 4020's aim {3, 3002, 3, 1}.
// Nothing here has id 3002, so the drawn name has to come from that fourth number.
const char* kObjects = R"({"group": "object", "tables": [{"name": "object",
    "columns": ["id", "name", "type"], "rows": [[1, "Glowing Crystal", 9]]}]})";
// Npc 152 gives every sample task and takes back all but 4030, which is delivered to npc 1. The
// two ids must stay different for the last case to tell the giver from the receiver.
const char* kNpcs = R"({"group": "npc", "tables": [{"name": "npc",
    "columns": ["id", "name"], "rows": [[1, "Elder Maren"], [152, "Warden"]]}]})";
// 5127 is the scroll a re-roll spends and 5128 the token that finishes a task at once. Both also
// serve as milestone rewards in the gift table below, beside 1001.
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "iconPath"],
    "rows": [[1001, "Potion", 1, 1001], [5127, "Scroll", 1, 5127], [5128, "Token", 1, 5128]]}]})";
// Level 30's milestones at 10 and 30 rings; level 5 has one.
const char* kGifts = R"({"group": "cyclicGift", "tables": [{"name": "cyclicGift",
    "columns": ["level", "cyclicNum", "itemID1", "itemID2", "itemNum1", "itemNum2"],
    "rows": [[30, 10, 1001, 5127, 4, 1], [5, 99, 1001, 0, 1, 0], [30, 30, 5128, 0, 2, 0]]}]})";

// Held as a changeable static so that a case can swap the ring format and write the pool again.
// The value outlives a case, which is why SetUp puts the default back.
std::string& ringText() {
    static std::string t = "Ring %d";
    return t;
}

std::string poolText(int n) {
    switch (n) {
        case 2865:
            return ringText();
        case 2864:
            return "Take %s";
        default:
            return "T" + std::to_string(n);
    }
}

// Builds one task of the weekly kind, open from level 20 to 99. The lower bound matters: the last
// case checks a hero of 19 against one of 20.
testsupport::TaskSpec weekly(int id, std::vector<testsupport::TaskAimSpec> aims, int deliver = 152) {
    testsupport::TaskSpec t;
    t.id = id;
    t.name = "Task " + std::to_string(id);
    t.acceptNpcId = 152;
    t.deliverNpcId = deliver;
    t.kind = 4;
    t.minLevel = 20;
    t.maxLevel = 99;
    t.aims = std::move(aims);
    return t;
}

// Each case runs on process-wide singletons (texts, item, monster, npc and gift tables, tasks,
// tips, the panel), so SetUp loads them from fresh files and TearDown empties them again in the
// opposite spirit: users first, data after.
class WeeklyPanel : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ringText() = "Ring %d";
        writePool();
        // The files have to be on disk before the Init calls below, which read the tables by group
        // name.
        for (const char* g : {kMonsters, kObjects, kNpcs, kItems, kGifts}) writeGroup(g);
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        ASSERT_TRUE(NpcCfg::instance()->init("npc"));
        ASSERT_TRUE(ObjectCfg::instance()->init("object"));
        ASSERT_TRUE(CZhouHuanRenWuCfg::instance()->Init());
        // Tasks 4010, 4020 and 4030 fill the three slots in the reports. 12001 is loaded with them
        // but no case puts it in a slot; it counts toward the 4 expected from the load.
        const std::string tasks = testsupport::writeTaskFile({
            weekly(4010, {{2, 1, 2}}),
            weekly(4020, {{3, 3002, 3, 1}}),
            weekly(4030, {{1, 1, 1}}, 1),
            weekly(12001, {{2, 1, 5}}),
        });
        // Drops whatever an earlier case left in the manager, so the count returned by the load
        // covers these four tasks alone.
        CTaskMgr::instance()->Uninit();
        ASSERT_EQ(CTaskMgr::instance()->LoadFromData(reinterpret_cast<const unsigned char*>(tasks.data()),
                                                     tasks.size()),
                  4);
        m_registry.makeCurrent();
        MessageTips::instance()->unInit();
    }
    // The bag goes first because its cells belong to the hero, who leaves with the registry
    // further down. The panel is torn down before the tasks and texts it draws from.
    void TearDown() override {
        testsupport::clearItems();
        CZhouHuanRenWuUI::UnInit();
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // A text's number is its position in the "^"-separated file, so the loop must write every
    // index in order without gaps. 3000 entries cover the highest number used here, 2871. The
    // Uninit and Init pair makes CText read the new file in place of the old one.
    void writePool() {
        std::string pool;
        for (int i = 0; i < 3000; ++i) pool += poolText(i) + "^";
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        CText::Instance()->Uninit();
        CText::Instance()->Init();
    }
    void makeHero(int level) { testsupport::makeTestHero(level); }
    // Each slot is {task id, finished, quality}. Missing slots are padded with zeros, so {{4010,
    // 0, 1}} yields a report whose second and third task ids are 0.
    static pk::GS2U_WeekTaskInfo report(int rings, std::vector<std::array<int, 3>> slots) {
        pk::GS2U_WeekTaskInfo r;
        r.ringCount = static_cast<int16_t>(rings);
        slots.resize(3);
        r.taskId1 = slots[0][0];
        r.finished1 = static_cast<int8_t>(slots[0][1]);
        r.quality1 = static_cast<int8_t>(slots[0][2]);
        r.taskId2 = slots[1][0];
        r.finished2 = static_cast<int8_t>(slots[1][1]);
        r.quality2 = static_cast<int8_t>(slots[1][2]);
        r.taskId3 = slots[2][0];
        r.finished3 = static_cast<int8_t>(slots[2][1]);
        r.quality3 = static_cast<int8_t>(slots[2][2]);
        return r;
    }
    // Asks for the instance on each call, because several cases call UnInit midway and a pointer
    // kept from before must not be used afterwards.
    static CZhouHuanRenWuUI* panel() { return CZhouHuanRenWuUI::instance(); }
    static UI* widget(const std::string& name) {
        UI* root = panel()->getRoot();
        return root ? root->findUI(name) : nullptr;
    }
    // A missing widget is a test failure and not just "hidden"; otherwise a misspelt name would
    // satisfy EXPECT_FALSE(shown(...)).
    static bool shown(const std::string& name) {
        UI* ui = widget(name);
        EXPECT_NE(ui, nullptr) << name;
        return ui && ui->isVisible();
    }
    // Calls the touch-ended handler directly, without hit testing or a visibility check, so a
    // hidden button can be clicked too as long as it has a handler.
    static void click(UI* ui) {
        ASSERT_NE(ui, nullptr);
        EventFunData* e = ui->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun);
        e->fun(ui, e->data);
    }
    // Matches part of a tip and leaves the queue as it was, so tips from earlier steps still count
    // until MessageTips is reset.
    static bool pending(const std::string& text) {
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // The weekly requests the server received: id, then the two byte fields or the task id.
    std::vector<std::vector<int>> requests(size_t expected) {
        // The count is a running total, not the number of new requests: after one request
        // requests(0) still returns that one. Cases use back() for the newest and
        // requests(0).size() to show that nothing was added.
        std::vector<std::vector<int>> out;
        for (const testsupport::SentFrame& f : frames(expected)) {
            // Unsigned bytes keep the low half of the task id from being sign-extended. 4020
            // arrives as 180 and 15, and 180 | 15 << 8 gives 4020; as a signed char the 180 would
            // turn the result negative.
            const auto* b = reinterpret_cast<const unsigned char*>(f.body.data());
            if (f.id == pk::U2GS_RefreshWeekTaskInfo::kId && f.body.size() >= 2)
                out.push_back({f.id, int8_t(b[0]), int8_t(b[1])});
            else if (f.id == pk::U2GS_CompleteWeekTask::kId && f.body.size() >= 3)
                out.push_back({f.id, int16_t(b[0] | b[1] << 8), int8_t(b[2])});
            else
                out.push_back({f.id});
        }
        return out;
    }

    ActorManager m_registry;
    // What the bag holds by row; lay() puts it into the item model.
    std::map<int, int> m_bag;
    // The bag's cells are the hero's: the case makes the hero first.
    void lay() {
        // Starts from an empty bag each time, so setting a count to 0 in m_bag and calling lay()
        // again really removes the item. Zero counts are skipped, and each stack laid gets its own
        // server id from 1 up.
        testsupport::clearItems();
        ASSERT_TRUE(currentHero());
        currentHero()->setmaxEnabledBagCells(10);
        long long serverId = 0;
        for (const auto& [item, count] : m_bag)
            if (count > 0) {
                ASSERT_TRUE(testsupport::layItem(++serverId, item, count));
            }
    }
};

// The three ring numbers move on in blocks of three: the finished count is rounded down to a
// multiple of 3 and the slot number added. With 5 rings that is 3 + 1 to 3 + 3, so 4, 5, 6; at 6
// rings it becomes 7, 8, 9.
TEST_F(WeeklyPanel, RingNumbersFollowTheReportsAndStartAgainAfterUnInit) {
    struct Step {
        int rings;
        int expect[3];
    };
    CZhouHuanRenWuUI* p = panel();
    ASSERT_TRUE(p->isInit());
    const Step steps[] = {{3, {4, 5, 6}}, {4, {4, 5, 6}}, {5, {4, 5, 6}}, {6, {7, 8, 9}}, {7, {7, 8, 9}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rings);
        const auto r = report(s.rings, {{4010, 0, 2}, {4020, 1, 3}, {4030, 0, 5}});
        pk::OnGS2U_WeekTaskInfo(const_cast<pk::GS2U_WeekTaskInfo*>(&r));
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(p->entry(k)->ringNumber(), s.expect[k - 1]) << k;
        EXPECT_EQ(p->getStartNum(), s.rings);
    }
    EXPECT_EQ(p->entry(1)->taskId(), 4010);
    EXPECT_EQ(p->entry(2)->serverFinished(), true);
    // The third slot's stars come before its finished flag on the wire.
    EXPECT_EQ(p->entry(3)->stars(), 5);
    // Read in the field order of the first two slots, this entry would have 0 stars and count as
    // finished, so the two checks together pin the swap.
    EXPECT_EQ(p->entry(3)->serverFinished(), false);

    // The second report goes straight to SetData on a rebuilt panel. With 4 rings as its very
    // first report it must still number from 4, not from 5.
    CZhouHuanRenWuUI::UnInit();
    const auto r = report(4, {{4010, 0, 1}, {4020, 0, 1}, {4030, 0, 1}});
    panel()->SetData(&r);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(panel()->entry(k)->ringNumber(), 3 + k);
}

TEST_F(WeeklyPanel, EntriesShowTheButtonOfTheQuestStateAndTheRingBar) {
    makeHero(30);
    m_bag = {{5127, 2}, {5128, 0}};
    lay();
    CZhouHuanRenWuUI* p = panel();
    p->ShowUI(true);
    CTaskMgr* tasks = CTaskMgr::instance();
    // Quest states are set before SetData, which draws the entries from them; a later change needs
    // another SetData or UpdateInfo to show.
    tasks->findTask(4020)->state = TASKSTATE_IN_PROGRESS;
    tasks->findTask(4020)->aims[0].haveCount = 1;
    tasks->findTask(4030)->state = TASKSTATE_READY;
    const auto r = report(299, {{4010, 0, 4}, {4020, 0, 2}, {4030, 0, 5}});
    p->SetData(&r);

    // Slot 1 can be started and re-rolled; slot 2 is under way (finish at once); slot 3 is
    // ready to hand in and, at five stars, could not be re-rolled anyway.
    const bool buttons[3][4] = {
        {false, true, false, false}, {false, false, true, false}, {true, false, false, false}};
    // In a button's name the first digit is its role and the second its slot: 1 hands in, 2
    // starts, 3 finishes at once, 4 is done. So button32 finishes slot 2's task at once.
    for (int slot = 1; slot <= 3; ++slot)
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(shown("button" + std::to_string(b) + std::to_string(slot)), buttons[slot - 1][b - 1])
                << "button " << b << " of slot " << slot;
    EXPECT_TRUE(shown("Map_Monster1"));
    EXPECT_FALSE(shown("Map_Monster2"));
    EXPECT_FALSE(shown("Map_Monster3"));
    EXPECT_FALSE(shown("title_button1"));
    // 299 rounds down to 297, and slot 1 adds 1.
    EXPECT_EQ(widget("null11")->getText(), "Ring 298");
    EXPECT_EQ(widget("renwuming1")->getText(), "Task 4010");
    EXPECT_EQ(widget("null13")->getText(), "Forest Wolf  (0/2)");
    EXPECT_EQ(widget("null23")->getText(), "Glowing Crystal (1/3)");
    // A task ready to hand in shows npc 1's name between texts 65 and 66 instead of a progress
    // count.
    EXPECT_EQ(widget("null33")->getText(), "T65Elder MarenT66");
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(shown("Tittle_star1" + std::to_string(s)), s <= 4) << s;
    // These two show the bag's stock of scrolls and tokens; an item that is absent reads X0 and is
    // not left blank.
    EXPECT_EQ(widget("null41")->getText(), "X2");
    EXPECT_EQ(widget("null42")->getText(), "X0");
    EXPECT_EQ(widget("null51")->getText(), "299/300");
    EXPECT_FALSE(shown("InputBox2"));

    // A finished report: the done button and overlay; the full bar at 300.
    const auto done = report(300, {{4010, 1, 4}, {4020, 0, 2}, {4030, 0, 5}});
    p->SetData(&done);
    EXPECT_TRUE(shown("button41"));
    EXPECT_TRUE(shown("title_button1"));
    EXPECT_TRUE(shown("panel_chat1"));
    EXPECT_TRUE(shown("InputBox2"));
    EXPECT_EQ(widget("null51")->getText(), "300/300");
    UI* bar = widget("ZOR_pz121");
    ASSERT_NE(bar->getClip(), nullptr);
    // The bar is clipped by height, so at 300 of 300 the clip is as tall as the widget.
    EXPECT_EQ(bar->getClip()->size.height, bar->getHeight());

    // Milestones of the hero's level: 10 reached, 30 reached, none for the others.
    EXPECT_EQ(p->milestone(1)->threshold(), 10);
    // The level 30 rows are the first and third of the gift table with a level 5 row between them,
    // so this also shows that milestones are picked by level and not by row position.
    EXPECT_EQ(p->milestone(2)->threshold(), 30);
    EXPECT_TRUE(shown("title_lingqu1"));
    EXPECT_TRUE(p->milestone(1)->filled());
    EXPECT_FALSE(p->milestone(3)->filled());
    ASSERT_NE(widget("GridBase11")->getChildByTag(1), nullptr);
    EXPECT_EQ(widget("GridBase22")->getChildByTag(1), nullptr);  // no second reward there
    // A reward icon shows its item's tooltip on a click and carries its count as a rich text.
    UI* icon = UI::asUI(widget("GridBase11")->getChildByTag(1));
    // Only the handler and its data are compared; the tooltip itself is not opened.
    EventFunData* click = icon->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->fun, &gShowShenMiTips);
    EXPECT_NE(click->data, nullptr);
    EXPECT_NE(dynamic_cast<UIText*>(icon->findUI("count")), nullptr);
}

TEST_F(WeeklyPanel, ADownloadedRingTextCannotReadPastItsNumber) {
    // One number is given: a wrong conversion shows it plainly, "%n" and "%p" take it and show
    // nothing, conversions beyond it show nothing.
    const std::pair<std::string, std::string> cases[] = {{"Ring %d", "Ring 4"},
                                                         {"Ring %s", "Ring 4"},
                                                         {"Ring %n%d", "Ring "},
                                                         {"Ring %p %d %d %s", "Ring    "}};
    // In the last case all four conversions vanish and only the literal spaces stay, so "Ring" is
    // followed by four of them.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        ringText() = text;
        // The pool must be rewritten before the panel is used, and the panel dropped at the end of
        // the round, so that each text is drawn by a newly built one.
        writePool();
        panel()->ShowUI(true);
        const auto r = report(3, {{4010, 0, 1}});
        panel()->SetData(&r);
        EXPECT_EQ(widget("null11")->getText(), expected);
        CZhouHuanRenWuUI::UnInit();
    }
}

// A re-roll request carries the slot and then the kind: 1 spends a scroll, 2 goes without one.
// {1436, 2, 2} is slot 2 re-rolled without a scroll.
TEST_F(WeeklyPanel, ReRollingSpendsAScrollOrAsksOnceTheTickIsSet) {
    makeHero(30);  // the bag's cells are the hero's
    connect();
    panel()->ShowUI(true);
    const auto r = report(0, {{4010, 0, 2}, {4020, 0, 3}, {4030, 0, 1}});
    panel()->SetData(&r);
    // With a scroll: kind 1 at once.
    m_bag[5127] = 1;
    lay();
    click(widget("Map_Monster1"));
    EXPECT_EQ(requests(1), (std::vector<std::vector<int>>{{1436, 1, 1}}));
    // Without: the dialog, nothing sent until it is confirmed.
    m_bag[5127] = 0;
    lay();
    click(widget("Map_Monster2"));
    CZhouHuanRenWuRefresh* dialog = CZhouHuanRenWuRefresh::instance();
    ASSERT_TRUE(dialog->isInit());
    EXPECT_TRUE(dialog->getRoot()->isVisible());
    // Still the one request from the scroll; opening the dialog sent nothing.
    EXPECT_EQ(requests(0).size(), 1u);
    click(dialog->getRoot()->findUI("dot11"));
    EXPECT_TRUE(dialog->GetTishi());
    EXPECT_TRUE(dialog->getRoot()->findUI("dot21")->isVisible());
    click(dialog->getRoot()->findUI("button31"));
    EXPECT_EQ(requests(2).back(), (std::vector<int>{1436, 2, 2}));
    // Ticked: the next one goes at once without the item.
    click(widget("Map_Monster3"));
    EXPECT_EQ(requests(3).back(), (std::vector<int>{1436, 3, 2}));
    // A task already taken is not re-rolled.
    CTaskMgr::instance()->findTask(4010)->state = TASKSTATE_IN_PROGRESS;
    // The state was changed without a redraw, so the handler itself must look at the quest state.
    // It refuses with text 2871 even though the tick would otherwise let the request go at once.
    click(widget("Map_Monster1"));
    EXPECT_TRUE(pending("T2871"));
    EXPECT_EQ(requests(0).size(), 3u);
    // Leaving the game forgets the tick.
    CZhouHuanRenWuUI::UnInit();
    // The tick lives in the dialog, yet tearing down the panel has to clear it, or the next
    // session would skip the question.
    EXPECT_FALSE(CZhouHuanRenWuRefresh::instance()->GetTishi());
}

TEST_F(WeeklyPanel, FinishingAtOnceStartingAndHandingInSendTheirRequests) {
    makeHero(30);
    connect();
    panel()->ShowUI(true);
    CTaskMgr* tasks = CTaskMgr::instance();
    tasks->findTask(4020)->state = TASKSTATE_IN_PROGRESS;
    const auto r = report(0, {{4010, 0, 2}, {4020, 0, 3}, {4030, 0, 1}});
    panel()->SetData(&r);
    // A token in the bag: kind 1, whatever the tick says.
    m_bag[5128] = 1;
    lay();
    click(widget("button32"));
    // Here the fields are the task id and the kind, 1 for a token spent and 2 for going without.
    EXPECT_EQ(requests(1), (std::vector<std::vector<int>>{{1438, 4020, 1}}));
    // None: the completion dialog keeps the task and sends kind 2 on confirming.
    m_bag[5128] = 0;
    lay();
    click(widget("button32"));
    CZhouHuanRenWuEnd* end = CZhouHuanRenWuEnd::instance();
    // The dialog remembers both the task and the slot of the button that opened it, and the
    // request sent on confirming is built for that task.
    EXPECT_EQ(end->taskId(), 4020);
    EXPECT_EQ(end->slot(), 2);
    EXPECT_EQ(requests(0).size(), 1u);
    click(end->getRoot()->findUI("button31"));
    EXPECT_EQ(requests(2).back(), (std::vector<int>{1438, 4020, 2}));
    // Start (state 0 accepts) and hand in (state 1 completes) go through the quest manager.
    click(widget("button21"));
    // For quest manager requests the helper keeps just the id, so this checks which request went
    // out and not its contents.
    EXPECT_EQ(requests(3).back().front(), pk::U2GS_AcceptTaskRequest::kId);
    tasks->findTask(4030)->state = TASKSTATE_READY;
    // No new report arrives after the state change, so the entries have to be redrawn by hand
    // before slot 3's hand-in button is used.
    panel()->UpdateInfo();
    click(widget("button13"));
    EXPECT_EQ(requests(4).back().front(), pk::U2GS_CompleteTaskRequest::kId);
    // The done button only says so.
    click(widget("button41"));
    EXPECT_TRUE(pending("T1781"));
    // The total stays at four: two finishes, one start and one hand-in.
    EXPECT_EQ(requests(0).size(), 4u);
}

TEST_F(WeeklyPanel, ResultsShowTheirTips) {
    struct Case {
        bool refresh;
        int result;
        const char* tip;  // null: none
    };
    // Codes without a text of their own fall back to "MessageResult:" and the number, as -5 and 9
    // do. A successful completion shows no tip at all, while a successful re-roll does.
    const Case cases[] = {
        {true, 0, "T2861"},   {true, -1, "T2851"},
        {true, -4, "T2854"},  {true, -5, "MessageResult:-5"},
        {true, -6, "T2862"},  {true, -7, "T2871"},
        {false, 0, nullptr},  {false, -1, "T2855"},
        {false, -3, "T2857"}, {false, 9, "MessageResult:9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Without the reset a tip from the previous row would stay pending, and the row that
        // expects none would fail.
        MessageTips::instance()->unInit();
        if (c.refresh) {
            pk::GS2U_RefreshWeekTaskInfoResult m{static_cast<int8_t>(c.result)};
            pk::OnGS2U_RefreshWeekTaskInfoResult(&m);
        } else {
            pk::GS2U_CompleteWeekTaskResult m{static_cast<int8_t>(c.result)};
            pk::OnGS2U_CompleteWeekTaskResult(&m);
        }
        if (c.tip)
            EXPECT_TRUE(pending(c.tip));
        else
            EXPECT_TRUE(MessageTips::instance()->getPendingTexts().empty());
    }
}

// Milestone indexes count from 1 within a level: for level 30 index 2 is the 30-ring row with two
// of item 5128, and 0 and 3 fall outside and give null, as does a level without rows.
TEST_F(WeeklyPanel, TheMilestoneTableAndTheNpcThatOpensThePanel) {
    const CZhouHuanRenWuCfg* cfg = CZhouHuanRenWuCfg::instance();
    ASSERT_NE(cfg->GetDataByLevel(30), nullptr);
    EXPECT_EQ(cfg->GetDataByLevel(30)->size(), 2u);
    ASSERT_NE(cfg->GetDataByLevelAndIndex(30, 2), nullptr);
    EXPECT_EQ(cfg->GetDataByLevelAndIndex(30, 2)->itemId1, 5128);
    EXPECT_EQ(cfg->GetDataByLevelAndIndex(30, 2)->itemNum1, 2);
    EXPECT_EQ(cfg->GetDataByLevelAndIndex(30, 0), nullptr);
    EXPECT_EQ(cfg->GetDataByLevelAndIndex(30, 3), nullptr);
    EXPECT_EQ(cfg->GetDataByLevelAndIndex(31, 1), nullptr);

    EXPECT_FALSE(CZhouHuanRenWuUI::opensForNpc(152));  // no hero
    makeHero(19);
    EXPECT_FALSE(CZhouHuanRenWuUI::opensForNpc(152));  // below task 4030's level
    // 20 is the tasks' minimum level, so the bound itself already opens the panel.
    currentHero()->setLevel(20);
    EXPECT_TRUE(CZhouHuanRenWuUI::opensForNpc(152));
    // Npc 1 takes task 4030 back but gives none, and being the receiver is not enough to open the
    // panel.
    EXPECT_FALSE(CZhouHuanRenWuUI::opensForNpc(1));
}

}  // namespace
