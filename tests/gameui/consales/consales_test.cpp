// The market: remaining time on the device clock, the sell fee, result pages, the search limit
// and filters on the wire, buying without a selection and the texts of the buy results, and a sell
// order whose bag item is gone.

#include <gtest/gtest.h>

#include <ctime>

#include "ConSalesEnv.h"
#include "UI/UI/UITree.h"
#include "common/ColorCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"

namespace {

using consalestest::order;
using gameuitest::readLE;

class ConSalesTest : public consalestest::ConSalesTest {
protected:
    // The server id of the bag item a sell cell holds, 0 for none.
    long long heldId(int cell) {
        const ClientItem* item = bank->sellCell(cell).getClientItem();
        return item ? item->getServerItem().id : 0;
    }
    // The sell page's bag sheet inside its scroll view, null when either is missing.
    UI* sellSheet() const {
        UI* view = bank->sellPage() ? bank->sellPage()->findUI("ItemCellsBack") : nullptr;
        return view ? view->findUI("TradeMainBagCell.ui") : nullptr;
    }
};

TEST_F(ConSalesTest, RemainingTimeShowsHoursAboveAnHourAndMinutesBelow) {
    struct Case {
        int start, kind;
        int64_t now;
        const char* shown;
    } cases[] = {
        {10000, 0, 10000 + 28800 - 3600, "60T116"},  // exactly an hour left: minutes
        {10000, 0, 10000 + 28800 - 3601, "1T115"},  {10000, 2, 10000 + 86400 - 7300, "2T115"},
        {10000, 1, 10000 + 43200 + 50, "0T116"},  // expired
        {10000, 1, 10000 + 43200 - 119, "1T116"},
    };
    for (const Case& c : cases) {
        OrderItem o;
        o.startTime = c.start;
        o.durationKind = c.kind;
        EXPECT_EQ(consales::remainingText(o, c.now), c.shown) << c.start << "/" << c.kind;
    }
}

TEST_F(ConSalesTest, FeeFollowsDurationAndCurrencyInSinglePrecision) {
    struct Case {
        int price, kind, currency, fee;
    } cases[] = {
        {150, 1, 0, 2}, {3, 2, 1, 600},          {1, 0, 0, 0}, {99999999, 0, 0, 1000000}, {0, 2, 0, 0},
        {-5, 2, 1, 0},  {99999, 2, 1, 19999800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(consales::sellFee(c.price, c.kind, c.currency), c.fee) << c.price << "/" << c.kind;
    EXPECT_EQ(consales::pageCount(12), 1);
    EXPECT_EQ(consales::pageCount(13), 2);
    EXPECT_EQ(consales::pageCount(0), 0);
}

TEST_F(ConSalesTest, ResultPageShowsRowsAndAFailedPageChangesNothing) {
    // Rows count the time left on the device clock; the server clock stands far from it.
    consalestest::serverClock() = 20000;
    const int now = static_cast<int>(std::time(nullptr));
    std::vector<pk::ConSalesItem> orders;
    for (int i = 0; i < 11; ++i) orders.push_back(order(100 + i, 500, 10 + i, now - 30, 2));
    orders.push_back(order(200, 999, 5, now, 0));  // an item the table lacks still lists
    page(13, 1, orders);
    UI* root = bank->GetMainUI();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(text(root, "PageInfo"), "1/2");
    ASSERT_EQ(bank->foundOrders().size(), 12u);
    EXPECT_EQ(bank->foundOrders().front()->itemName, "Feather");
    ASSERT_EQ(bank->resultTree()->getAllItemList().size(), 12u);
    UITreeItem* first = bank->resultTree()->getAllItemList().front();
    EXPECT_EQ(text(first, "ItemNumber"), "23T115");
    EXPECT_EQ(text(first, "SellerName"), "Seller");
    EXPECT_EQ(text(first, "ItemLevel"), "Lv 7");

    clearTips();
    page(0, 0, {}, 1);
    EXPECT_EQ(tips(), std::vector<std::string>{"T645"});
    page(0, 0, {}, 3);
    EXPECT_EQ(text(root, "PageInfo"), "1/2");
    EXPECT_EQ(bank->foundOrders().size(), 12u);
    // Every order the server sends gets its row, even past the twelve of a page.
    orders.push_back(order(300, 500, 1, 20000, 2));
    page(40, 2, orders);
    EXPECT_EQ(text(root, "PageInfo"), "2/4");
    EXPECT_EQ(bank->foundOrders().size(), 13u);
    EXPECT_EQ(bank->resultTree()->getAllItemList().size(), 13u);
}

TEST_F(ConSalesTest, FindWithinFourSecondsIsHeldBackAndFiltersGoOnTheWire) {
    connect();
    ASSERT_FALSE(bank->levelOptions().empty());
    bank->onLevelOption(&bank->levelOptions()[0]);
    bank->onFindBtn();
    clearTips();
    bank->onFindBtn();
    EXPECT_EQ(tips(), std::vector<std::string>{"T645"});
    bank->ResetFindData();
    bank->onFindItems();
    const auto finds = settledOf(867, 2);
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(readLE<int32_t>(finds[0].body, 7), 1);
    EXPECT_EQ(readLE<int32_t>(finds[0].body, 11), 20);
    // After the reset: no level, occupation, category, quality or name restriction.
    const std::string& b = finds[1].body;
    EXPECT_EQ(readLE<int8_t>(b, 4), 0);
    EXPECT_EQ(readLE<int8_t>(b, 5), -1);
    EXPECT_EQ(readLE<int8_t>(b, 6), -1);
    EXPECT_EQ(readLE<int32_t>(b, 7), 0);
    EXPECT_EQ(readLE<int32_t>(b, 11), 0);
    EXPECT_EQ(readLE<int32_t>(b, 15), -1);
    EXPECT_EQ(readLE<int32_t>(b, 19), -1);
    EXPECT_EQ(readLE<int32_t>(b, 23), 0);
    EXPECT_EQ(text(bank->GetMainUI(), "Ah_MenuButton1"), "T173");
}

TEST_F(ConSalesTest, BuyingWithoutASelectedRowSendsNothing) {
    connect();
    page(1, 1, {order(7, 500, 10, 1000, 0)});
    clearTips();
    press(bank->GetMainUI()->findUI("Button11"), TEventType_TouchBegan);
    bank->onBuyItem();
    EXPECT_EQ(tips(), (std::vector<std::string>{"T196", "T196"}));
    // Selected: the confirmation's yes buys that order.
    bank->resultTree()->setSelect(bank->resultTree()->getAllItemList().front());
    bank->onBuyItem();
    const auto buys = settledOf(865, 1);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(buys[0].body, 0), 7);
}

// Both confirmations colour the item by the quality the order carries, not by the item
// table's quality of that item.
TEST_F(ConSalesTest, TheBuyAndTakeDownConfirmationsColourTheItemByTheOrdersQuality) {
    writeGroup(R"({"group": "color", "tables": [{"name": "color", "columns": ["id", "red", "green", "blue"],
        "rows": [[4, 10, 20, 30], [7, 189, 84, 255]]}]})");
    ASSERT_TRUE(ColorCfg::instance()->init("color"));
    pk::ConSalesItem rec = order(7, 500, 10, 1000, 0);  // the table gives item 500 quality 1
    rec.quality = 4;
    page(1, 1, {rec});
    bank->resultTree()->setSelect(bank->resultTree()->getAllItemList().front());
    bank->onBuyBtn();
    EXPECT_EQ(gameuitest::boxText(), "T194\n<C=189,84,255>Featherx3</C>\nT195:10");
    MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());

    pk::ConSales_GetSelfSell_Result own{};
    own.orders = {rec};
    pk::OnConSales_GetSelfSell_Result(&own);
    UITree* mine = bank->selfOrderTree();
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->getAllItemList().size(), 1u);
    mine->setSelect(mine->getAllItemList().front());
    bank->onTakeDownBtn();
    EXPECT_EQ(gameuitest::boxText(), "T197<C=189,84,255>Featherx3</C>");
    MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
    writeGroup(R"({"group": "color", "tables": []})");
    ColorCfg::instance()->init("color");
}

// A second tap on a row shows its item's tooltip by the order's item type: the equipment
// tooltip for types 15 to 17, the table item tooltip for any other, even for an item the table
// lists as equipment.
TEST_F(ConSalesTest, ASecondTapOnARowShowsTheTooltipOfTheOrdersItemType) {
    EquipmentTipsShowZOR* equip = EquipmentTipsShowZOR::Instance();
    equip->init();
    pk::ConSalesItem asEquipment = order(1, 1500, 10, 1000, 0);
    asEquipment.itemType = 15;
    pk::ConSalesItem asItem = order(2, 1500, 10, 1000, 0);  // item type 3
    page(2, 1, {asEquipment, asItem});
    const auto rows = bank->resultTree()->getAllItemList();
    ASSERT_EQ(rows.size(), 2u);
    UITreeItem* equipmentRow = rows.front();
    UITreeItem* itemRow = rows.back();

    ASSERT_NE(equip->getCommonTips()->getRoot(), nullptr);
    bank->onOrderSelect(equipmentRow);  // a first tap only remembers the row
    EXPECT_FALSE(equip->getCommonTips()->isShow());
    bank->onOrderSelect(equipmentRow);
    EXPECT_TRUE(equip->getCommonTips()->isShow());
    itemrow::hideEquipmentTips();

    bank->onOrderSelect(itemRow);
    bank->onOrderSelect(itemRow);
    EXPECT_FALSE(equip->getCommonTips()->isShow());
    UI* tip = ItemTipsUI::instance()->getRoot();
    EXPECT_TRUE(tip && tip->isVisible());
    ItemTipsUI::instance()->unInit();
    equip->Unint();
}

// A rebuilt window (the next login's) starts afresh: its first search is not held back by the
// last one of the window before, and its page shows the first duration and currency, which
// the fee follows.
TEST_F(ConSalesTest, ARebuiltWindowSearchesAtOnceAndSellsWithTheFirstChoices) {
    connect();
    bank->onFindBtn();
    bank->onChooseCurrency(1);
    bank->onSellDuration(2);
    bank->unInit();
    bank = CConSalesBank::instance();
    EXPECT_EQ(bank->sellData().currency, 0);
    EXPECT_EQ(bank->sellData().durationKind, 0);
    clearTips();
    bank->onFindBtn();
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(settledOf(867, 2).size(), 2u);
}

TEST_F(ConSalesTest, ASellOrderWhoseItemLeftTheBagIsNotSent) {
    connect();
    hero->setmoney(1000);
    bag({gameuitest::bagItem(900, 500, 1, 0), gameuitest::bagItem(901, 500, 1, 3)});
    bank->openSellPage();
    // Both items packed from cell 0.
    ASSERT_NE(bank->sellCell(1).getClientItem(), nullptr);
    bank->onSelfCellSelect(1);
    bank->onSelfCellSelect(1);  // a second tap takes the single item
    ASSERT_EQ(bank->sellData().itemId, 901);
    bank->onSellPrice(150);
    bank->onSellDuration(1);
    EXPECT_EQ(bank->sellData().fee, 2);
    // The bag frees the item (sold elsewhere) while the page keeps the order.
    pk::PlayerDestroyItem gone{};
    gone.id = 901;
    pk::OnPlayerDestroyItem(&gone);
    EXPECT_EQ(bank->sellItem(), nullptr);
    clearTips();
    bank->onSellItem();
    EXPECT_EQ(tips(), std::vector<std::string>{"T199"});
    EXPECT_TRUE(settledOf(861).empty());

    // An item still in the bag goes out with its id, count, price, duration and currency.
    bank->updateSelfBag();
    bank->onSelfCellSelect(0);
    bank->onSelfSell();
    bank->onSellPrice(40);
    bank->onSellItem();
    const auto sells = settledOf(861, 1);
    ASSERT_EQ(sells.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(sells[0].body, 0), 900);
    EXPECT_EQ(readLE<int32_t>(sells[0].body, 8), 1);
    EXPECT_EQ(readLE<int32_t>(sells[0].body, 12), 40);
    EXPECT_EQ(readLE<int32_t>(sells[0].body, 16), 1);
}

// A stack goes through the quantity dialog, held to the item's use limit (10 for item 500)
// unless the market window is up, when the whole stack may be chosen; the chosen count is what
// the sell data takes.
TEST_F(ConSalesTest, TheQuantityDialogAllowsTheWholeStackOnlyWhileTheMarketWindowIsUp) {
    struct Case {
        bool windowUp;
        int max;
    } cases[] = {{true, 20}, {false, 10}};
    bag({gameuitest::bagItem(900, 500, 20, 0)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowUp);
        if (c.windowUp)
            bank->Open();
        else
            bank->GetMainUI()->setVisible(false);
        ASSERT_EQ(bank->GetMainUI()->isVisible(), c.windowUp);
        bank->openSellPage();
        bank->onSelfCellSelect(0);
        bank->onSelfSell();
        EXPECT_EQ(ItemUseUI::GetMaxNum(), c.max);
        ItemUseUI::onUseItemFun(c.max);
        EXPECT_EQ(bank->sellData().itemId, 900);
        EXPECT_EQ(bank->sellData().count, c.max);
        ItemUseUI::Close();
    }
}

// A chosen item whose table row has gone (the item table reloaded without it) shows its icon and
// stops there: no price or fee is written for it.
TEST_F(ConSalesTest, AChosenItemWithoutItsTableRowGetsNoPriceOrFee) {
    bag({gameuitest::bagItem(920, 502, 1, 0)});
    bank->openSellPage();
    ASSERT_EQ(heldId(0), 920);
    bank->onSelfCellSelect(0);
    bank->onSelfSell();
    ASSERT_EQ(bank->sellData().itemId, 920);
    ASSERT_EQ(text(bank->sellPage(), "Ah_SellInputGrid1"), "");
    writeGroup(R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "name"],
        "rows": [[500, "Feather"]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    bank->onSellDuration(1);
    bank->onSellPrice(150);
    EXPECT_EQ(text(bank->sellPage(), "Ah_SellInputGrid1"), "");
    EXPECT_EQ(text(bank->sellPage(), "Ah_SellInputGrid2"), "0");
    EXPECT_EQ(bank->sellData().fee, 0);
}

// The sell page's bag grid keeps its first row, where the first items go, inside its view: the
// view only scrolls down the sheet, so a row above its top could never be seen or tapped.
TEST_F(ConSalesTest, TheSellPagesFirstBagRowIsInsideItsView) {
    bag({gameuitest::bagItem(900, 500, 1, 0)});
    bank->openSellPage();
    UI* page = sellSheet();
    ASSERT_NE(page, nullptr);
    const UI* view = bank->sellPage()->findUI("ItemCellsBack");
    for (const char* name : {"Cell_1", "Cell_4"}) {
        SCOPED_TRACE(name);
        UI* cell = page->findUI(name);
        ASSERT_NE(cell, nullptr);
        const float bottom = page->getPositionY() + cell->getPositionY();
        EXPECT_GE(bottom, 0.f);
        EXPECT_LE(bottom + cell->getHeight(), static_cast<float>(view->getHeight()));
    }
}

// The page puts a 64-unit icon at (4, 4) in each cell and the selection frame 4 below and left of
// the tapped cell: on cells of another size the icon sits off the middle and the frame off the
// cell's border.
TEST_F(ConSalesTest, TheSelectionFrameRingsTheTappedCellAndItsIconSlotIsInTheMiddle) {
    bag({gameuitest::bagItem(900, 500, 1, 0), gameuitest::bagItem(901, 500, 1, 1)});
    bank->openSellPage();
    UI* page = sellSheet();
    ASSERT_NE(page, nullptr);
    UI* frame = page->findUI("Selected");
    ASSERT_NE(frame, nullptr);
    for (int index : {0, 5, 138}) {
        SCOPED_TRACE(index);
        UI* cell = page->findUI(SafeFormat("Cell_%d", index + 1));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getWidth() - 64, 2 * 4);
        EXPECT_EQ(cell->getHeight() - 64, 2 * 4);
        bank->onSelfCellSelect(index);
        const float left = cell->getPositionX() - frame->getPositionX();
        const float bottom = cell->getPositionY() - frame->getPositionY();
        const float right =
            (frame->getPositionX() + frame->getWidth()) - (cell->getPositionX() + cell->getWidth());
        const float top =
            (frame->getPositionY() + frame->getHeight()) - (cell->getPositionY() + cell->getHeight());
        EXPECT_FLOAT_EQ(left, 4.f);
        EXPECT_FLOAT_EQ(bottom, 4.f);
        EXPECT_FLOAT_EQ(right, 4.f);
        EXPECT_FLOAT_EQ(top, 4.f);
    }
}

// Opening the window refreshes the sell page's money and drops its selection, but leaves the
// bag grid as it was filled: an item gained meanwhile is not packed in by the opening.
TEST_F(ConSalesTest, OpeningTheWindowRefreshesTheSellMoneyWithoutRefillingTheBagGrid) {
    connect();
    hero->setmoney(100);
    bag({gameuitest::bagItem(900, 500, 1, 2)});
    bank->openSellPage();
    ASSERT_EQ(heldId(0), 900);
    bank->onSelfCellSelect(0);
    bank->onSelfSell();
    bank->onSellPrice(40);
    ASSERT_EQ(bank->sellData().itemId, 900);

    pk::PlayerGetItem got;
    got.info = gameuitest::bagItem(901, 502, 1, 0);
    pk::OnPlayerGetItem(&got);
    hero->setmoney(777);
    hero->setmoneyBinded(55);
    bank->Open();
    EXPECT_EQ(text(bank->sellPage(), "GameMoneyUnlock"), "777");
    EXPECT_EQ(text(bank->sellPage(), "GameMoneyLock"), "55");
    EXPECT_EQ(heldId(0), 900);
    EXPECT_EQ(heldId(1), 0);
    EXPECT_EQ(bank->sellData().itemId, 0);
    ASSERT_NE(sellSheet(), nullptr);
    UI* frame = sellSheet()->findUI("Selected");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getPositionX(), 1000.f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), 1000.f);

    // The sell page's own opening packs the bag again, the new item first.
    bank->openSellPage();
    EXPECT_EQ(heldId(0), 901);
    EXPECT_EQ(heldId(1), 900);
}

TEST_F(ConSalesTest, ABarredItemIsRefusedAndANewCurrencyAsksForANewPrice) {
    connect();
    hero->setmoney(100000);
    bag({gameuitest::bagItem(910, 501, 1, 0)});
    bank->openSellPage();
    bank->onSelfCellSelect(0);
    bank->onSelfSell();
    bank->onSellPrice(10);
    clearTips();
    bank->onSellItem();
    EXPECT_EQ(tips(), std::vector<std::string>{"T699"});
    // Switching the currency empties the price: a new price is needed.
    bank->onChooseCurrency(1);
    EXPECT_EQ(bank->sellData().price, 0);
    EXPECT_EQ(text(bank->sellPage(), "Ah_SellInputGrid1"), "");
    EXPECT_TRUE(settledOf(861).empty());
}

// The viewed seller's chosen name is shown as typed: markup in it is not taken as markup.
TEST_F(ConSalesTest, TheViewedSellersNameIsShownAsTyped) {
    useTextPool(3600, [](int n) { return n == 944 ? std::string("stall of %s") : "T" + std::to_string(n); });
    const std::string name = "<C=255,0,0>Ria";
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    pk::GS2U_CheckPlayerConSalesItem_Result m{};
    m.playerId = 42;
    m.playerName = name;
    pk::OnGS2U_CheckPlayerConSalesItem_Result(&m);
    ASSERT_NE(bank->checkWindow(), nullptr);
    EXPECT_EQ(text(bank->checkWindow(), "NameText"), "stall of " + StringUtil::escapeRichText(name));
}

TEST_F(ConSalesTest, AnotherPlayersOrdersKeepTheirPlacesAroundUnknownItems) {
    pk::GS2U_CheckPlayerConSalesItem_Result m{};
    m.playerId = 42;
    m.playerName = "Ria";
    m.items = {order(1, 500, 10, 0, 0), order(2, 999, 10, 0, 0), order(3, 502, 10, 0, 0, 1)};
    pk::OnGS2U_CheckPlayerConSalesItem_Result(&m);
    ASSERT_EQ(bank->viewedOrders().size(), 2u);
    EXPECT_EQ(bank->viewedOrders()[1].orderId, 3);
    // Order 3 is the third cell: left of the second row, not right of the first.
    UI* grid = bank->checkWindow()->findUI("FrameType21");
    ASSERT_NE(grid, nullptr);
    std::vector<eng::Point> cells;
    for (eng::Node* n : grid->getChildren())
        if (UI* u = UI::asUI(n); u && u->findUI("select")) cells.push_back(u->getHomePos());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].x, 10);
    EXPECT_EQ(cells[1].x, 10);
    EXPECT_EQ(cells[0].y - cells[1].y, 103);
    // A tap on a cell selects its order.
    bank->SetCheckPlayerItemsSelect(2, 3);
    EXPECT_EQ(bank->selectedViewedOrder(), 3);
}

TEST_F(ConSalesTest, BuyResultsShowOneTextEachAndUnknownOnesNone) {
    connect();
    clearTips();
    for (int result : {0, 1, 2, 3, 4, 5, -1}) bank->onBuyItemResult(result);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T207", "T208", "T209", "T1386", "T3500"}));
}

TEST_F(ConSalesTest, TakeDownResultsShowTheirTextsAndReloadOnlyAfterAFullSuccess) {
    connect();
    clearTips();
    for (int result : {1, 2, 3, 4, 9}) bank->onAllTakeDownItemResult(0, result);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T211", "T211", "T212", "T213"}));
    EXPECT_TRUE(settledOf(872).empty());
    bank->onAllTakeDownItemResult(1, 0);
    EXPECT_TRUE(settledOf(872).empty());
    bank->onAllTakeDownItemResult(0, 0);
    EXPECT_EQ(settledOf(872, 1).size(), 1u);
}

}  // namespace
