// The companion window's interaction page with the two companion tasks: stars, rewards, the
// refresh material past the third refresh, the buttons by task state, and the requests.

#include <gtest/gtest.h>

#include "ZorUIEnv.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/Variant.h"
#include "engine/Ref.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"
#include "protocol/task.h"
#include "support/TaskFileWriter.h"

namespace {

// The two ids differ so that a request's body shows which task it is about. They must fit in 16
// bits, because the accept request carries the id that way.
constexpr int kGiftTask = 3001;
constexpr int kKillTask = 3002;

// The tasks come from a task file built in memory, and tell() then plays the server's message that
// makes them the companion's gift and hunting task. Task state, the player variants and the config
// tables live in singletons, which is why both ends of a test clean up.
class ZorTasksTest : public zoruitest::ZorUITest {
protected:
    void SetUp() override {
        ZorUITest::SetUp();
        // The manager is emptied before loading, so that the two tasks below are its only ones
        // whatever ran earlier.
        CTaskMgr::instance()->Uninit();
        CTaskMgr::instance()->unLoad();
        testsupport::TaskSpec gift;
        gift.id = kGiftTask;
        gift.name = "A gift";
        gift.acceptDesc = "Bring a collar.";
        gift.stars = 3;
        gift.rewards = {{4, 25000}, {5, 10}};
        testsupport::TaskAimSpec want;
        // The aim describes the wanted gift: target 16 is its item type, param5 the level 20 and
        // param6 the quality 2. The filter test reads these three back from the window.
        want.type = 5;
        want.targetId = 16;
        want.needCount = 1;
        want.param5 = 20;
        want.param6 = 2;
        gift.aims = {want};
        testsupport::TaskSpec kill;
        kill.id = kKillTask;
        kill.name = "A hunt";
        kill.acceptDesc = "Hunt wolves.";
        kill.stars = 2;
        kill.rewards = {{1, 300}, {3, 7}};
        const std::string bytes = testsupport::writeTaskFile({gift, kill});
        CTaskMgr::instance()->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           bytes.size());
        // Only phases 2 and 3 have a material. Phase 1 is left out on purpose, as a refresh there
        // needs none.
        writeGroup(R"({"group": "pettask", "tables": [{"name": "pettask",
            "columns": ["Break_Phase", "Break_Material", "Material_Quantity"], "rows": [[2, 7011, 3], [3, 7012, 6]]}]})");
        ASSERT_TRUE(PettaskCfg::instance()->init("pettask"));
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "iconPath"], "rows": [[7011, "Stone", 1, 11], [7012, "Gem", 1, 12]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // The interaction page draws nothing without a fighting companion, so each test needs this
        // card.
        roster({zoruitest::card(11, 20, 1)});
    }
    void TearDown() override {
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        // Tests set variant 41, the refresh counter; left in place it would put the next test into
        // a later phase.
        Variant::instance()->Uninitialize();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        ZorUITest::TearDown();
    }
    // Plays the server's message with both tasks and how many of each are done today. The limits
    // are fixed at 5 gifts and 15 hunts, so tell(5, 0) means that the gifts are used up.
    static void tell(int giftDone, int killDone) {
        pk::GS2U_TellPetTask msg{};
        msg.firstTaskId = kGiftTask;
        msg.firstDone = static_cast<int8_t>(giftDone);
        msg.firstLimit = 5;
        msg.secondTaskId = kKillTask;
        msg.secondDone = static_cast<int8_t>(killDone);
        msg.secondLimit = 15;
        pk::OnGS2U_TellPetTask(&msg);
    }
    // A widget that is missing counts as not enabled, so the call is fine for any name.
    static bool enabled(UI* page, const char* name) {
        UI* w = page->findUI(name);
        return w && w->isEnable();
    }
};

TEST_F(ZorTasksTest, TasksShowTheirStarsRewardsAndTheGiftFilter) {
    tell(2, 4);
    window->Update_HuDong_Page();
    UI* page = window->getPage(ZOR_PAGE_HUDONG);
    // The reward of 25000 is shortened to 2.5w here, while 300 and the smaller ones are shown in
    // full.
    EXPECT_EQ(text(page, "null15"), "2.5w");
    EXPECT_EQ(text(page, "null101"), "10");
    EXPECT_EQ(text(page, "null16"), "300");
    EXPECT_EQ(text(page, "null201"), "7");
    EXPECT_EQ(text(page, "null37"), "2 / 5");
    EXPECT_EQ(text(page, "null38"), "4 / 15");
    EXPECT_TRUE(shown(page, "Tittle_star3"));
    EXPECT_FALSE(shown(page, "Tittle_star4"));
    // The hunting task has two stars; its row's names carry an extra 1, so the second star is
    // Tittle_star12.
    EXPECT_TRUE(shown(page, "Tittle_star12"));
    EXPECT_FALSE(shown(page, "Tittle_star13"));
    EXPECT_EQ(window->getTaskGift_type(), 16);
    EXPECT_EQ(window->getTaskGift_level(), 20);
    EXPECT_EQ(window->getTaskGift_quility(), 2);
    // Both tasks may be accepted.
    for (const char* name : {"button_133", "button_14", "button_12", "button_15", "tishi1", "tishi3"})
        EXPECT_TRUE(shown(page, name)) << name;
    for (const char* name : {"button_13", "button_188", "button_16", "button_17", "tishi2", "tishi4"})
        EXPECT_FALSE(shown(page, name)) << name;
}

TEST_F(ZorTasksTest, PastTheThirdRefreshTheMaterialOfItsPhaseIsShown) {
    struct Case {
        int counter;
        bool byItem;
        const char* count;
    } cases[] = {{3, false, ""}, {4, true, "<C=255,0,0>0 / 3</C>"}, {11, true, "<C=255,0,0>0 / 6</C>"}};
    UI* page = window->getPage(ZOR_PAGE_HUDONG);
    tell(0, 0);
    for (const Case& c : cases) {
        Variant::instance()->setPlayerVariant(41, c.counter);
        // Emptied before each drawing, so that the blank expected at counter 3 cannot be hidden by
        // an older count.
        page->findUI("null32")->setText("");
        window->Update_HuDong_Page();
        EXPECT_EQ(shown(page, "button_16"), c.byItem) << c.counter;
        EXPECT_EQ(shown(page, "button_12"), !c.byItem) << c.counter;
        EXPECT_EQ(shown(page, "GridBase1"), c.byItem) << c.counter;
        EXPECT_EQ(text(page, "null32"), c.count) << c.counter;
    }
    // Five gift tasks done hide the material even past the third refresh.
    tell(5, 0);
    window->Update_HuDong_Page();
    EXPECT_FALSE(shown(page, "GridBase1"));
}

TEST_F(ZorTasksTest, ButtonsFollowTheTaskStates) {
    tell(0, 0);
    UI* page = window->getPage(ZOR_PAGE_HUDONG);
    // A gift task in progress swaps its accept button for the giving one and disables its refresh.
    // The hunting task is ready and offers its completion instead.
    CTaskMgr::GetTask(kGiftTask)->setTaskState(TASKSTATE_IN_PROGRESS);
    CTaskMgr::GetTask(kKillTask)->setTaskState(TASKSTATE_READY);
    window->Update_HuDong_Page();
    EXPECT_FALSE(enabled(page, "button_12"));
    EXPECT_FALSE(shown(page, "button_133"));
    EXPECT_TRUE(shown(page, "button_13"));
    EXPECT_TRUE(shown(page, "tishi2"));
    EXPECT_TRUE(shown(page, "button_188"));
    EXPECT_TRUE(shown(page, "tishi4"));
    EXPECT_FALSE(shown(page, "button_14"));
    EXPECT_FALSE(enabled(page, "button_15"));
    // A hunt in progress can be neither accepted, refreshed nor completed, so all its buttons and
    // hints go.
    CTaskMgr::GetTask(kKillTask)->setTaskState(TASKSTATE_IN_PROGRESS);
    window->Update_HuDong_Page();
    for (const char* name : {"button_15", "button_17", "button_188", "button_14", "tishi3", "tishi4"})
        EXPECT_FALSE(shown(page, name)) << name;
}

TEST_F(ZorTasksTest, AcceptCompleteAndRefreshSendTheirRequests) {
    connect();
    tell(0, 0);
    // The argument picks the task: 0 is the gift and 1 the hunt.
    window->onRenWuBtn(0);
    window->onRenWuBtn(1);
    auto accepts = sentOf(pk::msgid::U2GS_AcceptTaskRequest, 2);
    ASSERT_EQ(accepts.size(), 2u);
    EXPECT_EQ(zoruitest::readLE<int16_t>(accepts[0].body, 0), kGiftTask);
    EXPECT_EQ(zoruitest::readLE<int16_t>(accepts[1].body, 0), kKillTask);
    window->onRenWuWanChengBtn();
    auto done = sentOf(pk::msgid::U2GS_CompleteTaskRequest, 1);
    ASSERT_EQ(done.size(), 1u);
    // The completion carries the id as 32 bits after the first 8 bytes, unlike the accept request,
    // which starts with it as 16 bits.
    EXPECT_EQ(zoruitest::readLE<int32_t>(done[0].body, 8), kKillTask);
    // Both refresh buttons of a task send the same request.
    onLiWuShuaXin(nullptr, nullptr);
    onLiWuShuaXinByItem(nullptr, nullptr);
    onRenWuShuaXinByItem(nullptr, nullptr);
    auto refresh = sentOf(pk::msgid::RefreshPetTaskQuality, 3);
    ASSERT_EQ(refresh.size(), 3u);
    // The first byte is the kind of task: 0 for both gift buttons and 1 for the hunt. The card's
    // id follows directly at offset 1.
    const int kinds[] = {0, 0, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(zoruitest::readLE<int8_t>(refresh[i].body, 0), kinds[i]) << i;
        EXPECT_EQ(zoruitest::readLE<int64_t>(refresh[i].body, 1), 11) << i;
    }
}

// A refresh refused for want of material offers the quick buy of the gift phase's break-through
// material, set to refresh its caller; without a gift task nothing is offered.
TEST_F(ZorTasksTest, ARefusedRefreshOffersTheGiftPhasesMaterial) {
    connect();
    // Connects the window to the companion model, so that the results below reach it. The list of
    // listeners is cleared at the end of the test to keep them from answering in later ones.
    ZORUI::listenToModels();
    Variant::instance()->setPlayerVariant(41, 4);  // phase 2
    tell(0, 0);
    clearTips();
    CHeroPet::instance()->OnRefreshPetTaskQuality_result(-1);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1566"});
    auto asked = sentOf(pk::msgid::U2GS_RequestBazzarItemPrice, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The quick buy starts by asking for the price of the phase's material; counter 4 is phase 2
    // and so item 7011.
    EXPECT_EQ(zoruitest::readLE<int32_t>(asked[0].body, 0), 7011);
    // Phase 1 has no row: no prompt; and no prompt without the gift task.
    Variant::instance()->setPlayerVariant(41, 1);
    CHeroPet::instance()->OnRefreshPetTaskQuality_result(-1);
    // Phase 3 does have a material, so the missing gift task is the only thing left to stop the
    // prompt.
    Variant::instance()->setPlayerVariant(41, 11);
    pk::GS2U_TellPetTask none{};
    pk::OnGS2U_TellPetTask(&none);
    CHeroPet::instance()->OnRefreshPetTaskQuality_result(-1);
    CHeroPet::instance()->OnRefreshPetTaskQuality_result(-2);
    // Still the one request from the start: none of the three later refusals asked for a price.
    EXPECT_EQ(sentOf(pk::msgid::U2GS_RequestBazzarItemPrice, 2).size(), 1u);
    worldlife::listening().clear();
}

// A gift given hands the gift task in and tells its two bonuses; a failure only tells why.
TEST_F(ZorTasksTest, AGiftGivenHandsTheTaskInAndTellsItsBonuses) {
    // Text 1608 gets two places to fill in, so the tip can show the bonuses; other numbers keep
    // the usual pool text.
    useTextPool(3600,
                [](int n) { return n == 1608 ? std::string("Gift %s and %s") : zoruitest::poolText(n); });
    connect();
    ZORUI::listenToModels();
    tell(0, 0);
    window->Update_HuDong_Page();
    clearTips();
    CHeroPet::instance()->OnPetGift_Result(0);
    // The tip gives the full amount of 25000, not the short form that the page shows.
    EXPECT_EQ(tips(), std::vector<std::string>{"Gift 25000 and 10"});
    auto done = sentOf(pk::msgid::U2GS_CompleteTaskRequest, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(zoruitest::readLE<int32_t>(done[0].body, 8), kGiftTask);
    clearTips();
    CHeroPet::instance()->OnPetGift_Result(-2);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1610"});
    // The failure must not hand the task in, so the only completion is the one from the successful
    // gift.
    EXPECT_EQ(sentOf(pk::msgid::U2GS_CompleteTaskRequest, 2).size(), 1u);
    worldlife::listening().clear();
}

}  // namespace
