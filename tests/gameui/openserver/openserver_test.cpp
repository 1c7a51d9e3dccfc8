// The open-server events window: opening through the server's state, the small tabs and the
// rows they list, the claim, the count dialogs, the recharge ranking and the tear-down.

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/OpenServerActiveCfg.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "gameui/IconRemindPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/OpenServerActive/BuyExchangeItemUI.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "gameui/OpenServerActive/OpenServerActiveItems.h"
#include "gameui/VIPZORUI/VIPZORUI.h"

namespace {

// Group 1: small tab 1 (rewards: rows 11, 12, 13), small tab 2 (purchases: 21), small tab 3
// (the recharge ranking: 31); group 2: small tab 1 (exchanges: 41, 42), small tab 4 (level
// rush: 51, 52).
const char* kEvents = R"({"group": "kaifuhuodong", "tables": [{"name": "kaifuhuodong",
    "columns": ["ID", "NeedFinishCount", "Big_label", "small_label", "zixuhao", "Big_label_name",
                "small_label_name", "ImageName", "zhutiimage", "Task_description"],
    "rows": [[11, 0, 1, 1, 1, "Goals", "Level", "", "", "reach %d"],
             [12, 0, 1, 1, 2, "Goals", "Level", "", "", "second"],
             [13, 0, 1, 1, 3, "Goals", "Level", "", "", "third"],
             [21, 10, 1, 2, 1, "Goals", "Sale", "", "", "sale"],
             [31, 0, 1, 3, 1, "Goals", "Ranking", "", "", "ranking"],
             [41, 5, 2, 1, 1, "Trade", "Swap", "", "", "swap a"],
             [42, 3, 2, 1, 2, "Trade", "Swap", "", "", "swap b"],
             [51, 0, 2, 4, 1, "Trade", "Rush", "", "", "rush a"],
             [52, 0, 2, 4, 2, "Trade", "Rush", "", "", "rush b"]]}]})";

// Texts that the window formats with numbers need their placeholders here: 1809 gives "lv 45" for
// level 45, and 3512 gives "T3512 1 100" for place 1 with a minimum of 100. The other numbers get
// the common test text.
std::string pool(int n) {
    switch (n) {
        case 1809:
            return "lv %d";
        case 3512:
        case 3513:
        case 3514:
            return "T" + std::to_string(n) + " %d %d";
        default:
            return guidetest::poolText(n);
    }
}

// The kind chooses the row type: 0 for rewards and the ranking, 1 for purchases, 2 for exchanges,
// 3 for the level rush. The value 7 is what turns "reach %d" into "reach 7", and the mark 1 shows
// the lock on the reward.
pk::OpenActivityItem activity(int id, int kind, int price, int item = 500, int count = 2) {
    pk::OpenActivityItem a{};
    a.activityId = static_cast<int16_t>(id);
    a.listKind = static_cast<int8_t>(kind);
    a.param1 = price;
    a.rewardItemId1 = item;
    a.rewardCount1 = static_cast<int16_t>(count);
    a.rewardMark1 = 1;
    a.descKind = 1;
    a.value1 = 7;
    return a;
}

// For purchases the reached flag means sold out, and done is the number already bought or
// exchanged. With open at 0 the row is left out of the list. The default of 100 seconds keeps the
// event running.
pk::KaiFuHuoDongData state(int id, int reached, int claimed, int open, int done = 0, int seconds = 100) {
    pk::KaiFuHuoDongData d{};
    d.activityId = id;
    d.reached = static_cast<int8_t>(reached);
    d.claimed = static_cast<int8_t>(claimed);
    d.open = static_cast<int8_t>(open);
    d.param = done;
    d.secondsLeft = seconds;
    return d;
}

// The name carries colour markup on purpose, so the ranking has to escape it to show it literally.
pk::rechargeRank place(int rank, long long player, int gold, int need) {
    pk::rechargeRank r{};
    r.playerId = player;
    r.playerName = "<C=1,2,3>P" + std::to_string(rank);
    r.rechargeGold = gold;
    r.rank = static_cast<int8_t>(rank);
    r.awardItemId1 = 500;
    r.awardCount1 = 1;
    r.awardItemId2 = 501;
    r.awardCount2 = 2;
    r.minGold = need;
    return r;
}

class OpenServerTest : public guidetest::GuideTest {
protected:
    // The event table is loaded before the activities arrive, since they refer to its rows by id
    // and add price, kind and reward. The window is fetched last, with table, hero and activities
    // in place.
    void SetUp() override {
        GuideTest::SetUp();
        useTextPool(3600, pool);
        writeGroup(kEvents);
        cfg()->init("kaifuhuodong");
        addHero(40);
        // Clears the player variables, because one of their bits marks the ranking reward as
        // claimed and would carry over from another test.
        Variant::instance()->Uninitialize();
        pk::GS2U_OpenServiceActivites m;
        m.activities = {activity(11, 0, 0),  activity(12, 0, 0), activity(13, 0, 0),
                        activity(21, 1, 50), activity(31, 0, 0), activity(41, 2, 30),
                        activity(42, 2, 0),  activity(51, 3, 0), activity(52, 3, 0)};
        pk::OnGS2U_OpenServiceActivites(&m);
        window = COpenServerActive::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        // existing() gives the window only if there is one, so the tear-down does not build it
        // just to destroy it. It runs before the base class takes its environment down.
        if (COpenServerActive* built = COpenServerActive::existing()) built->uninit();
        Variant::instance()->Uninitialize();
        GuideTest::TearDown();
    }
    static COpenServerActiveCfg* cfg() { return COpenServerActiveCfg::Instance(); }
    // Hands the state answer straight to its handler, with no request needed. This answer is also
    // what brings the window up.
    void states(std::vector<pk::KaiFuHuoDongData> list) {
        pk::GS2U_ReturnKaiFuHuoDongData m;
        m.activityList = std::move(list);
        pk::OnGS2U_ReturnKaiFuHuoDongData(&m);
    }
    void openAll() {
        // Row 11 is open but not reached, 12 is reached but not shown, 13 is reached and claimed.
        // Row 41 has one of its five exchanges used up.
        states({state(11, 0, 0, 1), state(12, 1, 0, 0), state(13, 1, 1, 1), state(21, 0, 0, 1, 0),
                state(31, 0, 0, 1), state(41, 0, 0, 1, 1), state(42, 0, 0, 1), state(51, 0, 0, 1),
                state(52, 0, 0, 1)});
    }
    // Gives null if the widget is of another type.
    UIScrollView* list() { return dynamic_cast<UIScrollView*>(window->getRoot()->findUI("null2")); }
    // The rows placed in the list area, in their order of placing.
    std::vector<UI*> rows() {
        std::vector<UI*> out;
        for (eng::Node* n : list()->getChildren())
            if (UI* u = UI::asUI(n)) out.push_back(u);
        return out;
    }
    void ranking(std::vector<pk::rechargeRank> places) {
        pk::GS2U_RechargeRankResult m;
        m.ranking = std::move(places);
        pk::OnGS2U_RechargeRankResult(&m);
    }
    // The ranking's rows sit in a page of their own inside the list area. Null means that this
    // page has not been placed.
    UI* rankingRows() {
        UI* page = list()->findUI("KFHD_CZPH.ui");
        return page ? page->findUI("null11") : nullptr;
    }
    COpenServerActive* window = nullptr;
};

TEST_F(OpenServerTest, OpeningAsksTheServerAndItsAnswerShowsGroupOne) {
    connect();
    window->isShowMainUI(true);
    // Asking for the window only sends the request. It stays hidden until the state answer
    // arrives, so that it does not open with old states.
    EXPECT_EQ(sentOf(1310).size(), 1u);
    EXPECT_FALSE(window->getRoot()->isVisible());
    openAll();
    EXPECT_TRUE(window->getisOnShow());
    EXPECT_EQ(window->getCurrectPanel(), 1);
    EXPECT_EQ(window->getCurrectSmallPanel(), 1);
    // Two groups: two buttons shown, the first pressed.
    EXPECT_TRUE(shown(window->getRoot(), "Button1"));
    EXPECT_TRUE(shown(window->getRoot(), "Button2"));
    EXPECT_FALSE(shown(window->getRoot(), "Button3"));
    EXPECT_TRUE(window->getRoot()->findUI("Button1")->isDown());
    EXPECT_EQ(window->getRoot()->findUI("Button2")->getText(), "Trade");
    // Small tabs 1, 2 and 3 of group 1, in number order.
    ASSERT_EQ(window->getTree()->getAllItemList().size(), 3u);
    EXPECT_EQ(text(window->getTree()->getAllItemList().front(), "panelName2"), "Level");
}

TEST_F(OpenServerTest, HiddenRowsLeaveNoGapAndEachRowShowsItsState) {
    openAll();
    // Row 12 is not shown by the server: rows 11 and 13 are stacked from the top.
    const std::vector<UI*> placed = rows();
    ASSERT_EQ(placed.size(), 2u);
    const int H = list()->getHeight();
    for (size_t n = 0; n < placed.size(); ++n) {
        // Positions count from the bottom, with 2 pixels between rows. For example, rows 50 high
        // in an area of 300 stand at 300 - 52 = 248 and 300 - 104 = 196.
        EXPECT_FLOAT_EQ(placed[n]->getPositionY(),
                        static_cast<float>(H - static_cast<int>(n + 1) * (placed[n]->getHeight() + 2)))
            << n;
        EXPECT_FLOAT_EQ(placed[n]->getPositionX(), 5.f);
    }
    // Not reached: the state text; reached and claimed: the claimed text.
    EXPECT_TRUE(shown(placed[0], "button41"));
    EXPECT_FALSE(shown(placed[0], "button31"));
    EXPECT_EQ(text(placed[0], "button41"), "T1270");
    EXPECT_EQ(text(placed[0], "null3"), "reach 7");
    EXPECT_EQ(text(placed[1], "button41"), "T1743");
    // The reward: its count, the bound mark, the hidden empty cells.
    EXPECT_EQ(text(placed[0]->findUI("GridBase1"), "item"), "2");
    EXPECT_TRUE(shown(placed[0], "lock11"));
    EXPECT_FALSE(shown(placed[0], "GridBase2"));
    // The cell keeps the item id itself in its user data pointer. The value is a number and must
    // not be dereferenced.
    EXPECT_EQ(reinterpret_cast<intptr_t>(placed[0]->findUI("GridBase1")->getUserData()), 500);
}

// A reward's picture is the cell's own sub-image, sized to its icon; a cell left without a
// reward holds none; the cell's click shows the item's tooltip.
TEST_F(OpenServerTest, ARewardCellShowsItsIconAndItsClickTheTooltip) {
    openAll();
    ASSERT_FALSE(rows().empty());
    UI* cell = rows()[0]->findUI("GridBase1");
    ASSERT_NE(cell, nullptr);
    // The picture is found by its tag and by its name, and both ways must lead to the same widget.
    UI* icon = UI::asUI(cell->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getName(), "item");
    EXPECT_EQ(cell->findUI("item"), icon);
    EXPECT_FLOAT_EQ(icon->getPositionX(), (cell->getWidth() - icon->getWidth()) / 2.f);
    EXPECT_EQ(rows()[0]->findUI("GridBase2")->findUI("item"), nullptr);
    ItemTipsUI* tips = ItemTipsUI::instance();
    ASSERT_NE(tips->getRoot(), nullptr);
    // Hidden first, so that a visible tooltip afterwards can only come from the click.
    tips->show(false);
    press(cell);
    EXPECT_TRUE(tips->getRoot()->isVisible());
}

// A purchase row shows its buy button only as its layout does: the sold-out state hides it, and
// filling the row again leaves it as that state left it.
TEST_F(OpenServerTest, APurchaseRowHidesItsBuyButtonOnlyWhenSoldOut) {
    OpenServerActiveData* row = cfg()->getActiveDataById(21);
    ASSERT_NE(row, nullptr);
    // Set directly in the table row, since this test fills the row widget itself and sends no
    // state answer.
    row->openState = 1;
    struct Case {
        std::vector<int> reached;  // the reached flag of each fill, in order
        bool buy, soldOut;
    } cases[] = {{{0}, true, false}, {{1}, false, true}, {{1, 0}, false, false}};
    for (const Case& c : cases) {
        // A new widget for each case, because the button's visibility depends on the earlier fills
        // of the same widget.
        CBuyItem item;
        ASSERT_NE(item.getRoot(), nullptr);
        for (int reached : c.reached) {
            row->finishState = static_cast<int8_t>(reached);
            EXPECT_TRUE(item.setData(row));
        }
        EXPECT_EQ(shown(item.getRoot(), "button_31"), c.buy) << c.reached.size();
        EXPECT_EQ(shown(item.getRoot(), "button_311"), c.soldOut) << c.reached.size();
    }
}

TEST_F(OpenServerTest, ClaimSendsOnTouchDownAndItsAnswerTips) {
    connect();
    // Only row 11 is listed: it is reached, unclaimed and open, the combination that offers the
    // claim button.
    states({state(11, 1, 0, 1), state(12, 0, 0, 0), state(13, 0, 0, 0)});
    // Set beforehand to show that the claim clears it.
    window->setselectTag(true);
    const std::vector<UI*> placed = rows();
    ASSERT_EQ(placed.size(), 1u);
    UI* claim = placed[0]->findUI("button31");
    ASSERT_TRUE(claim->isVisible());
    EXPECT_EQ(claim->getText(), "<C=0,255,0>T1742</C>");
    press(claim, TEventType_TouchBegan);
    const auto asks = sentOf(1312);
    ASSERT_EQ(asks.size(), 1u);
    // The fields are packed without padding: a 32-bit id at 0, an 8-bit kind at 4 and a 32-bit
    // count at 5. A claim is kind 0 and needs no count, so the last field is 0.
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 0), 11);
    EXPECT_EQ(gameuitest::readLE<int8_t>(asks[0].body, 4), 0);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 5), 0);
    EXPECT_FALSE(window->getselectTag());
    struct Case {
        int code;
        const char* tip;
    } cases[] = {{1, "T1395"},  {-1, "T2083"}, {-4, "T2086"}, {-5, "T2117"}, {-7, "T1748"},
                 {-8, "T2119"}, {0, nullptr},  {2, nullptr},  {-9, nullptr}};
    // Codes outside the known set, here 0, 2 and -9, leave the tip list empty. The tips are
    // cleared each time so that the comparison covers one answer only.
    for (const Case& c : cases) {
        clearTips();
        pk::GS2U_ReturnKFHDAward m;
        m.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_ReturnKFHDAward(&m);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.code;
    }
}

// 90000 seconds are 25 hours and read as 1 day and 1 hour. Exactly 86400 still read as 24 hours,
// so the day part starts only above a full day. 1800 seconds round down to 0 hours, and zero or
// less gives no text.
TEST_F(OpenServerTest, TheCountDownShowsDaysAndHours) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{90000, "<C=0,255,0>T2214</C><C=0,255,0>1T114</C><C=0,255,0>1T115</C>"},
                 {86400, "<C=0,255,0>T2214</C><C=0,255,0>24T115</C>"},
                 {1800, "<C=0,255,0>T2214</C><C=0,255,0>0T115</C>"},
                 {0, ""},
                 {-5, ""}};
    for (const Case& c : cases) EXPECT_EQ(COpenServerActive::remainingText(c.seconds), c.text) << c.seconds;
    states({state(11, 0, 0, 1, 0, 90000), state(12, 0, 0, 1), state(13, 0, 0, 1)});
    // The label is written by the window's update, not by the state answer.
    window->update(0.1f);
    EXPECT_EQ(text(window->getRoot(), "null4"), cases[0].text);
}

TEST_F(OpenServerTest, AGroupButtonOpensItsFirstSmallTabAndClosingStartsOver) {
    openAll();
    press(window->getRoot()->findUI("Button2"));
    EXPECT_EQ(window->getCurrectPanel(), 2);
    EXPECT_EQ(window->getCurrectSmallPanel(), 1);
    // The type follows the kind of the rows: group 2 opens on exchanges, which are kind 2.
    EXPECT_EQ(window->getNowType(), 2);
    // Exchange rows: one exchange left at 30 gold and one free exchange.
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(text(rows()[0], "button31"), "T2116");
    // The level-rush tab through its tree item: the rows are placed with or without a holder.
    pk::GS2U_ReturnChongBangData top;
    pk::ChongBangData holder{};
    // Only row 52 gets a holder, so row 51 shows what the list does without one.
    holder.activityId = 52;
    holder.playerName = "100% <C=255,0,0>Ann";
    holder.number = 45;
    top.rankList = {holder};
    pk::OnGS2U_ReturnChongBangData(&top);
    // The last tree item is small tab 4, the level rush.
    UITreeItem* rushTab = window->getTree()->getAllItemList().back();
    press(rushTab);
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(text(rows()[0], "null3"), "");
    EXPECT_EQ(text(rows()[1], "null3"), "rush b");
    // The name with a percent sign and markup is shown as plain text.
    EXPECT_EQ(text(rows()[1], "null4"), "<C=255,135,0>lv 45</C>       <C=0,255,0>" +
                                            StringUtil::escapeRichText(holder.playerName) + "</C>");
    // The close button also acts on touch down. Closing sets the group back to 1 at once, not at
    // the next opening.
    press(window->getRoot()->findUI("CloseButton1"), TEventType_TouchBegan);
    EXPECT_FALSE(window->getisOnShow());
    EXPECT_EQ(window->getCurrectPanel(), 1);
    openAll();
    EXPECT_EQ(window->getCurrectPanel(), 1);
    EXPECT_EQ(window->getCurrectSmallPanel(), 1);
    // Still two rows after the second opening: the list is rebuilt and not added to.
    EXPECT_EQ(rows().size(), 2u);
}

// A unit costs 50, and gold and bound gold count together. 150 + 50 pay for 4; 500 would pay for
// 10, but only 3 are left; 49 pay for none. The slider counts from 0, so its maximum is one less
// than the offer.
TEST_F(OpenServerTest, ThePurchaseSliderOffersWhatIsLeftAndWhatGoldPays) {
    connect();
    struct Case {
        int need, done, gold, bound, top;
    } cases[] = {
        {10, 0, 150, 50, 4}, {3, 0, 500, 0, 3}, {5, 0, 200, 0, 4}, {10, 0, 0, 200, 4}, {10, 0, 49, 0, 0}};
    for (const Case& c : cases) {
        hero->setgold(c.gold);
        hero->setgoldBinded(c.bound);
        // The limit belongs to the table row and not to the state answer, so it is set there
        // before the answer refreshes the window.
        cfg()->getActiveDataById(21)->needCount = c.need;
        states({state(21, 0, 0, 1, c.done)});
        // Small tab 2 with kind 1 is the purchase list, which holds only row 21.
        window->updateActiveList(2, 1);
        ASSERT_EQ(rows().size(), 1u);
        // Removes the boxes of earlier cases, so that the single box counted below belongs to this
        // press.
        MessageBoxUI::deleteAllBox();
        press(rows()[0]->findUI("button_31"));
        CBuyItemUI* dialog = &CBuyItemUI::object();
        ASSERT_NE(dialog->getRoot(), nullptr);
        auto* slider = dynamic_cast<UIScroll*>(dialog->getRoot()->findUI("NpcTrade_NumSlider1"));
        if (c.top == 0) {
            // Not even one unit: the message box instead of the dialog.
            EXPECT_FALSE(dialog->getRoot()->isVisible()) << c.gold;
            EXPECT_EQ(MessageBoxUI::getBoxs().size(), 1u);
            continue;
        }
        EXPECT_TRUE(dialog->getRoot()->isVisible()) << c.need << " " << c.gold;
        EXPECT_EQ(slider->getMaxNum(), c.top - 1) << c.need << " " << c.gold;
        // The dialog is one shared object, so it has to be closed before the next case can show
        // whether it opens.
        OnbBitCloseM_buyUI(nullptr, nullptr);
    }
    // The count and the total follow the slider; the confirm sends the chosen count.
    hero->setgold(1000);
    cfg()->getActiveDataById(21)->needCount = 10;
    states({state(21, 0, 0, 1, 0)});
    window->updateActiveList(2, 1);
    press(rows()[0]->findUI("button_31"));
    CBuyItemUI* dialog = &CBuyItemUI::object();
    auto* slider = dynamic_cast<UIScroll*>(dialog->getRoot()->findUI("NpcTrade_NumSlider1"));
    // Slider position 2 means three units, 3 * 50 = 150. The texts are rewritten by the frame
    // update, so one frame has to run before they are read.
    slider->setCurrentNum(2);
    run(1);
    EXPECT_EQ(text(dialog->getRoot(), "GoldNum1"), "<C=255,255,255>  150</C>");
    EXPECT_EQ(text(dialog->getRoot(), "NpcTrade_NumText1"), "<C=255,255,255>  3</C>");
    EXPECT_EQ(text(dialog->getRoot(), "GoldNum"), "<C=255,255,255>  50</C>");
    press(dialog->getRoot()->findUI("Button11"));
    const auto asks = sentOf(1312);
    // One request in the whole test: opening and closing the dialog in the cases above sent
    // nothing.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 0), 21);
    // Kind 1 marks a purchase; the count sent is the number of units, 3, and not the slider's
    // position.
    EXPECT_EQ(gameuitest::readLE<int8_t>(asks[0].body, 4), 1);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 5), 3);
    EXPECT_FALSE(dialog->getRoot()->isVisible());
}

TEST_F(OpenServerTest, AFreeExchangeIsSentAtOnceAndASoldOutRowHidesItsButton) {
    connect();
    hero->setgold(1000);
    openAll();
    press(window->getRoot()->findUI("Button2"));
    ASSERT_EQ(rows().size(), 2u);
    // Row 42 costs nothing, so there is no amount to weigh up: one exchange goes out as kind 2
    // with a count of 1, and the dialog stays closed.
    press(rows()[1]->findUI("button31"));
    const auto asks = sentOf(1312);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 0), 42);
    EXPECT_EQ(gameuitest::readLE<int8_t>(asks[0].body, 4), 2);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 5), 1);
    EXPECT_FALSE(CExchangeItemUI::object().getRoot()->isVisible());
    // The priced exchange opens its dialog with what is left (5 - 1 done).
    press(rows()[0]->findUI("button31"));
    EXPECT_TRUE(CExchangeItemUI::object().getRoot()->isVisible());
    // 1000 gold would pay for 33 exchanges at 30, so the limit here is what is left and not the
    // gold.
    EXPECT_EQ(CExchangeItemUI::object().getmaxCount(), 4);
    // A sold-out purchase shows the mark instead of its button.
    states({state(21, 1, 0, 1)});
    // Group 2 is still in front, and small tab numbers are counted within a group, so the group is
    // set before the list is filled.
    window->setCurrectPanel(1);
    window->updateActiveList(2, 1);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(shown(rows()[0], "button_311"));
    EXPECT_FALSE(shown(rows()[0], "button_31"));
}

TEST_F(OpenServerTest, TheRankingTabAsksForTheRankingAndItsRowsFollowTheEnd) {
    connect();
    openAll();
    // The ranking is small tab 3, the last one of group 1.
    UITreeItem* rankTab = window->getTree()->getAllItemList().back();
    press(rankTab);
    EXPECT_EQ(sentOf(1726).size(), 1u);
    // Pressing the tab empties the list; the page appears only with the server's ranking.
    EXPECT_TRUE(rows().empty());
    // While the event runs no row offers the claim.
    ranking({place(12, 5, 10, 5), place(7, 77, 300, 200), place(1, 8, 900, 100), place(4, 9, 50, 10)});
    UI* placed = rankingRows();
    ASSERT_NE(placed, nullptr);
    std::vector<UI*> r;
    for (eng::Node* n : placed->getChildren())
        if (UI* u = UI::asUI(n)) r.push_back(u);
    ASSERT_EQ(r.size(), 4u);
    // The reward cells open the tooltip that compares equipment with what the hero wears.
    for (const char* cell : {"GridBase1", "GridBase2"}) {
        UI* c = r[0]->findUI(cell);
        ASSERT_NE(c, nullptr) << cell;
        ASSERT_NE(c->getUIEvent(TEventType_TouchEnded), nullptr) << cell;
        EXPECT_EQ(c->getUIEvent(TEventType_TouchEnded)->fun, &OnBtnSlelectItem) << cell;
    }
    // Ascending places: 1, 4, 7, 12.
    EXPECT_EQ(text(r[0], "name"), "<C=0,255,0>" + StringUtil::escapeRichText("<C=1,2,3>P1") + "</C>");
    // Place 1 states its minimum of 100, while place 4 in the next row leaves this line empty.
    EXPECT_EQ(text(r[0], "null1"), "T3512 1 100");
    EXPECT_EQ(text(r[1], "null1"), "");
    struct Digits {
        int place, tens, ones;
    } digits[] = {{7, 0, 7}, {12, 1, 2}, {1, 0, 1}, {10, 1, 0}, {99, 9, 9}};
    // A place is split into two digits with a leading zero: 7 becomes 0 and 7, 12 becomes 1 and 2.
    // Place 0 is refused by the return value.
    for (const Digits& d : digits) {
        int tens = -1, ones = -1;
        ASSERT_TRUE(CRechargeItem::rankDigits(d.place, tens, ones)) << d.place;
        EXPECT_EQ(tens, d.tens) << d.place;
        EXPECT_EQ(ones, d.ones) << d.place;
    }
    int tens = -1, ones = -1;
    EXPECT_FALSE(CRechargeItem::rankDigits(0, tens, ones));
    for (UI* row : r) EXPECT_FALSE(shown(row, "itembuttonz1"));
    // Ended: only the hero's own entry (actor 77) with enough recharged claims.
    cfg()->getActiveDataById(31)->leftSeconds = 0;
    window->UpdateRechargeRank();
    // The rows are collected again after each redraw, since the earlier pointers may belong to
    // widgets that were replaced.
    r.clear();
    for (eng::Node* n : rankingRows()->getChildren())
        if (UI* u = UI::asUI(n)) r.push_back(u);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(shown(r[2], "itembuttonz1"));
    EXPECT_FALSE(shown(r[2], "button41"));
    // Place 1 has 900 against a minimum of 100, but it belongs to player 8, so the hero is offered
    // no claim there.
    EXPECT_FALSE(shown(r[0], "itembuttonz1"));
    press(r[2]->findUI("itembuttonz1"));
    EXPECT_EQ(sentOf(1728).size(), 1u);
    // Claimed (bit 10 of variable 59): the status instead of the claim.
    Variant::instance()->setPlayerVariant(59, 1 << 10);
    struct Case {
        int code;
        const char* tip;
    } cases[] = {{0, "T3516"}, {3, "T3516"}, {-1, "T3517"}, {-2, "T3518"}};
    for (const Case& c : cases) {
        clearTips();
        pk::GS2U_getRechargeRankAwardResult m;
        m.result = static_cast<int8_t>(c.code);
        pk::OnGS2U_getRechargeRankAwardResult(&m);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.code;
    }
    r.clear();
    for (eng::Node* n : rankingRows()->getChildren())
        if (UI* u = UI::asUI(n)) r.push_back(u);
    EXPECT_FALSE(shown(r[2], "itembuttonz1"));
    EXPECT_TRUE(shown(r[2], "button41"));
}

TEST_F(OpenServerTest, TheTearDownReleasesTheDialogsWithTheWindow) {
    hero->setgold(1000);
    openAll();
    press(window->getRoot()->findUI("Button2"));
    press(rows()[0]->findUI("button31"));
    ASSERT_NE(CExchangeItemUI::object().getRoot(), nullptr);
    // The dialog is open at this moment, so the window has to release it along with itself.
    window->uninit();
    UIManager::Instance()->clear();
    EXPECT_EQ(window->getRoot(), nullptr);
    EXPECT_EQ(window->rowCount(), 0u);
    // The dialog objects themselves live on and can still be asked; only their widgets are gone,
    // which the null root and the cleared flag report.
    EXPECT_EQ(CExchangeItemUI::object().getRoot(), nullptr);
    EXPECT_FALSE(CExchangeItemUI::object().isInitialised());
    EXPECT_EQ(CBuyItemUI::object().getRoot(), nullptr);
    // The next use builds everything again on fresh widgets.
    window = COpenServerActive::instance();
    ASSERT_NE(window->getRoot(), nullptr);
    openAll();
    press(window->getRoot()->findUI("Button2"));
    press(rows()[0]->findUI("button31"));
    ASSERT_NE(CExchangeItemUI::object().getRoot(), nullptr);
    EXPECT_TRUE(CExchangeItemUI::object().getRoot()->isVisible());
}

}  // namespace

namespace {

TEST_F(OpenServerTest, RunningEventsRaiseNoReminderIcon) {
    CIconRemindPage* strip = CIconRemindPage::instance();
    // The strip is torn down and fetched anew, so the count before the message comes from a fresh
    // strip and not from icons of earlier tests.
    strip->unInit();
    strip = CIconRemindPage::instance();
    const size_t before = strip->icons().size();
    pk::GS2U_OpenServiceActivites m;
    m.activities = {activity(11, 0, 0)};
    pk::OnGS2U_OpenServiceActivites(&m);
    // Compared with the count before and not with zero, since the strip may have icons of its own.
    EXPECT_EQ(strip->icons().size(), before);
    strip->unInit();
}

}  // namespace
