// The recharge window: the grid built from the rebate row, the pay list and the hero's flags,
// its order and drawing, the selection's summary, and the payment of the selected product.
#include <gtest/gtest.h>

#include "RechargeEnv.h"

namespace {

using namespace rechargetest;
using gameuitest::shownIn;
using gameuitest::textOf;

// Drives the recharge window from its inputs to its payments. The pay list, the rebate table, the
// hero's flags and world variant 11 are set first, UpdateInfo builds the entries from them, and
// ShowUI(true) selects the first entry. Taps then move the selection, and paymentsOf collects what
// the recharge button starts. A rebuild drops the selection and opening sets it anew, so a test
// has to tap its entry after both calls. The handlers for a new pay list and for the server's
// flags rebuild the grid without a call to UpdateInfo.
class RechargeWindowTest : public RechargeTest {};

// The order has three tiers: the card, the amounts that still have their first bonus, then the
// rebate amounts from small to large. The first bonus equals the gold itself (300 gives 300),
// while the rebate is a tenth of it (60 gives 6, 1200 gives 120).
TEST_F(RechargeWindowTest, TheGridListsTheCardThenFirstBonusesThenSmallerGold) {
    // 1200 (the pay list's third amount) was bought once already.
    hero->setRechargeFirst(1 << 2);
    window->UpdateInfo();
    struct Row {
        RechargeUIType type;
        int gold, money, bonus, payIndex;
        bool badge;
        const char* note;
    } rows[] = {
        {RechargeUIType_MonthCard, 300, 30, 0, 0, true, "T2904"},
        {RechargeUIType_Gold, 300, 1, 300, 3, true, "T2758 300"},    // first bonus 100 %
        {RechargeUIType_Gold, 60, 0, 6, 1, false, "T2706 6"},        // no first bonus: rebate
        {RechargeUIType_Gold, 1200, 6, 120, 2, false, "T2706 120"},  // bought once: rebate
    };
    const auto& entries = window->entries();
    ASSERT_EQ(entries.size(), std::size(rows));
    const int gridHeight = window->getRoot()->findUI("PanelType31")->getHeight();
    for (size_t p = 0; p < entries.size(); ++p) {
        const CRechargeUIList* e = entries[p];
        const Row& r = rows[p];
        EXPECT_EQ(e->type, r.type) << p;
        EXPECT_EQ(e->data.yuanbao, r.gold) << p;
        EXPECT_EQ(e->data.money, r.money) << p;
        EXPECT_EQ(e->data.bonus, r.bonus) << p;
        EXPECT_EQ(e->data.payIndex, r.payIndex) << p;
        EXPECT_EQ(e->position, static_cast<int>(p));
        EXPECT_EQ(e->badge->isVisible(), r.badge) << p;
        EXPECT_EQ(e->note->getText(), r.note) << p;
        EXPECT_FALSE(e->select->isVisible()) << p;
        // Three entries fill a line from left to right. Entry 3 wraps to column 0 of the second
        // line: x is 0 * 280 + 27 = 27 and y is gridHeight - 115 - 108 = gridHeight - 223.
        EXPECT_EQ(static_cast<int>(e->root->getPositionX()), static_cast<int>(p % 3) * 280 + 27) << p;
        EXPECT_EQ(static_cast<int>(e->root->getPositionY()), gridHeight - 115 - 108 * static_cast<int>(p / 3))
            << p;
    }
    EXPECT_EQ(entries[1]->amount->getText(), "T3134 300");
    EXPECT_EQ(entries[0]->amount->getText(), "T3133 30");
    EXPECT_TRUE(shownIn(window->getRoot(), "button_31"));  // "present" 1

    // The server reports 300 bought and 1200 not: the bonuses and the order follow.
    pk::GS2U_RechargeFlag flag;
    // Bit 1 stands for 300, although that product's payIndex is 3, so the bits must not be read as
    // pay list positions. The new word replaces the old one: bit 2 is now clear, which gives 1200
    // its first bonus back and moves it ahead of 60, while 300 falls to the rebate of 30 and goes
    // last.
    flag.flag = 1 << 1;
    pk::OnGS2U_RechargeFlag(&flag);
    ASSERT_EQ(window->entries().size(), 4u);
    EXPECT_EQ(window->entries()[1]->data.yuanbao, 1200);
    EXPECT_EQ(window->entries()[1]->data.bonus, 1200);
    EXPECT_EQ(window->entries()[3]->data.yuanbao, 300);
    EXPECT_EQ(window->entries()[3]->data.bonus, 30);
    EXPECT_FALSE(window->entries()[3]->badge->isVisible());
}

// In variant 11, bit 0 takes the month card off the grid and bit 1 puts the supreme card on it.
// The last case is empty because of bit 0, not because of the purchase: a bought month card alone
// stays listed.
TEST_F(RechargeWindowTest, CardsFollowTheWorldSwitchesAndTheHerosPurchases) {
    struct Case {
        int world11;
        bool monthBought, supremeBought;
        std::vector<RechargeUIType> cards;
    } cases[] = {
        {0, false, false, {RechargeUIType_MonthCard}},
        {1 << 1, false, false, {RechargeUIType_MonthCard, RechargeUIType_ZhiZunCard}},
        {1 << 1, false, true, {RechargeUIType_MonthCard}},  // a bought supreme card is not offered
        {(1 << 0) | (1 << 1), false, false, {RechargeUIType_ZhiZunCard}},
        {1, true, false, {}},
    };
    // A supreme card product on the pay list.
    CPlatformInterface::instance()->getPayListCallback(
        R"([{"item":"month","price":"30","item_code":"MONTH_CARD"},
            {"item":"honor","price":"98","item_code":"HONOR_CARD"},
            {"item":"g60","price":"1","amount":"60"}])");
    for (const Case& c : cases) {
        // All three switches are written for each case, since the variant and the hero keep their
        // values from the case before.
        Variant::instance()->setWorldVariant(11, c.world11);
        hero->setBuyMonthCard(c.monthBought);
        hero->setBuyZhiZunCard(c.supremeBought);
        window->UpdateInfo();
        std::vector<RechargeUIType> cards;
        for (const CRechargeUIList* e : window->entries())
            if (e->type != RechargeUIType_Gold) cards.push_back(e->type);
        EXPECT_EQ(cards, c.cards) << c.world11 << c.monthBought << c.supremeBought;
        for (const CRechargeUIList* e : window->entries()) {
            if (e->type == RechargeUIType_ZhiZunCard) {
                // The payIndex counts from 0 over the whole pay list, cards included, so
                // HONOR_CARD in second place is 1. Its gold is ten times the price: 98 gives 980.
                EXPECT_EQ(e->data.payIndex, 1);
                EXPECT_EQ(e->data.yuanbao, 980);
            }
        }
    }
}

TEST_F(RechargeWindowTest, ABoughtMonthCardStaysListedButCannotBePaidAgain) {
    hero->setBuyMonthCard(true);
    window->UpdateInfo();
    window->ShowUI(true);
    const CRechargeUIList* month = window->entries().front();
    ASSERT_EQ(month->type, RechargeUIType_MonthCard);
    EXPECT_EQ(month->note->getText(), "T2922");
    EXPECT_FALSE(month->badge->isVisible());
    // Opening selects the first entry.
    EXPECT_EQ(window->selected(), month);
    EXPECT_TRUE(month->select->isVisible());
    EXPECT_EQ(textOf(window->getRoot(), "g_RechargeRMBS"), "T2923");
    EXPECT_FALSE(shownIn(window->getRoot(), "Button11"));
    tapEntry(300);
    // The summary takes the entry's money and gold, 1 and 300, the same values the grid test
    // expects for this product.
    EXPECT_EQ(textOf(window->getRoot(), "g_RechargeRMBS"), "T677 1 300");
    EXPECT_TRUE(shownIn(window->getRoot(), "Button11"));
    EXPECT_FALSE(month->select->isVisible());
}

TEST_F(RechargeWindowTest, TheRechargeButtonPaysTheSelectedProductForThePlayer) {
    window->UpdateInfo();
    window->ShowUI(true);
    tapEntry(1200);
    // GetIndex gives the selected entry's payIndex, not its place in the grid: 1200 is drawn last,
    // at position 3, but is product 2.
    EXPECT_EQ(window->GetIndex(), 2);
    EXPECT_EQ(window->GetYuanBao(), 1200);
    const auto pays = paymentsOf([&] { tapRecharge(); });
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0], "item=g1200 price=6 count=1 receiver=0");
}

TEST_F(RechargeWindowTest, ARebuildClearsTheSelectionSoRechargeOnlyCloses) {
    window->UpdateInfo();
    window->ShowUI(true);
    tapEntry(300);
    // Property 34 while the window is open rebuilds the grid.
    window->UpdateInfo();
    // Unlike opening, a rebuild does not fall back to the first entry. The index of -1 keeps the
    // button from paying for a product chosen on the old grid.
    EXPECT_EQ(window->selected(), nullptr);
    EXPECT_EQ(window->GetIndex(), -1);
    EXPECT_TRUE(paymentsOf([&] { tapRecharge(); }).empty());
}

TEST_F(RechargeWindowTest, ProductsTheStoreDoesNotSellStartNoPayment) {
    // The store's list has no 300: that entry keeps no product.
    CPlatformInterface::instance()->getPayListCallback(
        R"([{"item":"g60","price":"1","amount":"60"},{"item":"g1200","price":"6","amount":"1200"}])");
    // The row is written and reloaded after the pay list because a new list by itself drops the
    // amounts it lacks, as ANewPayListRepricesTheOpenWindow shows. Reloading brings 300 back as an
    // amount without a product.
    writeGroup(R"({"group": "rebate", "tables": [{"name": "rebate",
        "columns": ["type", "ammount1", "ammount2", "ammount3", "ShowNum"],
        "rows": [[0, 60, 1200, 300, 3]]}]})");
    CRebateCfg::instance()->Reload();
    window->UpdateInfo();
    ASSERT_NE(entryOf(300), nullptr);
    // A payIndex of -1 marks an entry that is shown and can be tapped but has nothing to pay for.
    EXPECT_EQ(entryOf(300)->data.payIndex, -1);
    window->ShowUI(true);
    tapEntry(300);
    EXPECT_TRUE(paymentsOf([&] { tapRecharge(); }).empty());
}

TEST_F(RechargeWindowTest, WithoutARebateRowOrAHeroTheGridIsEmpty) {
    // The only row has type 5, whereas the row that fills the grid in the test above has type 0.
    // The table itself loads, but it gives the window no amounts.
    writeGroup(R"({"group": "rebate", "tables": [{"name": "rebate", "columns": ["type", "ShowNum"],
        "rows": [[5, 3]]}]})");
    CRebateCfg::instance()->Reload();
    window->UpdateInfo();
    EXPECT_TRUE(window->entries().empty());
    window->ShowUI(true);
    // Opening an empty grid has no first entry to select, so the selection stays null and the
    // button must cope with that.
    EXPECT_EQ(window->selected(), nullptr);
    EXPECT_TRUE(paymentsOf([&] { tapRecharge(); }).empty());
}

TEST_F(RechargeWindowTest, ANewPayListRepricesTheOpenWindow) {
    window->UpdateInfo();
    ASSERT_NE(entryOf(300), nullptr);
    CPlatformInterface::instance()->getPayListCallback(
        R"([{"item":"g100","price":"2","amount":"100"},{"item":"g500","price":"5","amount":"500"}])");
    // Two entries means the month card went as well: its product is not on the new list.
    ASSERT_EQ(window->entries().size(), 2u);
    EXPECT_EQ(entryOf(300), nullptr);
    ASSERT_NE(entryOf(500), nullptr);
    EXPECT_EQ(entryOf(500)->data.payIndex, 1);
}

// Results 0, -1 and -3 show a fixed text, and -3 shows that the server's message is appended to it
// ("T2536" and "!" give "T2536!"). Result -2 shows the message alone, and -4 or an unknown value
// such as 7 gives T426.
TEST_F(RechargeWindowTest, PaymentAnswersOfTheServer) {
    struct Case {
        int result;
        const char* message;
        const char* tip;
    } cases[] = {{0, "", "T994"},     {-1, "", "T2536"}, {-2, "server says", "server says"},
                 {-3, "!", "T2536!"}, {-4, "", "T426"},  {7, "", "T426"}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        // A nonzero start value makes the later check for 0 meaningful: every answer, failed or
        // not, has to reset it.
        recharge_last_times = 5.f;
        pk::GS2U_TransferPayArgsResult msg;
        msg.result = static_cast<int8_t>(c.result);
        msg.message = c.message;
        pk::OnGS2U_TransferPayArgsResult(&msg);
        EXPECT_EQ(recharge_last_times, 0.f) << c.result;
        EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{c.tip}) << c.result;
    }
    // A completed recharge is logged; only a successful one reaches the SDK (here a host without
    // the Java side, which logs the call it could not make).
    for (int result : {0, 1}) {
        pk::GS2U_NewRecharge done;
        done.feedback = "order-7";
        done.result = static_cast<int8_t>(result);
        const auto lines = logLinesOf([&] { pk::OnGS2U_NewRecharge(&done); });
        // The two log lines are looked for separately over all captured lines, so neither their
        // order nor other lines between them matter. For result 1 the SDK line has to be absent.
        bool answered = false, fedBack = false;
        for (const std::string& l : lines) {
            answered |= l.find("Recharge server answer order=order-7 result=" + std::to_string(result)) !=
                        std::string::npos;
            fedBack |= l.find("error to get methodInfo") != std::string::npos;
        }
        EXPECT_TRUE(answered) << result;
        EXPECT_EQ(fedBack, result == 0) << result;
    }
}

}  // namespace

namespace {

using namespace rechargetest;

// Building the window asks the store for nothing, with or without a pay list: the list is the
// login's to ask for.
TEST_F(RechargeWindowTest, BuildingTheWindowWithoutAPayListAsksTheStoreForNothing) {
    // The fixture's window is torn down first, so that the getRoot call inside logLinesOf has to
    // build a new one while the log is being captured.
    CRechargeUI::instance()->UnInit();
    CPlatformInterface::instance()->getPayListCallback("");
    ASSERT_TRUE(CPlatformInterface::instance()->getPayDataList().empty());
    const std::vector<std::string> lines =
        logLinesOf([] { ASSERT_NE(CRechargeUI::instance()->getRoot(), nullptr); });
    // A call to the store is recognised by the source file name in its log line. The ASSERT inside
    // the lambda leaves only the lambda when it fails, so this loop runs either way.
    for (const std::string& l : lines) EXPECT_EQ(l.find("PlatformInterface.cpp"), std::string::npos) << l;
}

}  // namespace
