// The guild point exchange: rows from the top down with their gap, a new list replacing the old
// rows (an empty one too), the limits line, the points kept with the dungeon page, and the
// exchange request and its result text.

#include <gtest/gtest.h>

#include "GuildPlayEnv.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/guild.h"

namespace {

using guildplaytest::click;
using guildplaytest::readLE;

// These ids are looked up among the frames the test server received. Showing the window sends 380,
// and clicking a row's exchange button sends 383.
constexpr int kAskList = 380;
constexpr int kExchange = 383;

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[6001, "Guild Chest", 3, 1, 3, 6001, 0, 1], [6002, "Mount Saddle", 16, 1, 3, 6002, 0, 1]]}]})";

// A level or count of 0 means no limit, so a call with just an id and a price gives a good free of
// both. The level is narrowed to 8 bits, so it has to stay within 127.
pk::GuildShopItem good(int id, int price, int level = 0, int count = 0) {
    pk::GuildShopItem g;
    g.itemId = id;
    g.price = price;
    g.levelLimit = static_cast<int8_t>(level);
    g.countLimit = count;
    return g;
}

// The reply goes straight into its handler without passing through the network, so the rows are
// already rebuilt when this returns.
void shop(std::vector<pk::GuildShopItem> items) {
    pk::GS2U_GuildExchangeShop m;
    m.items = std::move(items);
    pk::OnGS2U_GuildExchangeShop(&m);
}

class ConvertTest : public guildplaytest::GuildPlayTest {
protected:
    // The item table is loaded before a test sends goods, because the rows name items 6001 and
    // 6002 from it.
    void SetUp() override {
        GuildPlayTest::SetUp();
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ui = CGuildPointConvertUI::instance();
        ASSERT_NE(ui->getRoot(), nullptr);
    }
    UI* find(const char* name) { return ui->getRoot()->findUI(name); }
    CGuildPointConvertUI* ui = nullptr;
};

TEST_F(ConvertTest, RowsStandFromTheTopDownTenPixelsApart) {
    auto* list = dynamic_cast<UIScrollView*>(find("null1"));
    ASSERT_NE(list, nullptr);
    // The expected positions rest on this height. The first row starts at 400 - 80 = 320, and the
    // next ones follow in steps of 80 + 10 = 90, down to 320 - 9 * 90 = -490.
    ASSERT_EQ(list->getHeight(), 400);
    std::vector<pk::GuildShopItem> goods;
    for (int i = 0; i < 10; ++i) goods.push_back(good(6001, 10 + i));
    shop(goods);
    ASSERT_EQ(ui->getRows().size(), 10u);
    const int expected[] = {320, 230, 140, 50, -40, -130, -220, -310, -400, -490};
    for (size_t r = 0; r < 10; ++r) {
        UI* row = ui->getRows()[r]->getRoot();
        ASSERT_EQ(row->getHeight(), 80);
        EXPECT_EQ(row->getPositionY(), static_cast<float>(expected[r])) << r;
        EXPECT_EQ(row->getParent(), list);
    }
    // Row 3 was given the price 10 + 3, so this also shows that the rows keep the order of the
    // list.
    EXPECT_EQ(ui->getRows()[3]->getRoot()->findUI("jifen")->getText(), "13");
    // Each icon cell: the shared 65 x 65 item child, the shared item-cell tooltip on a tap.
    UI* cell = ui->getRows()[0]->getRoot()->findUI("GridBase1");
    ASSERT_NE(cell, nullptr);
    UI* icon = cell->findUI("item");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), 65);
    EXPECT_EQ(icon->getHeight(), 65);
    EventFunData* tap = cell->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(tap && tap->fun);
    EXPECT_EQ(tap->fun, &OnBtnSlelectItem);
}

TEST_F(ConvertTest, AnEmptyListOpensTheWindowAndDropsTheOldRows) {
    shop({good(6001, 5), good(6002, 6)});
    ASSERT_EQ(ui->getRows().size(), 2u);
    shop({});
    EXPECT_TRUE(ui->getRows().empty());
    // The old rows have to leave the list widget too, not just the vector that getRows() returns.
    EXPECT_EQ(find("null1")->getChildrenCount(), 0u);
    EXPECT_TRUE(ui->getRoot()->isVisible());
}

TEST_F(ConvertTest, TheLimitsLineShowsOnlyTheLimitsThatApply) {
    shop({good(6001, 5, 0, 0), good(6001, 5, 0, 7), good(6001, 5, 30, 0), good(6001, 5, 30, 2),
          good(6001, 5, 0, -1)});
    // The space belongs to the level part, so it stays when no count follows. A count of -1 reads
    // as no limit, just like 0.
    const char* expected[] = {"", "C7", "L30 ", "L30 C2", ""};
    ASSERT_EQ(ui->getRows().size(), 5u);
    for (size_t r = 0; r < 5; ++r)
        EXPECT_EQ(ui->getRows()[r]->getRoot()->findUI("xianzhi")->getText(), expected[r]) << r;
}

TEST_F(ConvertTest, PointsAreKeptWithTheDungeonPageAndANegativeValueIsIgnored) {
    pk::GS2U_UpdateGuildCopyPoints p;
    p.points = 40;
    pk::OnGS2U_UpdateGuildCopyPoints(&p);
    EXPECT_EQ(find("null3")->getText(), "40");
    EXPECT_EQ(CGuildCopyMap::object().getConvertPoint(), 40);
    // The same message is sent again with only the points changed, so a 40 that remains shows that
    // both the window and the page refused -1.
    p.points = -1;
    pk::OnGS2U_UpdateGuildCopyPoints(&p);
    EXPECT_EQ(find("null3")->getText(), "40");
    EXPECT_EQ(CGuildCopyMap::object().getConvertPoint(), 40);
    // A list arriving shows the kept points.
    CGuildCopyMap::object().setConvertPoint(75);
    // No points message carried the 75, so the window has to fetch it from the dungeon page.
    shop({good(6001, 5)});
    EXPECT_EQ(find("null3")->getText(), "75");
}

TEST_F(ConvertTest, TheExchangeButtonAsksForItsGoodAndTheResultIsATip) {
    ui->ShowMainUI(true);
    EXPECT_EQ(sent(kAskList, 1).size(), 1u);
    shop({good(6001, 5), good(6002, 9)});
    // The second row is clicked so that the request must take its id from that row and not from
    // the first good.
    click(ui->getRows()[1]->getRoot()->findUI("itembuttonz1"));
    const auto out = sent(kExchange, 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(out[0].body, 0), 6002);
    EXPECT_EQ(ui->getRows()[1]->getRoot()->findUI("GridBase1")->getUserData(),
              reinterpret_cast<void*>(static_cast<intptr_t>(6002)));
    // The tip's number is 3359 minus the result: 0 gives T3359, -1 gives T3360 and -3 gives T3362.
    for (int code : {0, -1, -3}) {
        clearTips();
        pk::GS2U_ExchangeResult r;
        r.result = static_cast<int8_t>(code);
        pk::OnGS2U_ExchangeResult(&r);
        EXPECT_EQ(tips(), std::vector<std::string>{"T" + std::to_string(3359 - code)});
    }
    click(find("CloseButton1"));
    // Visibility is checked after forty frames, which leaves time for a closing that is spread
    // over several frames.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_FALSE(ui->getRoot()->isVisible());
}

}  // namespace
