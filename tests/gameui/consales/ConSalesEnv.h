#pragma once
// The market windows on the widget harness: the sample layouts, item and menu tables written by
// the tests, a text pool whose entry n reads "T<n>", a hero with a bag, a server clock the tests
// set, and a game-server stand-in on 127.0.0.1.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TradingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace consalestest {

// Item 500 sells; 501 is barred from the market (operate bit 8); 15xx are equipment.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount",
                "operate", "useMaxCount"],
    "rows": [[500, "Feather", 3, 1, 1, 500, 0, 99, 0, 10], [501, "Quest Seal", 3, 1, 2, 501, 0, 99, 8, 10],
             [502, "Red Feather", 3, 1, 1, 502, 0, 99, 0, 10], [1500, "Iron Helm", 15, 1, 3, 1500, 0, 1, 0, 1]]}]})";

// Row order matters: the first level row is the first level option, and the search test expects
// its bounds 1 and 20 on the wire.
inline const char* kMenus = R"({"group": "tradingmenu", "tables": [{"name": "tradingmenu",
    "columns": ["id", "selectTypeName", "smallTypeid", "smallTypename", "smallLevel", "largeLevel"],
    "rows": [[1, "level", 0, "Lv 1-20", 1, 20], [1, "level", 0, "Any level", 0, 0],
             [2, "occupation", 3, "Mage", 0, 0], [3, "quality", 4, "Purple", 0, 0]]}]})";

inline const char* kCategories = R"({"group": "tradinglist", "tables": [{"name": "tradinglist",
    "columns": ["id", "itemname", "bigitemid", "smitemid", "sequence", "bigitem", "smitem"],
    "rows": [[1, "", 2, 1, 1, "Materials", "Feathers"], [2, "", 2, 2, 1, "Materials", "Stones"],
             [3, "", 13, 1, 2, "Mounts", "Saddles"]]}]})";

// Fields not set here stay zero, quality included. The item type is 3 whatever the item, so
// order(2, 1500, ...) is type 3 although the table lists 1500 as 15; tests needing another type or
// quality overwrite it.
inline pk::ConSalesItem order(long long id, int itemDataId, int price, int start, int kind,
                              int8_t currency = 0) {
    pk::ConSalesItem o{};
    o.orderId = id;
    o.itemDataId = itemDataId;
    o.price = price;
    o.startTime = start;
    o.durationKind = kind;
    o.count = 3;
    o.level = 7;
    o.itemType = 3;
    o.sellerName = "Seller";
    o.currency = currency;
    return o;
}

// One clock for the whole process, returned by reference so that a test can assign to it.
inline testsupport::SessionClock& serverClock() {
    static testsupport::SessionClock s_now;
    return s_now;
}

class ConSalesTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600);
        for (const char* g : {kItems, kMenus, kCategories}) writeGroup(g);
        // A failure here returns before hero and bank are set, so a derived SetUp has to check
        // HasFatalFailure() before using them.
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        CTradingMenuCfg::GetInstance()->Init("tradingmenu");
        CTradingCfg::GetInstance()->Init("tradinglist");
        // Undoes whatever an earlier test assigned, and comes before the bag, which is given this
        // clock.
        serverClock() = 1000;
        hero = testsupport::enterTestHero(registry, 40, 1);
        gameuitest::freshBag(hero, 40, serverClock());
        MessageTips::instance()->unInit();
        bank = CConSalesBank::instance();
    }
    void TearDown() override {
        // Asks for the current window instead of using the bank member, since a test may have
        // rebuilt it.
        if (CConSalesBank* b = CConSalesBank::existing()) b->unInit();
        gameuitest::dropBag();
        registry.onGameStateLeave();
        for (const char* group : {"tradingmenu", "tradinglist"})
            writeGroup(std::string(R"({"group": ")") + group + R"(", "tables": []})");
        CTradingMenuCfg::GetInstance()->Init("tradingmenu");
        CTradingCfg::GetInstance()->Init("tradinglist");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void bag(std::vector<pk::ItemInfo> items) { gameuitest::loadBag(std::move(items)); }
    // Takes no expected count, so it suits checks that nothing was sent.
    std::vector<testsupport::SentFrame> settledOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    // Once `expected` of them arrived (a loaded machine can hold the last of a burst back).
    std::vector<testsupport::SentFrame> settledOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    // The total is independent of the orders passed: 13 with page 1 reads "1/2" at twelve a page.
    // Orders are taken by value, so the caller can extend its own vector and send it again.
    void page(int total, int pageNo, std::vector<pk::ConSalesItem> orders, int result = 0) {
        pk::ConSales_FindItems_Result m{};
        m.result = result;
        m.totalCount = total;
        m.page = pageNo;
        m.orders = std::move(orders);
        pk::OnConSales_FindItems_Result(&m);
    }
    ActorManager registry;
    CHero* hero = nullptr;
    CConSalesBank* bank = nullptr;
};

}  // namespace consalestest
