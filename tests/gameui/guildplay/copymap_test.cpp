// The guild dungeon page: built only inside the guild window, stages drawn from the reply (a
// short list leaves the others), cleared stages asking for their award, the entry line and the
// attempt price, the result texts and the award popup's claim widgets.

#include <gtest/gtest.h>

#include "GuildPlayEnv.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/guild.h"

// Own names: the folder's sources are compiled together.
namespace gameui_guildplay_copymap_test {

namespace {

using guildplaytest::answer;
using guildplaytest::boxText;
using guildplaytest::click;
using guildplaytest::readLE;

// Clicking a stage that still stands sends 385 and clicking a cleared one sends 387. The popup's
// claim button sends 389, and a Yes to the price question sends 378.
constexpr int kEnter = 385;
constexpr int kAskAward = 387;
constexpr int kClaim = 389;
constexpr int kBuy = 378;

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[6001, "Guild Chest", 3, 1, 3, 6001, 0, 1]]}]})";

// The first value is what is left of the boss out of 100, and 0 marks the stage as cleared. The
// second is the server's flag that an award can be claimed.
pk::CopyMapSchedule stage(int left, int award) {
    pk::CopyMapSchedule s;
    s.bossHp = left;
    s.awardFlag = static_cast<int8_t>(award);
    return s;
}

// The points are fixed at 120, which the first test reads back from the page. Both counts travel
// as 8-bit values.
void info(int entries, int bought, std::vector<pk::CopyMapSchedule> stages) {
    pk::GS2U_GuildCopyMapInfo m;
    m.enterCount = static_cast<int8_t>(entries);
    m.boughtCount = static_cast<int8_t>(bought);
    m.convertPoints = 120;
    m.stages = std::move(stages);
    pk::OnGS2U_GuildCopyMapInfo(&m);
}

class CopyMapTest : public guildplaytest::GuildPlayTest {
protected:
    void SetUp() override {
        GuildPlayTest::SetUp();
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // Two tests store award bits in the player variants. Emptying the store before and after
        // each test keeps a bit from hiding a reminder or a claim button elsewhere.
        Variant::instance()->Uninitialize();
    }
    void TearDown() override {
        Variant::instance()->Uninitialize();
        GuildPlayTest::TearDown();
    }
    // The guild window's root with the panel its pages go into.
    static void guildWindow() {
        UI* base = UI::node();
        base->setName("Guild_BaseUI.ui");
        UI* panel = UI::node();
        panel->setName("GuildBasePanel");
        base->addChild(panel);
        UIManager::Instance()->addUI(base, true);
    }
    // The window has to exist before instance() is called, because the page loads only into it. An
    // earlier call may have left the page unloaded, and this one then loads it. The checks are
    // EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    CGuildCopyMap* page() {
        guildWindow();
        CGuildCopyMap* p = CGuildCopyMap::instance();
        EXPECT_TRUE(p->isLoaded());
        EXPECT_NE(p->getRoot(), nullptr);
        return p;
    }
    // Both lookups use the root or the popup without a null check, so page() must have run first.
    static UI* find(const char* name) { return CGuildCopyMap::object().getRoot()->findUI(name); }
    static UI* pop(const char* name) { return CGuildCopyMap::object().getPopup()->findUI(name); }
};

TEST_F(CopyMapTest, ThePageWaitsForTheGuildWindowAndShowsOnTheReply) {
    EXPECT_FALSE(CGuildCopyMap::instance()->isLoaded());
    CGuildCopyMap* p = page();
    // Showing the page just sends request 375. The page stays hidden until the reply arrives, so
    // it never appears with old stages.
    p->ShowMainUI(true);
    EXPECT_FALSE(p->getRoot()->isVisible());
    EXPECT_EQ(sent(375, 1).size(), 1u);
    info(2, 0, {stage(100, 0)});
    EXPECT_TRUE(p->getRoot()->isVisible());
    EXPECT_EQ(p->getConvertPoint(), 120);
    p->ShowMainUI(false);
    EXPECT_FALSE(p->getRoot()->isVisible());
}

TEST_F(CopyMapTest, AClearedStageAsksForItsAwardAndAShortListLeavesTheOthers) {
    CGuildCopyMap* p = page();
    info(2, 3, {stage(50, 0), stage(0, 1), stage(100, 0)});
    // The second number is five attempts plus those bought: 5 + 3 = 8.
    EXPECT_EQ(find("title1")->getText(), "2/8");
    EXPECT_EQ(p->getChangeNum(), 2);
    // Stages count from 0 in the code and from 1 in the widget names, so stage 1 is drawn by
    // title_ywc2 and ts2.
    EXPECT_TRUE(p->isCleared(1));
    EXPECT_TRUE(p->isAwardReady(1));
    EXPECT_TRUE(find("title_ywc2")->isVisible());
    EXPECT_FALSE(find("title_ywc1")->isVisible());
    EXPECT_TRUE(find("ts2")->isVisible());
    ASSERT_NE(find("xuetiao1")->getClip(), nullptr);
    // Stage 0 has 50 of 100 left, so its bar is clipped to half its width.
    EXPECT_FLOAT_EQ(find("xuetiao1")->getClip()->size.width, find("xuetiao1")->getWidth() * 0.5f);
    // A later reply of one stage keeps stage 2 cleared.
    info(2, 3, {stage(80, 0)});
    EXPECT_TRUE(p->isCleared(1));
    EXPECT_TRUE(find("title_ywc2")->isVisible());
    // The cleared stage is clicked before the standing one, so the two frames differ in id as well
    // as in stage, and their order can be checked.
    click(p->getStage(1));
    click(p->getStage(0));
    const auto out = frames(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, kAskAward);
    EXPECT_EQ(readLE<int8_t>(out[0].body, 0), 1);
    EXPECT_EQ(out[1].id, kEnter);
    EXPECT_EQ(readLE<int8_t>(out[1].body, 0), 0);
    // The selection follows the last click, here stage 0.
    EXPECT_EQ(p->getSelectId(), 0);
}

TEST_F(CopyMapTest, TheReminderOfAClearedStageGoesOnceItsAwardIsTaken) {
    page();
    // The variant holds one bit for each stage, set once the award is taken. Bit 3 stands for the
    // fourth stage, so ts4 is hidden while ts1 still shows.
    Variant::instance()->setPlayerVariant(CGuildCopyMap::kAwardVariant, 1 << 3);
    info(1, 0, {stage(0, 0), stage(0, 0), stage(0, 0), stage(0, 0)});
    EXPECT_TRUE(find("ts1")->isVisible());
    EXPECT_FALSE(find("ts4")->isVisible());
}

TEST_F(CopyMapTest, ThePriceOfAnAttemptGrowsWithEachOneBought) {
    CGuildCopyMap* p = page();
    info(2, 3, {});
    click(find("AddButton11"));
    // The price is 100 times the number of the attempt about to be bought: with three bought the
    // fourth costs 400, and the one after it 500.
    EXPECT_EQ(boxText(), "T3372 400");
    answer(enMSG_Yes);
    EXPECT_EQ(sent(kBuy, 1).size(), 1u);
    pk::GS2U_BuyFrequencyResult r;
    r.result = 0;
    pk::OnGS2U_BuyFrequencyResult(&r);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3356"});
    // The page counts the new attempt itself when the purchase succeeds. No new dungeon reply has
    // come, yet the total goes from 8 to 9.
    EXPECT_EQ(find("title1")->getText(), "2/9");
    click(find("AddButton11"));
    EXPECT_EQ(boxText(), "T3372 500");
    answer(enMSG_No);
    clearTips();
    r.result = -2;
    pk::OnGS2U_BuyFrequencyResult(&r);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3358"});
    // The refusal leaves the count at the four reached by the successful purchase.
    EXPECT_EQ(p->getBuyFBCount(), 4);
    // Answering No sent nothing, so the single purchase request is still the one from the Yes.
    EXPECT_EQ(sent(kBuy, 0).size(), 1u);
}

TEST_F(CopyMapTest, ResultsOfEnteringAndClaimingCloseThePopup) {
    CGuildCopyMap* p = page();
    p->ShowSTMainUI(true, 6001);
    ASSERT_TRUE(p->getPopup()->isVisible());
    pk::GS2U_EnterGuildCopyMapResult e;
    e.result = -1;
    pk::OnGS2U_EnterGuildCopyMapResult(&e);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3364"});
    EXPECT_FALSE(p->getPopup()->isVisible());
    // The first result closed the popup, so it is opened again to let the claim's result close it
    // too. Both results are failures, and the popup closes all the same.
    p->ShowSTMainUI(true, 6001);
    clearTips();
    pk::GS2U_RecviceGuildCopyAwardResult c;
    c.result = -2;
    pk::OnGS2U_RecviceGuildCopyAwardResult(&c);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3370"});
    EXPECT_FALSE(p->getPopup()->isVisible());
}

TEST_F(CopyMapTest, TheAwardPopupShowsWhatTheStageAllows) {
    CGuildCopyMap* p = page();
    info(1, 0, {stage(0, 0), stage(100, 1), stage(100, 0)});
    // The bit is stored after the reply has come, so the popup has to read the variant when it
    // opens.
    Variant::instance()->setPlayerVariant(CGuildCopyMap::kAwardVariant, 1 << 0);
    const struct {
        int stage;
        bool claim, claimed, taken;
    } cases[] = {{0, false, true, true}, {1, true, false, false}, {2, false, false, false}};
    for (const auto& c : cases) {
        // The award message carries an item id and no stage, so the popup judges by the selected
        // stage. Stage 0 is cleared with its award taken, stage 1 has an award waiting, and stage
        // 2 has neither.
        p->setSelectId(c.stage);
        pk::GS2U_GuildCopyAwardItem award;
        award.stage = 6001;  // the award's item id
        pk::OnGS2U_GuildCopyAwardItem(&award);
        ASSERT_TRUE(p->getPopup()->isVisible());
        EXPECT_EQ(pop("itembuttonz1")->isVisible(), c.claim) << c.stage;
        EXPECT_EQ(pop("button41")->isVisible(), c.claimed) << c.stage;
        EXPECT_EQ(pop("title_ylq21")->isVisible(), c.taken) << c.stage;
        EXPECT_EQ(pop("GridBase1")->getUserData(), reinterpret_cast<void*>(static_cast<intptr_t>(6001)));
    }
    // The award cell: the shared 65 x 65 item child, the shared item-cell tooltip on a tap.
    UI* icon = pop("GridBase1")->findUI("item");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), 65);
    EXPECT_EQ(icon->getHeight(), 65);
    EventFunData* tap = pop("GridBase1")->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(tap && tap->fun);
    EXPECT_EQ(tap->fun, &OnBtnSlelectItem);
    // The loop ended on stage 2, whose claim button is hidden, so the claimable stage is selected
    // and the popup redrawn before the click.
    p->setSelectId(1);
    p->ShowSTAwaredInfo();
    click(pop("itembuttonz1"));
    const auto out = sent(kClaim, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(readLE<int8_t>(out[0].body, 0), 1);
    click(pop("CloseButton1"));
    EXPECT_FALSE(p->getPopup()->isVisible());
}

}  // namespace

}  // namespace gameui_guildplay_copymap_test
