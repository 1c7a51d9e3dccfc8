// The companion shop: a cell's purchase flow and its bought mark, the all-items grid, the
// lucky-draw panel's milestones and draw request, the result window's cells and fly-in, and
// the automatic gift give.

#include <gtest/gtest.h>

#include <cstring>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

// Own names: the folder's sources are compiled together.
namespace gameui_zorshop_shop_test {

namespace {

// The body starts with the 4-byte ID of the shop row.
constexpr int kBuyShopItem = 1497;
// The body starts with two 4-byte numbers: the kind of draw, then the button.
constexpr int kBuyLuckyGift = 1496;

// The entries with formats are filled by the code under test. 2903 takes price, currency name,
// item name and count, so "T2903 150 T809 Wing Feather 3" also shows that currency type 1 is named
// by entry 809.
std::string poolText(int n) {
    switch (n) {
        case 2903:
            return "T2903 %d %s %s %d";
        case 3322:
        case 3323:
            return "T" + std::to_string(n) + " %s";
        case 2910:
            return "T2910 %d/%d";
        case 2931:
            return "T2931 %d:%d";
        default:
            return "T" + std::to_string(n);
    }
}

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[5001, "Gem", 3, 1, 2, 5001, 0, 99], [5002, "Wing Feather", 3, 1, 3, 5002, 0, 99],
             [5003, "Card Pack", 3, 1, 4, 5003, 0, 99]]}]})";

// at is a byte offset. A body too short for four bytes gives 0, so a comparison with a non-zero
// value fails instead of reading past the end.
int32_t int32At(const std::string& body, size_t at) {
    int32_t v = 0;
    if (at + 4 <= body.size()) std::memcpy(&v, body.data() + at, 4);
    return v;
}

// Calls the registered handler directly with its own data, without going through touch dispatch. A
// failed ASSERT leaves just this helper; the calling test goes on, so later checks may fail as a
// consequence.
void click(UI* w, TEventType type = TEventType_TouchEnded) {
    ASSERT_NE(w, nullptr);
    EventFunData* e = w->getUIEvent(type);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->fun, nullptr) << w->getName();
    e->fun(w, e->data);
}

// Taps the newest box's button, as the player does.
void answer(enMSG a) {
    // The newest box is at the back of the list. With no box open the helper stops here and
    // nothing is answered.
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    click(MessageBoxUI::getBoxs().back()->getRoot()->findUI(a == enMSG_Yes ? "YES" : "NO"));
}

// Gives an empty string both for no box and for a box without a text widget, so comparing it with
// a question checks that a box is open as well.
std::string boxText() {
    if (MessageBoxUI::getBoxs().empty()) return "";
    UI* text = MessageBoxUI::getBoxs().back()->getContentText();
    return text ? text->getText() : "";
}

class ShopTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3400, poolText);
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        // Tips left by an earlier test would otherwise show up in the lists compared here.
        MessageTips::instance()->unInit();
        // Setup data is shared and each test relies on these values: 5001 is the item named in the
        // draw question of shop type 0, 5003 that of type 1, and 3 is the daily limit of free
        // draws until a test changes it.
        GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
        g->petShopItem1 = 5001;
        g->petShopItem2 = 5003;
        g->petShopFreeCount = 3;
        connect();
    }
    void TearDown() override {
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        // The panels and the variant store outlive the test. Without the reset, variants 19 and 20
        // set by one test would change the labels another one sees.
        CZORShopView::object().unInit();
        CZORShop::object().unInit();
        CShopItemGetUI::object().unInit();
        CActiVariant::instance().Uninitialize();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // rows is a JSON array of arrays in the column order below. [11, 5002, 3, 150, 1, 1] is row
    // 11: three of item 5002 for 150 in currency type 1, listed in the all-items view.
    void shopRows(const std::string& rows) {
        writeGroup(R"({"group": "zorshop", "tables": [{"name": "zorshop",
            "columns": ["ID", "itemID", "num", "money", "type", "show"], "rows": )" +
                   rows + "}]}");
        ASSERT_TRUE(CZORShopCfg::instance()->init("zorshop"));
    }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    // expectedTotal counts frames of every id sent since the connection was made, not those since
    // the last call, so callers raise it by one per request and look at the last element.
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

TEST_F(ShopTest, ACellBuysAfterTheQuestionAndABoughtCellOnlyTips) {
    // Currency types 1 and 2 are the ones with a name in the question; type 9 in row 13 is there
    // for the unknown case at the end.
    shopRows("[[11, 5002, 3, 150, 1, 1], [12, 5001, 1, 20, 2, 1], [13, 5003, 1, 5, 9, 1]]");
    const struct {
        int row;
        const char* name;
        const char* price;
        const char* question;
    } cases[] = {{11, "Wing FeatherX3", "150", "T2903 150 T809 Wing Feather 3"},
                 {12, "GemX1", "20", "T2903 20 T810 Gem 1"}};
    // Number of requests expected so far over both cases. In this body the name hides the
    // fixture's frames(), which sent() still reaches because it is a separate method.
    size_t frames = 0;
    for (const auto& c : cases) {
        CZORShopItem cell;
        ASSERT_NE(cell.getRoot(), nullptr);
        // The root takes the size of the layout's base panel, which spans the page's list.
        EXPECT_EQ(cell.getRoot()->getWidth(), 440);
        cell.setData(0, c.row);
        // The bought state is tested first: in it a tap must give a tip and no box. It is then
        // taken back on the same cell, so the same tap must lead to the question.
        cell.setIsBuyed(true);
        EXPECT_EQ(cell.getRoot()->findUI("mingcheng")->getText(), c.name);
        EXPECT_EQ(cell.getRoot()->findUI("shumu")->getText(), c.price);
        // The icon frame's tap opens the shared reward-item tooltip of the row's item.
        EventFunData* tap = cell.getRoot()->findUI("GridBase1")->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(tap && tap->fun);
        EXPECT_EQ(tap->fun, &gShowShenMiTips);
        UI* mark = cell.getRoot()->findUI("goumai");
        EXPECT_TRUE(mark->isVisible());
        // The mark draws above the rest of the cell.
        EXPECT_EQ(cell.getRoot()->getChildren().back(), mark);
        MessageTips::instance()->unInit();
        click(cell.getRoot()->findUI("null1"));
        EXPECT_EQ(tips(), std::vector<std::string>{"T2906"});
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        cell.setIsBuyed(false);
        EXPECT_FALSE(mark->isVisible());
        click(cell.getRoot()->findUI("null1"));
        EXPECT_EQ(boxText(), c.question);
        // Answering No and then asking again with Yes must end in exactly one new frame. Had No
        // sent a request too, the size check below would find one too many.
        answer(enMSG_No);
        click(cell.getRoot()->findUI("null1"));
        answer(enMSG_Yes);
        ++frames;
        const auto buys = sent(kBuyShopItem, frames);
        ASSERT_EQ(buys.size(), frames);
        // The request names the shop row (11), not the item it sells (5002).
        EXPECT_EQ(int32At(buys.back().body, 0), c.row);
        // The cell's root is the frame's to free: nothing holds it but the release pool.
    }
    // A currency the shop does not know asks nothing.
    CZORShopItem odd;
    odd.setData(0, 13);
    click(odd.getRoot()->findUI("null1"));
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

TEST_F(ShopTest, TheAllItemsViewListsShownRowsSixToARow) {
    std::string rows = "[";
    for (int i = 1; i <= 16; ++i) {
        if (i > 1) rows += ",";
        // Rows 3, 8 and 12 are not shown and leave no gap.
        const int show = (i == 3 || i == 8 || i == 12) ? 0 : 1;
        rows += "[" + std::to_string(i) + ", 5001, 1, 10, 1, " + std::to_string(show) + "]";
    }
    shopRows(rows + "]");
    CZORShopView* view = CZORShopView::instance();
    ASSERT_NE(view->getRoot(), nullptr);
    // 16 rows less the three hidden ones.
    ASSERT_EQ(view->getCells().size(), 13u);
    EXPECT_EQ(view->getCells().count(3), 0u);
    UI* list = view->getRoot()->findUI("list");
    const int H = list->getHeight();
    std::vector<UI*> ordered;
    // An index into ordered is the cell's place among the shown rows, which is what the layout
    // goes by, not the row ID.
    for (const auto& [id, cell] : view->getCells()) ordered.push_back(cell);
    const int w = ordered[0]->getWidth(), h = ordered[0]->getHeight();
    EXPECT_EQ(w, 90);
    EventFunData* tap = ordered[0]->findUI("null1")->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(tap && tap->fun);
    EXPECT_EQ(tap->fun, &gShowShenMiTips);
    // Cell n stands in column n % 6 and row n / 6, counted from the top: x = (w + 4) * (n % 6) +
    // 10 and y = H - (h + 2) * (n / 6 + 1) - 10. With w = 90, cell 5 closes the first row at x =
    // 94 * 5 + 10 = 480; cells 6 and 12 start the second and third rows.
    const struct {
        size_t n;
        int x, y;
    } cases[] = {{0, 10, H - (h + 2) - 10},
                 {5, (w + 4) * 5 + 10, H - (h + 2) - 10},
                 {6, 10, H - (h + 2) * 2 - 10},
                 {12, 10, H - (h + 2) * 3 - 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(ordered[c.n]->getPositionX(), static_cast<float>(c.x)) << c.n;
        EXPECT_EQ(ordered[c.n]->getPositionY(), static_cast<float>(c.y)) << c.n;
    }
    view->show(true);
    view->show(false);
    view->show(true);
    EXPECT_TRUE(view->getRoot()->isVisible());
    // The same pointer after hiding and showing again means the cells were kept and not rebuilt.
    EXPECT_EQ(CZORShopView::instance()->getCells().begin()->second, ordered[0]);
}

TEST_F(ShopTest, MilestoneLabelsAndBarFollowVariantTwenty) {
    CZORShop* shop = CZORShop::instance();
    ASSERT_NE(shop->getMilestones(), nullptr);
    shop->show(true, 1);
    // The four milestones are stretches of 5, 5, 10 and 20 that fill one after another, so they
    // end at 5, 10, 20 and 40. A value of 7 fills the first and puts 2 into the second; 30 leaves
    // 30 - 20 = 10 in the last. Past 40 the labels stay full, which the case 45 checks.
    const struct {
        int v;
        const char* labels[4];
    } cases[] = {{0, {"0/5", "0/5", "0/10", "0/20"}},    {5, {"5/5", "0/5", "0/10", "0/20"}},
                 {7, {"5/5", "2/5", "0/10", "0/20"}},    {15, {"5/5", "5/5", "5/10", "0/20"}},
                 {30, {"5/5", "5/5", "10/10", "10/20"}}, {40, {"5/5", "5/5", "10/10", "20/20"}},
                 {45, {"5/5", "5/5", "10/10", "20/20"}}};
    UI* m = shop->getMilestones();
    for (const auto& c : cases) {
        // Setting a variant does not by itself redraw here; updateShopInfo() is called after it to
        // bring labels and bar up to date.
        CActiVariant::instance().setActVariant(20, c.v);
        shop->updateShopInfo();
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(m->findUI("null1" + std::to_string(n))->getText(), c.labels[n - 1]) << c.v << " " << n;
    }
    // Not limited to the frame.
    EXPECT_EQ(m->findUI("S_jy1")->getWidth(), m->findUI("InputBox1")->getWidth() * 45 / 40);
    EXPECT_TRUE(m->isVisible());
    // Bit 2 of variant 19 ends the discount label.
    EXPECT_TRUE(shop->getRoot()->findUI("zorshop12")->isVisible());
    // 4 is 1 << 2, with bits counted from 0. The other label, zorshop11, has to stay visible.
    CActiVariant::instance().setActVariant(19, 4);
    shop->updateShopInfo();
    EXPECT_FALSE(shop->getRoot()->findUI("zorshop12")->isVisible());
    EXPECT_TRUE(shop->getRoot()->findUI("zorshop11")->isVisible());
    // The milestones belong to shop type 1, so switching to type 0 hides them on the same root.
    shop->show(true, 0);
    EXPECT_FALSE(m->isVisible());
    // Built again on the same root (a new stay in the game), the panel keeps one milestone child.
    const size_t children = shop->getRoot()->getChildrenCount();
    // The child count was taken before the release, so a second milestone child added by the new
    // instance would show as one more.
    CZORShop::object().unInit();
    EXPECT_EQ(CZORShop::instance()->getMilestones(), m);
    EXPECT_EQ(CZORShop::instance()->getRoot()->getChildrenCount(), children);
}

TEST_F(ShopTest, FreeDrawTextsOfShopTypeZero) {
    writeGroup(R"({"group": "consumption_area", "tables": [{"name": "consumption_area",
        "columns": ["ID", "chs"], "rows": [[6, 30]]}]})");
    // The price table is read here, so the group has to be written first. Its single row supplies
    // the "30" expected as the price below.
    CLanguagePrice::instance()->Init();
    CZORShop* shop = CZORShop::instance();
    shop->show(true, 0);
    ZORUI* window = ZORUI::instance();
    GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    // Before the server's first answer the window counts a whole day down.
    EXPECT_FLOAT_EQ(window->getShopTime1(), ZORUI::kShopTimeStart);
    // Two conditions decide the texts. While free draws are left, a running timer shows minutes
    // and seconds with the price: 95.5 is 1:35, the fraction dropped. At 0 it shows used/limit and
    // entry 2913 in place of the price. Once used reaches the limit, the timer no longer matters
    // and entry 2925 stands with the price; a limit of 0 counts as used up from the start.
    const struct {
        float t1;
        int used, limit;
        const char* time;
        const char* money;
    } cases[] = {
        {ZORUI::kShopTimeStart, 0, 3, "T2931 1440:0", "30"},
        {95.5f, 1, 3, "T2931 1:35", "30"},
        // No timer runs: the free draws left, and no price.
        {0.f, 0, 3, "T2910 0/3", "T2913"},
        {0.f, 2, 3, "T2910 2/3", "T2913"},
        // All free draws used: a running timer changes nothing.
        {0.f, 3, 3, "T2925", "30"},
        {600.f, 3, 3, "T2925", "30"},
        {0.f, 0, 0, "T2925", "30"},
    };
    for (const auto& c : cases) {
        window->setShopTime1(c.t1);
        window->setFreeUsedCount(c.used);
        // The limit is changed between updates without rebuilding the panel, so update() has to
        // read it afresh.
        g->petShopFreeCount = c.limit;
        // The panel just displays the window's timer. If this call also took its 0.025 s off, the
        // first case would read 1439:59 and not 1440:0.
        shop->update(0.025f);
        EXPECT_EQ(shop->getRoot()->findUI("time1")->getText(), c.time)
            << c.t1 << " " << c.used << "/" << c.limit;
        EXPECT_EQ(shop->getRoot()->findUI("money1")->getText(), c.money)
            << c.t1 << " " << c.used << "/" << c.limit;
    }
    // The window is one for the run: leave it as a fresh one.
    window->setShopTime1(ZORUI::kShopTimeStart);
    window->setFreeUsedCount(0);
    // Loading an empty table removes the price again, so that later tests do not inherit the 30.
    writeGroup(R"({"group": "consumption_area", "tables": [{"name": "consumption_area",
        "columns": ["ID", "chs"], "rows": []}]})");
    CLanguagePrice::instance()->Init();
}

TEST_F(ShopTest, TheDrawButtonsSendKindAndButton) {
    CZORShop* shop = CZORShop::instance();
    // The kind sent is the shop type plus 1 and the option is the number at the end of the
    // button's name: type 1 with itembutton_f2 sends 2 and 2. The question depends on both, since
    // the button picks entry 3322 or 3323 and the type picks the item.
    const struct {
        int type;
        const char* button;
        const char* question;
        int kind, option;
    } cases[] = {{1, "itembutton_f2", "T3323 Card Pack", 2, 2},
                 {1, "itembutton_f1", "T3322 Card Pack", 2, 1},
                 {0, "itembutton_f1", "T3322 Gem", 1, 1}};
    size_t n = 0;
    for (const auto& c : cases) {
        shop->show(true, c.type);
        click(shop->getRoot()->findUI(c.button));
        EXPECT_EQ(boxText(), c.question);
        answer(enMSG_Yes);
        ++n;
        const auto draws = sent(kBuyLuckyGift, n);
        ASSERT_EQ(draws.size(), n);
        EXPECT_EQ(int32At(draws.back().body, 0), c.kind);
        EXPECT_EQ(int32At(draws.back().body, 4), c.option);
    }
    // Both values fit type * 2 + option - 1: 1 * 2 + 2 - 1 = 3 and 0 * 2 + 1 - 1 = 0.
    EXPECT_EQ(CZORShop::buyType(1, 2), 3);
    EXPECT_EQ(CZORShop::buyType(0, 1), 0);
    // Hiding ignores the type argument and keeps the last one shown. The 0 checked first comes
    // from the last case above; after showing type 1, hiding with 0 must leave it at 1.
    shop->show(false, 0);
    EXPECT_EQ(shop->getShopType(), 0);
    shop->show(true, 1);
    shop->show(false, 0);
    EXPECT_EQ(shop->getShopType(), 1);
    EXPECT_FALSE(shop->getRoot()->isVisible());
}

// Builds a draw result whose items alternate between 5001 and 5002, with counts rising from 1:
// three items are 5001 x1, 5002 x2, 5001 x3. The bonus item is separate from the list and does not
// add to its size.
pk::GS2U_LuckyDrawGift result(int items, int bonusItem, int bonusCount) {
    pk::GS2U_LuckyDrawGift m;
    for (int i = 0; i < items; ++i) {
        pk::RequestGetItem it;
        it.itemDataId = i % 2 ? 5002 : 5001;
        it.count = i + 1;
        m.items.push_back(it);
    }
    m.bonusItemId = bonusItem;
    m.bonusCount = bonusCount;
    return m;
}

TEST_F(ShopTest, ASingleItemStandsInTheLargeCell) {
    CShopItemGetUI* ui = CShopItemGetUI::instance();
    ASSERT_NE(ui->getRoot(), nullptr);
    auto m = result(1, 5003, 0);
    ui->updateItemInfo(&m);
    EXPECT_TRUE(ui->isShown());
    UI* root = ui->getRoot();
    EXPECT_TRUE(root->findUI("GridBase0")->isVisible());
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(root->findUI("GridBase" + std::to_string(n))->isVisible());
    // The extra item with a count of 0 is hidden.
    EXPECT_FALSE(root->findUI("GridBase11")->isVisible());
    EXPECT_FALSE(root->findUI("ZOR_Name2")->isVisible());
    ASSERT_EQ(ui->getIcons().size(), 1u);
    // With a single item one step is enough to bring the cell to its target, so there is no
    // waiting loop as for ten.
    ui->update(0.025f);
    EXPECT_EQ(root->findUI("GridBase0")->getPositionX(), ui->getIcons()[0].targetX);
    // An empty list clears the cells and opens nothing.
    ui->show(false);
    auto none = result(0, 0, 0);
    // The window was closed just before, so isShown() staying false proves that an empty result
    // does not open it. The icon of the earlier item must still be removed from the large cell.
    ui->updateItemInfo(&none);
    EXPECT_FALSE(ui->isShown());
    EXPECT_EQ(root->findUI("GridBase0")->findUI("icon"), nullptr);
}

TEST_F(ShopTest, TenItemsFlyInOneAfterAnother) {
    CShopItemGetUI* ui = CShopItemGetUI::instance();
    auto m = result(10, 5003, 2);
    ui->updateItemInfo(&m);
    UI* root = ui->getRoot();
    EXPECT_TRUE(root->findUI("GridBase11")->isVisible());
    ASSERT_EQ(ui->getIcons().size(), 10u);
    // Compares floats exactly, so a cell passes when it has been set to its target and not when it
    // has merely come close.
    auto at = [&](int k) {
        const auto& d = ui->getIcons()[k];
        return d.cell->getPositionX() == d.targetX && d.cell->getPositionY() == d.targetY;
    };
    // The cells land from the last to the first: after one step cell 9 is in place while cell 0 is
    // still waiting.
    ui->update(0.025f);
    EXPECT_TRUE(at(9));
    EXPECT_FALSE(at(0));
    bool movedBeforeItsWindow = false;
    while (ui->getTimer() > 0.f) {
        const float before = ui->getTimer();
        const float x = ui->getIcons()[0].cell->getPositionX();
        ui->update(0.025f);
        // The timer runs down and cell 0 may move in its last 0.15 s. A step from 0.2 to 0.175
        // must leave it where it is, while a step from 0.15 to 0.125 may move it. The break is
        // recorded in a flag so the loop still runs to the end.
        if (before - 0.025f >= 0.15f && ui->getIcons()[0].cell->getPositionX() != x)
            movedBeforeItsWindow = true;
    }
    EXPECT_FALSE(movedBeforeItsWindow);
    // One further step is made with the timer already run out before the final places are checked.
    ui->update(0.025f);
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(at(k)) << k;
    // A new result in the middle of a fly-in keeps the cells' places.
    std::vector<std::pair<float, float>> places;
    for (const auto& d : ui->getIcons()) places.emplace_back(d.targetX, d.targetY);
    ui->updateItemInfo(&m);
    // Ten steps are 0.25 s of the fly-in, which leaves cells away from their places when the next
    // result arrives. Targets taken from the cells' current positions at that moment would shift
    // with each interrupted result.
    for (int i = 0; i < 10; ++i) ui->update(0.025f);
    ui->updateItemInfo(&m);
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(ui->getIcons()[k].targetX, places[k].first) << k;
        EXPECT_EQ(ui->getIcons()[k].targetY, places[k].second) << k;
    }
    // Closing during a new fly-in puts every cell in its place.
    ui->updateItemInfo(&m);
    // A single step moves the window into the fly-in without finishing it, so it is show(false)
    // that must put the remaining cells on their targets.
    ui->update(0.025f);
    ui->show(false);
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(at(k)) << k;
}

// Tests the selection alone, without hero, bag or page. counts[i] is the number held of item 7051
// + i. For {3, 0, 8, 0, 0, 5} it takes 3 of 7051, skips the empty 7052 without an entry, then
// takes 10 - 3 = 7 of the 8 of 7053 and stops before 7056. Five zeros before 15 show the limit
// also applies to a single stack, and six zeros give an empty list.
TEST(PetGiftAutoGive, TakesLowerItemsFirstAndAtMostTen) {
    const struct {
        int counts[6];
        std::vector<std::pair<int, int>> sent;
    } cases[] = {{{3, 0, 8, 0, 0, 5}, {{7051, 3}, {7053, 7}}},
                 {{10, 4, 0, 0, 0, 0}, {{7051, 10}}},
                 {{0, 0, 0, 0, 0, 15}, {{7056, 10}}},
                 {{9, 1, 1, 0, 0, 0}, {{7051, 9}, {7052, 1}}},
                 {{0, 0, 0, 0, 0, 0}, {}}};
    for (const auto& c : cases) EXPECT_EQ(CPetGiftUI::autoGiveList(c.counts), c.sent);
}

}  // namespace

}  // namespace gameui_zorshop_shop_test
